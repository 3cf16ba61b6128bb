// The pets' views on the offscreen platform: the pet window with a full list, the detail with its
// skill cells, the exploration panel, and the exploration status panel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdlib>

#include "core/ui/testing/game_window_input.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "pets/exploration.h"
#include "pets/exploration_status_panel.h"
#include "pets/pet_window.h"
#include "pets/tests/pet_fixture.h"
#include "pets/ui/pet_views.h"

namespace {
// With QUORVEL_SHOT_DIR set (a look under Xvfb), the scene's picture is saved there.
void 截图(QWidget& 根, const char* 文件) {
    if (const char* 目录 = std::getenv("QUORVEL_SHOT_DIR")) 根.grab().save(QString(目录) + "/" + 文件);
}
}  // namespace

class 灵宠视图测试 : public 灵宠测试 {
  protected:
    void SetUp() override {
        灵宠测试::SetUp();
        注册灵宠视图();
        挂接根控件(根, 1600, 900);
        窗口 = 场景树.根节点().创建子节点<灵宠窗口>();
    }
    void TearDown() override {
        视图注册表::解除挂接();
        灵宠测试::TearDown();
    }
    QWidget* 视图() const { return 视图注册表::视图(窗口); }
    template <class T>
    T* 子(const char* 名) const {
        return 视图()->findChild<T*>(名);
    }

    QWidget 根;
    灵宠窗口* 窗口 = nullptr;
};

TEST_F(灵宠视图测试, 满列表与详情) {
    const char* 类型[] = {"狐", "狼", "熊"};
    for (int i = 0; i < 100; ++i) 宠(类型[i % 3], 800 + i * 5, {"利爪", "铁壁", "雷击"});
    窗口->显示窗口();
    处理延迟删除();  // the buttons of the lists drawn before
    ASSERT_NE(视图(), nullptr);
    EXPECT_TRUE(视图()->isVisible());
    EXPECT_EQ(子<QLabel>("数量标签")->text(), "灵宠数量:100/100");
    EXPECT_EQ(视图()->findChildren<QPushButton*>("灵宠按钮").size(), 100);
    const auto 按钮们 = 视图()->findChildren<QPushButton*>("灵宠按钮");
    EXPECT_TRUE(按钮们.front()->isVisible());
    EXPECT_GT(按钮们.front()->width(), 100);
    按钮们.back()->click();
    EXPECT_EQ(窗口->当前选中灵宠ID, 窗口->列表.back().灵宠ID);
    EXPECT_TRUE(子<QLabel>("灵宠信息")->text().contains("资质"));
    EXPECT_EQ(子<QLineEdit>("名称输入")->text(), QString::fromStdString(窗口->名称输入));
    auto 格子 = 根.findChildren<QWidget*>("灵宠技能格子");
    for (auto* g : 格子) EXPECT_EQ(g->parentWidget(), 视图());
    EXPECT_EQ(格子.size(), 12);
    EXPECT_FALSE(请求过空路径图片());  // these pets and skills have no pictures
    子<QPushButton>("出战按钮")->click();
    EXPECT_EQ(子<QPushButton>("出战按钮")->text(), "休息");
    EXPECT_EQ(子<QPushButton>("升级按钮") != nullptr, 灵宠窗口::有升级按钮);
    截图(根, "pet_window_list.png");
}

TEST_F(灵宠视图测试, 探索面板) {
    for (const char* t : {"狐", "狼", "熊"}) 宠(t, 1000);
    窗口->显示窗口();
    子<QPushButton>("探索开关")->click();
    auto* 面 = 视图()->findChild<QWidget*>("灵宠探索");
    ASSERT_TRUE(面->isVisible());
    auto 框 = 面->findChildren<QComboBox*>("探索灵宠选择框");
    ASSERT_EQ(框.size(), 6);
    EXPECT_EQ(框[0]->count(), 4);  // 未选择 and three idle pets
    for (int i = 0; i < 3; ++i) 框[i]->setCurrentIndex(1);
    EXPECT_TRUE(面->findChild<QLabel*>("探索能力统计")->text().contains("已选灵宠：3只"));
    面->findChild<QPushButton*>("探索按钮")->click();
    EXPECT_TRUE(L灵宠探索.是否探索中);
    EXPECT_EQ(面->findChild<QPushButton*>("探索按钮")->text(), "结束探索");
    EXPECT_FALSE(框[0]->isEnabled());
    L灵宠探索._process(1);  // the main scene's clock node, absent here
    场景树.推进(0.02);      // the window's frame redraws the countdown
    EXPECT_TRUE(面->findChild<QLabel*>("探索能力统计")->text().contains("4:59"));
    截图(根, "pet_window_exploration.png");
}

TEST_F(灵宠视图测试, 探索状态面板) {
    auto* 面板 = 场景树.根节点().创建子节点<探索窗口>();
    auto* v = 视图注册表::视图(面板);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->findChild<QPushButton*>("探索按钮")->text(), "探索");
    EXPECT_TRUE(v->findChild<QLabel*>("探索信息")->text().contains("暂无探索"));
}

// The pet window as the player meets it: in the main scene, through the game window's canvas.
class 灵宠窗口点击测试 : public 游戏窗口测试<灵宠测试> {};

TEST_F(灵宠窗口点击测试, 点击列表中的名字选中该灵宠) {
    for (int i = 0; i < 5; ++i) 宠("狐", 800 + i * 50);
    按键(Qt::Key_P);
    auto* 窗口视图 = 视图("UI层/灵宠窗口");
    ASSERT_TRUE(窗口视图 && 窗口视图->isVisible());
    auto* 灵宠 = 场景->查找<灵宠窗口>("灵宠窗口");
    // The selection a press makes redraws the list, the pressed button with it.
    for (int 第 : {2, 4, 0}) {
        ASSERT_EQ(按钮们(窗口视图, "灵宠按钮").size(), 5);
        点击(按钮们(窗口视图, "灵宠按钮")[第]);
        const auto& 项 = 灵宠->列表[static_cast<std::size_t>(第)];
        EXPECT_EQ(灵宠->当前选中灵宠ID, 项.灵宠ID) << 第;
        EXPECT_TRUE(项.选中) << 第;
    }
}
