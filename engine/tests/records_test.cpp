// Record readers, the formatter and text trimming, the generator and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/format.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/record.h"
#include "engine/sha256.h"
#include "engine/testing/test_world.h"
#include "engine/utf8.h"

using 记录测试 = 引擎测试;

TEST_F(记录测试, 读取器不因类型错误而抛出) {
    // The inner {1, 2} becomes an array, while the outer list becomes an object because each of
    // its items is a pair that starts with a string.
    字典 d = {{"整", 3}, {"浮", 2.75}, {"文", "x"}, {"真", true}, {"组", {1, 2}}, {"空", nullptr}};
    EXPECT_EQ(记录::取整数(d, "整"), 3);
    EXPECT_EQ(记录::取整数(d, "浮"), 2);
    EXPECT_EQ(记录::取整数(d, "文", 9), 9);
    EXPECT_EQ(记录::取整数(d, "空", 7), 7);
    EXPECT_EQ(记录::取浮点(d, "整"), 3.0);
    EXPECT_EQ(记录::取文本(d, "整", "默认"), "默认");
    EXPECT_TRUE(记录::取布尔(d, "真"));
    EXPECT_TRUE(记录::取数组(d, "文").is_array());
    // A value of the wrong kind gives an empty container of the kind asked for, so callers can
    // iterate without checking.
    EXPECT_TRUE(记录::取字典(d, "组").empty());
    EXPECT_EQ(记录::取整数(字典::array(), "整", 5), 5);
    EXPECT_TRUE(记录::整化(字典(1.0)).is_number_integer());
    EXPECT_TRUE(记录::整化(字典(1.5)).is_number_float());
    EXPECT_TRUE(记录::解析JSON("{broken").is_discarded());
    // Why a text did not parse: the parser's own words, or the nesting limit.
    std::string 错误;
    EXPECT_TRUE(记录::解析JSON("[1,", 错误).is_discarded());
    EXPECT_NE(错误.find("parse error"), std::string::npos) << 错误;
    // The brackets are also unclosed, but the depth limit is met first, so its message is the one
    // reported.
    EXPECT_TRUE(记录::解析JSON(std::string(300, '['), 错误).is_discarded());
    EXPECT_EQ(错误, "嵌套超过256层");
    // Log texts: bytes that are not UTF-8 are replaced, a long value is cut on a character boundary.
    EXPECT_EQ(记录::日志文本(字典("a\xff")), "\"a\xEF\xBF\xBD\"");
    // The limit counts bytes and includes the opening quote; the ellipsis comes on top of it.
    EXPECT_EQ(记录::日志文本(字典(std::string(300, 'x'))).size(), 200u + std::string("…").size());
    // The quote and one character take 1 + 3 = 4 bytes. A second character would end at byte 7,
    // past the limit of 5, so the cut falls back to 4.
    EXPECT_EQ(记录::日志文本(字典("猴猴猴"), 5), "\"猴…");
}

TEST_F(记录测试, 计数增长不越过上限也不溢出) {
    constexpr auto 上限 = 记录::计数上限;
    constexpr auto 最大 = std::numeric_limits<std::int64_t>::max();
    constexpr auto 最小 = std::numeric_limits<std::int64_t>::min();
    struct 例 {
        std::int64_t 已有, 增量, 结果;
    };
    // Results stay between 0 and the ceiling. Rows such as 最大 + 最大 or 最小 - 1 would overflow a
    // plain 64-bit addition, so the bounds have to be applied without forming that sum.
    for (auto [已有, 增量, 结果] :
         {例{5, 3, 8}, 例{上限 - 1, 10, 上限}, 例{上限, 1, 上限}, 例{上限, 最大, 上限}, 例{最大, 最大, 上限},
          例{0, 最大, 上限}, 例{5, -9, 0}, 例{最小, -1, 0}, 例{最小, 最大, 0}, 例{0, 最小, 0}, 例{-3, 1, 0}})
        EXPECT_EQ(记录::加计数(已有, 增量), 结果) << 已有 << " + " << 增量;
    // Converting a NaN, an infinity or a huge double straight to an integer is undefined in C++,
    // so these must be handled before any cast.
    for (auto [值, 结果] : std::vector<std::pair<double, std::int64_t>>{
             {12.9, 12}, {-4.0, 0}, {1e300, 上限}, {std::nan(""), 0}, {HUGE_VAL, 上限}, {-HUGE_VAL, 0}})
        EXPECT_EQ(记录::实数转计数(值), 结果) << 值;
}

TEST_F(记录测试, 格式化各种转换) {
    // The second argument does not fit 32 bits, yet plain %d prints it whole.
    EXPECT_EQ(格式("%d/%d", 5, 10000000000LL), "5/10000000000");
    EXPECT_EQ(格式("%s=%.1f万", std::string("金"), 1.23), "金=1.2万");
    EXPECT_EQ(格式("%02d:%04d %%", 3, 7), "03:0007 %");
    EXPECT_EQ(utf8::去首尾空白(" \t 孙 悟空\r\n"), "孙 悟空");
    EXPECT_EQ(utf8::去首尾空白(" \n "), "");
    EXPECT_EQ(格式("%.0f%%", 80.0), "80%");
    // A conversion with no argument left prints nothing, and the text around it stays.
    EXPECT_EQ(格式("缺%d与%s"), "缺与");
    EXPECT_EQ(格式("%d", 2.9), "2");
}

TEST_F(记录测试, 生成器同种子同序列且整数含两端) {
    随机数生成器 a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.下一个32位(), b.下一个32位());
    std::set<std::int64_t> 见过;
    for (int i = 0; i < 2000; ++i) {
        auto v = a.随机整数(5, 1);  // reversed bounds are ordered first
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        见过.insert(v);
        double f = a.随机浮点();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
    // The seed is fixed, so this outcome does not vary between runs; it shows that both ends, 1
    // and 5, can be drawn.
    EXPECT_EQ(见过.size(), 5u);
    // Fixed draws of a fixed seed: the same on every platform.
    随机数生成器 c(0);
    // These numbers pin the algorithm itself: any change to how the generator steps or seeds fails
    // here.
    for (std::uint32_t 期望 : {0x0a65ce7du, 0x97a1773eu, 0xc03f123au}) EXPECT_EQ(c.下一个32位(), 期望);
    随机数生成器 d(96354);
    EXPECT_DOUBLE_EQ(d.随机浮点(), 0.41472819779905523);
    // This draw follows the float from the same generator, so swapping the two calls would change
    // both results.
    EXPECT_EQ(d.随机整数(1, 100), 69);
    std::vector<int> v{1, 2, 3, 4, 5};
    a.打乱(v);
    // Sorting undoes the shuffle, so the check is that no element was lost or doubled, not which
    // order came out.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(记录测试, 哈希与中文路径) {
    EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    auto p = 路径::用户文件("存档/花果之星.txt");
    // The subfolder is made first so that the write has somewhere to put its file.
    std::filesystem::create_directories(p.parent_path());
    ASSERT_EQ(路径::原子写入(p, "猴"), 0);
    EXPECT_EQ(路径::读取文件(p).value_or(""), "猴");
    EXPECT_EQ(路径::转UTF8(p.filename()), "花果之星.txt");
    EXPECT_EQ(路径::用户数据目录(), 用户目录->路径() / "user");
}
