// Skills: templates, multipliers and extra effects, experience and levels, slots, casts, passives
// and the saved record, hand-made ones included.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/skills.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/testing/hostile_data.h"
#include "engine/testing/test_world.h"
#include "hostile_records.h"

using 技能测试 = 世界测试;

// Drives the global skill service through its calls and signals and reads progress back as
// dictionaries. Learning comes first: it opens a skill to experience and passive bonuses, and
// experience turns into levels that rebuild the stats and are reported to a hook. Equipment levels
// come in through another hook and raise casts and passives without changing the stored level.
// Saved records are then loaded whole, partial and damaged, to pin the ranges that later calls
// depend on.
TEST_F(技能测试, 资源加载与初始进度) {
    for (auto* 名 : L技能类::技能显示顺序) {
        ASSERT_NE(L技能.获取技能资源(名), nullptr) << 名;
        auto d = L技能.获取技能数据(名);
        EXPECT_EQ(d["等级"], 1);
        EXPECT_EQ(d["当前经验"], 0);
        EXPECT_EQ(d["升级经验"], L技能.获取技能资源(名)->基础经验);
        EXPECT_EQ(d["已学习"], false);
    }
    EXPECT_TRUE(L技能.获取技能数据("无此技能").empty());
    EXPECT_EQ(L技能.获取技能等级("无此技能"), 0);
    EXPECT_TRUE(L技能.获取已学习技能列表().empty());
}

TEST_F(技能测试, 倍率与附加效果) {
    Skill 默认;
    // The default multiplier is 1.0 plus 0.05 a level: 1.0 + 1 × 0.05 = 1.05, and 1.0 + 10 × 0.05
    // = 1.5.
    EXPECT_DOUBLE_EQ(默认.获取伤害倍率(1), 1.05);
    EXPECT_DOUBLE_EQ(默认.获取伤害倍率(10), 1.5);
    EXPECT_TRUE(默认.获取附加效果(3).empty());

    auto 效果 = [](const char* 类型, double 数值, const char* 描述 = "") {
        return Skill::从字典({{"名字", "x"},
                              {"附加效果类型", 类型},
                              {"附加状态名", "状态"},
                              {"附加属性", "属性"},
                              {"附加数值", 数值},
                              {"附加效果描述", 描述}})
            .获取附加效果(10);
    };
    EXPECT_EQ(效果("固定", 20)["数值"], 70);
    // Growth follows the sign. At level 10 the amount 20 becomes 70 and -20 becomes -70, so a
    // negative effect gets stronger with levels instead of drifting towards zero.
    EXPECT_EQ(效果("固定", -20)["数值"], -70);
    EXPECT_DOUBLE_EQ(效果("百分比", 5)["数值"].get<double>(), 8.0);
    auto 持续 = 效果("持续效果", 2.7, "眩晕%d秒");
    EXPECT_EQ(持续["数值"], 2);
    EXPECT_EQ(持续["描述"], "眩晕2秒");
    EXPECT_EQ(持续["效果名"], "属性");
    auto 流血 = 效果("攻击力百分比", 10);
    // The 10 is read as a percentage: 0.10 plus 0.001 for level 10 gives 0.101. The text keeps the
    // configured 10% and leaves the growth out.
    EXPECT_DOUBLE_EQ(流血["数值"].get<double>(), 0.101);
    EXPECT_EQ(流血["描述"], "每秒流失10%攻击力伤害");
    auto 重压 = 效果("目标生命百分比", 2);
    EXPECT_DOUBLE_EQ(重压["数值"].get<double>(), 0.0203);
    EXPECT_EQ(重压["描述"], "每秒流失2%最大生命");
}

TEST_F(技能测试, 经验升级与满级) {
    std::vector<std::pair<std::string, int>> 图鉴;
    L角色挂钩.更新技能等级 = [&](const std::string& n, int l) { 图鉴.emplace_back(n, l); };
    const std::string 名 = "破天一棍";  // base experience 50
    L技能.增加技能经验(名, 100);        // not learned: nothing
    EXPECT_EQ(L技能.获取技能数据(名)["当前经验"], 0);
    ASSERT_TRUE(L技能.学习技能(名));
    EXPECT_FALSE(L技能.学习技能(名));
    EXPECT_FALSE(L技能.学习技能("无此技能"));

    std::vector<int> 升级;
    int 重建 = 0;
    连接组 c;
    c += L技能.技能升级.连接到([&](const std::string&, int l) { 升级.push_back(l); });
    c += L属性.属性变更信号.连接到([&] { ++重建; });
    // One gain pays for several levels in turn: 176 − 50 − 57 − 66 leaves 3 towards the next 76.
    // Each level sends its own signal and its own rebuild. The counters are connected after
    // learning, so the rebuild that learning causes is not among the three.
    L技能.增加技能经验(名, 50 + 57 + 66 + 3);
    EXPECT_EQ(升级, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(重建, 3);
    auto d = L技能.获取技能数据(名);
    EXPECT_EQ(d["当前经验"], 3);
    EXPECT_EQ(d["升级经验"], 76);
    // The thresholds fit base × 1.15^(level − 1) with the fraction dropped once, at the end: 50 ×
    // 1.15² = 66.125 gives 66, while multiplying the already cut 57 would give 65.
    for (auto [等级, 需要] :
         std::vector<std::pair<int, std::int64_t>>{{1, 50}, {2, 57}, {3, 66}, {4, 76}, {5, 87}})
        EXPECT_EQ(L技能.计算升级经验(名, 等级), 需要);
    EXPECT_EQ(L技能.计算升级经验("无此技能", 2), 57);
    EXPECT_EQ(图鉴, (std::vector<std::pair<std::string, int>>{{名, 1}, {名, 2}, {名, 3}, {名, 4}}));

    L技能.增加技能经验(名, 1000000000);
    EXPECT_EQ(L技能.获取技能等级(名), 50);
    auto 满级经验 = L技能.获取技能数据(名)["当前经验"];
    L技能.增加技能经验(名, 100);
    EXPECT_EQ(L技能.获取技能数据(名)["当前经验"], 满级经验);
}

TEST_F(技能测试, 悟性加成按几率翻倍) {
    const std::string 名 = "破天一棍";
    L技能.学习技能(名);
    // Set after learning, because learning rebuilds the stats and the rebuild works this field out
    // anew.
    L属性.悟性加成 = 0.5;
    全局随机.设置种子(3);
    std::int64_t 总 = 0;
    连接 c = L技能.技能经验变化.连接到([&](const std::string&, std::int64_t, std::int64_t) {});
    for (int i = 0; i < 40; ++i) {
        auto 前 = L技能.获取技能数据(名)["当前经验"].get<std::int64_t>();
        auto 前级 = L技能.获取技能等级(名);
        L技能.增加技能经验(名, 1);
        // A level-up takes its threshold out of the current experience, so the difference would be
        // far off and that step is left out. Forty plain gains of 1 add up to 40 at most, hence a
        // larger sum needs doubled ones.
        if (L技能.获取技能等级(名) == 前级) 总 += L技能.获取技能数据(名)["当前经验"].get<std::int64_t>() - 前;
    }
    EXPECT_GT(总, 40);  // some gains doubled
}

TEST_F(技能测试, 出战槽位规则) {
    EXPECT_FALSE(L技能.设置出战技能(0, "破天一棍"));  // not learned
    L技能.学习技能("破天一棍");
    L技能.学习技能("横扫千军");
    EXPECT_FALSE(L技能.设置出战技能(4, "破天一棍"));
    EXPECT_FALSE(L技能.设置出战技能(-1, ""));
    int 变化 = 0;
    连接 c = L技能.出战技能变化.连接到([&] { ++变化; });
    EXPECT_TRUE(L技能.设置出战技能(0, "破天一棍"));
    // The skill already stands in slot 0, so this moves it and frees that slot. The move sends one
    // signal, not two, which is why the four accepted calls end with 变化 at 4.
    EXPECT_TRUE(L技能.设置出战技能(2, "破天一棍"));
    EXPECT_EQ(L技能.获取出战技能ID(0), "");
    EXPECT_EQ(L技能.获取出战技能ID(2), "破天一棍");
    EXPECT_TRUE(L技能.设置出战技能(1, "横扫千军"));
    // Free slots are skipped and slot order is kept, so a position in this list is no slot number:
    // slot 1 comes out at index 0.
    EXPECT_EQ(L技能.获取出战技能列表(), (std::vector<std::string>{"横扫千军", "破天一棍"}));
    EXPECT_TRUE(L技能.是否已出战("横扫千军"));
    EXPECT_FALSE(L技能.是否已出战(""));
    EXPECT_TRUE(L技能.设置出战技能(1, ""));
    EXPECT_EQ(L技能.获取出战技能ID(1), "");
    EXPECT_EQ(L技能.获取出战技能ID(9), "");
    EXPECT_EQ(变化, 4);
}

TEST_F(技能测试, 施放结果与装备等级加成) {
    EXPECT_TRUE(L技能.执行主动技能("无此技能", 100).empty());
    L角色挂钩.技能等级加成 = [](const std::string& n) { return n == "灵蛇出洞" ? 2 : 0; };
    L技能.学习技能("灵蛇出洞");  // base 1.1, 0.05 a level, 15 MP, a flat extra effect
    auto r = L技能.执行主动技能("灵蛇出洞", 100);
    // Stored level 1 plus 2 from the hook makes effective level 3: 1.1 + 3 × 0.05 = 1.25, and 100
    // × 1.25 = 125.
    EXPECT_DOUBLE_EQ(r["倍率"].get<double>(), 1.25);
    EXPECT_EQ(r["伤害"], 125);
    EXPECT_EQ(r["描述"], "灵蛇出洞 Lv.3  造成 125 伤害  消耗15法力");
    EXPECT_EQ(r["法力消耗"], 15);
    EXPECT_EQ(r["是否群攻"], false);
    EXPECT_EQ(r["附加效果"]["数值"], -25);
    // This skill is not learned, yet casting it still gives a result. Without an extra effect the
    // key is absent, so callers must look for it first.
    EXPECT_FALSE(L技能.执行主动技能("破天一棍", 10).contains("附加效果"));

    auto 被动 = L技能.获取被动加成();
    EXPECT_DOUBLE_EQ(被动["暴击率"].get<double>(), 0.006);  // 0.002 × effective level 3
    EXPECT_EQ(被动["攻击力"], 0);
}

TEST_F(技能测试, 存档记录) {
    L技能.学习技能("破天一棍");
    L技能.学习技能("横扫千军");
    L技能.设置出战技能(3, "横扫千军");
    auto r = L技能.保存数据();
    EXPECT_EQ(r["出战技能"], (数组{"", "", "", "横扫千军"}));

    // Without 出战技能 the current slots stay.
    L技能.加载数据(字典{{"技能数据", r["技能数据"]}});
    EXPECT_EQ(L技能.获取出战技能ID(3), "横扫千军");
    // Two names fill the first two slots and empty the rest; missing entries come back.
    L技能.加载数据(字典{
        {"技能数据",
         {{"破天一棍", {{"等级", 7}, {"当前经验", 1}, {"升级经验", 115}, {"已学习", true}}}, {"坏记录", 3}}},
        {"出战技能", 数组{"破天一棍", "横扫千军"}}});
    EXPECT_EQ(L技能.获取出战技能ID(0), "破天一棍");
    EXPECT_EQ(L技能.获取出战技能ID(1), "横扫千军");
    EXPECT_EQ(L技能.获取出战技能ID(2), "");
    EXPECT_EQ(L技能.获取出战技能ID(3), "");
    EXPECT_EQ(L技能.获取技能等级("破天一棍"), 7);
    // The record lacks this skill, so it falls back to unlearned, although its name was still
    // taken into slot 1: loading a slot does not depend on the learned flag.
    EXPECT_FALSE(L技能.是否已学习("横扫千军"));
    EXPECT_EQ(L技能.获取技能数据("裂地擎天")["等级"], 1);
    EXPECT_FALSE(L技能.技能数据.contains("坏记录"));
}

TEST_F(技能测试, 手改的技能记录按范围读入) {
    const 字典 进度 = {{"等级", 7}, {"当前经验", 1}, {"升级经验", 115}, {"已学习", true}};
    for (auto* 键 : {"等级", "当前经验", "升级经验", "已学习"}) {
        for (auto& 值 : 敌意值()) {
            SCOPED_TRACE(std::string(键) + " = " + 记录::日志文本(值, 40));
            字典 坏 = 进度;
            坏[键] = 值;
            日志::清空捕获();
            // Besides the damaged field, the slot list names one skill twice and holds a hostile
            // value, so loading has to drop repeats as well as unusable entries.
            L技能.加载数据(字典{{"技能数据", {{"破天一棍", 坏}, {"横扫千军", 值}}},
                                {"出战技能", 数组{"破天一棍", 值, "破天一棍", "横扫千军"}}});

            // Casting, the passives, the rebuild and new experience work with what was read.
            L技能.执行主动技能("破天一棍", 100);
            L技能.获取被动加成();
            L属性.属性变更();
            L技能.增加技能经验("破天一棍", 50);
            for (auto& [名, d] : L技能.技能数据.items()) {
                EXPECT_GE(记录::取整数(d, "等级"), 1) << 名;
                EXPECT_LE(记录::取整数(d, "等级"), L技能类::最大等级) << 名;
                EXPECT_GE(记录::取整数(d, "升级经验"), 1) << 名;
                EXPECT_GE(记录::取整数(d, "当前经验"), 0) << 名;
                EXPECT_LE(记录::取整数(d, "当前经验"), 记录::计数上限) << 名;
            }
            std::set<std::string> 已出战;
            for (auto& 名 : L技能.出战技能) {
                if (名.empty()) continue;
                EXPECT_NE(L技能.获取技能资源(名), nullptr);
                EXPECT_TRUE(已出战.insert(名).second) << 名;  // a skill stands in one slot
            }
            const auto 存档 = L技能.保存数据();
            EXPECT_NO_THROW((void)存档.dump());
            检查收回的记录(存档, L技能类::出战槽位数);
            EXPECT_LE(警告行数("[L技能]"), 1u);
        }
    }

    // Progress of skills the game does not have is left out, however many there are.
    字典 多 = 空字典();
    // Appending to the underlying sequence avoids a key lookup for each of the 100000 entries. The
    // running number keeps the keys distinct.
    auto& 项 = 多.get_ref<字典::object_t&>();
    for (int i = 0; i < 100000; ++i) 项.emplace_back(格式("技能%d", i), 进度);
    日志::清空捕获();
    L技能.加载数据(字典{{"技能数据", std::move(多)}});
    EXPECT_EQ(L技能.技能数据.size(), L技能.技能资源字典.size());
    EXPECT_EQ(警告行数("[L技能]"), 1u);
}
