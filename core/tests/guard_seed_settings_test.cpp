// Value guard, seeded generator and the settings file.
#include <gtest/gtest.h>

#include <fstream>

#include "core/seeded_random.h"
#include "core/settings.h"
#include "core/value_guard.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

TEST(防作弊工具测试, 掩码往返与零值) {
    EXPECT_EQ(防作弊工具::xor_encode(0), 防作弊工具::XOR_KEY);
    for (std::int64_t v : {0LL, 1LL, 100000LL, -5LL, 9000000000000LL}) {
        EXPECT_EQ(防作弊工具::xor_decode(防作弊工具::xor_encode(v)), v);
        EXPECT_EQ(防作弊工具::解密数量(防作弊工具::加密数量(v)), v);
    }
    EXPECT_NE(防作弊工具::xor_encode(100), 100);
}

TEST(确定性随机测试, 种子表) {
    struct 例 {
        const char* 文本;
        std::int64_t 索引;
        std::int64_t 种子;
    };
    for (auto [t, i, s] : {例{"abc", 0, 96354}, 例{"abc", 1, 34717}, 例{"", 0, 0}, 例{"", 1, 131071},
                           例{"\xF0\x9F\x98\x80", 0, 0x1F600}, 例{"猴", 0, 0x7334}}) {
        EXPECT_EQ(确定性随机数生成器::创建种子(t, i), s) << t << " " << i;
    }
    EXPECT_EQ(确定性随机数生成器::Randf("item_1_5_0", 1), 确定性随机数生成器::Randf("item_1_5_0", 1));
    EXPECT_NE(确定性随机数生成器::Randf("item_1_5_0", 1), 确定性随机数生成器::Randf("item_1_5_1", 1));
    for (int k = 0; k < 50; ++k) {
        auto v = 确定性随机数生成器::RandiRange("x", k, 3, 5);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 5);
    }
    EXPECT_GE(确定性随机数生成器::创建种子("x", INT64_MAX), 0);
    // Reversed bounds give the same draw, as for whole numbers.
    for (int k = 0; k < 20; ++k) {
        const double v = 确定性随机数生成器::RandfRange("seed", k, 2.5, -1.0);
        EXPECT_EQ(v, 确定性随机数生成器::RandfRange("seed", k, -1.0, 2.5));
        EXPECT_GE(v, -1.0);
        EXPECT_LE(v, 2.5);
        EXPECT_EQ(确定性随机数生成器::RandiRange("seed", k, 9, 2),
                  确定性随机数生成器::RandiRange("seed", k, 2, 9));
    }
}

class 配置测试 : public 世界测试 {
  protected:
    void 写配置(const std::string& 文本) {
        std::ofstream(L配置类::文件路径()) << 文本;
        L配置.加载配置();
    }
};

TEST_F(配置测试, 载入时逐键校验) {
    写配置(R"({"bgm音量": 2, "当前副本ID": 5, "当前难度": "地狱", "当前副本难度": "乱写", "显示模式": 7.0,
              "战斗丹药比例": [5, "x", 95], "当前挑战ID": 2500.0, "sfx音量": "大声"})");
    EXPECT_EQ(L配置.取值("bgm音量"), 1.0);
    EXPECT_TRUE(L配置.取值("bgm音量").is_number_float());
    EXPECT_EQ(L配置.取值("当前副本ID"), 1001);
    EXPECT_EQ(L配置.取值("当前难度"), "地狱");
    EXPECT_EQ(L配置.取值("当前副本难度"), "简单");
    EXPECT_EQ(L配置.取值("显示模式"), 2);
    EXPECT_EQ(L配置.取值("战斗丹药比例"), (数组{10, "x", 90}));
    EXPECT_EQ(L配置.取整数("当前挑战ID", 2001), 2500);
    // A text where a volume belongs passes validation, and the typed reader falls back.
    EXPECT_EQ(L配置.取值("sfx音量"), "大声");
    EXPECT_EQ(L配置.取浮点("sfx音量", 0.8), 0.8);
    EXPECT_FALSE(路径::文件存在(L配置类::文件路径()) && L配置._脏标记);
}

TEST_F(配置测试, 坏文件与非对象用默认值) {
    写配置("[1, 2]");
    EXPECT_EQ(L配置._数据, L配置类::默认配置());
    写配置("{not json");
    EXPECT_EQ(L配置._数据, L配置类::默认配置());
    EXPECT_TRUE(日志::含有("配置文件解析失败，使用默认配置"));
    // Loading never writes: the broken file is still there as it was.
    EXPECT_EQ(路径::读取文件(L配置类::文件路径()).value(), "{not json");
}

TEST_F(配置测试, 设值整化校验并立即写出且保留未知键) {
    EXPECT_FALSE(路径::文件存在(L配置类::文件路径()));
    L配置.设值("显示模式", 1.0);
    EXPECT_TRUE(L配置.取值("显示模式").is_number_integer());
    L配置.设值("自动出售设置", 字典{{"品质", 3}});
    L配置.设值("bgm音量", 1.5);
    auto 文本 = 路径::读取文件(L配置类::文件路径()).value();
    EXPECT_NE(文本.find("\n\t\""), std::string::npos);  // tab indentation
    L配置.加载配置();
    EXPECT_EQ(L配置.取值("自动出售设置"), (字典{{"品质", 3}}));
    EXPECT_EQ(L配置.取值("bgm音量"), 1.0);
    // JSON numbers may come back as floats; an int default converts them.
    L配置._数据["当前关卡ID"] = 3.0;
    EXPECT_TRUE(L配置.取值("当前关卡ID", 1).is_number_integer());
}

TEST_F(配置测试, 显示模式在启动帧结束后应用一次) {
    std::vector<int> 应用;
    L配置.显示模式应用器 = [&](int m) { 应用.push_back(m); };
    L配置.设值("显示模式", 0);
    L配置._显示模式已应用 = false;
    L配置.启动();
    EXPECT_TRUE(应用.empty());
    场景树.推进(0.016);
    场景树.推进(0.016);
    EXPECT_EQ(应用, (std::vector<int>{0}));
}

TEST_F(配置测试, 写不出时警告并保留脏标记) {
    {
        文件大小限额 满(0);  // a full disk
        L配置.设值("bgm音量", 0.5);
    }
    EXPECT_TRUE(L配置._脏标记);
    EXPECT_TRUE(日志::含有("无法写入配置文件: " + 路径::转UTF8(L配置类::文件路径())));
    EXPECT_FALSE(路径::文件存在(L配置类::文件路径()));
    EXPECT_TRUE(残留临时文件(L配置类::文件路径().parent_path()).empty());
    L配置.保存配置();
    EXPECT_FALSE(L配置._脏标记);
    L配置.加载配置();
    EXPECT_EQ(L配置.取值("bgm音量"), 0.5);
}

TEST_F(配置测试, 写出的文件不超过读取上限且保留已知设置) {
    // Files just under the read limit that grow past it when written back tab-indented: many unknown
    // keys, and a known setting of the wrong kind that is itself that large.
    auto 填满 = [](const std::string& 开头, const std::string& 一项, const std::string& 结尾) {
        std::string 文本 = 开头;
        for (int i = 0; 文本.size() + 一项.size() + 20 + 结尾.size() < L配置类::最大文件字节; ++i)
            文本 += (i ? "," : "") + 格式(一项, i);
        return 文本 + 结尾;
    };
    struct 例 {
        const char* 名;
        std::string 文本;
        字典 丹药比例;  // as the next start reads it
    };
    const std::vector<例> 例表 = {
        {"未知键", 填满(R"({"自动出售设置": {"品质": 3}, "当前难度": "地狱", )", R"("未知%d":1)", "}"),
         数组{50, 50}},
        {"已知键的大值",
         填满(R"({"当前难度": "地狱", "自动出售设置": {"品质": 3}, "战斗丹药比例": [)", R"("x")", "]}"),
         数组{50, 50}},
    };
    for (auto& [名, 文本, 丹药比例] : 例表) {
        SCOPED_TRACE(名);
        ASSERT_LE(文本.size(), L配置类::最大文件字节);
        写配置(文本);
        ASSERT_EQ(L配置.取值("当前难度"), "地狱");
        日志::清空捕获();

        L配置.设值("sfx音量", 0.25);
        const auto 写出 = 路径::读取文件(L配置类::文件路径()).value();
        EXPECT_LE(写出.size(), L配置类::最大文件字节);
        EXPECT_TRUE(日志::含有("配置文件将超过 1048576 字节，已舍弃 "));

        L配置.加载配置();  // as the next start
        EXPECT_FALSE(日志::含有("配置文件过大"));
        const 字典 默认 = L配置类::默认配置();
        for (auto& [键, 值] : 默认.items()) EXPECT_TRUE(记录::有键(L配置._数据, 键)) << 键;
        EXPECT_EQ(L配置.取值("sfx音量"), 0.25);
        EXPECT_EQ(L配置.取值("当前难度"), "地狱");
        EXPECT_EQ(L配置.取值("战斗丹药比例"), 丹药比例);
        // Unknown keys are kept in their order while they fit: the bag's setting comes first.
        EXPECT_EQ(L配置.取值("自动出售设置"), (字典{{"品质", 3}}));
        EXPECT_TRUE(记录::解析JSON(写出) == L配置._数据);  // not printed: a megabyte
    }
}
