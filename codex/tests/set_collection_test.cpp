// The set collection: reward tiers, deposits that replace a piece, refusals that change nothing,
// withdrawals, and the record saved with the game.
#include <gtest/gtest.h>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "codex/set_collection.h"
#include "core/save.h"
#include "engine/log.h"
#include "engine/testing/hostile_data.h"
#include "engine/testing/test_world.h"

namespace {
// The order matters: the tier table pairs its k-th strengthening with the k-th part, and the
// hostile-record test replaces index 1, the 玄兔棍.
const std::vector<std::string> 玄兔 = {"玄兔帽子", "玄兔棍", "玄兔马甲", "玄兔鞋子", "玄兔戒指", "玄兔项链"};
}

// Pieces reach the collection through the bag, as in play: a test puts a piece in the bag,
// deposits the returned record, then checks bag, collection and permanent bonus together, because
// a deposit changes all three.
class 收集测试 : public 世界测试 {
  protected:
    // Strengthening is set before the piece enters the bag, so the bag's record and the returned
    // one agree. The returned record carries the unique id that tells this piece from others of
    // its template.
    static 字典 放入(const std::string& 模板, int 强化 = 0) {
        auto 实例 = L物品数据中心.创建物品实例(模板);
        实例["强化等级"] = 强化;
        EXPECT_TRUE(L背包.添加物品实例(实例)) << 模板;
        return 实例;
    }
    static void 填满背包() {
        while (!L背包.背包是否已满()) L背包.添加物品实例(L物品数据中心.创建物品实例("青铜盔"));
    }
};

TEST_F(收集测试, 奖励阶梯) {
    struct 例 {
        std::vector<int> 强化;  // one per 玄兔 part deposited, in order
        字典 加成;
        数组 阶梯;
    };
    // Three parts give the first tier and all six the second. The last two look at the weakest of
    // six parts, which must reach +5 and +10: one part at +4 holds back both, while 5, 6, 7, 8, 9,
    // 5 earns the +5 tier. Bonuses add up, so all four tiers give 5 + 8 + 15 = 28 attack.
    const std::vector<例> 表 = {
        {{0, 0}, 空字典(), 空数组()},
        {{0, 0, 0}, {{"攻击力", 5}}, {0}},
        {{10, 10, 10, 10, 10, 10}, {{"攻击力", 28}, {"防御力", 8}, {"暴击率", 11}}, {0, 1, 2, 3}},
        {{10, 10, 10, 10, 10, 4}, {{"攻击力", 5}, {"防御力", 8}}, {0, 1}},
        {{5, 6, 7, 8, 9, 5}, {{"攻击力", 13}, {"防御力", 8}, {"暴击率", 3}}, {0, 1, 2}},
    };
    for (std::size_t i = 0; i < 表.size(); ++i) {
        // Loading an empty record clears the collection, so no parts carry over from the case
        // before.
        L收集.加载数据(空字典());
        for (std::size_t k = 0; k < 表[i].强化.size(); ++k)
            ASSERT_TRUE(L收集.收录装备(放入(玄兔[k], 表[i].强化[k])));
        EXPECT_EQ(L收集.永久加成, 表[i].加成) << "case " << i;
        EXPECT_EQ(L收集.获取已解锁奖励("玄兔套装"), 表[i].阶梯) << "case " << i;
    }
    EXPECT_EQ(L收集.获取奖励阶梯("玄兔套装").size(), 4u);
    EXPECT_TRUE(L收集.获取奖励阶梯("无此套装").empty());
}

TEST_F(收集测试, 第二件同款换回第一件) {
    const auto 第一 = 放入("玄兔棍", 3);
    ASSERT_TRUE(L收集.收录装备(第一));
    EXPECT_EQ(L背包.获取物品数量("玄兔棍"), 0);
    const auto 第二 = 放入("玄兔棍", 7);
    ASSERT_TRUE(L收集.收录装备(第二));
    const auto 列表 = L收集.获取收录列表("玄兔套装");
    ASSERT_EQ(列表.size(), 1u);
    EXPECT_EQ(列表[0]["唯一ID"], 第二["唯一ID"]);
    ASSERT_EQ(L背包.获取物品数量("玄兔棍"), 1);
    // The returned piece carries a fresh id from the item data centre.
    for (auto& r : L背包.物品列表)
        if (r["物品模板"] == "玄兔棍") {
            EXPECT_NE(r["唯一ID"], 第一["唯一ID"]);
            EXPECT_EQ(r["强化等级"], 3);
        }
}

TEST_F(收集测试, 被拒的收录什么都不改) {
    EXPECT_FALSE(L收集.收录装备(空字典()));
    EXPECT_FALSE(L收集.收录装备(字典{{"物品模板", "无名剑"}, {"唯一ID", "x"}}));
    // Not in the bag (worn, say): refused, no record made.
    auto 未入包 = L物品数据中心.创建物品实例("玄兔棍");
    EXPECT_FALSE(L收集.收录装备(未入包));
    EXPECT_TRUE(L收集.收录数据.empty());

    // With a full bag the old piece has nowhere to go: both stay where they were, the bonus too.
    ASSERT_TRUE(L收集.收录装备(放入("玄兔棍")));
    ASSERT_TRUE(L收集.收录装备(放入("玄兔马甲")));
    ASSERT_TRUE(L收集.收录装备(放入("玄兔帽子")));
    const auto 前 = L收集.保存数据();
    // The second piece must go in before the bag is filled, or there would be no place for it.
    const auto 第二 = 放入("玄兔棍", 9);
    填满背包();
    // A copy taken before the attempt, so a half-finished swap would show up as a difference in
    // the bag.
    const auto 包 = L背包.物品列表;
    EXPECT_FALSE(L收集.收录装备(第二));
    EXPECT_EQ(L收集.保存数据(), 前);
    EXPECT_EQ(L背包.物品列表, 包);
    EXPECT_EQ(L收集.永久加成, (字典{{"攻击力", 5}}));
}

TEST_F(收集测试, 取回) {
    ASSERT_TRUE(L收集.收录装备(放入("玄兔棍")));
    ASSERT_TRUE(L收集.收录装备(放入("玄兔马甲")));
    ASSERT_TRUE(L收集.收录装备(放入("玄兔帽子")));
    EXPECT_EQ(L收集.永久加成["攻击力"], 5);
    填满背包();
    EXPECT_FALSE(L收集.取回装备("玄兔套装", "玄兔棍"));
    EXPECT_TRUE(L收集.是否已收录("玄兔套装", "玄兔棍"));
    // Frees a single place, which is all the withdrawal needs.
    L背包.移除物品(L背包.物品列表.back()["唯一ID"].get<std::string>(), 1);
    EXPECT_TRUE(L收集.取回装备("玄兔套装", "玄兔棍"));
    EXPECT_FALSE(L收集.是否已收录("玄兔套装", "玄兔棍"));
    // Two parts remain, below the three of the first tier, so the bonus entry disappears instead
    // of staying at 0.
    EXPECT_TRUE(L收集.永久加成.empty());
    EXPECT_FALSE(L收集.取回装备("玄兔套装", "玄兔棍"));
}

TEST_F(收集测试, 随存档保存) {
    ASSERT_TRUE(L收集.收录装备(放入("玄兔棍", 10)));
    ASSERT_TRUE(L收集.收录装备(放入("玄兔马甲", 10)));
    ASSERT_TRUE(L收集.收录装备(放入("玄兔帽子", 10)));
    const 字典 存档 = L存档.收集游戏数据();
    ASSERT_TRUE(存档.contains("收集数据"));
    L收集.加载数据(空字典());
    L存档.恢复游戏数据(存档);
    EXPECT_EQ(L收集.获取收录数量("玄兔套装"), 3);
    // Three parts at +10 still earn just the first tier, because the strengthening tiers need all
    // six.
    EXPECT_EQ(L收集.永久加成, (字典{{"攻击力", 5}}));
    // A set the game does not define and a set record that is a plain number both leave no entry
    // behind.
    L收集.加载数据({{"收录数据", {{"无此套装", {{"已收录", 空数组()}}}, {"玄兔套装", 5}}}});
    EXPECT_TRUE(L收集.收录数据.empty());
    L收集.收录装备(放入("玄兔棍"));
    L存档.新建游戏();
    EXPECT_TRUE(L收集.收录数据.empty());
}

// A deposited piece of each part at most: pieces past that, of another set, repeated or no item
// record at all are dropped with one warning, whatever a hand-made save holds.
TEST_F(收集测试, 存档的收录读到游戏能写的大小) {
    const auto 件 = [](const std::string& 模板, 字典 强化) {
        return 字典{{"唯一ID", "id_" + 模板}, {"物品模板", 模板}, {"强化等级", std::move(强化)}, {"品质", 3}};
    };
    数组 列表 = 空数组();
    // The flood alternates between the first two parts, and one of each part follows. Reading must
    // drop repeats without stopping early, or the four other parts at the end would be lost.
    for (int i = 0; i < 100000; ++i) 列表.push_back(件(玄兔[static_cast<std::size_t>(i % 2)], 10));
    for (auto& 模板 : 玄兔) 列表.push_back(件(模板, 10));
    日志::清空捕获();
    L存档.恢复游戏数据({{"收集数据", {{"收录数据", {{"玄兔套装", {{"已收录", 列表}}}}}}}});
    EXPECT_EQ(记录警告数("收集数据"), 1u);
    EXPECT_EQ(L收集.获取收录数量("玄兔套装"), 6);  // the repeats dropped, the four other parts kept
    EXPECT_EQ(L收集.永久加成, (字典{{"攻击力", 28}, {"防御力", 8}, {"暴击率", 11}}));

    for (auto& v : 敌意值()) {
        SCOPED_TRACE(记录::日志文本(v, 40));
        数组 坏 = 空数组();
        for (auto& 模板 : 玄兔) 坏.push_back(件(模板, v));
        字典 带坏字段 = 件("玄兔棍", 10);
        带坏字段["基础属性"] = {{"攻击力", v}};
        // Here the strengthening is valid and the hostile value sits inside the base attributes,
        // so nested fields are tested as well.
        坏[1] = 带坏字段;
        坏.push_back(件("建木战盔", 10));
        坏.push_back(v);
        日志::清空捕获();
        L存档.恢复游戏数据({{"收集数据", {{"收录数据", {{"玄兔套装", {{"已收录", 坏}}}, {"青铜套装", v}}}}}});
        EXPECT_EQ(记录警告数("收集数据"), 1u);
        const 字典 写出 = L存档.收集游戏数据()["收集数据"];
        EXPECT_EQ(写出.dump().find("null"), std::string::npos);
        // Bounds the whole written record, so an oversized value cannot survive in any field.
        EXPECT_LE(写出.dump().size(), 4096u);
        for (auto& e : L收集.获取收录列表("玄兔套装")) {
            EXPECT_GE(e["强化等级"].get<std::int64_t>(), 0);
            EXPECT_LE(e["强化等级"].get<std::int64_t>(), 140);
        }
        EXPECT_FALSE(L收集.是否已收录("玄兔套装", "建木战盔"));
        EXPECT_LE(L收集.获取收录数量("玄兔套装"), 6);
    }
}

TEST_F(收集测试, 收满七套的存档原样往返) {
    // Every part of every set at +20 passes all strengthening tiers, so the expected attack is the
    // plain sum of all tier bonuses, starting with 玄兔's 5 + 8 + 15.
    for (auto& [套装, 定义] : L收集类::套装定义().items())
        for (auto& 模板 : 定义["装备列表"]) ASSERT_TRUE(L收集.收录装备(放入(模板, 20))) << 模板;
    const 字典 存档 = L存档.收集游戏数据();
    L收集.加载数据(空字典());
    日志::清空捕获();
    L存档.恢复游戏数据(存档);
    EXPECT_EQ(记录警告数("收集数据"), 0u);
    EXPECT_EQ(L存档.收集游戏数据()["收集数据"], 存档["收集数据"]);
    EXPECT_EQ(L收集.永久加成["攻击力"], 5 + 8 + 15 + 8 + 12 + 25 + 3 + 5 + 10 + 15 + 20 + 40 + 25 + 30 + 60 +
                                            40 + 45 + 90 + 60 + 70 + 140);
}
