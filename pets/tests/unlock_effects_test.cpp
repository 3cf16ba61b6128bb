// The look, proficiency and artifact items: what they unlock or add, what a duplicate gives, and
// the refusals that leave the item and the bag as they were.
#include <gtest/gtest.h>

#include "character/consumables.h"
#include "pets/tests/looks_fixture.h"

using 解锁物品测试 = 换装法宝测试;

namespace {
// Adds chests one at a time until the bag itself reports full, so the helper doesn't depend on the
// bag's capacity.
void 填满背包() {
    while (!L背包.背包是否已满()) L背包.添加物品实例(L物品数据中心.创建物品实例("碧龙之鳞宝箱"));
}
}  // namespace

TEST_F(解锁物品测试, 形象物品解锁形象_重复时分解为幻天宝录) {
    const auto 解锁 = L消耗品.使用消耗品("兼职鬼差");
    EXPECT_TRUE(解锁.成功);
    EXPECT_EQ(解锁.描述, "解锁幻化形象：兼职鬼差");
    EXPECT_TRUE(L换装.是否已解锁("兼职鬼差"));
    EXPECT_EQ(提示(), (std::vector<std::pair<std::string, int>>{{"🎭 解锁新形象: 兼职鬼差", 1}}));

    // A duplicate look turns into 幻天宝录, which needs room; with none, the use is refused and no
    // scrolls are given.
    填满背包();
    const auto 满 = L消耗品.使用消耗品("兼职鬼差", false);
    EXPECT_FALSE(满.成功);
    EXPECT_EQ(满.描述, "背包已满");
    EXPECT_EQ(L背包.获取物品数量("幻天宝录"), 0);

    // Taking out one chest frees the place that the ten scrolls need, so the same use now
    // succeeds.
    L背包.移除物品By模板("碧龙之鳞宝箱", 1);
    const auto 重复 = L消耗品.使用消耗品("兼职鬼差", false);
    EXPECT_TRUE(重复.成功);
    EXPECT_EQ(重复.描述, "已拥有该形象，分解为幻天宝录×10");
    EXPECT_EQ(L背包.获取物品数量("幻天宝录"), 10);
    EXPECT_EQ(L消耗品.使用消耗品("空白形象卡", false).描述, "无效的换装配置");
}

TEST_F(解锁物品测试, 熟练度物品加给穿戴的形象_无效时不消耗) {
    L换装.初始化默认形象();
    // The refusals are met in turn: no look worn, then a worn look that isn't unlocked, then an
    // unlocked look with an item that adds nothing.
    L存档.设置玩家形象("");
    EXPECT_EQ(L消耗品.使用消耗品("熟练度卷轴", false).描述, "请先选择一个形象");
    L存档.设置玩家形象("resources/js/hz/兼职鬼差.png");
    EXPECT_EQ(L消耗品.使用消耗品("熟练度卷轴", false).描述, "当前形象未解锁");
    L存档.设置玩家形象("resources/js/hz/花果之星.png");
    const auto 零 = L消耗品.使用消耗品("空熟练度卷轴", false);
    EXPECT_FALSE(零.成功);
    EXPECT_EQ(零.描述, "无效的熟练度配置");
    EXPECT_EQ(L换装.获取形象数据("花果之星"), 条目(true, 1, 0));

    const auto 用 = L消耗品.使用消耗品("熟练度卷轴", false);
    EXPECT_TRUE(用.成功);
    EXPECT_EQ(用.描述, "花果之星 熟练度 +1500");
    // The 1500 points lift the look from level 1 to 2 and are kept as its total, not spent on the
    // level.
    EXPECT_EQ(L换装.获取形象数据("花果之星"), 条目(true, 2, 1500));
}

TEST_F(解锁物品测试, 法宝物品解锁法宝_重复时分解为进阶材料) {
    const auto 解锁 = L消耗品.使用消耗品("碧龙之鳞宝箱", false);
    EXPECT_TRUE(解锁.成功);
    EXPECT_EQ(解锁.描述, "解锁法宝：碧龙之鳞");
    EXPECT_EQ(L法宝.获取法宝阶数("碧龙之鳞"), 1);

    const auto 重复 = L消耗品.使用消耗品("碧龙之鳞宝箱", false);
    EXPECT_EQ(重复.描述, "法宝已解锁，分解为翠灵晶×100");
    EXPECT_EQ(L背包.获取物品数量("翠灵晶"), 100);
    // The first use unlocks the artifact and the second breaks down. The material depends on the
    // artifact: 黑铁 here, 翠灵晶 above.
    L消耗品.使用消耗品("长生塔宝箱", false);
    EXPECT_EQ(L消耗品.使用消耗品("长生塔宝箱", false).描述, "法宝已解锁，分解为黑铁×100");
    EXPECT_EQ(L背包.获取物品数量("黑铁"), 100);
}

TEST_F(解锁物品测试, 法宝物品无效或背包满时不消耗) {
    const auto 未知 = L消耗品.使用消耗品("无名宝箱", false);
    EXPECT_FALSE(未知.成功);
    EXPECT_EQ(未知.描述, "法宝不存在：不存在的法宝");
    EXPECT_TRUE(L法宝.已解锁列表.empty());

    // The artifact must be unlocked beforehand, since only a duplicate needs bag room for its
    // material.
    L法宝.解锁法宝("碧龙之鳞");
    填满背包();
    const auto 满 = L消耗品.使用消耗品("碧龙之鳞宝箱", false);
    EXPECT_FALSE(满.成功);
    EXPECT_EQ(满.描述, "背包已满");
    EXPECT_EQ(L背包.获取物品数量("翠灵晶"), 0);
}
