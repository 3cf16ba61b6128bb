// The quest giver's dialogue from the first meeting to the last quest, its lists and head icon.
#include "battle/map_hooks.h"
#include "character/backpack.h"
#include "character/enhancement.h"
#include "town/quest_texts.h"
#include "town/tests/town_scene_fixture.h"

namespace {
// Plays the quest giver through clicks and button texts, then reads back the dialogue, the buttons
// and the head icon. SetUp reloads the service so that tests start on the main_001 to main_013
// line, with room for five pets; two tests switch to the fixture file instead. 达成目标 turns a
// definition into the calls that backpack, map, battle and enhancement make, so the state moves as
// it does in play.
class 老马猴测试 : public 城镇测试 {
  protected:
    void SetUp() override {
        城镇测试::SetUp();
        L任务.设置配置路径({});
        L任务.重新加载配置();
        安装灵宠服务(5);
    }

    // Reaches the goal of a quest of the game's quest line through the service's feeds.
    static void 达成目标(const std::string& ID) {
        const auto 定义 = L任务.任务定义[ID];
        const auto 类型 = 记录::取文本(定义, "目标类型");
        const auto 目标 = 记录::取文本(定义, "目标ID");
        const auto 数量 = 记录::取整数(定义, "目标数量");
        // Collect and challenge take the whole amount in one call, while a kill or an enhancement
        // counts one per call and has to be repeated 数量 times.
        if (类型 == "collect") return (void)L背包.添加物品(目标, 数量);
        if (类型 == "challenge") return L地图挂钩.更新挑战进度(目标, 数量);
        for (std::int64_t i = 0; i < 数量; ++i) {
            if (类型 == "kill") L任务.更新击杀进度(目标);
            if (类型 == "enhance") L强化.强化成功("青铜剑", 1);
        }
    }
};
}  // namespace

TEST_F(老马猴测试, 从初见到最后一个任务) {
    EXPECT_EQ(马猴->任务状态图标(), npc老马猴::图标_可接取);
    马猴->_on_马猴按钮_pressed();
    EXPECT_TRUE(场景->获取节点("对话层")->可见());
    EXPECT_TRUE(内容含有("[color=#FFD700]🐒 老马猴[/color]"));
    EXPECT_EQ(听完对话(), npc老马猴::开场对话());
    EXPECT_TRUE(马猴->对话是否完成);
    EXPECT_TRUE(内容含有("兔天师之祸"));
    EXPECT_TRUE(内容含有("目标: 击败10只兔天师"));
    EXPECT_TRUE(内容含有("奖励: 1000 50 500 回春丹x5 兔骨x3"));
    for (int i = 1; i <= 13; ++i) {
        const auto ID = 格式("main_%03d", i);
        SCOPED_TRACE(ID);
        const auto 名称 = 记录::取文本(L任务.任务定义[ID], "名称");
        // Exactly one button: the next quest opens only after the one before it is handed in, so a
        // broken chain shows up here with the ID in the trace.
        ASSERT_EQ(按钮(), std::vector<std::string>{"📖 接取: " + 名称});
        ASSERT_TRUE(按("📖 接取: " + 名称));
        EXPECT_EQ(提示().back(), "📖 已接取任务: " + 名称);
        EXPECT_TRUE(内容含有("📜 进行中的任务"));
        EXPECT_EQ(马猴->任务状态图标(), npc老马猴::图标_进行中);
        达成目标(ID);
        EXPECT_EQ(马猴->任务状态图标(), npc老马猴::图标_可提交);
        马猴->_on_马猴按钮_pressed();
        EXPECT_TRUE(内容含有("📜 可提交的任务"));
        const auto 奖励 = 任务文本::奖励文本(L任务.任务定义[ID]);
        ASSERT_TRUE(按("✅ 提交: " + 名称));
        EXPECT_EQ(提示().back(), "🎉 完成任务！获得 " + 奖励);
        // The thirteenth quest has no successor, so no transition dialogue follows it.
        if (i < 13) {
            EXPECT_EQ(听完对话(), npc老马猴::过渡对话(格式("main_%03d", i + 1)));
        }
    }
    EXPECT_EQ(已创建灵宠, std::vector<std::string>{"芽芽"});
    EXPECT_EQ(框->对话内容(), "年轻的猴子，花果山的未来就托付给你了！\n\n（暂无可用任务）");
    EXPECT_TRUE(按钮().empty());
    EXPECT_EQ(马猴->任务状态图标(), "");
}

TEST_F(老马猴测试, 关闭对话层后再点击从第一句开始) {
    马猴->_on_马猴按钮_pressed();
    按("➡️ 继续");
    按("➡️ 继续");
    // The opening click already moved the index to 1, and two presses bring it to 3.
    EXPECT_EQ(马猴->当前对话索引, 3);
    dynamic_cast<对话层*>(场景->获取节点("对话层"))->_on_隐藏关闭按钮_pressed();
    EXPECT_FALSE(场景->获取节点("对话层")->可见());
    // Closing the layer resets the index; without that the next click would resume in the middle
    // of the opening.
    EXPECT_EQ(马猴->当前对话索引, 0);
    马猴->_on_马猴按钮_pressed();
    EXPECT_EQ(听完对话(), npc老马猴::开场对话());
}

TEST_F(老马猴测试, 有可接取的任务时对话之后只列出可接取的任务) {
    // State 3 is handed in and 2 is ready to hand in, so main_002 is waiting while main_003 stays
    // locked behind it.
    L任务.加载数据(
        字典{{"当前任务",
              {{"main_001", {{"状态", 3}, {"进度", 10}}}, {"main_002", {{"状态", 2}, {"进度", 20}}}}}});
    L任务.任务定义["side_x"] = 字典{{"名称", "支线"},     {"描述", "d"},        {"NPC接取", "npc老马猴"},
                                    {"目标类型", "kill"}, {"目标ID", "兔仙师"}, {"目标数量", 1}};
    马猴->_on_马猴按钮_pressed();
    EXPECT_EQ(听完对话(), npc老马猴::过渡对话("side_x"));  // no line of its own: the default
    EXPECT_EQ(按钮(), std::vector<std::string>{"📖 接取: 支线"});
    EXPECT_FALSE(内容含有("可提交"));
    ASSERT_TRUE(按("📖 接取: 支线"));
    // With side_x taken nothing is left to accept, and only now does the waiting hand-in appear.
    EXPECT_EQ(按钮(), std::vector<std::string>{"✅ 提交: 再战兔天师"});
}

TEST_F(老马猴测试, 接取对话任务立即计一次对话) {
    载入("quests_all_kinds.json");
    马猴->_on_马猴按钮_pressed();
    听完对话();
    ASSERT_TRUE(按("📖 接取: 说话"));
    // The goal of q_talk is the very NPC who gives it, so accepting it in conversation completes
    // it at once.
    EXPECT_EQ(状态("q_talk"), L任务类::可提交);
}

TEST_F(老马猴测试, 提交被拒时留在可提交并提示原因) {
    载入("quests_all_kinds.json");
    L任务.加载数据(字典{{"当前任务", {{"q_kill", {{"状态", 3}}}, {"q_pet", {{"状态", 2}, {"进度", 1}}}}}});
    安装灵宠服务(0);
    // Quests still open for acceptance would hide the hand-in button, so their definitions are
    // removed; q_kill is already recorded as handed in.
    L任务.任务定义.erase("q_collect");
    for (auto* id : {"q_enhance", "q_talk", "q_challenge"}) L任务.任务定义.erase(id);
    马猴->_on_马猴按钮_pressed();
    ASSERT_TRUE(按("✅ 提交: 灵宠"));
    EXPECT_EQ(提示().back(), "无法领取任务奖励：灵宠数量已达上限");
    EXPECT_EQ(状态("q_pet"), L任务类::可提交);
    EXPECT_EQ(按钮(), std::vector<std::string>{"✅ 提交: 灵宠"});
}

TEST_F(老马猴测试, 无事可做时头顶图标隐藏) {
    L任务.任务定义 = 空字典();
    马猴->_on_马猴按钮_pressed();
    EXPECT_EQ(马猴->任务状态图标(), "");
    EXPECT_EQ(框->对话内容(), "年轻的猴子，花果山的未来就托付给你了！\n\n（暂无可用任务）");
}
