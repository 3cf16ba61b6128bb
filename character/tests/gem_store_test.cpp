// The gem table, display names, the store's counts, synthesis and the saved store.
#include <gtest/gtest.h>

#include <limits>

#include "character/gem_store.h"
#include "engine/testing/hostile_data.h"
#include "hostile_records.h"
#include "item_fixture.h"

using 宝石测试 = 物品测试;

// The 40 entries fit the five kinds named in these tests at levels 1 to 8. Level 8 is the top, so
// its synthesis target is an empty text.
TEST_F(宝石测试, 宝石表与名称) {
    EXPECT_EQ(L宝石类::宝石配置().size(), 40u);
    EXPECT_EQ(L宝石类::获取宝石属性名("攻击宝石8"), "攻击力");
    EXPECT_EQ(L宝石类::获取宝石属性值("攻击宝石8"), 60);
    EXPECT_EQ(L宝石类::获取宝石属性值("爆伤宝石5"), 0.42);
    EXPECT_EQ(L宝石类::获取宝石类别("攻速宝石3"), "攻速");
    EXPECT_EQ(L宝石类::获取宝石等级("暴击宝石7"), 7);
    EXPECT_EQ(L宝石类::获取显示名称("攻击宝石2"), "二阶攻击宝石");
    EXPECT_EQ(L宝石类::获取显示名称("回春丹"), "回春丹");
    EXPECT_EQ(L宝石类::获取合成目标("防御宝石7"), "防御宝石8");
    EXPECT_EQ(L宝石类::获取合成目标("防御宝石8"), "");
    // An empty key, the levels just outside 1 to 8 and an ordinary item all read as no gem: the
    // lookups answer with an empty text or 0.
    for (auto* 非宝石 : {"", "攻击宝石0", "攻击宝石9", "回春丹"}) {
        EXPECT_FALSE(L宝石类::是宝石模板(非宝石)) << 非宝石;
        EXPECT_EQ(L宝石类::获取宝石属性名(非宝石), "");
        EXPECT_EQ(L宝石类::获取宝石属性值(非宝石), 0);
        EXPECT_EQ(L宝石类::获取宝石等级(非宝石), 0);
    }
    EXPECT_TRUE(L宝石类::是宝石(字典{{"物品模板", "暴击宝石1"}}));
    EXPECT_FALSE(L宝石类::是宝石(空字典()));
}

TEST_F(宝石测试, 数量增减) {
    int 变化 = 0;
    auto c = L宝石.宝石仓库变化.连接到([&] { ++变化; });
    EXPECT_FALSE(L宝石.添加宝石("回春丹", 3));
    EXPECT_EQ(L宝石.宝石仓库, 空字典());
    EXPECT_TRUE(L宝石.添加宝石("攻击宝石1"));
    // Removal is all or nothing: asking for 2 of 1 takes none.
    EXPECT_FALSE(L宝石.移除宝石("攻击宝石1", 2));
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 1);
    EXPECT_FALSE(L宝石.移除宝石("防御宝石1"));
    EXPECT_TRUE(L宝石.移除宝石("攻击宝石1"));
    // A count that reaches 0 drops its key instead of leaving a zero entry.
    EXPECT_FALSE(L宝石.宝石仓库.contains("攻击宝石1"));
    // One successful add and one successful removal; the three refused calls emit no change.
    EXPECT_EQ(变化, 2);
}

TEST_F(宝石测试, 合成) {
    L宝石.添加宝石("攻击宝石1", 10);
    // Three gems make one of the next level: 10 give 3 and leave 1, and those 3 then make a single
    // level-3 gem.
    EXPECT_TRUE(L宝石.合成全部宝石("攻击宝石1"));
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石2"), 3);
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 1);
    EXPECT_TRUE(L宝石.合成宝石("攻击宝石2"));
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石3"), 1);
    EXPECT_FALSE(L宝石.宝石仓库.contains("攻击宝石2"));
    EXPECT_FALSE(L宝石.合成宝石("攻击宝石1"));
    EXPECT_FALSE(L宝石.合成全部宝石("攻击宝石1"));
    L宝石.添加宝石("爆伤宝石8", 5);
    EXPECT_FALSE(L宝石.合成宝石("爆伤宝石8"));
    // An item that is no gem has no synthesis target either, so it ends in the same toast as a
    // level-8 gem.
    EXPECT_FALSE(L宝石.合成全部宝石("回春丹"));
    EXPECT_EQ(L宝石.获取宝石数量("爆伤宝石8"), 5);
    EXPECT_EQ(提示文本(), (std::vector<std::string>{"合成成功！获得 攻击宝石2 x3", "合成成功！获得 攻击宝石3",
                                                    "宝石数量不足！需要3个", "宝石数量不足！需要3个",
                                                    "已是最高级宝石！", "已是最高级宝石！"}));
}

TEST_F(宝石测试, 手改的宝石数量按范围读入且增长停在上限) {
    for (auto& 值 : 敌意值()) {
        SCOPED_TRACE(记录::日志文本(值, 40));
        日志::清空捕获();
        L宝石.加载数据(字典{{"宝石仓库", {{"攻击宝石1", 值}, {"不是宝石", 5}}}});
        const auto n = L宝石.获取宝石数量("攻击宝石1");
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 记录::计数上限);
        L宝石.添加宝石("攻击宝石1", 5);
        EXPECT_LE(L宝石.获取宝石数量("攻击宝石1"), 记录::计数上限);
        L宝石.合成全部宝石("攻击宝石1");
        // A list limit of 0: the gem record has no lists to fill.
        检查收回的记录(L宝石.保存数据(), 0);
        EXPECT_LE(警告行数("[L宝石]"), 1u);
    }
    // Adding two such maxima would overflow the integer, so the count has to be limited before or
    // during the addition.
    L宝石.加载数据(字典{{"宝石仓库", {{"攻击宝石1", std::numeric_limits<std::int64_t>::max()}}}});
    L宝石.添加宝石("攻击宝石1", std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 记录::计数上限);
}
