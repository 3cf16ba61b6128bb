// The checked reading of save records: ranges, kinds, texts, list capacity and the one warning.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/testing/hostile_data.h"
#include "engine/testing/test_world.h"
#include "engine/utf8.h"

using 记录校验测试 = 引擎测试;

// Both readers get the default 5 and the range 0 to 100. A finite number outside the range goes to
// the nearer bound and counts as a mend; NaN, infinities and values that are not numbers give the
// default and count as one too.
TEST_F(记录校验测试, 整数与浮点落在范围内或取默认值) {
    constexpr double 非数 = std::numeric_limits<double>::quiet_NaN();
    constexpr double 无穷 = std::numeric_limits<double>::infinity();
    struct 例 {
        字典 值;
        std::int64_t 整数;
        double 浮点;
        bool 修正;
    };
    const 例 表[] = {
        {字典(7), 7, 7.0, false},
        {字典(7.9), 7, 7.9, false},
        {字典(0), 0, 0.0, false},
        {字典(100), 100, 100.0, false},
        {字典(101), 100, 100.0, true},
        {字典(-1), 0, 0.0, true},
        {字典(非数), 5, 5.0, true},
        {字典(无穷), 5, 5.0, true},
        {字典(-无穷), 5, 5.0, true},
        {字典(1e308), 100, 100.0, true},
        {字典(-1e308), 0, 0.0, true},
        {字典(std::numeric_limits<std::int64_t>::min()), 0, 0.0, true},
        {字典(std::numeric_limits<std::uint64_t>::max()), 100, 100.0, true},
        {字典("7"), 5, 5.0, true},
        {字典(nullptr), 5, 5.0, true},
        {字典::array({7}), 5, 5.0, true},
    };
    for (auto& e : 表) {
        // A new checker for each row, since mends add up over its life and one row's flag would
        // carry into the next.
        记录校验 查("[测试]", "测试记录");
        const 字典 d{{"值", e.值}};
        EXPECT_EQ(查.整数(d, "值", 5, 0, 100), e.整数) << 记录::日志文本(e.值);
        EXPECT_DOUBLE_EQ(查.浮点(d, "值", 5.0, 0.0, 100.0), e.浮点) << 记录::日志文本(e.值);
        EXPECT_EQ(查.有修正(), e.修正) << 记录::日志文本(e.值);
    }
    // Absent keys and a record that is no object give the default without a mend.
    记录校验 查("[测试]", "测试记录");
    EXPECT_EQ(查.整数(空字典(), "值", 5, 0, 100), 5);
    EXPECT_EQ(查.计数(字典::array(), "值", 3), 3);
    // 1e300 is cut to the ceiling. This is the single mend counted below; the two reads above add
    // none.
    EXPECT_EQ(查.计数(字典{{"值", 1e300}}, "值"), 记录::计数上限);
    EXPECT_EQ(查.修正次数(), 1u);
}

TEST_F(记录校验测试, 文本须为合格UTF8且不过长) {
    记录校验 查("[测试]", "测试记录");
    EXPECT_EQ(查.文本(字典{{"名", "悟空"}}, "名", "默认"), "悟空");
    EXPECT_FALSE(查.有修正());
    for (auto& v : 敌意值()) {
        // This one is well-formed and short, so it would come back as itself and not as the
        // default.
        if (v.is_string() && v.get<std::string>() == "猴") continue;
        EXPECT_EQ(查.文本(字典{{"名", v}}, "名", "默认"), "默认") << 记录::日志文本(v);
    }
    // The length limit is inclusive: 300 bytes pass a limit of 300. The empty default would show
    // as size 0.
    EXPECT_EQ(查.文本值(字典(std::string(300, 'a')), "名", "", 300).size(), 300u);
    // Well-formed UTF-8 only: overlong forms, surrogates, cut sequences and stray bytes are refused.
    for (const char* 坏 : {"\xc0\xaf", "\xed\xa0\x80", "\xe7\x8c", "\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(utf8::有效(坏)) << 坏;
    EXPECT_TRUE(utf8::有效("猴王🐒 a"));
    // Keys of saved objects by the same rule.
    EXPECT_TRUE(记录校验::是合格键("悟空"));
    EXPECT_FALSE(记录校验::是合格键("\xff\xfe"));
    EXPECT_FALSE(记录校验::是合格键("\xff攻击力"));
    EXPECT_FALSE(记录校验::是合格键(std::string(记录校验::短文本上限 + 1, 'a')));
}

TEST_F(记录校验测试, 一条记录只记一行警告并截断超长列表) {
    日志::开始捕获();
    {
        // The checker lives in its own scope, so the log is read after its destruction and a
        // warning written at that point is counted.
        记录校验 查("[测试]", "测试记录");
        std::size_t 已有 = 0;
        // The first 120 calls are accepted and the other 880 refused, yet all the refusals for one
        // list count as a single mend.
        for (int i = 0; i < 1000; ++i)
            if (查.容得下("列表", 已有, 120)) ++已有;
        EXPECT_EQ(已有, 120u);
        for (int i = 0; i < 50; ++i) 查.整数(字典{{"值", "x"}}, "值", 0, 0, 1);
        查.记下("重复ID");
        // 1 for the list, 50 for the texts read as integers and 1 for the noted duplicate make 52.
        EXPECT_EQ(查.修正次数(), 52u);
    }
    std::size_t 警告数 = 0;
    for (auto& 行 : 日志::已捕获())
        if (行.级别 == 日志级别::警告) {
            ++警告数;
            EXPECT_NE(行.文本.find("测试记录"), std::string::npos) << 行.文本;
            EXPECT_NE(行.文本.find("列表超出120项"), std::string::npos) << 行.文本;
        }
    EXPECT_EQ(警告数, 1u);
    日志::停止捕获();
}
