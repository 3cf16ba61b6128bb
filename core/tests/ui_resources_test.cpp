// Icons and colours of currencies, features and qualities.
#include <gtest/gtest.h>

#include "core/ui_resources.h"
#include "engine/testing/test_world.h"

using 界面资源测试 = 世界测试;

TEST_F(界面资源测试, 货币图标文字与颜色) {
    EXPECT_EQ(LUI资源.获取货币图标("抽奖券"), "resources/ui/金币.png");
    EXPECT_EQ(LUI资源.获取货币图标("灵石"), "resources/ui/灵石.png");
    // The ticket has an icon but an empty text, while 灵韵结晶 gets its own name as text and the gold
    // colour.
    EXPECT_EQ(LUI资源.获取货币图标文本("抽奖券"), "");
    EXPECT_EQ(LUI资源.获取货币图标文本("灵韵结晶"), "灵韵结晶");
    EXPECT_EQ(LUI资源.获取货币颜色("灵韵结晶"), LUI资源.金币颜色);
    EXPECT_EQ(LUI资源.获取货币颜色("妖魂玉").十六进制(), "#CE93D8");
    EXPECT_EQ(LUI资源.获取货币颜色("灵石").十六进制(), "#00BFFF");
    EXPECT_EQ(LUI资源.格式化货币文本(500, "灵石", true), "灵石500");
    EXPECT_EQ(LUI资源.格式化货币文本(500, "灵石"), "500");
    EXPECT_EQ(LUI资源.格式化价格文本(-3, "金币"), "-3");
}

TEST_F(界面资源测试, 功能图标与品质颜色) {
    EXPECT_EQ(LUI资源.获取功能图标("商店"), "resources/ui/仙坊.png");
    EXPECT_EQ(LUI资源.获取功能图标("炼丹"), "resources/ui/丹炉.png");
    EXPECT_EQ(LUI资源.获取功能图标("成就"), "");
    EXPECT_EQ(LUI资源.获取品质颜色("史诗"), LUI资源.品质史诗颜色);
    EXPECT_EQ(LUI资源.获取品质颜色("未知"), (颜色{1, 1, 1, 1}));
    // These digits are not hexadecimal, so the parse yields a default-constructed colour instead
    // of throwing.
    EXPECT_EQ(颜色::从十六进制("#zz0000"), (颜色{}));
    // The last two digits are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(颜色::从十六进制("#FF000080").a, 128 / 255.0, 1e-12);
}
