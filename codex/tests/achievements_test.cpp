// The achievement service: counters and their unlocks, the gate of the wild areas, Steam, the save.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/combat_hooks.h"
#include "battle/encounter_hooks.h"
#include "battle/map_hooks.h"
#include "character/equipment.h"
#include "codex/tests/achievement_fixture.h"
#include "core/dev_config.h"
#include "core/message_log.h"
#include "core/save.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/testing/hostile_data.h"

using 列表 = std::vector<std::string>;

// Drives the achievement service through its counter methods, the battle hooks and the save, and
// watches what comes out. The fixture collects announced unlocks in 解锁, and a local client stands
// in for Steam where mirroring matters. Later cases feed damaged, oversized and completely full
// records to pin down the limits of loading and counting.
TEST_F(成就测试, 表的形状) {
    const auto ids = L成就.获取全部成就ID();
    ASSERT_EQ(ids.size(), 37u);
    EXPECT_EQ(ids.front(), "kill_100");
    EXPECT_EQ(ids.back(), "fb_judge_hell");
    EXPECT_EQ(L成就类::Steam成就映射().size(), 21u);
    EXPECT_EQ(L成就类::Steam成就映射()["hidden_item"], "ACHIEVEMENT_21");
    EXPECT_EQ(L成就.获取成就名称("fb_dragon_hell"), "潮音悟道");
    EXPECT_EQ(L成就.获取成就名称("nope"), "nope");
}

// The rows build on each other, so their order matters: 250 kills unlock the first step, and 9750
// more land exactly on 10000 and pass two targets in one call. The last row adds a kill and
// expects silence.
TEST_F(成就测试, 每种计数到达目标时解锁一次) {
    struct 例 {
        std::function<void()> 推动;
        列表 期望;
    };
    const std::vector<例> 表 = {
        {[] { L成就.增加击杀(250); }, {"kill_100"}},
        {[] { L成就.增加击杀(10000 - 250); }, {"kill_1000", "kill_10000"}},
        {[] { L成就.记录死亡(); }, {"death_1"}},
        {[] { L成就.发现隐藏物品(); }, {"hidden_item"}},
        {[] { L成就.记录副本通关("东海龙宫", "噩梦"); }, {}},
        {[] { L成就.记录副本通关("东海龙宫", "地狱"); }, {"fb_dragon_hell"}},
        {[] {
             for (int i = 0; i < 100; ++i) L成就.记录击败BOSS("兔女王");
         },
         {"boss_rabbit"}},
        {[] {
             // Stops one short of the target; the next row supplies the thousandth defeat, which
             // shows the unlock comes exactly there.
             for (int i = 0; i < 999; ++i) L成就.记录击败BOSS("平天大力王");
         },
         {}},
        {[] { L成就.记录击败BOSS("平天大力王"); }, {"boss_bull"}},
        {[] { L成就.增加击杀(1); }, {}},  // nothing announced twice
    };
    for (std::size_t i = 0; i < 表.size(); ++i) {
        解锁.clear();
        表[i].推动();
        EXPECT_EQ(解锁, 表[i].期望) << "case " << i;
    }
    EXPECT_EQ(L成就.获取BOSS击败数("兔女王"), 100);
    EXPECT_EQ(L成就.副本通关统计["东海龙宫_地狱"], 1);
}

TEST_F(成就测试, 解锁的消息与提示) {
    日志::清空捕获();
    L成就.增加击杀(100);
    ASSERT_FALSE(L消息.消息列表.empty());
    EXPECT_EQ(L消息.消息列表.back()["文本"], "[color=#FFD700]🏆 成就解锁：百妖伏诛[/color]");
    EXPECT_TRUE(日志::含有("[成就] 解锁: kill_100 - 百妖伏诛"));
}

TEST_F(成就测试, 普通敌人不计数却仍发出变化) {
    int 变化 = 0;
    auto c = L成就.统计数据变化.连接到([&] { ++变化; });
    L成就.记录击败BOSS("野兔");
    EXPECT_EQ(变化, 1);
    // The signal count above proves the call went through, while every boss counter stays at zero.
    for (auto& [名, 键] : L成就类::BOSS计数键()) EXPECT_EQ(L成就.获取BOSS击败数(名), 0);
}

TEST_F(成就测试, 在线分钟计时器) {
    推进秒(60.05, 0.05);
    EXPECT_EQ(L成就.在线分钟数, 1);
    // Setting the field unlocks nothing by itself; the next minute tick raises it to 10 and runs
    // the check.
    L成就.在线分钟数 = 9;
    推进秒(60.0, 0.5);
    EXPECT_EQ(解锁, 列表{"time_10"});
}

TEST_F(成就测试, 装备品质与强化) {
    int i = 0;
    for (auto* 槽 : L装备类::槽位顺序) {
        L装备.装备槽位[槽] =
            字典{{"物品模板", "x"}, {"唯一ID", std::to_string(i)}, {"品质", i < 6 ? 3 : 5}, {"强化等级", 5}};
        ++i;
    }
    // The slots were filled directly, so the change signal is sent by hand to make the service
    // recount. Eight slots at 5 give the 40 expected below; six have quality 3 and two have
    // quality 5.
    L装备.装备物品变化();
    EXPECT_EQ(L成就.总强化值, 40);
    EXPECT_EQ(解锁, (列表{"enhance_40", "quality_perfect"}));
    EXPECT_EQ(L成就.获取进度("quality_legend")["当前"], 2);
}

TEST_F(成就测试, 进度) {
    EXPECT_EQ(L成就.获取进度("nope"), (字典{{"当前", 0}, {"目标", 0}, {"已解锁", false}}));
    L成就.发现隐藏物品();
    // Even with its counter reset, an unlocked achievement must report full progress, 1 of 1.
    L成就.隐藏物品发现 = 0;
    EXPECT_EQ(L成就.获取进度("hidden_item"), (字典{{"当前", 1}, {"目标", 1}, {"已解锁", true}}));
    EXPECT_EQ(L成就.获取进度("challenge_wyz_100")["当前"], 0);  // no map window
}

TEST_F(成就测试, 野外区域的门) {
    for (int id : {1, 11, 1001}) {
        EXPECT_TRUE(L成就.是否地图解锁(id)) << id;
        EXPECT_EQ(L成就.获取地图解锁提示(id), "") << id;
    }
    const std::pair<int, const char*> 门[] = {{2, "boss_rabbit"}, {3, "boss_tree"},   {4, "boss_bandit"},
                                              {5, "boss_wolf"},   {6, "boss_shrimp"}, {7, "boss_crab"},
                                              {8, "boss_boar"},   {9, "boss_bull"},   {10, "boss_wind"}};
    // Achievements are added one at a time, so each gate is seen closed while all the earlier ones
    // are already open.
    for (auto& [区, 成就] : 门) {
        EXPECT_FALSE(L成就.是否地图解锁(区)) << 区;
        L成就.已解锁成就.push_back(成就);
        EXPECT_TRUE(L成就.是否地图解锁(区)) << 区;
    }
    EXPECT_EQ(L成就.获取地图解锁提示(2), "需完成成就【兔妖杀手】解锁花果密林");
}

TEST_F(成就测试, Steam镜像与自动存档后的补发) {
    auto* 本地 = 启用本地Steam(true);
    // Deliberately beyond the last kill target: the stored statistic is expected to stop at
    // 1000000 even though the counter holds 1500000.
    L成就.增加击杀(1500000);
    EXPECT_TRUE(本地->获取成就("ACHIEVEMENT_2").value_or(false));
    L成就.记录击败BOSS("兔女王");
    本地->清除成就("ACHIEVEMENT_1");  // as if unlocked while Steam was away
    L成就.在线分钟数 = 42;
    // The autosave must send again the achievement cleared above, along with the current
    // statistics.
    L存档._自动存档();
    EXPECT_TRUE(本地->获取成就("ACHIEVEMENT_1").value_or(false));
    auto 存 = 本地->已存储();
    EXPECT_EQ(存["统计"]["KILL_COUNT"], 1000000);
    EXPECT_EQ(存["统计"]["MINUTES_PLAYED"], 42);
}

TEST_F(成就测试, 镜像关闭时什么都不发) {
    auto* 本地 = 启用本地Steam(false);
    L成就.增加击杀(100);
    // Even a direct sync must respect the switch, not just the unlock path.
    L成就.同步Steam进度();
    EXPECT_FALSE(本地->获取成就("ACHIEVEMENT_1").value_or(false));
    EXPECT_FALSE(本地->已存储().contains("统计") && 本地->已存储()["统计"].contains("KILL_COUNT"));
}

TEST_F(成就测试, 开发构建只在开关打开时镜像) {
    for (const char* 开关 : {"", "1"}) {
        setenv("QUORVEL_DEV_STEAM", 开关, 1);
        // The variable is set before the rebuild so the freshly started service decides its
        // mirroring under that value. Outside a development build the expectation is true for both
        // values.
        服务表::全部重建();
        服务表::全部启动();
        const bool 期望 = !L开发配置类::开发构建() || std::string(开关) == "1";
        EXPECT_EQ(L成就.Steam镜像启用, 期望) << 开关;
    }
    // Removed so the setting doesn't carry over into other tests of the same process.
    unsetenv("QUORVEL_DEV_STEAM");
}

TEST_F(成就测试, 存读档) {
    L成就.增加击杀(150);
    L成就.记录击败BOSS("夜媚");
    L成就.记录副本通关("幽冥地府", "简单");
    const 字典 存 = L成就.保存数据();
    EXPECT_EQ(存.size(), 19u);
    EXPECT_EQ(存["击败夜媚数"], 1);

    // Loading into rebuilt services shows that the values come from the record and not from state
    // left in memory.
    服务表::全部重建();
    服务表::全部启动();
    记录解锁();
    L成就.加载数据(存);
    EXPECT_EQ(L成就.保存数据(), 存);

    // Loaded ids: repeats and unknown ids dropped; no check runs until the kind's next change.
    日志::清空捕获();
    L成就.加载数据({{"已解锁成就", {"kill_100", "kill_100", "bogus"}}, {"总击杀数", 5000}});
    EXPECT_EQ(L成就.已解锁成就, 列表{"kill_100"});
    EXPECT_TRUE(日志::含有("未知成就"));
    EXPECT_EQ(L成就.副本通关统计["幽冥地府_简单"], 1);  // absent: kept
    解锁.clear();
    // The load put the counter at 5000 without unlocking anything; this kill makes it 5001, and
    // only then is kill_1000 announced.
    L成就.增加击杀();
    EXPECT_EQ(解锁, 列表{"kill_1000"});
}

TEST_F(成就测试, 战斗结算喂给计数) {
    遭遇结算 r;
    r.胜利 = true;
    r.敌人名单 = {"兔女王", "野兔"};
    r.击杀数量 = 2;
    r.副本通关 = true;
    r.副本名称 = "东海龙宫";
    r.难度 = "地狱";
    // One settled encounter has to feed three things: the boss count, the kill total and the
    // dungeon clear. 野兔 adds to the kills but has no boss counter.
    L遭遇挂钩.遭遇已结算(r);
    EXPECT_EQ(L成就.获取BOSS击败数("兔女王"), 1);
    EXPECT_EQ(L成就.总击杀数, 2);
    EXPECT_TRUE(L成就.是否已解锁("fb_dragon_hell"));
    // The same result as a defeat must leave the boss count at 1.
    r.胜利 = false;
    L遭遇挂钩.遭遇已结算(r);
    EXPECT_EQ(L成就.获取BOSS击败数("兔女王"), 1);
    L战斗挂钩.记录死亡();
    EXPECT_EQ(L成就.死亡次数, 1);
    EXPECT_TRUE(L地图挂钩.有成就服务());
}

// Each counter, the clear counts and the unlocked list given each hostile value through the save.
TEST_F(成就测试, 敌意存档记录读成范围内的值) {
    std::vector<std::string> 键{"总击杀数",     "在线分钟数",   "总强化值",  "死亡次数",
                                "隐藏物品发现", "副本通关统计", "已解锁成就"};
    for (auto& [名, 计数键] : L成就类::BOSS计数键()) 键.push_back(计数键);
    const 字典 初始 = L成就.保存数据();
    for (auto& k : 键)
        for (auto& v : 敌意值()) {
            SCOPED_TRACE(k + " = " + 记录::日志文本(v, 40));
            // Loading keeps fields that are absent from a record, so without this reset a hostile
            // value from the previous round would linger into the next.
            L成就.加载数据(初始);
            日志::清空捕获();
            // The hostile value sits under a known dungeon key, beside a valid count under an
            // unknown dungeon that has to be dropped.
            const 字典 副本统计 = {{"东海龙宫_地狱", v}, {"无名副本_简单", 1}};
            L存档.恢复游戏数据({{"成就数据", {{k, k == "副本通关统计" ? 副本统计 : v}}}});
            // Each damaged record gives exactly one warning, however many faults it holds.
            EXPECT_EQ(记录警告数("成就数据"), 1u);
            const 字典 写出 = L成就.保存数据();
            // A JSON dump writes NaN and infinity as null, so this catches a non-finite number
            // that slipped through.
            EXPECT_EQ(写出.dump().find("null"), std::string::npos);
            for (auto& [名, 值] : 写出.items())
                if (值.is_number()) {
                    EXPECT_GE(值.get<std::int64_t>(), 0) << 名;
                    EXPECT_LE(值.get<std::int64_t>(), 记录::计数上限) << 名;
                }
            EXPECT_LE(L成就.总强化值, 8 * 140);
            EXPECT_FALSE(L成就.副本通关统计.contains("无名副本_简单"));
            EXPECT_LE(L成就.已解锁成就.size(), 1u);
            // Counting on from there never passes the counter cap.
            L成就.增加击杀(1);
            L成就.记录死亡();
            L成就.记录击败BOSS("兔女王");
            L成就.记录副本通关("东海龙宫", "地狱");
            for (auto* n : {&L成就.总击杀数, &L成就.死亡次数}) EXPECT_LE(*n, 记录::计数上限);
            EXPECT_LE(L成就.获取BOSS击败数("兔女王"), 记录::计数上限);
            EXPECT_LE(记录::取整数(L成就.副本通关统计, "东海龙宫_地狱"), 记录::计数上限);
        }
}

TEST_F(成就测试, 计数停在上限且巨大列表只留不重复的已知成就) {
    字典 记录 = L成就.保存数据();
    for (auto& [k, v] : 记录.items())
        if (v.is_number()) v = 记录::计数上限;
    // The loop set every number to the counter cap, but total enhancement has a lower limit of its
    // own, 1120, and would otherwise count as a fault.
    记录["总强化值"] = 8 * 140;
    数组 已解锁 = 空数组();
    // Odd entries repeat kill_100 and even ones are distinct unknown ids, so 100000 entries must
    // shrink to a single one.
    for (int i = 0; i < 100000; ++i) 已解锁.push_back(i % 2 ? "kill_100" : "x" + std::to_string(i));
    记录["已解锁成就"] = 已解锁;
    字典 统计 = 空字典();
    大对象追加(统计, 100000, [](int i) { return std::pair{"副本" + std::to_string(i), 字典(1)}; });
    记录["副本通关统计"] = 统计;
    日志::清空捕获();
    L成就.加载数据(记录);
    EXPECT_EQ(记录警告数("成就数据"), 1u);
    EXPECT_EQ(L成就.已解锁成就, 列表{"kill_100"});
    EXPECT_TRUE(L成就.副本通关统计.empty());
    // Every counter already stands at the cap, so each of these calls must leave its value there
    // instead of passing it.
    L成就.增加击杀(1000);
    L成就.记录死亡();
    L成就.发现隐藏物品();
    L成就.记录击败BOSS("白额大圣");
    // One full interval fires the online timer, which puts the minute counter through the same
    // test.
    场景树.推进(L成就类::在线计时间隔);
    EXPECT_EQ(L成就.总击杀数, 记录::计数上限);
    EXPECT_EQ(L成就.死亡次数, 记录::计数上限);
    EXPECT_EQ(L成就.隐藏物品发现, 记录::计数上限);
    EXPECT_EQ(L成就.在线分钟数, 记录::计数上限);
    EXPECT_EQ(L成就.获取BOSS击败数("白额大圣"), 记录::计数上限);
}

// The counterpart of the damaged records: values exactly at their limits, all ten dungeon and
// difficulty pairs and every achievement must load without a warning and be saved unchanged, which
// shows the limits are inclusive.
TEST_F(成就测试, 最满的成就记录原样往返) {
    字典 记录 = L成就.保存数据();
    for (auto& [k, v] : 记录.items())
        if (v.is_number()) v = 记录::计数上限;
    记录["总强化值"] = 8 * 140;
    for (auto* 副本 : {"东海龙宫", "幽冥地府"})
        for (auto* 难度 : {"简单", "普通", "困难", "噩梦", "地狱"})
            记录["副本通关统计"][std::string(副本) + "_" + 难度] = 记录::计数上限;
    记录["已解锁成就"] = L成就.获取全部成就ID();
    日志::清空捕获();
    L存档.恢复游戏数据({{"成就数据", 记录}});
    EXPECT_EQ(记录警告数("成就数据"), 0u);
    EXPECT_EQ(L存档.收集游戏数据()["成就数据"], 记录);
}
