// The battle bookkeeping service: registry, rounds, round-counted pet cooldowns and aura sums.
#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "battle/tests/combat_fixture.h"

TEST_F(战斗测试, 记账服务登记去重并只数活着的角色) {
    auto* 宠 = 灵宠(10);
    auto* 甲 = 敌人(10);
    auto* 乙 = 敌人(10);
    L战斗管理器.注册玩家角色(宠);
    // Registered a second time on purpose: the count below must still be 1.
    L战斗管理器.注册玩家角色(宠);
    L战斗管理器.注册敌人角色(甲);
    L战斗管理器.注册敌人角色(乙);
    EXPECT_EQ(L战斗管理器.获取存活玩家数量(), 1);
    EXPECT_EQ(L战斗管理器.获取存活敌人数量(), 2);
    // The two enemies drop out in different ways: 甲 is felled but stays in the tree, while 乙 is
    // removed and freed. The pointer 乙 must not be used after that.
    甲->受到伤害(100, true);
    场景树.根节点().移除子节点(乙);  // freed: no longer counted
    EXPECT_EQ(L战斗管理器.获取存活敌人数量(), 0);
    L战斗管理器.清除角色注册();
    EXPECT_EQ(L战斗管理器.获取存活玩家数量(), 0);
}

TEST_F(战斗测试, 记账服务的回合与冷却) {
    std::vector<std::tuple<std::string, std::string, int>> 变化;
    std::vector<int> 回合;
    连接组 c;
    c += L战斗管理器.灵宠技能CD变化.连接到(
        [&](std::string a, std::string b, int n) { 变化.emplace_back(a, b, n); });
    c += L战斗管理器.回合更新.连接到([&](int r) { 回合.push_back(r); });

    // Set before the battle starts, so that the update below has a cooldown it could wrongly count
    // down. It must stay at 2.
    L战斗管理器.设置灵宠技能CD("p1", "雷击", 2);
    L战斗管理器.每回合更新();  // not running: nothing at all
    EXPECT_EQ(L战斗管理器.当前回合, 0);
    EXPECT_TRUE(回合.empty());
    EXPECT_EQ(L战斗管理器.获取灵宠技能CD("p1", "雷击"), 2);

    L战斗管理器.开始战斗();
    EXPECT_EQ(L战斗管理器.获取灵宠技能CD("p1", "雷击"), 0);  // emptied by the start
    L战斗管理器.设置灵宠技能CD("p1", "雷击", 1);
    L战斗管理器.设置灵宠技能CD("p1", "火球", 0);
    // Forgets what setting the cooldowns reported, leaving only changes made by the two updates.
    // 雷击 goes from 1 to 0 in the first and is reported once; 火球 is already at 0 and is not
    // reported.
    变化.clear();
    L战斗管理器.每回合更新();
    L战斗管理器.每回合更新();
    EXPECT_EQ(回合, (std::vector<int>{1, 2}));
    EXPECT_EQ(变化, (std::vector<std::tuple<std::string, std::string, int>>{{"p1", "雷击", 0}}));
    EXPECT_EQ(L战斗管理器.获取灵宠技能CD("未知", "雷击"), 0);

    std::string 结果;
    c += L战斗管理器.战斗结束.连接到([&](std::string r) { 结果 = r; });
    L战斗管理器.结束战斗("胜利");
    EXPECT_EQ(结果, "胜利");
    EXPECT_FALSE(L战斗管理器.战斗进行中);
}

TEST_F(战斗测试, 记账服务汇总并应用光环) {
    设灵宠技能表({{"金刚", {{"类型", "光环"}, {"效果类型", "防御"}, {"效果数值", 0.5}}},
                  {"疾风", {{"类型", "光环"}, {"效果类型", "攻速"}, {"效果数值", 0.25}}},
                  {"锐利", {{"类型", "光环"}, {"效果类型", "暴击率"}, {"效果数值", 0.1}}},
                  {"雷击", {{"类型", "主动"}, {"效果类型", "攻击"}, {"效果数值", 9.0}}}});
    // Two deployed pet records supply 疾风 and 金刚. 雷击 is an active skill, so its 9.0 must not appear
    // in the sums.
    L战斗挂钩.出战灵宠列表 = [] { return 数组{{{"技能列表", {"疾风", "雷击"}}}, {{"技能列表", {"金刚"}}}}; };
    auto* 角色 = 新建({{"阵营", "玩家"}, {"防御力", 11}, {"攻击速度", 2.5}, {"暴击率", 0.05}});
    角色->出战技能列表 = {"锐利", "金刚"};
    auto* 宠 = 灵宠(10, {{"防御力", 4}});
    宠->出战技能列表 = {"金刚"};  // a pet's own list is read through the deployed records
    L战斗管理器.注册玩家角色(角色);
    L战斗管理器.注册玩家角色(宠);
    L战斗管理器.开始战斗();
    // 防御 is 0.5 from the character's 金刚 plus 0.5 from the second pet record. The registered pet's
    // own list adds nothing, or the sum would be 1.5.
    EXPECT_EQ(L战斗管理器.光环效果缓存,
              (std::map<std::string, double>{{"防御", 1.0}, {"攻速", 0.25}, {"暴击率", 0.1}}));
    // Each kind is applied differently. Defence is multiplied, 11 × (1 + 1.0) = 22; the attack
    // speed value is divided, 2.5 / 1.25 = 2.0; the critical rate is added, 0.05 + 0.1 = 0.15.
    EXPECT_EQ(角色->防御力, 22);
    EXPECT_DOUBLE_EQ(角色->攻击速度, 2.0);
    EXPECT_DOUBLE_EQ(角色->暴击率, 0.15);
    EXPECT_EQ(宠->防御力, 8);
    L战斗管理器.结束战斗("失败");
    EXPECT_TRUE(L战斗管理器.光环效果缓存.empty());
    EXPECT_EQ(角色->防御力, 22);  // applied bonuses stay
}
