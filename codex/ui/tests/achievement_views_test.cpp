// The achievement, partner and alchemy windows and the hidden item on the offscreen platform.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "character/attributes.h"
#include "character/backpack.h"
#include "codex/achievement_window.h"
#include "codex/achievements.h"
#include "codex/alchemy_window.h"
#include "codex/hidden_item.h"
#include "codex/partner_window.h"
#include "codex/partners.h"
#include "codex/ui/achievement_views.h"
#include "core/ui/testing/game_window_input.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

// Drives the real widgets of the three windows and the hidden item and checks both directions:
// service changes must reach the labels, and clicks must reach the services. The fixture registers
// the views and attaches a root widget before a test creates nodes, because the tests then fetch
// each node's widget from the registry; it detaches them before the world is torn down. The second
// fixture goes through the game window, with key and mouse input.
class 成就视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        注册成就与仙缘视图();
        挂接根控件(根, 1600, 900);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        世界测试::TearDown();
    }
    template <class T>
    T* 建(const char* 名) {
        auto* ui = 场景树.根节点().获取节点("游戏场景/UI层");
        if (!ui) ui = 场景树.根节点().创建子节点<节点>("游戏场景")->创建子节点<控件>("UI层");
        (void)名;
        return ui->创建子节点<T>();
    }
    static void 截图(QWidget* w, const char* 名) {
        // Pictures are written only when the environment variable names a folder; a normal run
        // saves nothing.
        if (const char* 目录 = std::getenv("QUORVEL_VIEW_SHOTS"))
            w->grab().save(QString("%1/%2.png").arg(目录, 名));
    }

    QWidget 根;
};

TEST_F(成就视图测试, 成就窗口的格子与点数) {
    L成就.增加击杀(150);
    auto* 窗 = 建<成就窗口>("成就窗口");
    窗->打开窗口();
    auto* 视图 = 视图注册表::视图(窗);
    ASSERT_NE(视图, nullptr);
    EXPECT_TRUE(视图->isVisible());
    const auto 格子 = 视图->findChildren<QFrame*>("成就格子");
    ASSERT_EQ(格子.size(), 37);
    auto* 点数 = 视图->findChild<QLabel*>("成就点数标签");
    ASSERT_NE(点数, nullptr);
    EXPECT_EQ(点数->text(), "成就点数: 1");
    EXPECT_EQ(格子[1]->findChild<QLabel*>("成就数值")->text(), "150/1000");
    EXPECT_EQ(格子[1]->findChild<QProgressBar*>("进度条")->value(), 150);
    // 150 + 850 = 1000 kills reach the second cell's target, which adds one point. The pointers
    // fetched earlier still serve, as cells are repainted in place.
    L成就.增加击杀(850);
    EXPECT_EQ(点数->text(), "成就点数: 2");
    EXPECT_EQ(格子[1]->findChild<QLabel*>("成就数值")->text(), "1000/1000");
    截图(视图, "成就窗口");
}

TEST_F(成就视图测试, 仙缘窗口的列表与选择) {
    L仙缘.解锁伙伴("紫霞仙子");
    auto* 窗 = 建<仙缘窗口>("仙缘窗口");
    窗->显示();
    auto* 视图 = 视图注册表::视图(窗);
    ASSERT_NE(视图, nullptr);
    auto 按钮 = 视图->findChildren<QPushButton*>("伙伴按钮");
    ASSERT_EQ(按钮.size(), 16);
    EXPECT_EQ(按钮[4]->text(), "紫霞仙子 Lv.1");
    按钮[4]->click();
    // The click rebuilt the list, so the pointers in 按钮 must not be used from here on.
    处理延迟删除();
    EXPECT_EQ(窗->当前选中伙伴, "紫霞仙子");
    auto* 信息 = 视图->findChild<QLabel*>("信息展示");
    EXPECT_TRUE(信息->text().contains("紫霞仙子"));
    EXPECT_FALSE(视图->findChild<QLabel*>("展示图片")->pixmap().isNull());
    截图(视图, "仙缘窗口");
}

TEST_F(成就视图测试, 炼丹窗口与隐藏物品) {
    L背包.添加物品("兔骨", 10);
    L背包.添加物品("灵韵结晶", 10);
    auto* 窗 = 建<炼丹窗口>("炼丹窗口");
    窗->显示();
    auto* 视图 = 视图注册表::视图(窗);
    ASSERT_NE(视图, nullptr);
    视图->findChild<QPushButton*>("回春丹")->click();
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 1);
    截图(视图, "炼丹窗口");

    auto* 物 = 场景树.根节点().获取节点("游戏场景")->创建子节点<隐藏物品>();
    auto* 钮 = qobject_cast<QPushButton*>(视图注册表::视图(物));
    ASSERT_NE(钮, nullptr);
    // click() does nothing on a disabled button, so presses after the one that disables it cannot
    // give a second reward.
    for (int i = 0; i < 4; ++i) 钮->click();
    EXPECT_FALSE(钮->isEnabled());
    EXPECT_EQ(L背包.获取物品数量("葛衣短打"), 1);
}

// The partner window of the main scene through the game window: a press of a partner's button
// replaces every button of the list.
class 仙缘窗口点击测试 : public 游戏窗口测试<> {};

TEST_F(仙缘窗口点击测试, 点列表中的伙伴选中它) {
    L仙缘.解锁伙伴("紫霞仙子");
    按键(Qt::Key_X);
    auto* 窗 = 场景->查找<仙缘窗口>("仙缘窗口");
    ASSERT_TRUE(窗->可见());
    for (int 第 : {4, 0, 4}) {
        ASSERT_EQ(按钮们(视图("UI层/仙缘窗口"), "伙伴按钮").size(), 16);
        const std::string 名 = 窗->选择列表()[static_cast<std::size_t>(第)].伙伴名;
        // The buttons are looked up afresh each round because the previous selection replaced
        // them; going 4, 0, 4 also returns to an earlier choice.
        点击(按钮们(视图("UI层/仙缘窗口"), "伙伴按钮")[第]);
        EXPECT_EQ(窗->当前选中伙伴, 名) << 第;
    }
}
