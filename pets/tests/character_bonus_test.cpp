// The character's stats with looks and artifacts unlocked, the skill experience the artifacts add,
// and a save and load that keep every unlock, star, proficiency, stage and the worn look.
#include <gtest/gtest.h>

#include "character/skills.h"
#include "engine/services.h"
#include "pets/tests/looks_fixture.h"

using 角色加成测试 = 换装法宝测试;

// Follows looks and artifacts through to the character's final stats, to skill experience and
// through a save file. Flat bonuses from looks join the base values first, then the artifacts'
// percentages multiply the sum. The tests load both services and recalculate the stats before
// comparing. The last test isolates one bonus at a time and compares the whole row of stats with a
// baseline.
TEST_F(角色加成测试, 两个形象三件法宝的属性按手算) {
    L换装.恢复形象数据({{"花果之星", 条目(true, 3, 20000)}, {"铜环扣甲", 条目(true, 2, 1000)}});
    L法宝.加载数据({{"已解锁", {"碧龙之鳞", "判官笔", "长生塔"}},
                    {"阶数", {{"碧龙之鳞", 3}, {"判官笔", 2}, {"长生塔", 5}}}});
    // Whole-number stats are cut down, not rounded: 25 × 1.19 = 29.75 gives 29, 7 × 1.5 = 10.5
    // gives 10, and 140 × 1.08 = 151.2 gives 151.
    L属性.属性变更();
    // Level 1: attack 10, defence 3, life 40, mana 20, crit damage 1.5, attack interval 3.0.
    EXPECT_EQ(L属性.攻击力, 29);     // (10 + 15) × (1 + 0.15 + 0.04)
    EXPECT_EQ(L属性.防御力, 10);     // (3 + 4) × 1.5
    EXPECT_EQ(L属性.最大生命, 151);  // (40 + 100) × 1.08
    EXPECT_EQ(L属性.最大法力, 20);
    EXPECT_DOUBLE_EQ(L属性.暴击率, 0.03);
    EXPECT_DOUBLE_EQ(L属性.暴击伤害, 1.5);
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 2.5);  // 3.0 / (1 + 0.2)
    EXPECT_DOUBLE_EQ(L属性.掉率加成, 0.02);
    EXPECT_DOUBLE_EQ(L属性.修为加成, 0.05);
}

TEST_F(角色加成测试, 法宝的技能经验加到每次获得的技能经验上) {
    const std::string 技能 = L技能类::技能显示顺序[0];
    ASSERT_TRUE(L技能.学习技能(技能));
    L法宝.加载数据({{"已解锁", {"长生塔"}}, {"阶数", {{"长生塔", 3}}}});
    L技能.增加技能经验(技能, 1);
    EXPECT_EQ(记录::取整数(L技能.获取技能数据(技能), "当前经验"), 7);  // 1 + 2 × 3
    // A gain of 0 stays 0: the artifact's points join only a real gain.
    L技能.增加技能经验(技能, 0);
    EXPECT_EQ(记录::取整数(L技能.获取技能数据(技能), "当前经验"), 7);
}

TEST_F(角色加成测试, 存档与读档保留解锁星级熟练度阶数和穿戴的形象) {
    L换装.初始化默认形象();
    L换装.解锁形象("兼职鬼差");
    L换装.增加形象熟练度("兼职鬼差", 1200);
    // Adds a look that stays locked, so the file must carry locked records too.
    L换装.初始化形象数据("八十八十");
    L存档.设置玩家形象("resources/js/hz/兼职鬼差.png");
    L法宝.解锁法宝("判官笔");
    L法宝.解锁法宝("碧龙之鳞");
    // Exactly the doubled first cost of 判官笔, so the advance to stage 2 can be paid.
    L背包.添加物品("翠灵晶", 60);
    ASSERT_TRUE(L法宝.进阶法宝("判官笔"));
    ASSERT_TRUE(L存档.保存游戏());

    // The next start: the file read back into fresh services.
    服务表::全部重建();
    服务表::全部启动();
    // Starting the services does not leave the fixture's templates in place, so they are scanned
    // again before the save is loaded.
    L法宝.法宝资源字典.clear();
    L法宝.扫描法宝目录(夹具根);
    L存档.加载游戏();
    EXPECT_EQ(L换装.get_形象定义表(), (字典{{"花果之星", 条目(true, 1, 0)},
                                            {"兼职鬼差", 条目(true, 2, 1200)},
                                            {"八十八十", 条目(false, 1, 0)}}));
    EXPECT_EQ(L换装.获取当前形象名称(), "兼职鬼差");
    // The worn name is filled by the load itself; no window has been opened here.
    EXPECT_EQ(L换装.当前形象名称, "兼职鬼差");
    EXPECT_EQ(L法宝.已解锁列表, (std::vector<std::string>{"判官笔", "碧龙之鳞"}));
    EXPECT_EQ(L法宝.获取法宝阶数("判官笔"), 2);
    EXPECT_EQ(L法宝.获取法宝阶数("碧龙之鳞"), 1);
}

namespace {
// The stats a bonus can move, as one comparable row.
std::vector<double> 属性行() {
    // A bonus that moved only a stat absent from this row would look as if it did nothing, so a
    // new bonus stat needs an entry here.
    const auto& a = L属性;
    return {static_cast<double>(a.攻击力),
            static_cast<double>(a.防御力),
            static_cast<double>(a.最大生命),
            static_cast<double>(a.最大法力),
            a.暴击率,
            a.暴击伤害,
            a.生命恢复,
            a.法力恢复,
            a.攻击速度,
            a.修为加成,
            a.掉率加成,
            a.金币加成,
            a.强化加成,
            a.悟性加成};
}
}  // namespace

TEST_F(角色加成测试, 每个形象与每种法宝加成都改变属性) {
    L属性.属性变更();
    const auto 基础 = 属性行();
    for (auto* 形象 : {"花果之星", "兼职鬼差", "葛衣短打", "八十八十", "莲花化身", "红粉佳猴", "紫色韵味",
                       "黑色神话", "紫气东来", "铜环扣甲", "斩斩斩斩", "方寸问心"}) {
        // One look at a time at the highest star, so a changed row can only come from that look.
        L换装.恢复形象数据({{形象, 条目(true, 8, 0)}});
        L属性.属性变更();
        EXPECT_NE(属性行(), 基础) << 形象;
    }
    // Clears the last look, or its bonus would make every artifact row differ from the baseline.
    L换装.恢复形象数据(空字典());

    using 字段 = double Artifact::*;
    // Each field is reached through a member pointer, so one loop can set a single bonus and leave
    // the others at their defaults.
    const std::pair<const char*, 字段> 表[] = {
        {"攻击力加成", &Artifact::攻击力加成},     {"防御力加成", &Artifact::防御力加成},
        {"最大生命加成", &Artifact::最大生命加成}, {"暴击率加成", &Artifact::暴击率加成},
        {"暴击伤害加成", &Artifact::暴击伤害加成}, {"攻速加成", &Artifact::攻速加成},
        {"掉落率加成", &Artifact::掉落率加成},     {"经验获取倍率", &Artifact::经验获取倍率},
        {"金币获取倍率", &Artifact::金币获取倍率}, {"强化加成", &Artifact::强化加成},
        {"悟性加成", &Artifact::悟性加成},
    };
    for (auto& [名, f] : 表) {
        Artifact t;
        t.名字 = 名;
        t.*f = 0.5;
        // Replaces all templates with this one, so no other artifact can account for the change.
        L法宝.法宝资源字典 = {{名, t}};
        L法宝.加载数据({{"已解锁", {名}}, {"阶数", {{名, 2}}}});
        L属性.属性变更();
        EXPECT_NE(属性行(), 基础) << 名;
    }
}
