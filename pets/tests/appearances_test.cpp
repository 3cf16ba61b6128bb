// Looks: star thresholds and bonuses per star, the totals of unlocked looks, unlocking, proficiency
// refusals, the default look of an old save, the checked save table and the worn look's name.
#include <gtest/gtest.h>

#include "battle/encounter_hooks.h"
#include "pets/tests/hostile_records.h"
#include "pets/tests/looks_fixture.h"

using 换装测试 = 换装法宝测试;

// Feeds the looks service with unlocks, proficiency, save tables and battle results, then checks
// the stored records, signals, toasts and album reports. Proficiency raises a look's star, the
// star sets its bonus, and the bonuses of unlocked looks are summed into the character's stats.
// One call raises a look by at most one star. The signal connections are held in local variables
// while the test acts, and the log capture is used to count one warning per bad save table.
TEST_F(换装测试, 每一星的门槛只升一星且满星后仍计熟练度) {
    L换装.初始化默认形象();
    std::vector<std::pair<std::string, int>> 升级;
    std::vector<std::int64_t> 变化;
    auto c1 = L换装.形象升级.连接到([&](const std::string& 名, int 星) { 升级.emplace_back(名, 星); });
    auto c2 = L换装.熟练度变化.连接到([&](const std::string&, std::int64_t v) { 变化.push_back(v); });
    std::int64_t 已有 = 0;
    for (int 星 = 1; 星 < L换装类::最高星级; ++星) {
        const auto 门槛 = L换装类::形象升级经验[星 - 1];
        // Stops one point short of the threshold. In the last round the total becomes 4999999 and
        // the star stays 7; the single point added next makes 5000000 and star 8.
        L换装.增加形象熟练度("花果之星", 门槛 - 1 - 已有);
        EXPECT_EQ(记录::取整数(L换装.获取形象数据("花果之星"), "星级"), 星) << 门槛;
        L换装.增加形象熟练度("花果之星", 1);
        EXPECT_EQ(记录::取整数(L换装.获取形象数据("花果之星"), "星级"), 星 + 1) << 门槛;
        已有 = 门槛;
    }
    // Going from star 1 to star 8 takes seven steps, each with its own signal.
    EXPECT_EQ(升级.size(), 7u);
    EXPECT_EQ(升级.back(), (std::pair<std::string, int>{"花果之星", 8}));
    EXPECT_EQ(幻化报告.back(), (std::pair<std::string, int>{"花果之星", 8}));
    EXPECT_EQ(提示().back(), (std::pair<std::string, int>{"★ 形象 花果之星 升级到 8 星！", 1}));

    变化.clear();
    L换装.增加形象熟练度("花果之星", 10);
    // The signal carries the new total, not the amount added: 5000000 + 10. At the highest star
    // the total still grows, but no further upgrade is signalled.
    EXPECT_EQ(变化, std::vector<std::int64_t>{5000010});
    EXPECT_EQ(记录::取整数(L换装.获取形象数据("花果之星"), "星级"), 8);
    EXPECT_EQ(升级.size(), 7u);
}

TEST_F(换装测试, 一次跨过两道门槛只升一星) {
    L换装.初始化默认形象();
    // 6000 is past the 5000 that star 2 needs, yet this call only lifts star 1 to star 2.
    L换装.增加形象熟练度("花果之星", 6000);
    EXPECT_EQ(L换装.获取形象数据("花果之星"), 条目(true, 2, 6000));
    // Without an amount the call adds one point. The total of 6001 is compared again, and the star
    // held back before is granted now.
    L换装.增加形象熟练度("花果之星");
    EXPECT_EQ(L换装.获取形象数据("花果之星"), 条目(true, 3, 6001));
}

TEST_F(换装测试, 未解锁或数量不正的熟练度被拒且不发信号) {
    int 信号数 = 0;
    auto c = L换装.熟练度变化.连接到([&](const std::string&, std::int64_t) { ++信号数; });
    // A locked look refuses proficiency and still reads as star 1 with 0 points.
    L换装.增加形象熟练度("兼职鬼差", 5000);
    EXPECT_EQ(L换装.获取形象数据("兼职鬼差"), 条目(false, 1, 0));
    L换装.初始化默认形象();
    for (std::int64_t n : {0, -5}) L换装.增加形象熟练度("花果之星", n);
    EXPECT_EQ(L换装.获取形象数据("花果之星"), 条目(true, 1, 0));
    EXPECT_EQ(信号数, 0);
    EXPECT_TRUE(日志::含有("[L换装] ⚠️ 熟练度数量无效: 花果之星 × -5"));
}

TEST_F(换装测试, 每星加成表) {
    struct 例 {
        const char* 形象;
        int 星级;
        字典 加成;
    };
    // Bonuses grow linearly with the star: 黑色神话 has 0.05 and 0.02 per star, so star 8 gives 0.4
    // and 0.16. A name without a bonus gives an empty record at any star.
    const 例 表[] = {
        {"花果之星", 3, {{"攻击力", 15}}},
        {"兼职鬼差", 2, {{"修为加成", 0.02}, {"掉率加成", 0.02}}},
        {"八十八十", 1, {{"暴击伤害", 0.05}}},
        {"黑色神话", 8, {{"暴击伤害", 0.4}, {"暴击率", 0.16}}},
        {"铜环扣甲", 2, {{"最大生命", 100}, {"防御力", 4}}},
        {"方寸问心", 3, {{"法力恢复", 0.006}}},
        {"没有加成的形象", 5, 空字典()},
    };
    // This lookup takes only a name and a star, so it knows nothing of unlocking; the lock is
    // applied by the lookup that reads the stored record.
    for (auto& e : 表) EXPECT_EQ(L换装类::星级属性加成(e.形象, e.星级), e.加成) << e.形象;
    // A locked look adds nothing, even with a star stored.
    L换装.恢复形象数据({{"紫气东来", 条目(false, 4, 0)}});
    EXPECT_EQ(L换装.获取形象属性加成("紫气东来"), 空字典());
}

TEST_F(换装测试, 所有已解锁形象的加成相加且不论穿戴) {
    L换装.恢复形象数据(
        {{"花果之星", 条目(true, 3, 0)}, {"紫气东来", 条目(true, 2, 0)}, {"黑色神话", 条目(false, 8, 0)}});
    // The worn path changes, even to none, while the expected sums stay the same.
    for (auto* 穿戴 : {"resources/js/hz/花果之星.png", "resources/js/hz/紫气东来.png", ""}) {
        L存档.设置玩家形象(穿戴);
        const auto 和 = L换装.获取所有形象属性();
        // 花果之星 at star 3 gives 15 and 紫气东来 at star 2 gives the other 10; the locked 黑色神话 leaves
        // the critical rate at 0.
        EXPECT_EQ(和["攻击力"], 25);
        EXPECT_EQ(和["防御力"], 4);
        EXPECT_EQ(和["暴击率"], 0.0);
        // The total keeps its nine keys even where a sum is zero, so a reader finds an entry for
        // each.
        EXPECT_EQ(和.size(), 9u);
    }
}

TEST_F(换装测试, 解锁以成功样式提示并向图鉴报告实际星级) {
    // A locked record can already hold a star and points; unlocking must keep them and report star
    // 3, not star 1.
    L换装.恢复形象数据({{"兼职鬼差", 条目(false, 3, 25000)}});
    std::vector<std::string> 解锁;
    auto c = L换装.形象解锁.连接到([&](const std::string& 名) { 解锁.push_back(名); });
    L换装.解锁形象("兼职鬼差");
    EXPECT_EQ(L换装.获取形象数据("兼职鬼差"), 条目(true, 3, 25000));
    EXPECT_EQ(提示(), (std::vector<std::pair<std::string, int>>{{"🎭 解锁新形象: 兼职鬼差", 1}}));
    EXPECT_EQ(幻化报告, (std::vector<std::pair<std::string, int>>{{"兼职鬼差", 3}}));
    // The stats are current without an explicit recalculation here: 0.01 for each of three stars.
    EXPECT_DOUBLE_EQ(L属性.修为加成, 0.03);

    // A repeated unlock is silent, so neither the signal count nor the toast count moves.
    L换装.解锁形象("兼职鬼差");
    EXPECT_EQ(解锁.size(), 1u);
    EXPECT_EQ(提示().size(), 1u);
}

TEST_F(换装测试, 旧存档缺默认形象时列出即解锁并重算属性) {
    L换装.恢复形象数据(空字典());
    // Recalculates with no looks, so the base attack of 10 is settled before the default look adds
    // its 5.
    L属性.属性变更();
    ASSERT_EQ(L属性.攻击力, 10);
    L换装.初始化形象数据("花果之星");
    EXPECT_TRUE(L换装.是否已解锁("花果之星"));
    EXPECT_EQ(L属性.攻击力, 15);
    EXPECT_EQ(幻化报告, (std::vector<std::pair<std::string, int>>{{"花果之星", 1}}));
    L换装.初始化形象数据("兼职鬼差");
    EXPECT_EQ(L换装.获取形象数据("兼职鬼差"), 条目(false, 1, 0));
}

TEST_F(换装测试, 读入的形象表经过检查) {
    // The first three entries are dropped: not a record, an unlock flag that is not a boolean, a
    // star that is not a number. The others are repaired: star 12 becomes 8, star 0 becomes 1,
    // proficiency -5 becomes 0, and absent fields take star 1 and 0 points.
    L换装.恢复形象数据({{"不是字典", 5},
                        {"解锁不是布尔", {{"解锁", "是"}, {"星级", 2}}},
                        {"星级不是数字", {{"解锁", true}, {"星级", "三"}}},
                        {"星级过高", {{"解锁", true}, {"星级", 12}, {"熟练度", -5}}},
                        {"星级为零", {{"解锁", true}, {"星级", 0}, {"熟练度", 40}}},
                        {"只有解锁", {{"解锁", true}}}});
    EXPECT_EQ(L换装.get_形象定义表(), (字典{{"星级过高", 条目(true, 8, 0)},
                                            {"星级为零", 条目(true, 1, 40)},
                                            {"只有解锁", 条目(true, 1, 0)}}));
    // All the faults of one load share a single warning.
    EXPECT_EQ(记录警告数("形象数据"), 1u);
}

TEST_F(换装测试, 读入敌意的形象表不越界且一条警告) {
    const 字典 好{{"花果之星", 条目(true, 3, 25000)}, {"兼职鬼差", 条目(false, 1, 0)}};
    // Run after every bad load: the table must be writable to a save again, with stars from 1 to
    // the highest and proficiency from 0 to the count limit.
    auto 期望合格 = [] {
        const 字典 表 = L换装.收集形象数据();
        敌意记录::期望可写回(表);
        for (auto& [名, e] : 表.items()) {
            EXPECT_GE(e["星级"].get<int>(), 1) << 名;
            EXPECT_LE(e["星级"].get<int>(), L换装类::最高星级) << 名;
            EXPECT_GE(e["熟练度"].get<std::int64_t>(), 0) << 名;
            EXPECT_LE(e["熟练度"].get<std::int64_t>(), 记录::计数上限) << 名;
        }
        敌意记录::期望可写回(L换装.获取所有形象属性());
    };
    // The bad value replaces first the whole record, then each of its three fields in turn.
    for (const std::string 位置 : {"/花果之星", "/花果之星/解锁", "/花果之星/星级", "/花果之星/熟练度"})
        敌意记录::逐个敌意值(好, 位置, [&](const 字典& 坏, const 字典& v) {
            ASSERT_NO_THROW(L换装.恢复形象数据(坏));
            期望合格();
            // A warning is due exactly when the value read back differs from the one put in; a
            // value that happens to be valid must load quietly.
            const bool 改了 = !敌意记录::原样(L换装.收集形象数据(), 位置, v);
            EXPECT_EQ(记录警告数("形象数据"), 改了 ? 1u : 0u);
            // Adds the largest count on top of whatever was kept, so the sum itself must stay
            // within the limit.
            L换装.增加形象熟练度("花果之星", 记录::计数上限);
            期望合格();
        });
    for (auto& v : 敌意值()) {
        日志::清空捕获();
        ASSERT_NO_THROW(L换装.恢复形象数据(v));
        期望合格();
        // Null counts as an absent table and gives no warning; any other value in place of the
        // table gives one.
        EXPECT_EQ(记录警告数("形象数据"), v.is_null() ? 0u : 1u) << 记录::日志文本(v, 40);
    }
    // Names the game could not write, and a table far longer than the looks it knows.
    字典 长 = 字典{{std::string(300 * 1024, 'x'), 条目(true, 8, 0)}, {"\xff\xfe", 条目(true, 8, 0)}};
    // A thousand well-formed names overfill the table, so loading must stop at the limit, which
    // the size check expects to be met exactly.
    for (int i = 0; i < 1000; ++i) 长["形象" + std::to_string(i)] = 条目(true, 8, 0);
    日志::清空捕获();
    L换装.恢复形象数据(长);
    EXPECT_EQ(L换装.收集形象数据().size(), L换装类::最多形象数量);
    EXPECT_FALSE(L换装.是否已解锁(std::string(300 * 1024, 'x')));
    EXPECT_EQ(记录警告数("形象数据"), 1u);
}

TEST_F(换装测试, 当前形象名称来自存档的形象路径) {
    // A name comes back only from a .png directly in the looks folder. The empty path, the climb
    // through .., the other extension and the other folder all give an empty name.
    const std::pair<const char*, const char*> 表[] = {
        {"resources/js/hz/紫气东来.png", "紫气东来"},
        {"", ""},
        {"resources/js/hz/../secret.png", ""},
        {"resources/js/hz/紫气东来.jpg", ""},
        {"/tmp/紫气东来.png", ""},
    };
    for (auto& [路径, 名] : 表) {
        L存档.设置玩家形象(路径);
        EXPECT_EQ(L换装.获取当前形象名称(), 名) << 路径;
    }
    EXPECT_EQ(L换装类::形象路径("八十八十"), "resources/js/hz/八十八十.png");
}

TEST_F(换装测试, 胜利的每个敌人给穿戴的形象一点熟练度) {
    L换装.初始化默认形象();
    L换装.恢复形象数据({{"花果之星", 条目(true, 1, 0)}, {"兼职鬼差", 条目(true, 1, 0)}});
    L存档.设置玩家形象("resources/js/hz/兼职鬼差.png");
    遭遇结算 胜;
    胜.胜利 = true;
    胜.击杀数量 = 3;
    L遭遇挂钩.遭遇已结算(胜);
    // A default result has no victory set, so the total stays at the 3 points from the three
    // kills.
    L遭遇挂钩.遭遇已结算(遭遇结算{});  // a defeat
    EXPECT_EQ(L换装.获取形象数据("兼职鬼差"), 条目(true, 1, 3));
    EXPECT_EQ(L换装.获取形象数据("花果之星"), 条目(true, 1, 0));
    L存档.设置玩家形象("");
    // With nothing worn the kills go to no look, rather than to the one worn before.
    L遭遇挂钩.遭遇已结算(胜);
    EXPECT_EQ(L换装.获取形象数据("兼职鬼差"), 条目(true, 1, 3));
}

TEST_F(换装测试, 图鉴经角色挂钩读形象表并听熟练度变化) {
    L换装.初始化默认形象();
    std::vector<std::int64_t> 转发;
    auto c = L角色挂钩.形象熟练度变化.连接到([&](const std::string&, std::int64_t v) { 转发.push_back(v); });
    L换装.增加形象熟练度("花果之星", 7);
    EXPECT_EQ(转发, std::vector<std::int64_t>{7});
    // The hook is checked to be set before the next line calls it.
    ASSERT_TRUE(L角色挂钩.形象定义表);
    EXPECT_EQ(L角色挂钩.形象定义表(), (字典{{"花果之星", 条目(true, 1, 7)}}));
}
