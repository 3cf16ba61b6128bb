// The save record 图鉴数据 and the load: the round trip through the save service, old saves, the
// recomputation, the snapshot and the faults around the merging load, damaged counters included.
#include <gtest/gtest.h>

#include <limits>

#include "character/hooks.h"
#include "character/skills.h"
#include "codex/tests/codex_fixture.h"
#include "core/save.h"
#include "core/save_values.h"
#include "engine/testing/hostile_data.h"
#include "pets/appearances.h"
#include "pets/artifact_template.h"

using 图鉴存档测试 = 图鉴测试;

TEST_F(图鉴存档测试, 经存档服务往返) {
    L图鉴.处理装备获得(装备("青铜剑", 3, 6));
    for (int i = 0; i < 100; ++i) L图鉴.记录怪物击杀("兔女王");
    L图鉴.更新技能等级("破天一棍", 10);
    L图鉴.更新法宝等级("甲宝", 2);
    L图鉴.当前总功德 = 20;
    EXPECT_FALSE(L图鉴.领取里程碑奖励("milestone_100"));
    L图鉴.当前总功德 = 100;
    ASSERT_TRUE(L图鉴.领取里程碑奖励("milestone_100"));
    L图鉴.当前总功德 = 3 + 2 + 10 + 10;

    const 字典 存档 = L存档.收集游戏数据();
    const 字典 记录 = 存档["图鉴数据"];
    EXPECT_EQ(记录["版本"], QUORVEL_VERSION);
    EXPECT_EQ(记录["全局"]["已达成里程碑"], 数组({"milestone_100"}));
    EXPECT_EQ(记录["装备图鉴"]["青铜剑"]["品质获得次数"], (字典{{"3", 1}}));

    L图鉴.初始化图鉴系统();
    功德公告.clear();
    std::vector<std::string> 顺序;
    连接 c = L图鉴.图鉴数据恢复.连接到([&] { 顺序.push_back("恢复 " + std::to_string(功德公告.size())); });
    L存档.恢复游戏数据(存档);
    EXPECT_EQ(L图鉴.保存图鉴数据(), 记录);
    EXPECT_EQ(功德公告, (std::vector<std::int64_t>{25}));
    EXPECT_EQ(顺序, (std::vector<std::string>{"恢复 1"}));  // the merit first, then the end of the load
    EXPECT_EQ(L图鉴.获取当前功德里程碑等级(), 0);
}

TEST_F(图鉴存档测试, 旧存档与重算) {
    const 字典 旧 = {
        {"全局", {{"当前总功德", 500}, {"已达成里程碑", {"milestone_100", 3}}}},
        {"装备图鉴",
         {{"第八关剑", {{"已获品质集合", {1, 2, 3}}, {"条目总功德", 3}}},
          {"青铜剑", {{"已获品质集合", {1.0, 2, 2, 7}}, {"历史最高强化", 10}, {"条目总功德", 99}}}}},
        {"怪物图鉴", {{"兔女王", {{"击杀总数", 400}, {"累计功德", 1}}}, {"鼠小白", {{"累计功德", 50}}}}},
        {"换装图鉴", {{"悟空", {{"当前等级", 3}}}}},
        {"技能图鉴", {{"已删技能", {{"当前等级", 10}}}, {"破天一棍", {{"当前等级", 2}, {"累计功德", 40}}}}},
        {"法宝图鉴", {{"甲宝", "坏记录"}}},
    };
    L图鉴.从存档恢复(旧);
    // Qualities 1 and 2 (the repeat and the unknown 7 are dropped) and +3, +6, +10.
    EXPECT_EQ(L图鉴.装备图鉴数据["青铜剑"]["品质累计功德"], 2);
    EXPECT_EQ(L图鉴.装备图鉴数据["青铜剑"]["强化累计功德"], 3);
    EXPECT_EQ(L图鉴.装备图鉴数据["青铜剑"]["已获品质集合"], 数组({1, 2}));
    EXPECT_FALSE(L图鉴.装备图鉴数据.contains("第八关剑"));
    EXPECT_EQ(L图鉴.怪物图鉴数据["兔女王"]["当前等级"], 3);
    EXPECT_EQ(L图鉴.怪物图鉴数据["鼠小白"]["累计功德"],
              10);  // no kills: held to a monster's most, counts nothing
    EXPECT_EQ(L图鉴.幻化图鉴数据["悟空"]["累计功德"], 15);
    EXPECT_EQ(L图鉴.技能图鉴数据["已删技能"]["累计功德"], 10);  // its file is gone, the entry stays
    EXPECT_EQ(L图鉴.技能图鉴数据["破天一棍"]["累计功德"], 2);
    EXPECT_EQ(L图鉴.法宝图鉴数据["甲宝"], L图鉴类::新等级条目());
    EXPECT_EQ(L图鉴.已达成里程碑, 数组({"milestone_100"}));
    EXPECT_EQ(L图鉴.当前总功德, 5 + 3 + 15 + 10 + 2);  // the saved 500 is not read
    EXPECT_TRUE(日志::含有("[L图鉴] ⚠️ 存档记录图鉴数据有"));
    EXPECT_TRUE(日志::含有("法宝图鉴条目无效"));

    // Loading again changes nothing: a skill at level 10 counts 10, however often the game loads.
    const 字典 一次 = L图鉴.保存图鉴数据();
    L图鉴.从存档恢复(一次);
    L图鉴.从存档恢复(L图鉴.保存图鉴数据());
    EXPECT_EQ(L图鉴.保存图鉴数据(), 一次);
}

TEST_F(图鉴存档测试, 存档是快照且读档不清空输入) {
    L图鉴.更新技能等级("破天一棍", 3);
    字典 快照 = L图鉴.保存图鉴数据();
    快照["技能图鉴"]["破天一棍"]["当前等级"] = 40;
    EXPECT_EQ(L图鉴.技能图鉴数据["破天一棍"]["当前等级"], 3);

    const 字典 副本 = 快照;
    L图鉴.从存档恢复(快照);
    EXPECT_EQ(快照, 副本);
    EXPECT_EQ(L图鉴.当前总功德, 40);
    L图鉴.从存档恢复("不是字典");
    EXPECT_EQ(L图鉴.当前总功德, 0);
    EXPECT_TRUE(日志::含有("图鉴存档不是字典"));
}

TEST_F(图鉴存档测试, 没有扫描条目的存档条目从新条目开始) {
    // The first skill entry holds a level and merit; a saved name without a scanned entry must not
    // inherit them.
    L图鉴.更新技能等级("破天一棍", 7);
    字典 记录 = L图鉴.保存图鉴数据();
    记录["技能图鉴"]["破天一棍"]["备注"] = "旧字段";
    记录["技能图鉴"]["新技能"] = {{"解锁时间", 42}};
    L图鉴.从存档恢复(记录);
    字典 期望 = L图鉴类::新等级条目();
    期望["解锁时间"] = 42;
    EXPECT_EQ(L图鉴.技能图鉴数据["新技能"], 期望);
    EXPECT_EQ(L图鉴.当前总功德, 7);
}

TEST_F(图鉴存档测试, 读档同步形象与伙伴且从不公告负功德) {
    装上仙缘();
    伙伴等级["风铃渡使"] = 4;
    L图鉴.扫描并注册所有条目();
    L角色挂钩.形象定义表 = [] {
        return 字典{{"悟空", {{"解锁", true}, {"星级", 3}}},
                    {"八戒", {{"解锁", true}}},
                    {"唐僧", {{"解锁", true}, {"星级", 2}}},
                    {"沙僧", {{"解锁", false}, {"星级", 5}}}};
    };
    // A save whose partners were befriended further than the partner service now knows (it loads
    // after the codex): the sync takes their merit away before the recomputation.
    字典 记录 = L图鉴.保存图鉴数据();
    记录["仙缘图鉴"]["九尾狐仙"] = {{"当前等级", 30}, {"累计功德", 30}};
    记录["仙缘图鉴"]["金狐执符"] = {{"当前等级", 20}, {"累计功德", 20}};
    记录["幻化图鉴"]["悟空"] = {{"当前等级", 6}};
    功德公告.clear();
    L图鉴.从存档恢复(记录);
    for (auto v : 功德公告) EXPECT_GE(v, 0);
    EXPECT_EQ(功德公告.size(), 1u);
    EXPECT_EQ(L图鉴.幻化图鉴数据["悟空"]["当前等级"], 6);  // a level above 0 stays
    EXPECT_EQ(L图鉴.幻化图鉴数据["八戒"]["当前等级"], 1);
    EXPECT_EQ(L图鉴.幻化图鉴数据["唐僧"]["当前等级"], 2);
    EXPECT_FALSE(L图鉴.幻化图鉴数据.contains("沙僧"));
    EXPECT_EQ(L图鉴.仙缘图鉴数据["九尾狐仙"]["当前等级"], 0);
    EXPECT_EQ(L图鉴.当前总功德, 4 + 30 + 5 + 10);

    // The partner service then loads its own record and says so.
    伙伴等级["九尾狐仙"] = 2;
    L图鉴挂钩.仙缘变更();
    EXPECT_EQ(L图鉴.当前总功德, 4 + 2 + 30 + 5 + 10);
    for (auto v : 功德公告) EXPECT_GE(v, 0);
}

TEST_F(图鉴存档测试, 损坏存档的极大计数不回绕) {
    constexpr auto 大 = std::numeric_limits<std::int64_t>::max();
    const 字典 记录 = {
        {"装备图鉴", {{"青铜剑", {{"获得总次数", 大}, {"条目总功德", 大}, {"品质获得次数", {{"2", 大}}}}}}},
        {"怪物图鉴", {{"兔女王", {{"击杀总数", 大}}}}},
        {"仙缘图鉴", {{"甲", {{"当前等级", 大}}}, {"乙", {{"当前等级", 大}}}}},
    };
    L图鉴.从存档恢复(记录);
    // Counters held to the counter cap, levels to the partner cap: a monster's 10 and two times 30.
    EXPECT_EQ(L图鉴.当前总功德, 10 + 30 + 30);
    L图鉴.处理装备获得(装备("青铜剑", 2));
    L图鉴.记录怪物击杀("兔女王");
    EXPECT_EQ(L图鉴.装备图鉴数据["青铜剑"]["获得总次数"], 记录::计数上限);
    EXPECT_EQ(L图鉴.装备图鉴数据["青铜剑"]["品质获得次数"]["2"], 记录::计数上限);
    EXPECT_EQ(L图鉴.怪物图鉴数据["兔女王"]["击杀总数"], 记录::计数上限);
    EXPECT_EQ(L图鉴.当前总功德, 71);
    EXPECT_EQ(L图鉴.获取分类统计("仙缘")["该分类功德"], 60);
    for (auto v : 功德公告) EXPECT_GE(v, 0);
}

// Every field of every kind of entry, and the claimed milestones, given each hostile value: the load
// mends it with one warning, and what it then writes loads again as it is, with no warning.
TEST_F(图鉴存档测试, 敌意字段读成范围内的值) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> 字段 = {
        {"装备图鉴/青铜剑",
         {"已获品质集合", "品质获得次数", "品质当前进度", "品质累计功德", "历史最高强化", "已达成强化里程碑",
          "强化当前进度", "强化累计功德", "条目总功德", "获得总次数", "首次获得时间", "最后更新时间"}},
        {"怪物图鉴/兔女王", {"击杀总数", "当前等级", "累计功德", "首次击杀时间", "已达成击杀里程碑"}},
        {"幻化图鉴/悟空", {"当前等级", "累计功德", "解锁时间", "已达成等级里程碑"}},
        {"法宝图鉴/甲宝", {"当前等级", "累计功德", "解锁时间", "已达成等级里程碑"}},
        {"技能图鉴/破天一棍", {"当前等级", "累计功德", "解锁时间", "已达成等级里程碑"}},
        {"仙缘图鉴/甲", {"当前等级", "累计功德", "解锁时间", "已达成等级里程碑"}},
    };
    for (auto& [路径, 键表] : 字段) {
        const auto 分 = 路径.find('/');
        const std::string 分类 = 路径.substr(0, 分), 名 = 路径.substr(分 + 1);
        for (auto& 键 : 键表)
            for (auto& v : 敌意值()) {
                SCOPED_TRACE(路径 + "." + 键 + " = " + 记录::日志文本(v, 40));
                日志::清空捕获();
                L图鉴.从存档恢复({{分类, {{名, {{键, v}}}}}});
                EXPECT_LE(记录警告数("图鉴数据"), 1u);
                const 字典 写出 = L图鉴.保存图鉴数据();
                EXPECT_EQ(写出.dump().find("null"), std::string::npos);
                EXPECT_LE(写出.dump().size(), 64u * 1024);
                日志::清空捕获();
                L图鉴.从存档恢复(写出);
                EXPECT_EQ(记录警告数("图鉴数据"), 0u);
                EXPECT_EQ(L图鉴.保存图鉴数据(), 写出);
            }
    }
    for (auto& v : 敌意值()) {
        日志::清空捕获();
        L图鉴.从存档恢复(
            {{"全局", {{"已达成里程碑", v}}}, {"技能图鉴", v}, {"怪物图鉴", {{std::string(300, 'x'), v}}}});
        EXPECT_LE(记录警告数("图鉴数据"), 1u) << 记录::日志文本(v, 40);
        EXPECT_TRUE(L图鉴.已达成里程碑.empty());
        EXPECT_FALSE(L图鉴.怪物图鉴数据.contains(std::string(300, 'x')));
    }
}

TEST_F(图鉴存档测试, 巨大的列表读到游戏能写的大小) {
    数组 位置 = 空数组();
    for (int i = 0; i < 100000; ++i) 位置.push_back(i % 3);
    数组 里程碑 = 空数组();
    for (int i = 0; i < 100000; ++i) 里程碑.push_back("milestone_100");
    字典 技能 = {{"破天一棍", {{"当前等级", 2}, {"已达成等级里程碑", 位置}}}};
    大对象追加(技能, 100000, [](int i) {
        return std::pair{"技能" + std::to_string(i), 字典{{"当前等级", 1}}};
    });
    日志::清空捕获();
    L图鉴.从存档恢复({{"技能图鉴", 技能},
                      {"全局", {{"已达成里程碑", 里程碑}}},
                      {"怪物图鉴", {{"兔女王", {{"已达成击杀里程碑", 位置}}}}}});
    EXPECT_EQ(记录警告数("图鉴数据"), 1u);
    EXPECT_EQ(L图鉴.技能图鉴数据.size(), L图鉴类::存档条目上限);
    EXPECT_EQ(L图鉴.技能图鉴数据["破天一棍"]["当前等级"], 2);
    EXPECT_EQ(L图鉴.已达成里程碑, 数组{"milestone_100"});
    EXPECT_EQ(L图鉴.怪物图鉴数据["兔女王"]["已达成击杀里程碑"], (数组{0, 1, 2}));
}

TEST_F(图鉴存档测试, 最满的图鉴原样往返) {
    for (auto& [名, _] : L图鉴.装备图鉴数据.items())
        for (int 品质 = 1; 品质 <= 6; ++品质) L图鉴.处理装备获得(装备(名, 品质, 存档值规则::满级等级));
    for (auto& [名, 条目] : L图鉴.怪物图鉴数据.items()) 条目["击杀总数"] = 记录::计数上限;
    for (auto& [名, _] : L图鉴.幻化图鉴数据.items()) L图鉴.更新幻化星级(名, L换装类::最高星级);
    for (auto& [名, _] : L图鉴.法宝图鉴数据.items()) L图鉴.更新法宝等级(名, Artifact::阶数上限);
    for (auto& [名, _] : L图鉴.技能图鉴数据.items()) L图鉴.更新技能等级(名, L技能类::最大等级);
    L图鉴.仙缘图鉴数据["甲"] = {
        {"当前等级", 30}, {"累计功德", 30}, {"解锁时间", 记录::计数上限}, {"已达成等级里程碑", 空数组()}};
    for (int i = 0; i < 30; ++i) L图鉴.仙缘图鉴数据["甲"]["已达成等级里程碑"].push_back(i);
    L图鉴.当前总功德 = 20000;
    for (auto& 行 : L图鉴类::功德里程碑) ASSERT_TRUE(L图鉴.领取里程碑奖励(行["ID"]));
    L图鉴.从存档恢复(L图鉴.保存图鉴数据());
    const 字典 存 = L图鉴.保存图鉴数据();
    日志::清空捕获();
    L图鉴.从存档恢复(存);
    EXPECT_EQ(记录警告数("图鉴数据"), 0u);
    EXPECT_EQ(L图鉴.保存图鉴数据(), 存);
}
