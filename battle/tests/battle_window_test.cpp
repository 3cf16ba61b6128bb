// The encounter loop on the headless world: wild victories and defeats, the time-out, a dungeon of
// five waves, challenge layers, the buttons, the faults the loop must not have, and a hand-made save
// fought with.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/tests/battle_window_fixture.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/timer.h"

namespace {
// Seven enemies over five waves, with 东海龙王 only at the very end. The clear test counts on both
// facts: it expects seven kills in total and the boss named once over all five results.
const 数组 五波 = {
    {"赤焰亲卫"}, {"赤焰亲卫"}, {"赤焰亲卫", "赤焰亲卫"}, {"赤焰亲卫"}, {"赤焰亲卫", "东海龙王"}};

// Puts the choice straight into the manager, so it has to run before the start button, which acts
// on it. 当前波数 goes back to 0 in case an earlier run in the same test left another value. 灵气 is not
// touched: the caller provides the 20 that a run costs, or leaves it short on purpose.
void 选择副本(const std::string& 难度, int 目标 = 1) {
    auto& m = 敌人管理器;
    m.副本配置[1001]["每波敌人"] = 五波;
    m.是否副本 = true;
    m.当前副本ID = 1001;
    m.当前副本难度 = 难度;
    m.当前波数 = 0;
    m.目标挑战次数 = 目标;
}
}  // namespace

TEST_F(战斗窗口测试, 野外胜利结算后开始下一场) {
    强化玩家();
    EXPECT_TRUE(窗口->开始按钮可见());
    窗口->_on_开始战斗按钮_pressed();
    EXPECT_TRUE(L属性.战斗状态);
    EXPECT_FALSE(窗口->开始按钮可见());
    ASSERT_EQ(窗口->敌人列表.size(), 3u);
    ASSERT_EQ(窗口->玩家角色列表.size(), 1u);
    EXPECT_EQ(窗口->玩家角色列表[0]->当前生命, L属性.当前生命);
    EXPECT_NE(窗口->战斗信息().find("花果前山"), std::string::npos);

    ASSERT_TRUE(跑到结算(1));
    const auto& r = 结算[0];
    EXPECT_EQ(r.模式, "野外");
    EXPECT_TRUE(r.胜利);
    EXPECT_EQ(r.击杀数量, 3);
    ASSERT_EQ(r.敌人名单.size(), 3u);
    for (auto& 名 : r.敌人名单) EXPECT_TRUE(名 == "兔天师" || 名 == "兔仙师") << 名;  // no boss at 简单
    EXPECT_EQ(统计->击杀数量, 3);
    EXPECT_TRUE(有消息("战斗胜利（击败3个敌人）"));

    // The result stands until the next frame, and that one frame sets up the whole next fight: 已结算
    // drops back to false, three living enemies stand in the area and the countdown is full again.
    场景树.推进(1.0 / 60);
    EXPECT_FALSE(窗口->已结算());
    EXPECT_EQ(窗口->敌人区域()->子节点().size(), 3u);
    EXPECT_TRUE(
        std::all_of(窗口->敌人列表.begin(), 窗口->敌人列表.end(), [](auto* n) { return n->存活状态; }));
    EXPECT_EQ(窗口->战斗倒计时, 30);
}

TEST_F(战斗窗口测试, 野外战败与超时都算一次战败并重新开始) {
    for (bool 超时 : {false, true}) {
        SCOPED_TRACE(超时 ? "超时" : "战败");
        // Both rounds share the window and the statistics. Without this the second round would
        // find the first round's result at index 0 and count two defeats.
        结算.clear();
        统计->_on_重置统计_pressed();
        if (超时)
            强化玩家(false);  // nobody is hurt and nobody falls in 30 s
        else
            弱化玩家();
        窗口->_on_开始战斗按钮_pressed();
        ASSERT_TRUE(跑到结算(1, 40));
        EXPECT_FALSE(结算[0].胜利);
        EXPECT_EQ(统计->战败次数, 1);
        EXPECT_EQ(有消息("⏰ 战斗时间耗尽！挑战失败"), 超时);
        EXPECT_TRUE(有消息("💀 战斗失败"));
        场景树.推进(1.0 / 60);
        ASSERT_EQ(窗口->玩家角色列表.size(), 1u);
        EXPECT_TRUE(窗口->玩家角色列表[0]->存活状态);
        EXPECT_EQ(窗口->战斗倒计时, 30);
        // Stops the fight that the frame above has just begun, so that the next round starts from
        // an idle window. The messages are cleared after it, which also removes any that the stop
        // adds.
        窗口->_on_战斗控制_pressed();
        L消息.清空();
    }
}

TEST_F(战斗窗口测试, 五波副本通关付费后只报一次首领并回到野外) {
    强化玩家();
    L属性.设置灵气(100);
    选择副本("困难");
    窗口->_on_开始战斗按钮_pressed();
    EXPECT_TRUE(有消息("🏰 副本挑战开始！通关后将消耗20灵气"));
    auto* 玩家 = 窗口->玩家角色列表.at(0);
    ASSERT_TRUE(跑到结算(1));
    // A difficulty chosen during the run applies to the next run: this one stays 困难.
    敌人管理器.当前副本难度 = "地狱";
    场景树.推进(1.0 / 60);
    EXPECT_EQ(窗口->玩家角色列表.at(0), 玩家);        // the player side lives on between waves
    EXPECT_EQ(窗口->敌人列表.at(0)->最大生命, 9000);  // 900 × level 1000 of 困难 wave 2
    ASSERT_TRUE(跑到结算(5, 300));

    // 波数 in a result counts from 0 while the message texts count from 1: index 4 is the wave
    // announced as 第5/5波, and the only one that carries 副本通关.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(结算[i].模式, "副本");
        EXPECT_EQ(结算[i].波数, i);
        EXPECT_EQ(结算[i].难度, "困难");
        EXPECT_EQ(结算[i].副本通关, i == 4);
    }
    EXPECT_EQ(结算[4].副本名称, "东海龙宫");
    int 龙王 = 0;
    for (auto& r : 结算)
        龙王 += static_cast<int>(std::count(r.敌人名单.begin(), r.敌人名单.end(), "东海龙王"));
    EXPECT_EQ(龙王, 1);
    EXPECT_EQ(L属性.灵气(), 80);
    for (auto* 行 : {"第5/5波通过！继续挑战", "扣除20灵气", "🎉 东海龙宫 通关！(第1次/1次)",
                     "副本挑战结束，返回 花果前山 - 简单难度"})
        EXPECT_TRUE(有消息(行)) << 行;
    EXPECT_EQ(统计->击杀数量, 7);
    EXPECT_FALSE(敌人管理器.是否副本);
    EXPECT_EQ(敌人管理器.关卡ID, 1);
    场景树.推进(1.0 / 60);
    EXPECT_EQ(窗口->当前遭遇().模式, "野外");
}

TEST_F(战斗窗口测试, 副本灵气不足立即回到野外且不算战败) {
    强化玩家();
    选择副本("简单");
    // The refusal and the change to a wild fight both happen within this press, as no frame passes
    // before the checks below. 灵气 is not set here, so the test relies on a start value under 20.
    窗口->_on_开始战斗按钮_pressed();
    EXPECT_TRUE(有消息("灵气不足（需要20），无法开启副本"));
    EXPECT_TRUE(有消息("副本挑战结束，返回 花果前山"));
    EXPECT_FALSE(敌人管理器.是否副本);
    EXPECT_EQ(窗口->当前遭遇().模式, "野外");
    EXPECT_EQ(窗口->敌人列表.size(), 3u);
    // Runs past the 30 second countdown, so that one left over from the refused dungeon would show
    // itself as a defeat or a ⏰ line.
    推进秒(35, 1.0 / 60);
    EXPECT_EQ(统计->战败次数, 0);
    EXPECT_FALSE(有消息("⏰"));
}

TEST_F(战斗窗口测试, 通关时灵气已不足则不记通关不发奖励) {
    强化玩家();
    // Exactly the price, which is enough to enter. 灵气 is checked at the start but taken only at
    // the clear, so lowering it to 5 after the first wave makes the second check fail.
    L属性.设置灵气(20);
    选择副本("简单");
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_TRUE(跑到结算(1));
    L属性.设置灵气(5);
    ASSERT_TRUE(跑到结算(5, 300));
    // The fifth wave itself was won, but without the payment the run is no clear. The 5 that are
    // left are not taken in part.
    EXPECT_FALSE(结算[4].副本通关);
    EXPECT_TRUE(有消息("灵气不足，无法领取奖励"));
    EXPECT_FALSE(有消息("扣除"));
    EXPECT_FALSE(有消息("通关！"));
    EXPECT_EQ(L属性.灵气(), 5);
    EXPECT_FALSE(敌人管理器.是否副本);
    EXPECT_EQ(敌人管理器.已完成次数, 0);
}

TEST_F(战斗窗口测试, 副本战败按战败重复重开或结束) {
    for (bool 重复 : {true, false}) {
        SCOPED_TRACE(重复 ? "战败重复" : "结束");
        L消息.清空();
        结算.clear();
        L属性.设置灵气(100);
        弱化玩家();
        选择副本("简单", 2);
        // With the flag the dungeon begins again at wave 0 by itself; without it the run ends. 灵气
        // stays at 100 either way, since only a clear is paid for.
        敌人管理器.是否战败重复 = 重复;
        窗口->_on_开始战斗按钮_pressed();
        ASSERT_TRUE(跑到结算(1, 40));
        EXPECT_FALSE(结算[0].胜利);
        EXPECT_EQ(有消息("战败重复已开启，重新挑战"), 重复);
        EXPECT_EQ(有消息("副本挑战失败！灵气未扣除，可再次尝试"), !重复);
        EXPECT_EQ(敌人管理器.是否副本, 重复);
        EXPECT_EQ(敌人管理器.当前波数, 0);
        EXPECT_EQ(L属性.灵气(), 100);
        窗口->_on_战斗控制_pressed();
    }
}

TEST_F(战斗窗口测试, 挑战层胜后进层败后回野外) {
    auto* 图 = 地图();
    ASSERT_NE(图, nullptr);
    强化玩家();
    图->_on_北俱芦洲_pressed();
    ASSERT_TRUE(图->_on_挑战开始挑战_pressed());
    窗口->_on_开始战斗按钮_pressed();
    EXPECT_NE(窗口->战斗信息().find("万妖冢"), std::string::npos);
    EXPECT_NE(窗口->战斗信息().find("第1层"), std::string::npos);
    EXPECT_NE(窗口->敌人列表.at(2)->角色名称.find("精英·"), std::string::npos);
    ASSERT_TRUE(跑到结算(2));
    EXPECT_TRUE(有消息("🎉 第1层挑战成功！"));
    EXPECT_TRUE(有消息("🎉 第2层挑战成功！"));
    auto& m = 敌人管理器;
    // 挑战层数 and 当前层数 name the layer to fight next, 最高层数 the best one won: after wins on layers 1
    // and 2 they read 3, 3 and 2.
    EXPECT_EQ(m.挑战层数, 3);
    EXPECT_EQ(图->挑战进度["2001"]["最高层数"], 2);
    EXPECT_EQ(图->挑战进度["2001"]["当前层数"], 3);

    // Between two layers the climb reaches a layer no character here survives.
    m.挑战层数 = 400;
    场景树.推进(1.0 / 60);
    ASSERT_TRUE(跑到结算(3, 40));
    EXPECT_FALSE(结算[2].胜利);
    EXPECT_TRUE(有消息("💀 第400层挑战失败！"));
    EXPECT_TRUE(有消息("挑战结束，返回 花果前山 - 简单难度"));
    EXPECT_EQ(图->当前模式, "野外");
    // A defeat leaves the saved progress alone: it stays at 3 and does not take on the 400 written
    // into the manager, whose own layer goes back to 0.
    EXPECT_EQ(图->挑战进度["2001"]["当前层数"], 3);
    EXPECT_FALSE(m.是否挑战);
    EXPECT_EQ(m.挑战层数, 0);
    场景树.推进(1.0 / 60);
    EXPECT_EQ(窗口->当前遭遇().模式, "野外");
}

TEST_F(战斗窗口测试, 打赢的挑战层照记_即使地图在战斗中改了选择) {
    struct 例 {
        const char* 名;
        std::function<void(地图窗口*)> 改选;
        const char* 下一场模式;
    };
    const 例 表[] = {
        {"改回野外",
         [](地图窗口* 图) {
             图->_on_东胜神州_pressed();
             ASSERT_TRUE(图->_on_开始按钮_pressed());
         },
         "野外"},
        {"改打另一个挑战",
         [](地图窗口* 图) {
             图->选择挑战地图(2003);
             ASSERT_TRUE(图->_on_挑战开始挑战_pressed());
         },
         "挑战"},
    };
    强化玩家();
    for (auto& e : 表) {
        SCOPED_TRACE(e.名);
        auto* 图 = 地图();
        ASSERT_NE(图, nullptr);
        L消息.清空();
        // The cases share one map, so both towers are put back to the state before any win. The
        // exact comparisons below depend on it.
        for (const char* id : {"2001", "2003"}) 图->挑战进度[id] = 字典{{"最高层数", 0}, {"当前层数", 1}};
        图->_on_北俱芦洲_pressed();
        图->选择挑战地图(2001);
        ASSERT_TRUE(图->_on_挑战开始挑战_pressed());
        窗口->_on_开始战斗按钮_pressed();
        e.改选(图);  // while the first layer is being fought
        const auto 已结算 = 结算.size();
        ASSERT_TRUE(跑到结算(已结算 + 1));
        EXPECT_TRUE(有消息("🎉 第1层挑战成功！"));
        // The win belongs to 2001, the tower that was fought. In the second case the map already
        // points to 2003 when the win is booked, and 2003 must gain nothing from it.
        EXPECT_EQ(图->挑战进度["2001"], (字典{{"最高层数", 1}, {"当前层数", 2}}));
        EXPECT_EQ(图->挑战进度["2003"], (字典{{"最高层数", 0}, {"当前层数", 1}}));
        const auto 灵石 = L属性.灵石();
        图->万妖冢计时器()->timeout.发出();  // the income follows the new best layer
        EXPECT_EQ(L属性.灵石(), 灵石 + 25);
        场景树.推进(1.0 / 60);
        EXPECT_EQ(窗口->当前遭遇().模式, e.下一场模式);
        // 2003 starts at its own layer 1 and does not inherit layer 2 from 2001; a wild fight
        // carries 0.
        EXPECT_EQ(窗口->当前遭遇().挑战层数, std::string(e.下一场模式) == "挑战" ? 1 : 0);
        窗口->_on_结束战斗_pressed();
    }
}

TEST_F(战斗窗口测试, 战斗中改选只从下一场生效) {
    强化玩家();
    窗口->_on_开始战斗按钮_pressed();
    auto& m = 敌人管理器;
    m.是否挑战 = true;  // the map's challenge start during a wild fight
    m.当前挑战ID = 2001;
    m.挑战层数 = 5;
    ASSERT_TRUE(跑到结算(1));
    EXPECT_EQ(结算[0].模式, "野外");
    EXPECT_TRUE(有消息("战斗胜利（击败3个敌人）"));
    EXPECT_FALSE(有消息("挑战成功"));
    // Had the win been judged by the manager's new choice, this would have moved on to 6.
    EXPECT_EQ(m.挑战层数, 5);
    场景树.推进(1.0 / 60);
    EXPECT_EQ(窗口->当前遭遇().模式, "挑战");
    EXPECT_EQ(窗口->当前遭遇().挑战层数, 5);
}

TEST_F(战斗窗口测试, 没有敌人时停止战斗并说明原因) {
    struct 例 {
        const char* 名;
        std::function<void()> 选择;
        const char* 原因;
        const char* 警告 = nullptr;
    };
    const 例 例子[] = {
        {"野外", [] { 敌人管理器.关卡ID = 7; }, "关卡 7 没有可用敌人，战斗已停止"},
        {"副本",
         [] {
             L属性.设置灵气(100);
             敌人管理器.是否副本 = true;
             敌人管理器.当前副本ID = 1001;
             敌人管理器.当前波数 = 0;
             敌人管理器.副本配置[1001]["每波敌人"] = 数组{{"青溟亲卫"}};
         },
         "副本 东海龙宫 第1波没有可用敌人，战斗已停止"},
        {"副本的波不在表里",
         [] {
             敌人管理器.是否副本 = true;
             敌人管理器.当前副本ID = 1001;
             // Index 1 is the second wave, but the table holds one. The log line counts from 0 and
             // says 第1波, the player's message counts from 1 and says 第2波.
             敌人管理器.当前波数 = 1;
             敌人管理器.副本配置[1001]["每波敌人"] = 数组{{"赤焰亲卫"}};
         },
         "副本 东海龙宫 第2波没有可用敌人，战斗已停止", "副本 1001 第1波没有敌人配置"},
        {"挑战",
         [] {
             敌人管理器.敌人资源字典.clear();
             敌人管理器.是否挑战 = true;
         },
         "没有可用的敌人资源，挑战无法进行，战斗已停止"},
    };
    for (auto& e : 例子) {
        SCOPED_TRACE(e.名);
        L消息.清空();
        // Loaded before the case makes its change: the last case empties the dictionary, and a
        // load after it would fill it again.
        载入测试敌人();
        e.选择();
        窗口->_on_开始战斗按钮_pressed();
        EXPECT_TRUE(有消息(e.原因));
        if (e.警告) {
            EXPECT_TRUE(日志::含有(e.警告));
        }
        EXPECT_FALSE(L属性.战斗状态);
        EXPECT_TRUE(窗口->开始按钮可见());
        EXPECT_FALSE(敌人管理器.是否副本);
        EXPECT_FALSE(敌人管理器.是否挑战);
        // More than two full countdowns, in which neither a defeat nor a result may turn up once
        // the loop has stopped itself.
        推进秒(65, 0.5);
        EXPECT_EQ(统计->战败次数, 0);
        EXPECT_TRUE(结算.empty());
    }
}

TEST_F(战斗窗口测试, 停止与结束按钮) {
    auto& m = 敌人管理器;
    m.是否挑战 = true;
    m.挑战层数 = 7;
    强化玩家(false);
    窗口->显示();
    窗口->_on_开始战斗按钮_pressed();
    窗口->_on_战斗控制_pressed();
    EXPECT_FALSE(L属性.战斗状态);
    EXPECT_TRUE(窗口->开始按钮可见());
    EXPECT_TRUE(窗口->敌人区域()->子节点().empty());
    EXPECT_TRUE(窗口->玩家区域()->子节点().empty());
    EXPECT_TRUE(窗口->重启计时器()->已停止());
    EXPECT_TRUE(窗口->倒计时计时器()->已停止());
    // The text still names layer 7, so it has to be made before the return to the wild sets the
    // layer to 0.
    for (auto* 行 : {"挑战已中止", "💀 第7层挑战失败！", "挑战结束，返回 花果前山 - 简单难度"})
        EXPECT_TRUE(有消息(行)) << 行;
    EXPECT_EQ(地图()->当前模式, "野外");
    EXPECT_TRUE(窗口->可见());
    L消息.清空();
    窗口->_on_战斗控制_pressed();  // not fighting: nothing more
    EXPECT_TRUE(L消息.消息列表.empty());

    // End while not fighting in the wild: the flag is announced again and the window hides.
    std::vector<bool> 变化;
    auto c = L属性.战斗状态变化.连接到([&](bool v) { 变化.push_back(v); });
    窗口->_on_结束战斗_pressed();
    EXPECT_EQ(变化, std::vector<bool>{false});
    EXPECT_FALSE(窗口->可见());

    // End after the map chose a dungeon, before any start: the run is dropped and the wild restored.
    L消息.清空();
    m.是否副本 = true;
    m.当前副本ID = 1001;
    // A stage other than 1, so that the 1 expected below can only come from the return to the
    // wild.
    m.关卡ID = 3;
    窗口->显示();
    窗口->_on_结束战斗_pressed();
    EXPECT_TRUE(有消息("副本挑战已中止"));
    EXPECT_TRUE(有消息("副本挑战结束，返回 花果前山 - 简单难度"));
    EXPECT_FALSE(m.是否副本);
    EXPECT_EQ(m.关卡ID, 1);
    EXPECT_FALSE(窗口->可见());

    窗口->_on_隐藏战斗_pressed();
    EXPECT_FALSE(窗口->可见());
}

TEST_F(战斗窗口测试, 统计面板计时计金币与重置) {
    // 360000 s are 100 hours: the hours run on past two digits and do not turn into days. 3725 s
    // split into 3600 + 120 + 5.
    EXPECT_EQ(统计窗口::时间文本(360000), "100:00:00");
    EXPECT_EQ(统计窗口::时间文本(3725), "01:02:05");
    auto 获得 = L属性.增加金币(50);
    EXPECT_EQ(统计->金币获取, 获得);
    推进秒(2);
    EXPECT_NE(统计->统计数据().find("统计时间：[/color]00:00:02"), std::string::npos);
    EXPECT_NE(统计->统计数据().find(格式("获取金币：%d", 获得)), std::string::npos);
    统计->_on_重置统计_pressed();
    EXPECT_EQ(统计->金币获取, 0);
    EXPECT_EQ(统计->统计时间, 0);
    EXPECT_TRUE(有消息("统计数据已重置"));
    EXPECT_NE(统计->统计数据().find("00:00:00"), std::string::npos);
}

TEST_F(战斗窗口测试, 目标三次的副本通关三次各付一次灵气再回野外) {
    强化玩家();
    L属性.设置灵气(60);
    auto& m = 敌人管理器;
    m.副本配置[1001]["每波敌人"] = 数组{{"赤焰亲卫"}};
    m.副本配置[1001]["波数"] = 1;
    m.是否副本 = true;
    m.当前副本ID = 1001;
    m.目标挑战次数 = 3;
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_TRUE(跑到结算(3));
    for (auto& r : 结算) EXPECT_TRUE(r.副本通关);
    EXPECT_EQ(L属性.灵气(), 0);
    EXPECT_EQ(消息次数("扣除20灵气"), 3);
    // Only two: the third clear reaches the target, so the run ends instead of preparing another
    // round.
    EXPECT_EQ(消息次数("准备开始下一轮挑战"), 2);
    EXPECT_TRUE(有消息("🎉 东海龙宫 通关！(第3次/3次)"));
    EXPECT_EQ(消息次数("副本挑战结束"), 1);
    EXPECT_FALSE(m.是否副本);
    场景树.推进(1.0 / 60);
    EXPECT_EQ(窗口->当前遭遇().模式, "野外");
}

TEST_F(战斗窗口测试, 灵宠加入玩家方且全员倒下才算战败) {
    // A pet with one point of life falls to the first blow that hurts it, and with 1000 s between
    // its actions it does not get to act. Its early death must not end the fight while the
    // character still stands.
    L遭遇挂钩.创建灵宠角色 = [](战斗窗口& w) {
        w.加入玩家方({{"名称", "小白"},
                      {"阵营", "玩家"},
                      {"是否灵宠", true},
                      {"灵宠唯一ID", "p1"},
                      {"最大生命", 1},
                      {"当前生命", 1},
                      {"攻击速度", 1000.0}});
    };
    // The name carries an opening tag on purpose. Its bracket has to come out as [lb], the escape
    // for a literal bracket.
    L遭遇挂钩.灵宠名称 = [](const std::string& id) { return id == "p1" ? "[b]小白" : ""; };
    弱化玩家();
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_EQ(窗口->玩家角色列表.size(), 2u);
    EXPECT_TRUE(窗口->玩家角色列表[1]->是否灵宠);
    const double mid = (战斗窗口::区域高度 - 100) / 2, x = 战斗窗口::区域宽度 - 250 - 120;
    EXPECT_EQ(窗口->玩家角色列表[0]->位置(), (二维{x, mid - 120}));
    EXPECT_EQ(窗口->玩家角色列表[1]->位置(), (二维{x, mid + 120}));
    ASSERT_TRUE(跑到结算(1, 40));
    EXPECT_FALSE(结算[0].胜利);
    EXPECT_EQ(消息次数("灵宠【[lb]b]小白】阵亡"), 1);  // the player's own text never becomes markup
    EXPECT_EQ(统计->战败次数, 1);
}

TEST_F(战斗窗口测试, 手改存档里的角色照常战斗且修为停在上限) {
    // 1e308 is close to the largest double: doubled, it is already infinite, and turning such a
    // value into a whole number without a bound is undefined in C++. The records below send it,
    // and the largest 64-bit integer, through states, skills and equipment.
    constexpr auto 最大 = std::numeric_limits<std::int64_t>::max();
    const double 极大 = 1e308;
    const std::vector<字典> 存档表 = {
        {{"角色属性", {{"等级", 140}, {"当前修为", 1e300}}}},
        {{"状态数据",
          {{"活跃状态列表",
            数组{
                字典{
                    {"名称", "怪丹"}, {"类型", "百分比"}, {"属性", "攻击力"}, {"数值", 极大}, {"永久", true}},
                字典{{"名称", "怪符"}, {"类型", "固定"}, {"属性", "暴击率"}, {"数值", 极大}, {"永久", true}},
                字典{{"名称", "慢丹"},
                     {"类型", "百分比"},
                     {"属性", "攻击速度"},
                     {"数值", -极大},
                     {"永久", true}},
                字典{{"名称", "血丹"},
                     {"类型", "百分比"},
                     {"属性", "生命恢复"},
                     {"数值", 极大},
                     {"永久", true}}}}}}},
        {{"技能数据",
          {{"技能数据",
            {{"破天一棍", {{"等级", 最大}, {"当前经验", 最大}, {"升级经验", -1}, {"已学习", true}}}}},
           {"出战技能", 数组{"破天一棍", "破天一棍"}}}}},
        {{"装备数据",
          {{"装备槽位",
            {{"武器",
              {{"唯一ID", "怪棍"},
               {"物品模板", "玄兔棍"},
               {"物品类型", 1},
               {"强化等级", 最大},
               {"基础属性", {{"攻击力", 极大}, {"暴击率", 极大}, {"攻击速度", -极大}, {"生命值", -极大}}},
               {"仙器技能加成", {{"技能名", "破天一棍"}, {"等级加成", 最大}}},
               {"镶嵌孔数", 3},
               {"镶嵌槽位", 数组{字典{{"属性名", "攻击力"}, {"属性值", 极大}, {"模板", "攻击宝石1"}}}}}}}}}}},
    };
    for (auto& 存档 : 存档表) {
        SCOPED_TRACE(记录::日志文本(存档, 120));
        L存档.恢复游戏数据(存档);
        L属性.属性变更();  // as the start sequence does
        强化玩家();
        窗口->_on_开始战斗按钮_pressed();
        // The condition never holds, so fights go on for the whole span instead of ending with the
        // first result.
        跑到([&] { return false; }, 20);
        窗口->_on_战斗控制_pressed();
        EXPECT_GE(L属性.当前修为, 0);
        EXPECT_LE(L属性.当前修为, 记录::计数上限);
        EXPECT_GE(L属性.当前生命, 0);
        EXPECT_LE(L属性.当前生命, L属性.获取有效最大生命());
        // Strictly above zero, as it is the time between two actions; two of the records push it
        // down by 1e308.
        EXPECT_GT(L属性.攻击速度, 0);
    }
    EXPECT_GE(结算.size(), 1u);  // the strengthened character won, its cultivation held at the cap
}
