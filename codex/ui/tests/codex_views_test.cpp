// The codex views on the offscreen platform: a full page of every category, the head and page
// controls, the cell's bars, mask, hover and clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "character/item_data_center.h"
#include "codex/codex.h"
#include "codex/codex_cell.h"
#include "codex/codex_window.h"
#include "codex/ui/codex_views.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

// Runs the codex window and its cells on fixture data and compares what the widgets show with what
// the nodes hold. The setup order matters: item data is scanned first, then the codex is
// initialised and its entries registered, then the views are registered and the root attached, and
// only then is the window node created and shown. The tests fill the codex through its service,
// press tabs and page buttons, and send hover and press events straight to a cell's widget.
class 图鉴视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        const std::string 数据 = std::string(QUORVEL_SOURCE_DIR) + "/codex/tests/fixtures/data";
        // The item service is a global, so entries from an earlier test are dropped before the
        // scan.
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(数据);
        L图鉴.数据根 = 数据;
        L图鉴.初始化图鉴系统();
        L图鉴.扫描并注册所有条目();
        注册图鉴视图();
        挂接根控件(根, 1600, 900);
        窗口 = 场景树.根节点().创建子节点<图鉴窗口>();
        窗口->显示();
        场景树.推进(0.016);
        视图 = 视图注册表::视图(窗口);
        ASSERT_NE(视图, nullptr);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        世界测试::TearDown();
    }

    // Every category filled past one page: obtained entries with levels, kills and qualities.
    static void 填满各分类() {
        // 24 entries are three more than the 21 cells of a page, so a second page exists.
        for (int i = 0; i < 24; ++i) {
            const std::string n = std::to_string(i);
            // The remainder keeps quality in a small cycle from 1 to 5, so entry 7 gets 3.
            L图鉴.处理装备获得(字典{{"物品模板", "玄兔护符" + n}, {"品质", 1 + i % 5}, {"强化等级", i}});
            // The bound is inclusive: entry 0 is killed once, entry 23 is killed 231 times.
            for (int k = 0; k <= i * 10; ++k) L图鉴.记录怪物击杀("山妖" + n);
            L图鉴.更新幻化星级("形象" + n, 1 + i % 8);
            L图鉴.更新法宝等级("法宝" + n, 1 + i % 20);
            L图鉴.更新技能等级("技能" + n, 1 + i);
        }
    }
    std::vector<QWidget*> 可见格子() const {
        std::vector<QWidget*> out;
        // Hidden cells stay in the widget tree, so a short page is told by visibility.
        for (auto* w : 视图->findChildren<QWidget*>("图鉴格子"))
            if (w->isVisible()) out.push_back(w);
        return out;
    }
    QString 标签(const char* 名) const { return 视图->findChild<QLabel*>(名)->text(); }

    QWidget 根;
    图鉴窗口* 窗口 = nullptr;
    QWidget* 视图 = nullptr;
};

TEST_F(图鉴视图测试, 每个分类都显示满一页) {
    填满各分类();
    for (const char* 分类 : L图鉴类::分类列表) {
        if (std::string(分类) == "仙缘") continue;  // no partner service here
        视图->findChild<QPushButton*>(QString("分类按钮_") + 分类)->click();
        ASSERT_EQ(窗口->当前分类, 分类);
        EXPECT_TRUE(视图->findChild<QPushButton*>(QString("分类按钮_") + 分类)->isChecked());
        const auto 格子 = 可见格子();
        ASSERT_EQ(格子.size(), 21u) << 分类;
        EXPECT_TRUE(视图->findChild<QLabel*>("页数显示")->isVisible()) << 分类;
        EXPECT_FALSE(视图->findChild<QPushButton*>("上页按钮")->isEnabled());
        EXPECT_TRUE(视图->findChild<QPushButton*>("下页按钮")->isEnabled());
        for (std::size_t i = 0; i < 格子.size(); ++i) {
            auto* 名称 = 格子[i]->findChild<QLabel*>("名称");
            EXPECT_EQ(名称->text().toStdString(), 窗口->格子对象池[i]->名称文本) << 分类 << i;
            // Only equipment shows the second bar; in the other categories tested it must be
            // hidden.
            EXPECT_EQ(格子[i]->findChild<QProgressBar*>("副进度条")->isVisible(),
                      std::string(分类) == "装备");
        }
    }
    EXPECT_EQ(标签("功德显示").toStdString(), 窗口->功德文本);
    EXPECT_TRUE(标签("奖励信息").contains("总进度"));

    // The loop ended on the last tab it pressed, so this turns the page of that category.
    视图->findChild<QPushButton*>("下页按钮")->click();
    EXPECT_EQ(标签("页数显示"), "第 2 / 2 页");
    EXPECT_EQ(可见格子().size(), 24u + 1 - 21);  // 技能 holds the scanned 破天一棍 as well
    视图->findChild<QPushButton*>("关闭按钮")->click();
    EXPECT_FALSE(窗口->可见());
}

TEST_F(图鉴视图测试, 经画布绘制的页面与直接绘制的一样) {
    填满各分类();
    视图->findChild<QPushButton*>("分类按钮_怪物")->click();
    // A hovered cell is slightly faded, so the comparison covers the veil as well.
    QEnterEvent 进入(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(视图注册表::视图(窗口->格子对象池[0]), &进入);
    // The window's own rectangle: the bare root around it has no background of its own.
    const QRect 窗 = 视图->geometry();
    const QImage 直接 = 根.grab(窗).toImage();
    EXPECT_EQ(不同的块(经画布绘制(根).copy(窗), 直接), 0);
}

TEST_F(图鉴视图测试, 格子的进度条遮罩悬停与点击) {
    L图鉴.处理装备获得(字典{{"物品模板", "玄兔棍"}, {"品质", 2}, {"强化等级", 20}});
    窗口->刷新全部();
    auto* 格 = 窗口->格子对象池[0];
    auto* 格视图 = 视图注册表::视图(格);
    ASSERT_NE(格视图, nullptr);
    EXPECT_EQ(格视图->findChild<QLabel*>("名称")->text(), "玄兔棍");
    EXPECT_EQ(格视图->findChild<QLabel*>("名称")->textFormat(), Qt::PlainText);
    EXPECT_EQ(格视图->findChild<QProgressBar*>("主进度条")->value(), 20);
    EXPECT_EQ(格视图->findChild<QProgressBar*>("副进度条")->value(), 100);
    EXPECT_TRUE(
        格视图->findChild<QProgressBar*>("主进度条")->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(格视图->findChild<QWidget*>("锁定遮罩")->isVisible());
    EXPECT_TRUE(视图注册表::视图(窗口->格子对象池[1])->findChild<QWidget*>("锁定遮罩")->isVisible());

    QEnterEvent 进入(QPointF(5, 5), QPointF(5, 5), 格视图->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(格视图, &进入);
    EXPECT_TRUE(格->鼠标在内());
    EXPECT_DOUBLE_EQ(格->透明度, 0.9);
    QEvent 离开(QEvent::Leave);
    QApplication::sendEvent(格视图, &离开);
    EXPECT_FALSE(格->鼠标在内());

    int 点击 = 0;
    连接 c = 格->格子点击.连接到([&](图鉴格子*, const 字典&) { ++点击; });
    // The right press comes first and must count nothing; the left one brings the total to 1.
    for (auto 键 : {Qt::RightButton, Qt::LeftButton}) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(10, 10), 格视图->mapToGlobal(QPointF(10, 10)), 键, 键,
                      Qt::NoModifier);
        QApplication::sendEvent(格视图, &e);
    }
    EXPECT_EQ(点击, 1);
}
