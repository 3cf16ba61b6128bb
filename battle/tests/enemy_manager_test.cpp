// The enemy templates, the rosters, the dungeon table and the battle-mode defaults.
#include "battle/enemy_manager.h"

#include <gtest/gtest.h>

#include "battle/tests/enemy_fixture.h"
#include "engine/log.h"
#include "engine/testing/test_world.h"

namespace {

// Checks the global enemy manager in three stages: records read from files, rosters built per area
// from those records, and the dungeon table and battle-mode fields. The fixture loader replaces
// the manager, loads, then builds, in that order, since a roster can only take records already
// held. The tests of loading itself replace the manager by hand, because a manager that holds
// records takes nothing from a further load.
class 敌人管理器测试 : public 世界测试 {};

TEST_F(敌人管理器测试, 读取模板字段与默认值) {
    载入测试敌人();
    auto* 女王 = 敌人管理器.获取敌人("兔女王");
    ASSERT_NE(女王, nullptr);
    EXPECT_EQ(女王->ID, "3");  // a numeric id reads as text
    EXPECT_EQ(女王->类型, 敌人类型::BOSS);
    EXPECT_EQ(女王->地狱_最大生命, 60000);
    EXPECT_DOUBLE_EQ(女王->暴击伤害, 2.0);
    EXPECT_EQ(女王->显示图标, "resources/gw/pic/兔女王.png");

    auto* 树 = 敌人管理器.获取敌人("树小柏");
    ASSERT_NE(树, nullptr);
    EXPECT_EQ(树->类型, 敌人类型::普通);
    EXPECT_DOUBLE_EQ(树->攻击速度, 2.0);
    EXPECT_DOUBLE_EQ(树->暴击伤害, 1.5);
    EXPECT_DOUBLE_EQ(树->生命恢复, 0.01);
    EXPECT_DOUBLE_EQ(树->法力恢复, 0.01);
    EXPECT_DOUBLE_EQ(树->穿透, 0.0);
}

TEST_F(敌人管理器测试, 副本敌人保留自己的穿透减伤与法力恢复) {
    载入测试敌人();
    auto* 龙王 = 敌人管理器.获取敌人("东海龙王");
    ASSERT_NE(龙王, nullptr);
    EXPECT_DOUBLE_EQ(龙王->穿透, 0.25);
    EXPECT_DOUBLE_EQ(龙王->减伤, 0.2);
    EXPECT_DOUBLE_EQ(龙王->法力恢复, 0.05);
    EXPECT_DOUBLE_EQ(敌人管理器.获取敌人("赤焰亲卫")->穿透, 0.1);
}

TEST_F(敌人管理器测试, 名单按顺序取记录且缺失的名字被略过) {
    载入测试敌人();
    ASSERT_EQ(敌人管理器.关卡敌人配置.at(1).size(), 3u);
    EXPECT_EQ(敌人管理器.获取指定敌人(1, 0)->名字, "兔天师");
    EXPECT_EQ(敌人管理器.获取指定敌人(1, 2)->名字, "兔女王");
    EXPECT_EQ(敌人管理器.关卡敌人配置.at(2).size(), 2u);
    EXPECT_EQ(敌人管理器.获取指定敌人(2, 2), nullptr);  // 树大王 has no file
    // Looking up area 3 with at() needs the key to exist, so an area without enemies must still
    // get an entry with an empty list.
    EXPECT_TRUE(敌人管理器.关卡敌人配置.at(3).empty());
    EXPECT_EQ(敌人管理器.获取指定敌人(3, 0), nullptr);
    EXPECT_EQ(敌人管理器.获取指定敌人(1, -1), nullptr);
    // There are ten areas, so 11 is one past the end and gives null, like a bad index does.
    EXPECT_EQ(敌人管理器.获取指定敌人(11, 0), nullptr);
}

TEST_F(敌人管理器测试, 同名文件后者胜出且都计数坏文件被略过) {
    敌人管理器 = 敌人管理器类{};
    日志::清空捕获();
    EXPECT_EQ(敌人管理器.加载敌人资源(std::filesystem::path(QUORVEL_TEST_FIXTURES) / "gw_edge"), 2);
    // Two readable files share one name, so the load counts 2 while the dictionary keeps 1 record,
    // the one with attack 2.
    ASSERT_EQ(敌人管理器.敌人资源字典.size(), 1u);
    auto* e = 敌人管理器.获取敌人("兔天师");
    EXPECT_EQ(e->攻击力, 2);
    EXPECT_EQ(e->防御力, 1);             // a real where a whole number belongs is truncated
    EXPECT_DOUBLE_EQ(e->攻击速度, 2.0);  // text where a real belongs takes the default
    EXPECT_TRUE(日志::含有("已加载 2 个敌人资源（自动扫描）"));
    EXPECT_TRUE(日志::含有("无法扫描敌人目录"));  // gw_edge has no fb/
    EXPECT_TRUE(日志::含有("c_broken.json"));

    // A second load finds the records held and takes nothing.
    EXPECT_EQ(敌人管理器.加载敌人资源(测试敌人目录()), 0);
    EXPECT_EQ(敌人管理器.敌人资源字典.size(), 1u);
}

TEST_F(敌人管理器测试, 缺失的目录给出警告且名单为空) {
    敌人管理器 = 敌人管理器类{};
    EXPECT_EQ(敌人管理器.加载敌人资源(用户目录->路径() / "nothing"), 0);
    敌人管理器.构建关卡配置();
    EXPECT_TRUE(日志::含有("无法扫描敌人目录"));
    // The build makes all ten area entries even when no record was loaded, so lookups by area
    // still work.
    EXPECT_EQ(敌人管理器.关卡敌人配置.size(), 10u);
    EXPECT_TRUE(敌人管理器.关卡敌人配置.at(1).empty());
}

TEST_F(敌人管理器测试, 副本表与战斗模式默认值) {
    const auto& 龙宫 = 敌人管理器.副本配置.at(1001);
    EXPECT_EQ(龙宫["name"], "东海龙宫");
    EXPECT_EQ(龙宫["消耗灵气"], 20);
    EXPECT_EQ(龙宫["每波敌人"].size(), 5u);
    EXPECT_EQ(龙宫["每波敌人"][4][2], "东海龙王");
    // The pair is a range from low to high; the dungeon preview prints such a pair as "5-7".
    EXPECT_EQ(龙宫["难度奖励"]["地狱"]["翠灵晶"], (字典{5, 7}));
    EXPECT_EQ(龙宫["通关奖励"].size(), 5u);
    const auto& 地府 = 敌人管理器.副本配置.at(1002);
    EXPECT_EQ(地府["灵宠掉落"]["名"], "夜孤愁");
    EXPECT_EQ(地府["难度奖励"]["简单"]["物品"], "判官笔宝箱");
    EXPECT_EQ(地府["难度奖励"]["普通"]["冥魂结晶"], (字典{2, 4}));

    EXPECT_EQ(敌人管理器.保存的关卡ID, 1);
    EXPECT_EQ(敌人管理器.保存的难度, "普通");
    EXPECT_EQ(敌人管理器.保存的关卡名称, "花果前山");
    EXPECT_EQ(敌人管理器.当前挑战ID, 2001);
    EXPECT_FALSE(敌人管理器.是否副本);
}

}  // namespace
