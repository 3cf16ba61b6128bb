// The stat rebuild on a small fixture of fake bonus sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/skills.h"
#include "character/statuses.h"
#include "engine/testing/test_world.h"

// Feeds the stat rebuild from dictionaries held in the fixture and compares the resulting stats
// with sums worked out by hand. The hooks return copies of the members as they are at the moment
// of the call, so a test assigns a member first and then triggers a rebuild, either directly,
// through the equipment signal or by changing a status. Assigning alone changes no stat. The hooks
// are set before the reset to level 1, which gives the base values.
class 重建测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L角色挂钩.装备属性 = [this] { return 装备; };
        L角色挂钩.宝物槽物品 = [this] { return 宝物; };
        L角色挂钩.形象属性 = [this] { return 形象; };
        L角色挂钩.法宝固定属性 = [this] { return 法宝固定; };
        L角色挂钩.法宝百分比属性 = [this] { return 法宝百分比; };
        L角色挂钩.法宝效率属性 = [this] { return 法宝效率; };
        L属性.重置属性(1);  // level value 10: 40 HP, 20 MP, 10 attack, 3 defence
    }
    字典 装备 = 空字典(), 宝物 = 空字典(), 形象 = 空字典(), 法宝固定 = 空字典(), 法宝百分比 = 空字典(),
         法宝效率 = 空字典();
};

TEST_F(重建测试, 无加成时的基础值) {
    EXPECT_EQ(L属性.最大生命, 40);
    EXPECT_EQ(L属性.最大法力, 20);
    EXPECT_EQ(L属性.攻击力, 10);
    EXPECT_EQ(L属性.防御力, 3);
    EXPECT_DOUBLE_EQ(L属性.暴击伤害, 1.5);
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 3.0);
    EXPECT_DOUBLE_EQ(L属性.生命恢复, 0.01);
    EXPECT_TRUE(L属性.灵明石魄加成.empty());
}

TEST_F(重建测试, 固定先加百分比后乘) {
    装备 = {{"生命值", 60}, {"法力值", 10},  {"攻击力", 10}, {"防御力", 7},
            {"气运", 3},    {"暴击率", 0.1}, {"穿透", 0.05}};
    形象 = {{"攻击力", 5}, {"最大法力", 10}, {"修为加成", 0.1}, {"掉率加成", 0.02}};
    法宝百分比 = {{"攻击力", 0.2}, {"最大生命", 0.5}};
    法宝固定 = {{"暴击率", 0.1}};
    // Sources name the same stat differently: 经验倍率 here adds to 修为加成 (0.1 + 0.05 = 0.15) and 掉落率
    // to 掉率加成 (0.02 + 0.03 = 0.05), just as 生命值 on equipment feeds 最大生命.
    法宝效率 = {
        {"经验倍率", 0.05}, {"掉落率", 0.03}, {"金币倍率", 0.1}, {"强化加成", 0.04}, {"悟性加成", 0.3}};
    L状态.添加百分比状态("攻击丹", "暴击率", 0.5, 60);
    L状态.添加百分比状态("减伤丹", "减伤", -0.1, 60);
    L属性.属性变更();
    EXPECT_EQ(L属性.攻击力, 30);     // (10 + 10 + 5) × 1.2
    EXPECT_EQ(L属性.最大生命, 150);  // (40 + 60) × 1.5
    EXPECT_EQ(L属性.最大法力, 40);
    EXPECT_EQ(L属性.防御力, 10);
    EXPECT_EQ(L属性.气运, 3);
    EXPECT_DOUBLE_EQ(L属性.暴击率, 0.3);  // (0.1 + 0.1) × 1.5, not truncated
    EXPECT_DOUBLE_EQ(L属性.穿透, 0.05);
    EXPECT_DOUBLE_EQ(L属性.减伤, -0.1);  // a negative sum still counts here
    EXPECT_DOUBLE_EQ(L属性.修为加成, 0.15);
    EXPECT_DOUBLE_EQ(L属性.掉率加成, 0.05);
    EXPECT_DOUBLE_EQ(L属性.金币加成, 0.1);
    EXPECT_DOUBLE_EQ(L属性.强化加成, 0.04);
    EXPECT_DOUBLE_EQ(L属性.悟性加成, 0.3);
}

TEST_F(重建测试, 负百分比不降低主属性) {
    L状态.添加百分比状态("虚弱", "攻击力", -0.1, 60);
    EXPECT_EQ(L属性.攻击力, 10);
}

TEST_F(重建测试, 小数属性的固定状态保留实数) {
    L状态.添加固定状态("暴击符", "暴击率", 0.05, 60);
    L状态.添加固定状态("狂暴符", "暴击伤害", 0.25, 60);
    L状态.添加固定状态("力量丹", "攻击力", 7.9, 60);
    EXPECT_DOUBLE_EQ(L属性.暴击率, 0.05);
    EXPECT_DOUBLE_EQ(L属性.暴击伤害, 1.75);
    EXPECT_EQ(L属性.攻击力, 17);
}

TEST_F(重建测试, 攻击速度) {
    装备 = {{"攻击速度", 0.1}};
    L状态.添加百分比状态("疾风丹", "攻击速度", 0.2, 60);
    // Bonuses are added up and then divide the base, 3.0 / (1 + 0.1 + 0.2), so a faster attack is
    // a smaller number.
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 3.0 / 1.3);

    装备 = 空字典();
    L状态.移除状态("疾风丹");
    L状态.添加百分比状态("迟缓", "攻击速度", -1.5, 60);
    L属性.属性变更();
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 3.0);  // only a reduction or a positive status speeds up

    装备 = {{"攻击速度", 0.5}};
    L属性.属性变更();
    // The slowing status is still active: 1 + 0.5 − 1.5 = 0, which cannot serve as a divisor.
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 3.0);  // an impossible total keeps the base speed
}

TEST_F(重建测试, 技能被动攻速) {
    L技能.技能资源字典["测试技"] =
        Skill::从字典({{"名字", "测试技"}, {"被动攻击速度", 0.2}, {"被动攻击力", 4}});
    // A skill needs both a resource and a progress record. It starts unlearned because learning a
    // known skill again returns false and would fail the assertion below.
    L技能.技能数据["测试技"] = {{"等级", 1}, {"当前经验", 0}, {"升级经验", 50}, {"已学习", false}};
    ASSERT_TRUE(L技能.学习技能("测试技"));
    EXPECT_DOUBLE_EQ(L属性.攻击速度, 2.5);
    EXPECT_EQ(L属性.攻击力, 14);
}

TEST_F(重建测试, 重建保持生命比例) {
    L属性.当前生命 = 20;
    装备 = {{"生命值", 100}};
    L角色挂钩.装备物品变化.发出();
    EXPECT_EQ(L属性.最大生命, 140);
    // Half of the old maximum, 20 of 40, becomes half of the new one, 70 of 140.
    EXPECT_EQ(L属性.当前生命, 70);
}

TEST_F(重建测试, 灵明石魄按强化等级另计) {
    宝物 = {{"物品模板", "灵明石魄"}, {"强化等级", 9}};
    装备 = {{"攻击力", 90}, {"生命值", 960}};
    L属性.属性变更();
    // The share here is a tenth of the finished stats with the fraction dropped: 100 attack gives
    // 10, 3 defence gives 0. It is kept apart, so 攻击力 stays 100 and only the effective maxima
    // include it: 1000 + 100 = 1100.
    EXPECT_EQ(L属性.灵明石魄加成, (字典{{"攻击力", 10}, {"防御力", 0}, {"最大生命", 100}, {"最大法力", 2}}));
    EXPECT_EQ(L属性.攻击力, 100);
    EXPECT_EQ(L属性.获取有效最大生命(), 1100);
    EXPECT_EQ(L属性.获取有效最大法力(), 22);

    宝物 = {{"物品模板", "别的宝物"}, {"强化等级", 9}};
    L属性.属性变更();
    EXPECT_TRUE(L属性.灵明石魄加成.empty());
}

TEST_F(重建测试, 极端的加成停在整数范围内) {
    constexpr int 最大 = std::numeric_limits<int>::max(), 最小 = std::numeric_limits<int>::min();
    // Converting a double outside the range of int is undefined in C++, so sums must be limited
    // before they are stored. 3e9 is already beyond the largest int, 2147483647.
    装备 = {{"攻击力", 1e300}, {"生命值", std::nan("")}, {"防御力", -1e300}, {"气运", 3e9}};
    法宝百分比 = {{"攻击力", 1e300}, {"最大法力", 50.0}};
    宝物 = {{"物品模板", "灵明石魄"}, {"强化等级", std::numeric_limits<std::int64_t>::max()}};
    L属性.属性变更();
    EXPECT_EQ(L属性.攻击力, 最大);
    EXPECT_EQ(L属性.防御力, 最小);
    EXPECT_EQ(L属性.气运, 最大);
    EXPECT_EQ(L属性.最大生命, 40);  // a value that is no number adds nothing
    EXPECT_EQ(L属性.最大法力, 20 * 51);
    // The treasure's share and the effective maxima stay whole numbers too.
    EXPECT_EQ(L属性.获取有效最大生命(), 最大);
    // Added without a limit, this amount would overflow the life already there; the result stops
    // at the effective maximum.
    L属性.增加血量(最大);
    EXPECT_EQ(L属性.当前生命, 最大);
    L属性.受到伤害(最小);
    EXPECT_EQ(L属性.当前生命, 最大 - 1);
    L属性.当前法力 = 0;
    L属性._每秒恢复();
    EXPECT_GT(L属性.当前法力, 0);
}
