// The town's views on the offscreen platform: the figures with hover and click, the dialogue box
// driving the quest giver, and the tracker following the quests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/ui/shell_assembly.h"
#include "core/ui/testing/game_window_input.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "town/tests/town_scene_fixture.h"
#include "town/ui/town_views.h"

namespace {
// Checks the town's figures, dialogue box and quest tracker by acting on their widgets and reading
// back both the widgets and the quest state. One fixture sends events and clicks straight to the
// buttons; the other, further down, goes through the game window's input helpers. Both register
// the town's views before the base fixture's SetUp runs. Views are looked up by the scene path of
// their node, so the tests depend on node names as well as on widget names.
class 城镇视图测试 : public 城镇测试 {
  protected:
    void SetUp() override {
        装配外壳界面();
        注册城镇视图();
        // The root is attached ahead of the base SetUp, so factories and root are both ready when
        // that runs.
        挂接根控件(根, 1600, 900);
        城镇测试::SetUp();
        L任务.设置配置路径({});
        L任务.重新加载配置();
        处理();
    }
    void TearDown() override {
        视图注册表::解除挂接();
        城镇测试::TearDown();
    }
    // Outside a running event loop, processEvents does not destroy objects queued with
    // deleteLater, so those get a pass of their own. Replaced dialogue buttons would otherwise
    // linger among the children.
    static void 处理() {
        QCoreApplication::processEvents();
        处理延迟删除();
    }
    QWidget* 视图(const char* 路径) const { return 视图注册表::视图(场景->获取节点(路径)); }
    // The figure's hover name: it stands beside the figure's view, over the figure's lower edge.
    static QLabel* 名称标签(QWidget* 人物) {
        // Labels of different figures can share one parent and one name, so position tells them
        // apart. Both geometries are in the parent's coordinates, and a label that sticks out of
        // its figure's rectangle is not matched.
        for (auto* l : 人物->parentWidget()->findChildren<QLabel*>("名称标签", Qt::FindDirectChildrenOnly))
            if (人物->geometry().contains(l->geometry())) return l;
        return nullptr;
    }
    // Matches the whole text and skips buttons hidden inside the box. The result may be null, and
    // is good only until the next press replaces the buttons.
    QPushButton* 对话按钮(const QString& 文本) const {
        for (auto* b : 视图("对话层/对话框")->findChildren<QPushButton*>())
            if (b->isVisibleTo(视图("对话层/对话框")) && b->text() == 文本) return b;
        return nullptr;
    }

    QWidget 根;
};
}  // namespace

TEST_F(城镇视图测试, 人物悬停显示名字点击打开窗口) {
    for (auto* 名 :
         {"NPC土地庙", "npc乞灵阁", "npc仙坊", "npc成就", "npc换装", "npc铁匠铺", "npc炼丹炉", "NPC老马猴"})
        ASSERT_NE(视图((std::string("NPC层/") + 名).c_str()), nullptr) << 名;
    auto* 炉 = 视图("NPC层/npc炼丹炉");
    auto* 名称 = 名称标签(炉);
    ASSERT_NE(名称, nullptr);
    // isVisibleTo asks whether the label would show if its parent did, so the check does not
    // depend on the root being on screen.
    EXPECT_FALSE(名称->isVisibleTo(炉->parentWidget()));
    auto* 按钮 = 炉->findChild<QPushButton*>("按钮");
    QEvent 进入(QEvent::Enter);
    // The event goes to the button, not the figure's view, and sendEvent delivers it at once, so
    // no event pass is needed before the checks.
    QCoreApplication::sendEvent(按钮, &进入);
    EXPECT_TRUE(名称->isVisibleTo(炉->parentWidget()));
    EXPECT_TRUE(dynamic_cast<NPC基类*>(场景->获取节点("NPC层/npc炼丹炉"))->悬停中());
    QEvent 离开(QEvent::Leave);
    QCoreApplication::sendEvent(按钮, &离开);
    EXPECT_FALSE(名称->isVisibleTo(炉->parentWidget()));
    按钮->click();
    // The furnace answers a click with a hint, and only the latest one is compared.
    EXPECT_EQ(提示().back(), "正在完善");

    auto* 土地 = 视图("NPC层/NPC土地庙");
    EXPECT_EQ(土地->findChild<QLabel*>("战斗状态标签")->text(), "空闲中..");
}

TEST_F(城镇视图测试, 对话框的按钮带着老马猴走完开场并接取任务) {
    auto* 图标 = 视图("NPC层/NPC老马猴")->findChild<QLabel*>("任务状态");
    ASSERT_NE(图标, nullptr);
    EXPECT_FALSE(图标->isHidden());
    视图("NPC层/NPC老马猴")->findChild<QPushButton*>("按钮")->click();
    处理();
    EXPECT_TRUE(视图("对话层")->isVisible());
    // This label outlives the presses below and is read again after them, unlike the buttons.
    auto* 内容 = 视图("对话层/对话框")->findChild<QLabel*>("对话内容");
    EXPECT_TRUE(内容->text().contains("年轻的猴子，你终于来了！"));
    for (int i = 0; i < 4; ++i) {
        // Looked up afresh each round, because the button pressed before may be gone. Four presses
        // lead to the page that offers the quest.
        auto* 继续 = 对话按钮("➡️ 继续");
        ASSERT_NE(继续, nullptr) << i;
        继续->click();
        处理();
    }
    EXPECT_TRUE(内容->text().contains("目标: 击败10只兔天师"));
    ASSERT_NE(对话按钮("📖 接取: 兔天师之祸"), nullptr);
    对话按钮("📖 接取: 兔天师之祸")->click();
    处理();
    EXPECT_EQ(状态("main_001"), L任务类::进行中);
    auto* 追踪 = 视图("UI层/任务窗口")->findChild<QLabel*>("任务内容");
    EXPECT_TRUE(追踪->text().contains("进度: 0/10"));
    // Ten kills take the count from 0/10 to its goal. The tracker's text is read with no event
    // pass in between, so it has to follow the quest data immediately.
    for (int i = 0; i < 10; ++i) L任务.更新击杀进度("兔天师");
    EXPECT_TRUE(追踪->text().contains("✅"));
}

// The dialogue through the game window: every press of one of its buttons replaces all of them.
class 城镇点击测试 : public 游戏窗口测试<任务测试> {
  protected:
    void SetUp() override {
        注册城镇视图();
        ASSERT_NE(&L城镇人物, nullptr);
        游戏窗口测试::SetUp();
    }
    QPushButton* 对话按钮(const QString& 文本) { return 按钮(视图("对话层/对话框"), 文本); }
};

// Walks the same opening as the direct-click test, but each press travels through the game window,
// so a button that is covered or out of place can fail here.
TEST_F(城镇点击测试, 点人物再点对话按钮走完开场并接取任务) {
    点击(视图("NPC层/NPC老马猴")->findChild<QPushButton*>("按钮"));
    ASSERT_TRUE(视图("对话层")->isVisible());
    for (int i = 0; i < 4; ++i) {
        auto* 继续 = 对话按钮("➡️ 继续");
        ASSERT_NE(继续, nullptr) << i;
        点击(继续);
    }
    auto* 接取 = 对话按钮("📖 接取: 兔天师之祸");
    ASSERT_NE(接取, nullptr);
    点击(接取);
    EXPECT_EQ(状态("main_001"), L任务类::进行中);
}
