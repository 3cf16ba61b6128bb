// The codex listing: paging at its borders, the orders of equipment, monsters and artifacts, the
// progress values, the icons and the statistics.
#include <gtest/gtest.h>

#include <limits>

#include "codex/tests/codex_fixture.h"

using 图鉴列表测试 = 图鉴测试;

TEST_F(图鉴列表测试, 分页的边界) {
    // The scan supplies one skill, so thirty more make 31: a full page of 21 and a second page of
    // 10 that ends at 技能129.
    for (int i = 0; i < 30; ++i) L图鉴.更新技能等级("技能" + std::to_string(100 + i), 1);
    ASSERT_EQ(L图鉴.技能图鉴数据.size(), 31u);
    constexpr auto 大 = std::numeric_limits<std::int64_t>::max();
    struct 例 {
        std::int64_t 页码, 每页;
        std::size_t 数量;
    };
    // Pages count from 1, and a page or size of zero or below yields an empty list. The rows with
    // 大 hold offsets whose plain product would overflow std::int64_t; they must still give
    // nothing, or all 31 entries for page 1.
    for (auto [页码, 每页, 数量] :
         {例{1, 21, 21}, 例{2, 21, 10}, 例{3, 21, 0}, 例{0, 21, 0}, 例{-1, 21, 0}, 例{1, -5, 0}, 例{1, 0, 0},
          例{大, 21, 0}, 例{大, 大, 0}, 例{1, 大, 31}, 例{2, 大, 0}, 例{-大, -大, 0}, 例{4, 10, 1}})
        EXPECT_EQ(L图鉴.获取分类条目列表("技能", 页码, 每页).size(), 数量) << 页码 << " " << 每页;
    EXPECT_EQ(名单(L图鉴.获取分类条目列表("技能", 2, 21)).back(), "技能129");  // registration order
    EXPECT_TRUE(L图鉴.获取分类条目列表("无此分类", 1).empty());
}

TEST_F(图鉴列表测试, 装备怪物法宝的顺序) {
    // Neither template is in the scanned set. 苍獠刀 is registered first yet listed later, so
    // registration order does not decide here.
    L图鉴.处理装备获得(装备("苍獠刀", 1));
    L图鉴.处理装备获得(装备("玄兔冠", 1));
    EXPECT_EQ(
        名单(L图鉴.获取分类条目列表("装备", 1)),
        (std::vector<std::string>{"玄兔棍", "玄兔冠", "青铜剑", "苍獠刀", "金瞳裂云甲", "无名甲", "破损"}));

    // IDs first in ascending order (gw/ before gw/fb/), then the entries without an ID by name.
    L图鉴.记录怪物击杀("阿怪");
    EXPECT_EQ(名单(L图鉴.获取分类条目列表("怪物", 1)),
              (std::vector<std::string>{"鼠小白", "东海龙王", "兔女王", "无号怪", "阿怪"}));

    L图鉴.更新法宝等级("七宝妙树", 1);
    L图鉴.更新法宝等级("乙宝", 1);
    EXPECT_EQ(名单(L图鉴.获取分类条目列表("法宝", 1)),
              (std::vector<std::string>{"碧龙之鳞", "控潮印", "七宝妙树", "乙宝", "甲宝"}));
}

TEST_F(图鉴列表测试, 进度值) {
    // Qualities 1 and 3 are two of five, giving 0.4. The best enhancement stays at 8 after the +0
    // copy, giving 0.5, and the total is their mean. Merit is 2 for the qualities plus 2 for
    // reaching +3 and +6.
    L图鉴.处理装备获得(装备("青铜剑", 1, 8));
    L图鉴.处理装备获得(装备("青铜剑", 3));
    L图鉴.处理装备获得(装备("无名甲", 6));  // a quality-6 acquisition at +0
    const 数组 页 = L图鉴.获取分类条目列表("装备", 1);
    const 字典& 剑 = 页[1];
    ASSERT_EQ(剑["条目名"], "青铜剑");
    EXPECT_DOUBLE_EQ(剑["品质进度"].get<double>(), 0.4);
    EXPECT_DOUBLE_EQ(剑["强化进度"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(剑["进度"].get<double>(), 0.45);
    EXPECT_EQ(剑["品质等级"], 2);
    EXPECT_EQ(剑["累计功德"], 4);
    EXPECT_FALSE(页[3]["已解锁"].get<bool>());
    ASSERT_EQ(页[3]["条目名"], "无名甲");

    // Each milestone (3, 6, 10, 15, 20) is worth 0.2, with linear steps between: 12 gives 0.6 +
    // 0.2 × 2/5 = 0.68. Beyond 20 the value stays 1.
    for (auto [h, p] : {std::pair{0, 0.0}, std::pair{1, 0.2 / 3}, std::pair{3, 0.2}, std::pair{8, 0.5},
                        std::pair{12, 0.68}, std::pair{19, 0.96}, std::pair{20, 1.0}, std::pair{30, 1.0}})
        EXPECT_NEAR(L图鉴类::强化进度(h), p, 1e-9) << h;
    // Each level is worth 0.1 plus the share of kills towards the next threshold: 250 lies halfway
    // between 100 and 400, so 0.2 + 0.05.
    for (auto [k, 等级, p] :
         {std::tuple{0, 0, 0.0}, std::tuple{1, 1, 0.1}, std::tuple{99, 1, 0.1 + 0.1 * 98 / 99},
          std::tuple{100, 2, 0.2}, std::tuple{250, 2, 0.25}, std::tuple{6400, 9, 0.9},
          std::tuple{9999, 9, 0.9 + 0.1 * 3599 / 3600}, std::tuple{10000, 10, 1.0}})
        EXPECT_NEAR(L图鉴类::怪物进度(k, 等级), p, 1e-9) << k;

    L图鉴.更新幻化星级("悟空", 2);
    L图鉴.更新技能等级("破天一棍", 10);
    // Level 25 against a table of 20 gives 1.25: level progress is not capped at 1.
    L图鉴.更新法宝等级("甲宝", 25);
    EXPECT_DOUBLE_EQ(L图鉴.获取分类条目列表("幻化", 1)[0]["进度"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(L图鉴.获取分类条目列表("技能", 1)[0]["进度"].get<double>(), 0.2);
    EXPECT_DOUBLE_EQ(L图鉴.获取分类条目列表("法宝", 1)[2]["进度"].get<double>(), 1.25);
    EXPECT_DOUBLE_EQ(L图鉴类::等级进度("仙缘", 15), 0.5);
}

TEST_F(图鉴列表测试, 图标) {
    auto 图标 = [](const std::string& 分类, const std::string& 名) {
        return 记录::取文本(L图鉴.获取条目详情(分类, 名), "图标");
    };
    EXPECT_EQ(图标("装备", "玄兔棍"), "resources/zb/icons/玄兔棍.png");
    EXPECT_EQ(图标("怪物", "兔女王"), "resources/gw/pic/兔女王.png");
    EXPECT_EQ(图标("怪物", "鼠小白"), "resources/gw/pic/鼠小白.png");  // 图标 when there is no 显示图标
    EXPECT_EQ(图标("怪物", "东海龙王"), "");
    EXPECT_EQ(图标("幻化", "悟空"), "resources/js/hz/悟空.png");
    EXPECT_EQ(图标("幻化", "八戒"), "resources/js/hz/八戒.jpg");
    // 沙僧 has no scanned picture; the update itself registers the entry, and its icon comes from
    // another folder.
    L图鉴.更新幻化星级("沙僧", 1);
    EXPECT_EQ(图标("幻化", "沙僧"), "resources/wp/hz/沙僧.png");
    EXPECT_EQ(图标("法宝", "控潮印"), "resources/fb/控潮印.png");
    EXPECT_EQ(图标("法宝", "碧龙之鳞"), "resources/fb/icons/碧龙之鳞.png");
    EXPECT_EQ(图标("技能", "破天一棍"), "resources/jn/icons/破天一棍.png");
    EXPECT_TRUE(L图鉴.获取条目详情("技能", "无此技能").empty());
}

TEST_F(图鉴列表测试, 统计) {
    L图鉴.处理装备获得(装备("青铜剑", 2, 3));
    L图鉴.记录怪物击杀("兔女王");
    // This local hides the fixture's 装备 helper for the rest of the test, so the helper has to be
    // called above it.
    const 字典 装备 = L图鉴.获取分类统计("装备");
    EXPECT_EQ(装备["总数"], 5);
    EXPECT_EQ(装备["已解锁数"], 1);
    EXPECT_DOUBLE_EQ(装备["完成百分比"].get<double>(), 20.0);
    EXPECT_EQ(装备["该分类功德"], 2);
    const 字典 全局 = L图鉴.获取全局统计();
    EXPECT_EQ(全局["总功德"], 3);
    EXPECT_EQ(全局["总条目数"], 5 + 4 + 2 + 3 + 1);
    EXPECT_EQ(全局["总解锁数"], 2);
    // With no partner service the category has zero entries, and the percentage must be 0, not the
    // NaN of 0/0.
    EXPECT_DOUBLE_EQ(L图鉴.获取分类统计("仙缘")["完成百分比"].get<double>(), 0.0);
}
