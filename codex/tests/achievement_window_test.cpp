// The achievement window and its cells: the short numbers, the progress, and the points it keeps
// equal to the unlocked count.
#include <gtest/gtest.h>

#include "character/attributes.h"
#include "codex/achievement_cell.h"
#include "codex/achievement_window.h"
#include "codex/tests/achievement_fixture.h"

// Checks the cell's formatting and progress first, then the window's hold on the achievement
// points, using unlocks written straight into the service.
TEST(成就格子格式, 短数字) {
    const std::pair<std::int64_t, const char*> 表[] = {
        {0, "0"},         {100, "100"},         {9999, "9999"},      {10000, "1.0万"},
        {12345, "1.2万"}, {1000000, "100.0万"}, {250000000, "2.5亿"}};
    for (auto& [v, t] : 表) EXPECT_EQ(成就格子::格式化数量(v), t) << v;
}

TEST_F(成就测试, 格子的进度与颜色) {
    成就格子 g;
    L成就.总击杀数 = 12345;
    g.设置成就("kill_1000000");
    EXPECT_EQ(g.名称文本, "杀神再世");
    EXPECT_EQ(g.数值文本, "1.2万/100.0万");
    EXPECT_EQ(g.进度最大, 1000000);
    EXPECT_EQ(g.进度值, 12345);
    EXPECT_FALSE(g.已解锁);
    L成就.增加击杀(100);
    // With the counter back at 0 the cell still shows 100/100, because an unlocked achievement
    // displays its target.
    L成就.总击杀数 = 0;
    g.设置成就("kill_100");
    EXPECT_EQ(g.数值文本, "100/100");
    EXPECT_TRUE(g.已解锁);
}

TEST_F(成就测试, 窗口把成就点数保持为已解锁数) {
    // Written past the service, so the points stay 0 until the window opens and counts them.
    for (auto* id : {"kill_100", "death_1", "time_10", "hidden_item", "boss_tree"})
        L成就.已解锁成就.push_back(id);
    L属性.设置成就点数(0);
    成就窗口 窗;
    ASSERT_EQ(窗.格子().size(), 37u);
    窗.打开窗口();
    EXPECT_EQ(L属性.成就点数(), 5);
    EXPECT_EQ(窗.成就点数文本, "成就点数: 5");
    L属性.设置成就点数(99);  // a GM edit
    EXPECT_EQ(L属性.成就点数(), 5);
    L成就.记录死亡();
    EXPECT_EQ(窗.格子()[17]->数值文本, "1/1");
    L成就.增加击杀(1000);
    // kill_100 and death_1 were already unlocked, so only kill_1000 adds a point.
    EXPECT_EQ(L属性.成就点数(), 6);
    EXPECT_TRUE(窗.格子()[1]->已解锁);
}
