// The game's own shop file: every product can be offered, names a real template and a condition the
// shop knows, and the first goods of each everyday tab are within reach of a few hours of play.
#include <gtest/gtest.h>

#include <set>

#include "character/item_data_center.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "town/shop_file.h"
#include "town/shop_rules.h"
#include "town/tests/shop_world_fixture.h"

TEST_F(仙坊世界测试, 游戏商店文件的每个商品都有效) {
    const auto 文本 = 路径::读取文件(仙坊文件::默认路径());
    ASSERT_TRUE(文本);
    const 字典 原文 = 记录::解析JSON(*文本);
    const auto 内容 = 仙坊文件::读取(仙坊文件::默认路径());
    ASSERT_TRUE(内容);
    std::set<std::string> 编号;
    for (std::size_t i = 0; i < 分类数量; ++i) {
        const std::string 成员 = std::string(分类名称[i]) + "商品";
        ASSERT_TRUE((*内容)[i]) << 成员;
        const auto& 列表 = *(*内容)[i];
        // Nothing of the file was left out.
        EXPECT_EQ(列表.size(), 原文[成员].size()) << 成员;
        std::int64_t 最低价 = INT64_MAX;
        for (auto& 商品 : 列表) {
            const std::string id = 记录::取文本(商品, "ID");
            SCOPED_TRACE(id);
            EXPECT_TRUE(编号.insert(id).second) << "duplicate id";
            EXPECT_TRUE(商品["售价"].is_number_integer());
            EXPECT_EQ(记录::取文本(商品, "货币类型"), 分类名称[i]);
            EXPECT_FALSE(记录::取文本(商品, "名称").empty());
            const 字典 条件 = 记录::取字典(商品, "购买条件");
            for (auto& [键, 值] : 条件.items()) {
                EXPECT_TRUE(键 == "等级" || 键 == "图鉴等级" || 键 == "成就点数") << 键;
                EXPECT_TRUE(值.is_number_integer() && 值.get<std::int64_t>() > 0) << 键;
            }
            if (仙坊规则::解锁形象(id).empty() && id != "ach_item_003") {
                EXPECT_NE(L物品数据中心.获取物品资源(记录::取文本(商品, "物品模板")), nullptr);
                EXPECT_EQ(仙坊规则::无法获得原因(商品), "");
            }
            if (条件.empty()) 最低价 = std::min(最低价, 记录::取整数(商品, "售价"));
        }
        if (i <= 1) {
            EXPECT_LE(最低价, 100) << 成员 << ": the first goods need no more than a few hours";
        }
    }
    for (auto* id : {"ach_item_001", "ach_item_002", "ach_item_003"}) EXPECT_TRUE(编号.contains(id)) << id;
    EXPECT_FALSE(日志::含有("[仙坊] ❌"));
}
