// Meditation: the cycle's income, its lucky doubling, the interval, the status text and the status
// a save brings back.
#include <gtest/gtest.h>

#include "character/attributes.h"
#include "character/aura.h"
#include "character/hooks.h"
#include "character/statuses.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/testing/test_world.h"
#include "engine/timer.h"

using 灵气测试 = 世界测试;

TEST_F(灵气测试, 图鉴等级决定双倍几率) {
    int 闪光 = 0;
    连接 c = L灵气.灵光一闪.连接到([&](int n) {
        EXPECT_EQ(n, 2);
        ++闪光;
    });
    for (int i = 0; i < 200; ++i) L灵气.执行感悟();
    EXPECT_EQ(闪光, 0);
    EXPECT_EQ(L属性.灵气(), 200);

    int 等级 = 8;
    L角色挂钩.功德里程碑等级 = [&] { return 等级; };
    全局随机.设置种子(7);
    for (int i = 0; i < 1000; ++i) L灵气.执行感悟();
    // Level 8 gives an 80% chance, so about 800 of the 1000 runs flash; the band leaves room
    // around that value.
    EXPECT_GT(闪光, 750);
    EXPECT_LT(闪光, 850);
    // The first loop paid 200 and this one 1000, one point a run. A flash adds 1 more, because the
    // 2 in its signal is the whole payout and not a bonus on top.
    EXPECT_EQ(L属性.灵气(), 1200 + 闪光);

    // The same seed gives the same luck.
    全局随机.设置种子(7);
    int 第一次 = 闪光;
    闪光 = 0;
    for (int i = 0; i < 1000; ++i) L灵气.执行感悟();
    EXPECT_EQ(闪光, 第一次);
}

TEST_F(灵气测试, 计时器与描述) {
    L灵气.初始化感悟天地状态();
    auto* 状态 = L状态.获取状态("感悟天地");
    ASSERT_NE(状态, nullptr);
    // The first text says 每分钟, while the text after 从存档恢复 counts in seconds, so the same interval
    // reads 每60秒 there.
    EXPECT_EQ(状态->at("描述"), "感悟天地灵气，每分钟获得1点灵气\n收集图鉴可提升灵光一闪几率");
    EXPECT_EQ(L状态.获取剩余时间("感悟天地"), -1);
    EXPECT_EQ(L属性.攻击力, 10 * 1);  // no stat effect

    推进秒(60.05, 0.5);
    EXPECT_EQ(L属性.灵气(), 1);

    double 减少 = 30;
    int 等级 = 3;
    L角色挂钩.感悟天地CD减少 = [&] { return 减少; };
    L角色挂钩.功德里程碑等级 = [&] { return 等级; };
    L灵气.应用感悟间隔();
    EXPECT_DOUBLE_EQ(L灵气.感悟计时器()->等待时间(), 30.0);
    EXPECT_EQ(
        L状态.获取状态("感悟天地")->at("描述"),
        "感悟天地灵气，每30秒获得1点灵气\n风铃渡使亲密度减少CD 30秒\n图鉴等级3，30%几率灵光一闪（双倍灵气）");
    // A payout is 1, or 2 on a 30% flash, so the total depends on luck and only its lower bound is
    // checked.
    推进秒(30.05, 0.5);
    EXPECT_GE(L属性.灵气(), 2);

    减少 = 55;
    L灵气.应用感悟间隔();
    // 60 - 55 would leave 5 seconds, but the interval stops at a floor of 10. The text still
    // reports the full 55.
    EXPECT_DOUBLE_EQ(L灵气.感悟计时器()->等待时间(), 10.0);

    // The codex's merit change rewrites the text.
    等级 = 0;
    L角色挂钩.功德变化.发出(5);
    EXPECT_EQ(L状态.获取状态("感悟天地")->at("描述"),
              "感悟天地灵气，每10秒获得1点灵气\n风铃渡使亲密度减少CD 55秒\n收集图鉴可提升灵光一闪几率");
}

TEST_F(灵气测试, 读档后补回或保留唯一状态) {
    L灵气.从存档恢复();
    EXPECT_TRUE(L状态.是否有状态("感悟天地"));
    L灵气.从存档恢复();
    EXPECT_EQ(L状态.活跃状态列表.size(), 1u);
    EXPECT_EQ(L状态.获取状态("感悟天地")->at("描述"),
              "感悟天地灵气，每60秒获得1点灵气\n收集图鉴可提升灵光一闪几率");

    L属性.设置灵气(5);
    EXPECT_TRUE(L灵气.灵气是否足够(5));
    // A refused spend takes nothing: the 5 points are still there for the next call.
    EXPECT_FALSE(L灵气.消耗灵气(6));
    EXPECT_TRUE(L灵气.消耗灵气(5));
    EXPECT_FALSE(L灵气.灵气是否足够(1));
}

TEST_F(灵气测试, 读档时改过效果的感悟状态按原样重建) {
    L属性.重置属性(1);
    // The saved record claims +50% 攻击力 for 30 seconds. It has to be replaced before the
    // recalculation below, or 攻击力 would rise above 10.
    L状态.加载数据(字典{{"活跃状态列表", 数组{字典{{"名称", "感悟天地"},
                                                   {"类型", "百分比"},
                                                   {"属性", "攻击力"},
                                                   {"数值", 50},
                                                   {"永久", false},
                                                   {"剩余秒数", 30}}}}});
    L灵气.从存档恢复();
    L属性.属性变更();
    EXPECT_EQ(L属性.攻击力, 10);  // meditation shows the income and adds no stat
    const auto* s = L状态.获取状态("感悟天地");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->at("类型"), "固定");
    EXPECT_EQ(s->at("属性"), "灵气");
    EXPECT_EQ(s->at("数值"), 1);
    EXPECT_EQ(L状态.获取剩余时间("感悟天地"), -1);
    EXPECT_TRUE(日志::含有("[L灵气] ⚠️ 存档中的感悟天地状态异常，已重置"));
}
