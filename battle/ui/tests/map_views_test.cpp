// The map window's view on the offscreen platform: the grids, region buttons, difficulty boxes
// acting as one choice, previews and dungeon controls all follow and drive the node.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

#include "battle/enemy_manager.h"
#include "battle/map_window.h"
#include "battle/tests/enemy_fixture.h"
#include "battle/ui/map_views.h"
#include "engine/paths.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace {

class 地图视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        载入测试敌人();
        注册地图视图();
        挂接根控件(根, 1600, 900);
        地图 = 场景树.根节点().创建子节点<地图窗口>();
        地图->显示();
        视图 = 视图注册表::视图(地图);
        ASSERT_NE(视图, nullptr);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        世界测试::TearDown();
    }
    template <class T>
    T* 找(const QString& 名, const char* 容器 = nullptr) {
        QWidget* w = 容器 ? 视图->findChild<QWidget*>(容器) : 视图;
        return w ? w->findChild<T*>(名) : nullptr;
    }

    QWidget 根;
    地图窗口* 地图 = nullptr;
    QWidget* 视图 = nullptr;
};

TEST_F(地图视图测试, 三个网格与区域按钮跟随模式) {
    auto* 野外 = 视图->findChild<QWidget*>("野外容器");
    auto* 副本 = 视图->findChild<QWidget*>("副本容器");
    ASSERT_TRUE(野外 && 副本);
    EXPECT_EQ(野外->findChildren<QToolButton*>().size(), 10);
    EXPECT_TRUE(野外->isVisible());
    EXPECT_FALSE(副本->isVisible());
    找<QPushButton>("南赡部洲")->click();
    EXPECT_EQ(地图->当前模式, "副本");
    EXPECT_TRUE(副本->isVisible());
    EXPECT_FALSE(野外->isVisible());
    EXPECT_TRUE(找<QPushButton>("南赡部洲")->isChecked());
    EXPECT_TRUE(找<QLabel>("敌人信息", "副本敌人预览")->text().contains("东海龙宫"));
    找<QToolButton>("副本格子", "副本容器")->click();  // 1001, the first
    EXPECT_EQ(地图->当前选择的副本, 1001);
}

TEST_F(地图视图测试, 挑战格子只显示图片_名字写在图中景色之下) {
    找<QPushButton>("北俱芦洲")->click();
    const auto 格子 = 视图->findChild<QWidget*>("挑战容器")->findChildren<QToolButton*>();
    ASSERT_EQ(格子.size(), 3);
    for (auto* b : 格子) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_GE(b->iconSize().width(), b->width() * 4 / 5);  // the picture at the cell's size
    }
    // The name stands in a plain band beneath the scene: the band's ends hold no scenery.
    for (auto* 名 : {"万妖冢", "锁妖塔", "挑战未开放"}) {
        const QImage 图(QString::fromStdString(
            路径::转UTF8(路径::数据文件(std::string("resources/ui/map/") + 名 + ".png"))));
        ASSERT_FALSE(图.isNull()) << 名;
        const int 带 = 图.height() * 11 / 12;
        for (QPoint 点 : {QPoint(8, 带), QPoint(图.width() - 9, 带), QPoint(8, 图.height() * 4 / 5)})
            EXPECT_EQ(图.pixel(点), 图.pixel(图.width() - 9, 图.height() * 4 / 5)) << 名;
    }
    // The wild cells keep the name under their picture.
    for (auto* b : 视图->findChild<QWidget*>("野外容器")->findChildren<QToolButton*>())
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST_F(地图视图测试, 难度框作为一个选择) {
    auto* 困难 = 找<QCheckBox>("困难", "难度选择");
    auto* 简单 = 找<QCheckBox>("简单", "难度选择");
    ASSERT_TRUE(困难 && 简单);
    EXPECT_TRUE(简单->isChecked());
    困难->click();
    EXPECT_TRUE(困难->isChecked());
    EXPECT_FALSE(简单->isChecked());
    EXPECT_EQ(地图->获取当前难度(), "困难");
    EXPECT_EQ(敌人管理器.当前难度, "困难");
    EXPECT_TRUE(找<QLabel>("敌人信息", "敌人预览")->text().contains("困难难度"));
    // The node decides: a choice made headless shows on the boxes.
    地图->_on_难度按钮_pressed("地狱");
    EXPECT_TRUE(找<QCheckBox>("地狱", "难度选择")->isChecked());
    EXPECT_FALSE(困难->isChecked());
}

TEST_F(地图视图测试, 副本控制写入节点且开始按钮交接) {
    找<QPushButton>("南赡部洲")->click();
    找<QSpinBox>("挑战次数")->setValue(4);
    找<QCheckBox>("循环选项")->click();
    EXPECT_EQ(地图->挑战次数, 4);
    EXPECT_TRUE(地图->循环选项);
    EXPECT_FALSE(地图->战败重复);
    找<QPushButton>("北俱芦洲")->click();
    EXPECT_TRUE(找<QLabel>("挑战信息")->text().contains("万妖冢"));
    找<QPushButton>("挑战开始挑战")->click();
    EXPECT_TRUE(敌人管理器.是否挑战);
    EXPECT_FALSE(地图->可见());
}

}  // namespace
