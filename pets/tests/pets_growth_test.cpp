// Learning, aptitude raising, strengthening by seeded rolls, and comprehension on level-up.
#include <cmath>

#include "core/seeded_random.h"
#include "pets/tests/pet_fixture.h"

// Drives the global pet manager through learning, aptitude raising, strengthening and level-up,
// then reads the pet's own record back through P. Tests write that record directly to reach states
// that play would take long to reach. Learning and strengthening are checked as repeatable: the
// pet's id and its stored attempt counter decide the result, so tests that compare or predict
// rolls take the counter before the call that moves it.
TEST_F(灵宠测试, 学习技能的拒绝与新增覆盖) {
    auto a = 宠("狐", 1000, {});
    auto 学 = [](const std::string& id, const char* 名) { return L灵宠.学习技能(id, 名); };
    EXPECT_EQ(学("无", "利爪")["原因"], "灵宠不存在");
    EXPECT_EQ(学(a, "没有")["原因"], "技能不存在");
    字典 r = 学(a, "利爪");
    EXPECT_EQ(r, (字典{{"成功", true}, {"操作", "新增"}, {"位置", 0}, {"技能", "利爪"}}));
    EXPECT_EQ(学(a, "利爪")["原因"], "已拥有该技能");
    EXPECT_EQ(P(a)["学习次数"], 1);  // the refusal moved no counter

    L灵宠.设置出战状态(a, true);
    EXPECT_EQ(学(a, "铁壁")["原因"], "出战中的灵宠无法学习技能，请先取消出战");
    L灵宠.设置出战状态(a, false);
    P(a)["状态"] = "探索";  // chosen for the group only
    EXPECT_EQ(学(a, "铁壁")["原因"], "探索中的灵宠无法学习技能");
    P(a)["状态"] = "空闲";

    数组 满(12, "x");
    P(a)["技能列表"] = 满;
    for (int i = 0; i < 5; ++i) {
        字典 o = 学(a, "铁壁");
        EXPECT_EQ(o["操作"], "覆盖");
        EXPECT_LT(o["位置"].get<int>(), 12);
        // The full list must be put back, or the next round would meet 铁壁 already owned and be
        // refused instead of replacing a skill.
        P(a)["技能列表"] = 满;
    }
}

TEST_F(灵宠测试, 学习的结果只取决于灵宠与学习次数) {
    auto a = 宠("狐", 1000, {"利爪", "疾风", "守护"});
    字典 前 = L灵宠.保存数据();
    字典 一 = L灵宠.学习技能(a, "铁壁");
    L灵宠.加载数据(前);
    // Reseeding the global generator must not alter the second result, which shows that learning
    // draws nothing from it.
    全局随机.设置种子(999);
    字典 二 = L灵宠.学习技能(a, "铁壁");
    EXPECT_EQ(一, 二);
    EXPECT_NEAR(L灵宠类::新增技能概率(1), 0.658, 0.001);
    EXPECT_NEAR(L灵宠类::新增技能概率(11), 0.01, 1e-9);
    EXPECT_EQ(L灵宠类::新增技能概率(12), 0.0);
}

TEST_F(灵宠测试, 强化几率逐级递减且按种子掷骰) {
    for (int 级 = 0; 级 < 10; ++级) EXPECT_NEAR(L灵宠类::强化成功率(级), 0.5 - 0.05 * 级, 1e-12);
    auto a = 宠("狐", 1000);
    EXPECT_EQ(L灵宠.强化灵宠("无")["原因"], "灵宠不存在");
    const std::string 品级 = P(a)["品级"];
    for (int 次 = 0; 次 < 40 && P(a)["强化等级"] != 10; ++次) {
        const auto 级 = P(a)["强化等级"].get<std::int64_t>();
        const auto 计数 = P(a)["强化次数"].get<std::int64_t>();
        // The expected roll is made before the call, since 强化灵宠 moves the counter on success and
        // failure alike.
        const bool 应成 = 确定性随机数生成器::创建RNG(a, 计数).随机浮点() < L灵宠类::强化成功率(级);
        const auto 攻 = P(a)["资质"]["攻击资质"].get<std::int64_t>();
        字典 r = L灵宠.强化灵宠(a);
        EXPECT_EQ(r["成功"], 应成);
        EXPECT_EQ(P(a)["强化次数"], 计数 + 1);
        EXPECT_EQ(P(a)["强化等级"], 级 + (应成 ? 1 : 0));
        EXPECT_EQ(P(a)["资质"]["攻击资质"], 攻 + (应成 ? 10 : 0));
        if (!应成) {
            EXPECT_EQ(r["原因"], "强化失败");
        }
        // Each level adds 10 to the aptitudes, and grading takes that bonus off again, so the
        // grade stays put.
        EXPECT_EQ(L灵宠.计算品级(P(a)["资质"], "狐", P(a)["强化等级"]), 品级);
    }
    P(a)["强化等级"] = 10;
    const auto 计数 = P(a)["强化次数"];
    EXPECT_EQ(L灵宠.强化灵宠(a)["原因"], "灵宠已达到最高强化等级");
    EXPECT_EQ(P(a)["强化次数"], 计数);
}

TEST_F(灵宠测试, 资质提升到上限为止且不计强化加成) {
    auto a = 宠("狐", 1319);
    P(a)["强化等级"] = 2;
    for (const char* n : L灵宠类::资质名列表) P(a)["资质"][n] = 1339;  // base 1319, cap 1320
    // Every aptitude is one point below its cap, so four raises fill all four and the fifth finds
    // none left.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(L灵宠.增加随机资质(a)["成功"], true);
    EXPECT_EQ(P(a)["品级"], "圣");
    EXPECT_EQ(L灵宠.增加随机资质(a)["原因"], "灵宠所有资质已达到上限");
    P(a)["资质"] = 空字典();
    EXPECT_EQ(L灵宠.增加随机资质(a)["原因"], "灵宠资质数据异常");
}

TEST_F(灵宠测试, 升级时领悟天生技能) {
    加类型("悟", 800, 1200, {{"天生技能1", "利爪"}, {"天生技能1概率", 0.5}});
    L属性.等级 = 140;
    int 领悟 = 0;
    const int 次 = 2000;
    for (int i = 0; i < 次; ++i) {
        auto a = 宠("悟", 1000, {});
        L灵宠.升级灵宠(a, 1);
        if (!P(a)["技能列表"].empty()) ++领悟;
        // Deleting each pet keeps the list below its limit of one hundred, past which creation
        // returns an empty record.
        L灵宠.删除灵宠(a);
    }
    // A configured chance of 0.5 gives about 0.05 for one level: some 100 of the 2000 pets, with
    // 60 to 140 accepted.
    EXPECT_NEAR(领悟 / double(次), 0.05, 0.02);
    auto 满 = 宠("悟", 1000, {"a", "b", "c", "d", "e"});
    L灵宠.升级灵宠(满, 100);
    EXPECT_EQ(P(满)["技能列表"].size(), 5u);
}
