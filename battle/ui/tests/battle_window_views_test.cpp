// The battle window's and the statistics panel's views on the offscreen platform: the buttons drive
// the node, the information panel follows it, and the fighters' views sit in their areas.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "battle/battle_window.h"
#include "battle/enemy_manager.h"
#include "battle/stats_panel.h"
#include "battle/tests/enemy_fixture.h"
#include "battle/ui/battle_window_views.h"
#include "battle/ui/fighter_view.h"
#include "character/attributes.h"
#include "core/message_log.h"
#include "engine/qt/markup.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace {
// Attaches the views to a root widget, clicks the buttons found by object name and checks both the
// nodes and the widgets. SetUp loads the enemy fixtures, selects stage 1 and registers the views
// before a test creates its node, so that the registry can supply the view at once.
class 战斗窗口视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        载入测试敌人(std::filesystem::path(QUORVEL_SOURCE_DIR) / "battle/tests/fixtures/gw");
        敌人管理器.关卡ID = 1;
        注册战斗窗口视图();
        注册战斗者视图();
        挂接根控件(根, 1600, 900);
    }
    void TearDown() override {
        // The views are detached and their deferred deletions run while the world still exists,
        // because the views hold references to its nodes.
        视图注册表::解除挂接();
        处理延迟删除();
        世界测试::TearDown();
    }
    QWidget 根;
};
}  // namespace

TEST_F(战斗窗口视图测试, 按钮驱动节点且战斗者放在各自区域) {
    auto* 窗口 = 场景树.根节点().创建子节点<战斗窗口>();
    窗口->显示();
    QWidget* 视图 = 视图注册表::视图(窗口);
    ASSERT_NE(视图, nullptr);
    auto* 开始 = 视图->findChild<QPushButton*>("开始战斗按钮");
    auto* 停止 = 视图->findChild<QPushButton*>("战斗控制");
    auto* 信息 = 视图->findChild<QLabel*>("战斗信息");
    ASSERT_TRUE(开始 && 停止 && 信息);
    // isHidden reads the widget's own hidden flag, while isVisible would also need the ancestors
    // to be shown.
    EXPECT_FALSE(开始->isHidden());
    EXPECT_TRUE(停止->isHidden());
    EXPECT_TRUE(信息->isHidden());

    开始->click();
    EXPECT_TRUE(L属性.战斗状态);
    EXPECT_TRUE(开始->isHidden());
    EXPECT_FALSE(停止->isHidden());
    EXPECT_FALSE(信息->isHidden());
    EXPECT_EQ(信息->text(), 标记转Qt(窗口->战斗信息()));
    ASSERT_EQ(窗口->敌人列表.size(), 3u);
    for (auto* n : 窗口->敌人列表) {
        auto* 战斗者 = 视图注册表::视图(n);
        ASSERT_NE(战斗者, nullptr);
        EXPECT_EQ(战斗者->parentWidget(), 视图注册表::视图(窗口->敌人区域()));
        // A widget's pos is relative to its parent, so the node's position is compared within the
        // enemy area.
        EXPECT_EQ(战斗者->pos(), QPoint(qRound(n->位置().x), qRound(n->位置().y)));
    }
    EXPECT_EQ(视图注册表::视图(窗口->玩家角色列表.at(0))->parentWidget(), 视图注册表::视图(窗口->玩家区域()));

    停止->click();
    EXPECT_FALSE(L属性.战斗状态);
    EXPECT_FALSE(开始->isHidden());
    EXPECT_TRUE(信息->isHidden());
    视图->findChild<QPushButton*>("结束战斗")->click();
    EXPECT_FALSE(窗口->可见());
}

TEST_F(战斗窗口视图测试, 统计面板显示计数并可重置) {
    auto* 面板 = 场景树.根节点().创建子节点<统计窗口>();
    QWidget* 视图 = 视图注册表::视图(面板);
    ASSERT_NE(视图, nullptr);
    auto* 数据 = 视图->findChild<QLabel*>("统计数据");
    ASSERT_NE(数据, nullptr);
    面板->增加击杀(3);
    面板->刷新显示();
    EXPECT_TRUE(数据->text().contains("击杀数量：3"));
    // No refresh is called after this click, so the reset itself has to bring the label up to
    // date.
    视图->findChild<QPushButton*>("重置统计")->click();
    EXPECT_TRUE(数据->text().contains("击杀数量：0"));
    EXPECT_EQ(记录::取文本(L消息.消息列表.back(), "文本"), "[color=#4FC3F7]统计数据已重置[/color]");
}
