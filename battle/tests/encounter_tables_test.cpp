// Reward factors, difficulty scaling of wild and dungeon enemies and the challenge-layer numbers.
#include <gtest/gtest.h>

#include "battle/encounter_tables.h"
#include "battle/enemy_template.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/testing/test_world.h"

namespace {
// The 地狱 values are 100 times the plain ones, which keeps the steps between them easy to work out:
// attack 12 and 1200 meet halfway at 606.
DiRen 样本() {
    DiRen e;
    e.名字 = "兔天师";
    e.攻击力 = 12, e.防御力 = 3, e.最大生命 = 120;
    e.地狱_攻击力 = 1200, e.地狱_防御力 = 300, e.地狱_最大生命 = 12000;
    e.攻击速度 = 2.0;
    e.穿透 = 0.1, e.减伤 = 0.05, e.法力恢复 = 0.02;
    return e;
}
}  // namespace

// An empty or unknown difficulty counts like the easiest: factor 1.0, no elites, no move towards
// the 地狱 values.
TEST(遭遇数值, 难度系数与精英概率) {
    struct 行 {
        const char* 难度;
        double 系数, 精英, 插值;
    };
    for (auto r :
         {行{"简单", 1.0, 0, 0}, 行{"普通", 1.15, 0, 0.25}, 行{"困难", 1.3, 0.1, 0.5},
          行{"噩梦", 1.45, 0.2, 0.75}, 行{"地狱", 1.6, 0.3, 1.0}, 行{"", 1.0, 0, 0}, 行{"传说", 1.0, 0, 0}}) {
        EXPECT_DOUBLE_EQ(遭遇数值::奖励系数(r.难度), r.系数) << r.难度;
        EXPECT_DOUBLE_EQ(遭遇数值::精英怪出现概率(r.难度), r.精英) << r.难度;
    }
    EXPECT_DOUBLE_EQ(遭遇数值::地狱插值("噩梦"), 0.75);
    EXPECT_DOUBLE_EQ(遭遇数值::地狱插值("传说"), 0.0);
}

TEST(遭遇数值, 野外敌人按难度插值并保留记录的其余属性) {
    随机数生成器 随机(7);
    struct 行 {
        const char* 难度;
        std::int64_t 攻击, 防御, 生命;
    };
    for (auto r : {行{"简单", 12, 3, 120}, 行{"普通", 309, 77, 3090}, 行{"困难", 606, 151, 6060},
                   行{"噩梦", 903, 225, 9030}, 行{"地狱", 1200, 300, 12000}}) {
        // Each value moves from the plain one towards its 地狱 one by the share for the difficulty
        // and is then cut: defence at 噩梦 is 3 + 297 × 0.75 = 225.75, so 225.
        auto d = 遭遇数值::野外敌人属性(样本(), r.难度, 随机);
        EXPECT_EQ(d["攻击力"], r.攻击) << r.难度;
        EXPECT_EQ(d["防御力"], r.防御) << r.难度;
        EXPECT_EQ(d["最大生命"], r.生命) << r.难度;
        EXPECT_EQ(d["当前生命"], r.生命);
        double 速度 = d["攻击速度"];
        // The interval is drawn within 20 % of the record's 2.0, so only its limits are checked;
        // for dungeon enemies the spread is 10 %.
        EXPECT_GE(速度, 1.6);
        EXPECT_LE(速度, 2.4);
        EXPECT_DOUBLE_EQ(d["穿透"].get<double>(), 0.1);
        EXPECT_DOUBLE_EQ(d["减伤"].get<double>(), 0.05);
        EXPECT_DOUBLE_EQ(d["法力恢复"].get<double>(), 0.02);
        EXPECT_EQ(d["阵营"], "敌人");
    }
}

class 副本数值测试 : public 引擎测试 {};

TEST_F(副本数值测试, 副本敌人按实力等级缩放并带穿透减伤与法力恢复) {
    随机数生成器 随机(7);
    // Level 360 means 3.6 times the record, cut to whole numbers: 120 becomes 432, 12 becomes 43
    // and 3 becomes 10.
    auto d = 遭遇数值::副本敌人属性(样本(), 1001, "普通", 2, 随机);  // level 360
    EXPECT_EQ(d["最大生命"], 432);
    EXPECT_EQ(d["攻击力"], 43);
    EXPECT_EQ(d["防御力"], 10);
    EXPECT_DOUBLE_EQ(d["穿透"].get<double>(), 0.1);
    EXPECT_DOUBLE_EQ(d["减伤"].get<double>(), 0.05);
    EXPECT_DOUBLE_EQ(d["法力恢复"].get<double>(), 0.02);
    // The regeneration stays a fraction: scaled by the level it would heal a boss whole each second.
    EXPECT_DOUBLE_EQ(d["生命恢复"].get<double>(), 0.01);
    double 速度 = d["攻击速度"];
    EXPECT_GE(速度, 1.8);
    EXPECT_LE(速度, 2.2);

    EXPECT_EQ(遭遇数值::副本敌人属性(样本(), 1002, "地狱", 9, 随机)["最大生命"], 4200);  // beyond: last level
    EXPECT_EQ(遭遇数值::副本敌人属性(样本(), 1001, "", 0, 随机)["最大生命"], 144);       // empty: 简单

    DiRen 弱 = 样本();
    // Zero stays zero at any level, so attack and life have a floor of 1.
    弱.攻击力 = 0, 弱.最大生命 = 0;
    auto 下限 = 遭遇数值::副本敌人属性(弱, 1001, "简单", 0, 随机);
    EXPECT_EQ(下限["攻击力"], 1);
    EXPECT_EQ(下限["最大生命"], 1);

    // Unlike the empty text, which is read as 简单, an unknown difficulty leaves the life unscaled
    // at 120 and says so in the log.
    EXPECT_EQ(遭遇数值::副本敌人属性(样本(), 1001, "传说", 0, 随机)["最大生命"], 120);
    EXPECT_TRUE(日志::含有("副本 1001 的 传说 难度没有配置，使用原始属性"));
    EXPECT_EQ(遭遇数值::副本敌人属性(样本(), 3001, "地狱", 0, 随机)["最大生命"], 120);
    EXPECT_TRUE(日志::含有("副本 3001 没有配置实力等级，使用原始属性"));
}

TEST_F(副本数值测试, 挑战层数值表) {
    struct 行 {
        int 挑战;
        std::int64_t 层, 生命, 攻击, 防御;
        double 暴击率, 暴击伤害, 穿透, 减伤, 速度;
    };
    // For 2002 the values run along f = (layer - 1) / 99 and go on past layer 100: at 2000, f is
    // 20.19 and life 250000 + f × 99750000 = 2014393939. The interval loses 0.1 s for every ten
    // layers climbed, 3.0 at layer 10 and 2.9 at 11, but stops at 1.0.
    const 行 表[] = {
        {2001, 1, 500, 90, 60, 0, 1.5, 0, 0, 3.0},
        {2001, 10, 860, 180, 114, 0, 1.5, 0, 0, 3.0},
        {2001, 25, 1460, 330, 204, 0, 1.5, 0, 0, 2.8},
        {2001, 26, 1700, 390, 240, 0.052, 1.5, 0.026, 0.0156, 2.8},
        {2001, 100, 156500, 15340, 9210, 0.3, 1.5, 0.15, 0.09, 2.1},
        {2001, 2000, 9656500, 775340, 465210, 7.9, 1.5, 3.95, 2.37, 1.0},
        {2002, 1, 250000, 12000, 8000, 0.5, 2.0, 0.1, 0.1, 3.0},
        {2002, 100, 100000000, 120000, 80000, 1.0, 3.0, 0.5, 0.4, 2.1},
        {2002, 2000, 2014393939, 2192727, 1461818, 10.595, 22.19, 8.176, 6.157, 1.0},
        {2003, 11, 5500, 2200, 1150, 0.15, 1.5, 0, 0, 2.9},
        {2003, 201, 100500, 40200, 20150, 1.0, 1.5, 0, 0, 1.0},
    };
    // Of this record only the name shows in the outcome. Its attack of 12 and life of 120 play no
    // part, as the numbers follow from the tower and the layer.
    DiRen e = 样本();
    for (auto& r : 表) {
        auto d = 遭遇数值::挑战敌人属性(e, r.挑战, r.层, false);
        SCOPED_TRACE(testing::Message() << r.挑战 << " 第" << r.层 << "层");
        EXPECT_EQ(d["最大生命"].get<std::int64_t>(), r.生命);
        EXPECT_EQ(d["攻击力"].get<std::int64_t>(), r.攻击);
        EXPECT_EQ(d["防御力"].get<std::int64_t>(), r.防御);
        EXPECT_NEAR(d["暴击率"].get<double>(), r.暴击率, 1e-3);
        EXPECT_NEAR(d["暴击伤害"].get<double>(), r.暴击伤害, 1e-2);
        EXPECT_NEAR(d["穿透"].get<double>(), r.穿透, 1e-3);
        EXPECT_NEAR(d["减伤"].get<double>(), r.减伤, 1e-3);
        EXPECT_DOUBLE_EQ(d["攻击速度"].get<double>(), r.速度);
        EXPECT_EQ(d["名称"], "兔天师");
    }
    // The elite's factor comes before the one cut to whole numbers: int(base × 1.5), worked out by
    // hand from the exact fractions (layer 10: f = 9/99; layer 2000: f = 1999/99).
    const 行 精英表[] = {
        {2002, 10, 13977272, 32727, 21818, 0.545, 2.091, 0.136, 0.127, 3.0},
        {2002, 100, 150000000, 180000, 120000, 1.0, 3.0, 0.5, 0.4, 2.1},
        {2002, 2000, 3021590909, 3289090, 2192727, 10.595, 22.19, 8.176, 6.157, 1.0},
        {2001, 10, 1290, 270, 171, 0, 1.5, 0, 0, 3.0},
    };
    for (auto& r : 精英表) {
        // Layer 10 of 2002 shows why the order matters: 9318181.82 × 1.5 gives 13977272, while
        // cutting before the factor would give 13977271. 暴击率 and 暴击伤害 are not raised for an elite.
        auto 精英 = 遭遇数值::挑战敌人属性(e, r.挑战, r.层, true);
        SCOPED_TRACE(testing::Message() << "精英 " << r.挑战 << " 第" << r.层 << "层");
        EXPECT_EQ(精英["名称"], "精英·兔天师");
        EXPECT_EQ(精英["最大生命"].get<std::int64_t>(), r.生命);
        EXPECT_EQ(精英["攻击力"].get<std::int64_t>(), r.攻击);
        EXPECT_EQ(精英["防御力"].get<std::int64_t>(), r.防御);
        EXPECT_NEAR(精英["暴击率"].get<double>(), r.暴击率, 1e-3);
        EXPECT_NEAR(精英["暴击伤害"].get<double>(), r.暴击伤害, 1e-2);
    }

    // Layer 0 is handled as layer 1, with its 500 life, and leaves a line in the log.
    EXPECT_EQ(遭遇数值::挑战敌人属性(e, 2001, 0, false)["最大生命"], 500);
    EXPECT_TRUE(日志::含有("挑战层数 0 无效"));
}
