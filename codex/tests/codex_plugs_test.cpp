// The plugs the partner and achievement services fill for the codex and the pets, checked through
// the real services: what the codex reads and merits, the exploration interval and map gates.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "codex/achievements.h"
#include "codex/codex.h"
#include "codex/codex_hooks.h"
#include "codex/partners.h"
#include "engine/record.h"
#include "engine/testing/test_world.h"
#include "pets/exploration.h"
#include "pets/pet_hooks.h"

using 挂钩接线测试 = 世界测试;

TEST_F(挂钩接线测试, 图鉴经挂钩读到仙缘并随每次变更同步功德) {
    ASSERT_TRUE(L图鉴挂钩.有仙缘服务());
    const auto 名单 = L图鉴挂钩.伙伴名单();
    ASSERT_EQ(名单.size(), L仙缘类::伙伴配置().size());
    EXPECT_EQ(名单[0], "风铃渡使");
    EXPECT_EQ(名单[5], "纸鸢灵使");  // table order, not the window's sorted list
    EXPECT_EQ(L图鉴挂钩.取亲密度上限(), L仙缘类::亲密度上限);
    EXPECT_EQ(L图鉴挂钩.伙伴图片("锦鲤仙姬"), "resources/xy/锦鲤仙姬.png");
    EXPECT_EQ(L图鉴挂钩.伙伴图片("无名"), "");
    EXPECT_EQ(L图鉴挂钩.获取升级所需好感度(3), 900);

    int 变更 = 0;
    const 连接 c = L图鉴挂钩.仙缘变更.连接到([&] { ++变更; });
    const std::int64_t 起始功德 = L图鉴.当前总功德;

    ASSERT_TRUE(L仙缘.解锁伙伴("锦鲤仙姬"));
    EXPECT_TRUE(L图鉴挂钩.伙伴已解锁("锦鲤仙姬"));
    EXPECT_EQ(L图鉴.当前总功德, 起始功德 + 1);

    L仙缘.增加好感度("锦鲤仙姬", L仙缘类::获取累计好感度阈值(3) + 50);
    EXPECT_EQ(L图鉴挂钩.伙伴亲密度("锦鲤仙姬"), 3);
    EXPECT_EQ(L图鉴挂钩.获取好感度("锦鲤仙姬"), 450);
    EXPECT_EQ(L图鉴.当前总功德, 起始功德 + 3);

    L仙缘.加载数据(字典{{"伙伴数据", 空字典()}});
    EXPECT_FALSE(L图鉴挂钩.伙伴已解锁("锦鲤仙姬"));
    EXPECT_EQ(L图鉴.当前总功德, 起始功德);
    EXPECT_EQ(变更, 3);
}

TEST_F(挂钩接线测试, 锦鲤仙姬缩短探索间隔且不低于下限) {
    EXPECT_DOUBLE_EQ(L灵宠探索.获取当前探索间隔(), 300.0);
    L仙缘.解锁伙伴("锦鲤仙姬");
    EXPECT_DOUBLE_EQ(L灵宠探索.获取当前探索间隔(), 295.0);
    L仙缘.增加好感度("锦鲤仙姬", L仙缘类::获取累计好感度阈值(L仙缘类::亲密度上限));
    EXPECT_DOUBLE_EQ(L灵宠探索.获取当前探索间隔(), 150.0);
    // A reduction past the base still leaves the floor.
    L仙缘.伙伴数据["锦鲤仙姬"]["等级"] = 100;
    EXPECT_DOUBLE_EQ(L灵宠探索.获取当前探索间隔(), 60.0);
}

TEST_F(挂钩接线测试, 探索地图随首领成就开放并转发成就信号) {
    ASSERT_TRUE(L灵宠挂钩.有成就服务());
    EXPECT_TRUE(L灵宠挂钩.地图已解锁(1));
    EXPECT_FALSE(L灵宠挂钩.地图已解锁(2));
    std::vector<std::pair<std::string, std::string>> 收到;
    const 连接 c = L灵宠挂钩.成就解锁.连接到(
        [&](const std::string& id, const std::string& 名) { 收到.emplace_back(id, 名); });
    for (int i = 0; i < 100; ++i) L成就.记录击败BOSS("兔女王");
    EXPECT_TRUE(L灵宠挂钩.地图已解锁(2));
    EXPECT_FALSE(L灵宠挂钩.地图已解锁(3));
    ASSERT_EQ(收到.size(), 1u);
    EXPECT_EQ(收到[0], (std::pair<std::string, std::string>{"boss_rabbit", "兔妖杀手"}));
}
