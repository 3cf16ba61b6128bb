// The lottery's spin plan and its seeded weighted pick.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>

#include "town/lottery_rules.h"

using namespace 抽奖规则;

TEST(抽奖规则测试, 步数间隔计划与表一致) {
    const std::vector<double> 尾部{0.38, 0.394, 0.408, 0.422, 0.436, 0.45};
    struct 例 {
        int d, 步数, 匀速步数;
        std::vector<double> 减速;  // between the fast steps and the tail
        double 总秒数;
    };
    const std::vector<例> 表{
        {0, 40, 34, {}, 3.51},
        {7, 47, 41, {}, 3.72},
        {10, 50, 41, {0.2244, 0.3411, 0.38}, 4.67},
        {19,
         59,
         41,
         {0.0859, 0.1369, 0.1831, 0.2244, 0.2609, 0.2925, 0.3192, 0.3411, 0.3581, 0.3703, 0.3776, 0.38},
         7.05},
    };
    for (auto& e : 表) {
        SCOPED_TRACE(e.d);
        ASSERT_EQ(总步数(0, e.d), e.步数);
        ASSERT_EQ(总步数(5, (5 + e.d) % 20), e.步数);  // only the distance counts, wrapping round
        const auto 计划 = 步数间隔计划(e.步数);
        ASSERT_EQ(计划.size(), static_cast<std::size_t>(e.步数));
        std::size_t i = 0;
        for (; i < static_cast<std::size_t>(e.匀速步数); ++i) EXPECT_DOUBLE_EQ(计划[i], 0.03);
        for (double v : e.减速) EXPECT_NEAR(计划[i++], v, 5e-5);
        for (double v : 尾部) EXPECT_NEAR(计划[i++], v, 1e-9);
        EXPECT_NEAR(std::accumulate(计划.begin(), 计划.end(), 0.0), e.总秒数, 0.005);
    }
}

TEST(抽奖规则测试, 同一存档同一次数抽出同一格) {
    const auto 表 = 默认奖品配置();
    for (std::int64_t n : {0, 1, 57}) {
        auto a = 抽奖生成器("存档甲", n), b = 抽奖生成器("存档甲", n);
        EXPECT_EQ(抽取中奖位置(表, a), 抽取中奖位置(表, b));
    }
    // A ten-pick is ten single picks on consecutive counter values.
    const auto 十连 = 预抽(表, "存档甲", 30, 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(十连[static_cast<std::size_t>(k)], 预抽(表, "存档甲", 30 + k, 1)[0]);
}

TEST(抽奖规则测试, 抽中频率符合权重) {
    struct 例 {
        std::vector<字典> 表;
        std::vector<double> 期望;  // share of each row
    };
    std::vector<例> 表{
        {默认奖品配置(), std::vector<double>(20, 0.05)},
        // A row without 概率 weighs 0.1; a row of weight 0, or a bad weight, never wins.
        {{{{"物品", "甲"}, {"概率", 0.5}},
          {{"物品", "乙"}},
          {{"物品", "丙"}, {"概率", 0}},
          {{"物品", "丁"}, {"概率", 0.4}},
          {{"物品", "戊"}, {"概率", "很多"}},
          {{"物品", "己"}, {"概率", -1}}},
         {0.5, 0.1, 0, 0.4, 0, 0}},
    };
    constexpr int 次数 = 40000;
    for (auto& e : 表) {
        std::map<int, int> 计数;
        for (int n = 0; n < 次数; ++n) {
            auto g = 抽奖生成器("频率存档", n);
            ++计数[抽取中奖位置(e.表, g)];
        }
        EXPECT_FALSE(计数.contains(-1));
        for (std::size_t i = 0; i < e.期望.size(); ++i) {
            const double 份额 = double(计数[static_cast<int>(i)]) / 次数;
            // Four standard deviations of a binomial share.
            const double 容差 = 4 * std::sqrt(std::max(e.期望[i] * (1 - e.期望[i]), 1e-9) / 次数);
            EXPECT_NEAR(份额, e.期望[i], 容差) << "row " << i;
        }
    }
}

TEST(抽奖规则测试, 无可抽行时不抽) {
    随机数生成器 g(1);
    EXPECT_EQ(抽取中奖位置({}, g), -1);
    EXPECT_EQ(抽取中奖位置({{{"物品", "甲"}, {"概率", 0}}}, g), -1);
}
