// The combatant: hit arithmetic, action timing, skills, healing and regeneration, the character's
// life in L属性, death, 64-bit numbers at the deepest challenge layers, and records of extreme values.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "battle/combat_damage.h"
#include "battle/tests/combat_fixture.h"
#include "character/attributes.h"
#include "engine/log.h"
#include "engine/testing/hostile_data.h"

namespace {

struct 伤害例 {
    std::int64_t 攻击, 防御;
    double 忽略, 减伤;
    std::int64_t 期望;
};

}  // namespace

// The rows fit attack × attack / (attack + defence), with defence first cut by 忽略 and the outcome
// then by 减伤: 100 against 100 with 0.5 and 0.3 gives 100 × 100 / 150 × 0.7 = 46.67, cut to 46. 忽略
// is held between 0 and 1 and defence at 0 or more. An attack above 0 costs at least 1, one of 0
// or less costs nothing. In the last row the square alone, 9 × 10^24, is beyond 64 bits.
TEST(战斗计算, 伤害公式含穿透减伤与零值) {
    const 伤害例 表[] = {
        {100, 100, 0.0, 0.0, 50},  {100, 100, 0.5, 0.0, 66},
        {100, 100, 0.5, 0.3, 46},  {1, 1000, 0.0, 0.0, 1},
        {100, 0, 0.0, 0.0, 100},   {0, 0, 0.0, 0.0, 0},
        {0, 100, 0.0, 0.0, 0},     {-5, 10, 0.0, 0.0, 0},
        {100, 100, 1.0, 0.0, 100}, {100, 100, 1.7, 0.0, 100},
        {100, 100, -0.5, 0.0, 50}, {100, -40, 0.0, 0.0, 100},
        {100, 100, 0.0, 1.0, 1},   {100, 100, 0.0, 2.5, 1},
        {10, 10, 0.0, 0.99, 1},    {3000000000000, 1000000000000, 0.0, 0.0, 2250000000000},
    };
    for (auto& c : 表)
        EXPECT_EQ(战斗计算::受到伤害(c.攻击, c.防御, c.忽略, c.减伤), c.期望)
            << c.攻击 << " vs " << c.防御 << " 穿透 " << c.忽略 << " 减伤 " << c.减伤;
}

TEST(战斗计算, 暴击判定) {
    struct 例 {
        double 暴击率, 抽签;
        std::int64_t 伤害;
        int 类型;
    };
    // A chance above 1 makes a crit certain, and the part over 1 is the chance of a double one: at
    // 1.3 a draw of 0.29 gives type 2 and 375, a draw of 0.31 type 1 and 150. A draw equal to the
    // chance misses, as 0.5 against 0.5 shows.
    const 例 表[] = {
        {0.0, 0.0, 100, 0},  // a chance of 0 never crits, not even on a draw of exactly 0
        {0.5, 0.49, 150, 1}, {0.5, 0.5, 100, 0},  {1.0, 0.999, 150, 1}, {1.3, 0.0, 375, 2},
        {1.3, 0.29, 375, 2}, {1.3, 0.31, 150, 1}, {1.3, 0.99, 150, 1},  {-0.2, 0.0, 100, 0},
    };
    for (auto& c : 表) {
        auto r = 战斗计算::暴击(100, c.暴击率, 1.5, c.抽签);
        EXPECT_EQ(r.伤害, c.伤害) << c.暴击率 << " / " << c.抽签;
        EXPECT_EQ(r.类型, c.类型) << c.暴击率 << " / " << c.抽签;
    }
    // A double crit far past the 64-bit range saturates instead of wrapping negative.
    auto 巨 = 战斗计算::暴击(4'000'000'000'000'000'000, 2.0, 3.0, 0.1);
    EXPECT_EQ(巨.伤害, std::numeric_limits<std::int64_t>::max());
}

TEST_F(战斗测试, 双暴的比例与颜色) {
    auto* 玩家 = 灵宠(100, {{"暴击率", 1.3}, {"暴击伤害", 1.5}});
    auto* 怪 = 敌人(1'000'000'000);
    for (int i = 0; i < 400; ++i) 玩家->执行动作();
    int 双暴 = 0;
    for (auto& f : 飘字) {
        ASSERT_NE(f.伤害类型, 0);
        EXPECT_EQ(f.数值, f.伤害类型 == 2 ? 375 : 150);
        EXPECT_EQ(f.颜色, f.伤害类型 == 2 ? 飘字颜色::双重暴击 : 飘字颜色::暴击);
        双暴 += f.伤害类型 == 2;
    }
    EXPECT_EQ(飘字.size(), 400u);
    // With 400 draws at 0.3 the standard deviation is about 0.023, so the tolerance is some three
    // of them.
    EXPECT_NEAR(双暴 / 400.0, 0.3, 0.07);
    EXPECT_LT(怪->当前生命, 1'000'000'000);
}

TEST_F(战斗测试, 受击时穿透与减伤共同作用) {
    auto* 攻 = 灵宠(100, {{"穿透", 0.5}});
    auto* 守 = 敌人(1000, 10, 100, {{"减伤", 0.3}});
    攻->执行动作();
    EXPECT_EQ(守->当前生命, 1000 - 46);
    ASSERT_EQ(飘字.size(), 1u);
    EXPECT_EQ(飘字[0].颜色, 飘字颜色::普通);
    EXPECT_EQ(飘字[0].位置偏移, (二维{100, -20}));

    // With true as the second argument the amount is taken as it stands: the 30 below costs 30 in
    // spite of the defence of 100 and the 减伤 of 0.3. A blow of 0 still shows its number, in a
    // colour of its own.
    守->受到伤害(0, true);
    EXPECT_EQ(守->当前生命, 954);
    EXPECT_EQ(飘字.back().数值, 0);
    EXPECT_EQ(飘字.back().颜色, 飘字颜色::零);
    守->受到伤害(30, true);
    EXPECT_EQ(守->当前生命, 924);
    EXPECT_EQ(飘字.back().颜色, 飘字颜色::真实伤害);
}

TEST_F(战斗测试, 角色与灵宠的穿透减伤来自属性数据) {
    // L属性 only fills gaps: the character's record without the two values takes them from here,
    // while a record that names them keeps its own.
    L属性.穿透 = 0.5;
    L属性.减伤 = 0.3;
    auto* 角色 = 新建({{"名称", "悟空"}, {"阵营", "玩家"}, {"攻击力", 100}});
    EXPECT_DOUBLE_EQ(角色->穿透, 0.5);
    EXPECT_DOUBLE_EQ(角色->减伤, 0.3);
    auto* 写明 = 新建({{"阵营", "玩家"}, {"穿透", 0.2}, {"减伤", 0.1}});
    EXPECT_DOUBLE_EQ(写明->穿透, 0.2);
    EXPECT_DOUBLE_EQ(写明->减伤, 0.1);
    auto* 宠 = 灵宠(10, {{"穿透", 0.25}, {"减伤", 0.15}});
    EXPECT_DOUBLE_EQ(宠->穿透, 0.25);
    EXPECT_DOUBLE_EQ(宠->减伤, 0.15);
    EXPECT_DOUBLE_EQ(敌人(10)->穿透, 0.0);  // an enemy never borrows the character's
}

TEST_F(战斗测试, 行动时机丢弃超出的时间) {
    struct 例 {
        double 攻速, 步长;
        int 首次, 第二次;
    };
    // 0.6 s at 0.25 s steps: acts at 0.75 s, the 0.15 s beyond is dropped, so again at 1.5 s.
    const 例 表[] = {{2.0, 0.25, 8, 16}, {0.6, 0.25, 3, 6}, {0.5, 0.25, 2, 4}};
    for (auto& c : 表) {
        // Empties the tree, so that the pair of the last case can neither act nor be picked as a
        // target.
        场景树.重置();
        auto* 宠 = 灵宠(10, {{"攻击速度", c.攻速}});
        auto* 怪 = 敌人(1'000'000);
        std::vector<int> 行动帧;
        for (int f = 1; f <= c.第二次; ++f) {
            auto 前 = 怪->当前生命;
            场景树.推进(c.步长);
            if (怪->当前生命 != 前) 行动帧.push_back(f);
        }
        EXPECT_EQ(行动帧, (std::vector<int>{c.首次, c.第二次})) << c.攻速;
        EXPECT_DOUBLE_EQ(宠->行动进度, 0.0);
    }
}

TEST_F(战斗测试, 六十帧每秒下攻速两秒的节奏稳定) {
    灵宠(10, {{"攻击速度", 2.0}});
    auto* 怪 = 敌人(1'000'000);
    std::vector<int> 行动帧;
    for (int f = 1; f <= 500; ++f) {
        auto 前 = 怪->当前生命;
        场景树.推进(1.0 / 60);
        if (怪->当前生命 != 前) 行动帧.push_back(f);
    }
    ASSERT_EQ(行动帧.size(), 4u);
    // Adding 1/60 a hundred and twenty times may end a hair under 2.0, which costs one more frame.
    // Progress returns to exactly 0 after each action, so the later gaps repeat the first. Four
    // actions need 484 frames at most and a fifth 600 at least, hence four in 500.
    EXPECT_GE(行动帧[0], 120);
    EXPECT_LE(行动帧[0], 121);
    for (std::size_t i = 1; i < 行动帧.size(); ++i) EXPECT_EQ(行动帧[i] - 行动帧[i - 1], 行动帧[0]);
}

TEST_F(战斗测试, 无敌可打时保留进度并在敌人出现的首帧出手) {
    auto* 宠 = 灵宠(10, {{"攻击速度", 1.0}});
    // Half a second more than the interval of 1 s. The waiting time is kept and spent as a single
    // action when the enemy appears; the 0.5 s over is dropped.
    帧(90);
    EXPECT_NEAR(宠->行动进度, 1.5, 1e-9);
    auto* 怪 = 敌人(1000);
    帧(1);
    EXPECT_EQ(怪->当前生命, 990);
    EXPECT_EQ(宠->目标(), 怪);
    EXPECT_DOUBLE_EQ(宠->行动进度, 0.0);
}

TEST_F(战斗测试, 目标保留到其死亡后另选) {
    auto* 宠 = 灵宠(10);
    auto* 甲 = 敌人(10);
    auto* 乙 = 敌人(10);
    // An attack of 10 against 10 life and no defence kills with one action. Either enemy may be
    // picked first, so the test goes by 目标(), which still names the dead one until the next
    // action.
    宠->执行动作();
    auto* 第一 = 宠->目标();
    ASSERT_TRUE(第一 == 甲 || 第一 == 乙);
    EXPECT_FALSE(第一->存活状态);
    宠->执行动作();
    EXPECT_EQ(宠->目标(), 第一 == 甲 ? 乙 : 甲);
    EXPECT_FALSE(宠->目标()->存活状态);
    // Nobody left: no target, the progress is not reset.
    宠->行动进度 = 5;
    宠->执行动作();
    EXPECT_EQ(宠->目标(), nullptr);
    EXPECT_DOUBLE_EQ(宠->行动进度, 5.0);
}

TEST_F(战斗测试, 技能槽轮转与法力不足转为普攻) {
    加技能("甲", 2.0);
    加技能("乙", 3.0, 50);
    // Set before the fighter is made, which takes its mana from here. 60 pays for one 乙 at 50 and
    // leaves 10, so its second turn becomes a plain attack.
    L属性.当前法力 = 60;
    auto* 角色 = 新建({{"名称", "悟空"}, {"阵营", "玩家"}, {"攻击力", 100}});
    角色->出战技能列表 = {"甲", "", "乙", ""};
    auto* 怪 = 敌人(1'000'000);
    std::vector<std::string> 名称;
    std::vector<std::int64_t> 伤害;
    // Each action moves on by one slot, empty slots and unpaid skills included, so seven actions
    // over four slots end at index 7 mod 4 = 3. A cast that mana did not allow earns no
    // experience: 甲 gains 2, 乙 only 1.
    for (int i = 0; i < 7; ++i) {
        auto 前 = 怪->当前生命;
        角色->执行动作();
        名称.push_back(角色->技能名称文本);
        伤害.push_back(前 - 怪->当前生命);
    }
    EXPECT_EQ(名称,
              (std::vector<std::string>{"甲", "普通攻击", "乙", "普通攻击", "甲", "普通攻击", "普通攻击"}));
    EXPECT_EQ(伤害, (std::vector<std::int64_t>{200, 100, 300, 100, 200, 100, 100}));
    EXPECT_EQ(角色->当前法力, 10);
    EXPECT_EQ(L属性.当前法力, 10);
    EXPECT_EQ(角色->当前技能索引, 3);
    EXPECT_EQ(记录::取整数(L技能.获取技能数据("甲"), "当前经验"), 2);
    EXPECT_EQ(记录::取整数(L技能.获取技能数据("乙"), "当前经验"), 1);

    // No slots at all, or an unknown skill: plain attacks.
    角色->出战技能列表 = {"无此技能"};
    角色->执行动作();
    EXPECT_EQ(角色->技能名称文本, "普通攻击");
    角色->出战技能列表.clear();
    角色->执行动作();
    EXPECT_EQ(角色->技能名称文本, "普通攻击");
}

TEST_F(战斗测试, 群攻按列表位置衰减并跳过死者) {
    加技能("横扫", 1.0, 0, true);
    auto* 角色 = 新建({{"阵营", "玩家"}, {"攻击力", 100}});
    角色->出战技能列表 = {"横扫"};
    auto* 一 = 敌人(1000);
    auto* 二 = 敌人(1000);
    auto* 三 = 敌人(1000);
    一->受到伤害(1000, true);
    ASSERT_FALSE(一->存活状态);
    角色->执行动作();
    // The dead 一 keeps its place in the list: the full 100 belongs to it, 二 in second place takes
    // 90 and 三 takes 80.
    EXPECT_EQ(二->当前生命, 910);
    EXPECT_EQ(三->当前生命, 920);

    // The falloff stops at half.
    for (int i = 0; i < 5; ++i) 敌人(1000);
    auto 列表 = 场景树.获取组节点(角色场景::组名);
    角色->执行动作();
    // At a tenth less per place the last of eight enemies would take 30; the floor makes it 50.
    EXPECT_EQ(static_cast<角色场景*>(列表.back())->当前生命, 950);
}

TEST_F(战斗测试, 灵宠技能冷却优先级与法力) {
    设灵宠技能表({{"雷击", {{"类型", "主动"}, {"伤害系数", 2.0}, {"CD回合", 3}, {"优先级", 5}}},
                  {"火球", {{"类型", "主动"}, {"伤害系数", 1.5}, {"消耗", 40}}},
                  {"护体", {{"类型", "光环"}, {"效果类型", "防御"}, {"效果数值", 0.1}}}});
    auto* 宠 = 灵宠(100, {{"最大法力", 100}, {"当前法力", 100}});
    // The order in this list does not decide: 雷击 leads by its priority of 5, and 护体, which is not
    // of type 主动, takes no turn. A CD回合 of 3 brings 雷击 back at every third action.
    宠->出战技能列表 = {"护体", "火球", "雷击"};
    auto* 怪 = 敌人(1'000'000);
    std::vector<std::string> 用了;
    for (int i = 0; i < 7; ++i) {
        宠->执行动作();
        用了.push_back(宠->技能名称文本);
    }
    // 雷击 at actions 1, 4, 7; 火球 while its mana lasts (100 → 60 → 20), then plain attacks.
    EXPECT_EQ(用了,
              (std::vector<std::string>{"雷击", "火球", "火球", "雷击", "普通攻击", "普通攻击", "雷击"}));
    EXPECT_EQ(宠->当前法力, 20);
    EXPECT_EQ(1'000'000 - 怪->当前生命, 200 * 3 + 150 * 2 + 100 * 2);

    // Equal priorities: the first in the list; a group skill hits every living foe, unreduced.
    设灵宠技能表({{"甲", {{"类型", "主动"}, {"是否群体", true}}}, {"乙", {{"类型", "主动"}}}});
    宠->出战技能列表 = {"乙", "甲"};
    宠->执行动作();
    EXPECT_EQ(宠->技能名称文本, "乙");
    宠->出战技能列表 = {"甲", "乙"};
    // Second in line, yet it loses the full 100, where the character's 横扫 would have taken 90.
    auto* 另一 = 敌人(500);
    宠->执行动作();
    EXPECT_EQ(另一->当前生命, 400);
}

TEST_F(战斗测试, 死亡信号各发一次且角色记录死亡在先) {
    std::vector<std::string> 顺序;
    L战斗挂钩.记录死亡 = [&] { 顺序.push_back("记录死亡"); };
    L属性.当前生命 = 50;
    auto* 角色 = 新建({{"阵营", "玩家"}, {"最大生命", 50}});
    auto* 宠 = 灵宠(10);
    auto* 怪 = 敌人(30);
    连接组 c;
    c += 角色->战斗失败.连接到([&] { 顺序.push_back("角色失败"); });
    c += 宠->战斗失败.连接到([&] { 顺序.push_back("灵宠失败"); });
    c += 怪->战斗胜利.连接到([&] { 顺序.push_back("胜利"); });
    // The second blow meets a dead fighter and must raise no second signal. 记录死亡 runs for the
    // character but not for the pet, and before the signal, so that listeners find the death
    // already recorded.
    怪->受到伤害(100, true);
    怪->受到伤害(100, true);
    宠->受到伤害(5000, true);
    角色->受到伤害(100, true);
    角色->受到伤害(100, true);
    EXPECT_EQ(顺序, (std::vector<std::string>{"胜利", "灵宠失败", "记录死亡", "角色失败"}));
    EXPECT_EQ(角色->血量文本(), "已击败");
    EXPECT_EQ(L属性.当前生命, 0);
    // Dead fighters do nothing.
    角色->执行动作();
    怪->增加血量(0);
    EXPECT_FALSE(怪->存活状态);
}

TEST_F(战斗测试, 角色的生命镜像到属性服务) {
    L属性.当前生命 = 80;
    L属性.当前法力 = 30;
    auto* 角色 = 新建({{"阵营", "玩家"}, {"最大生命", 100}, {"当前生命", 5}, {"当前法力", 5}});
    EXPECT_EQ(角色->当前生命, 80);
    EXPECT_EQ(角色->当前法力, 30);
    std::vector<std::pair<int, int>> 信号值;
    auto c = L属性.生命变更信号.连接到([&](int a, int b) { 信号值.emplace_back(a, b); });
    角色->受到伤害(20, true);
    EXPECT_EQ(L属性.当前生命, 60);
    角色->增加血量(1000);
    EXPECT_EQ(L属性.当前生命, 100);
    EXPECT_EQ(信号值, (std::vector<std::pair<int, int>>{{60, 100}, {100, 100}}));

    // A pill taken outside the node reaches it; mana follows only while not fighting.
    L属性.战斗状态 = true;
    L属性.当前法力 = 90;
    L属性.当前生命 = 70;
    // The same signal is sent twice: during a fight it carries life over and leaves mana at 30,
    // outside a fight it also brings the 90.
    L属性.生命变更信号(70, 100);
    EXPECT_EQ(角色->当前生命, 70);
    EXPECT_EQ(角色->当前法力, 30);
    L属性.战斗状态 = false;
    L属性.生命变更信号(70, 100);
    EXPECT_EQ(角色->当前法力, 90);
}

TEST_F(战斗测试, 每秒恢复累积小数且法力至少回一点) {
    auto* 宠 = 灵宠(10, {{"最大生命", 50},
                         {"当前生命", 10},
                         {"生命恢复", 0.01},
                         {"最大法力", 50},
                         {"当前法力", 0},
                         {"法力恢复", 0.01}});
    宠->设置战斗更新(false);  // paused as between dungeon waves: the one-second tick goes on
    std::vector<std::int64_t> 生命;
    for (int s = 0; s < 5; ++s) {
        帧(4, 0.25);
        生命.push_back(宠->当前生命);
    }
    // 1 % of 50 is 0.5 a second. The halves are saved up and paid out as whole points: 10.5 shows
    // as 10, 11.0 as 11. Mana earns the same 0.5 but gets at least 1 a tick, hence 5 after five
    // seconds.
    EXPECT_EQ(生命, (std::vector<std::int64_t>{10, 11, 11, 12, 12}));
    EXPECT_EQ(宠->当前法力, 5);

    // A large enemy keeps the record's fraction: 1 % of its maximum a second.
    auto* 怪 = 敌人(3'000'000'000, 10, 0, {{"生命恢复", 0.01}});
    怪->受到伤害(1'000'000'000, true);
    帧(4, 0.25);
    // One tick adds 1 % of the maximum, not of the life left: 2,000,000,000 + 30,000,000.
    EXPECT_EQ(怪->当前生命, 2'030'000'000);
    // Dead or stopped: no regeneration.
    怪->停止战斗更新();
    帧(8, 0.25);
    EXPECT_EQ(怪->当前生命, 2'030'000'000);
}

TEST_F(战斗测试, 无效攻速用默认值并写日志) {
    auto* 宠 = 灵宠(10, {{"攻击速度", 0.0}});
    EXPECT_DOUBLE_EQ(宠->攻击速度, 1.0);
    EXPECT_TRUE(日志::含有("攻击速度无效"));
}

TEST_F(战斗测试, 深层挑战的生命与伤害不溢出) {
    // Layer 2000 of the second tower as the encounter sets it up, elite: beyond 32 bits.
    double f = (2000 - 1) / 99.0;
    auto 生命 = static_cast<std::int64_t>(static_cast<std::int64_t>(250000 + f * (100000000 - 250000)) * 1.5);
    auto 攻击 = static_cast<std::int64_t>(static_cast<std::int64_t>(12000 + f * (120000 - 12000)) * 1.5);
    auto 防御 = static_cast<std::int64_t>(static_cast<std::int64_t>(8000 + f * (80000 - 8000)) * 1.5);
    // Guards the test itself: with a life that fits 32 bits the checks below would prove little.
    ASSERT_GT(生命, std::numeric_limits<int>::max());
    auto* 怪 = 敌人(生命, 攻击, 防御, {{"暴击率", 1.0}, {"暴击伤害", 2.0 + f}});
    auto* 宠 = 灵宠(2'500'000'000, {{"最大生命", 40'000'000'000}, {"当前生命", 40'000'000'000}});
    EXPECT_EQ(怪->当前生命, 生命);
    EXPECT_EQ(怪->血量文本(), std::to_string(生命) + "/" + std::to_string(生命));

    宠->执行动作();
    auto 期望 = 战斗计算::受到伤害(2'500'000'000, 防御, 0, 0);
    EXPECT_GT(期望, std::numeric_limits<int>::max());
    EXPECT_EQ(怪->当前生命, 生命 - 期望);

    怪->执行动作();
    auto 暴击 = 战斗计算::取整(static_cast<double>(攻击) * (2.0 + f));
    EXPECT_EQ(宠->当前生命, 40'000'000'000 - 战斗计算::受到伤害(暴击, 0, 0, 0));
    EXPECT_GT(宠->当前生命, 0);

    // A heal of the largest whole number fills up to the maximum, never past the 64-bit range.
    怪->增加血量(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(怪->当前生命, 生命);
}

TEST_F(战斗测试, 极端属性记录照常交战且生命不越界) {
    for (auto* 键 : {"最大生命", "当前生命", "最大法力", "当前法力", "攻击力", "防御力", "攻击速度", "暴击率",
                     "暴击伤害", "穿透", "减伤", "生命恢复", "法力恢复"}) {
        for (auto& 值 : 敌意值()) {
            SCOPED_TRACE(std::string(键) + " = " + 记录::日志文本(值, 40));
            字典 其余 = {{"攻击速度", 0.5}, {"生命恢复", 0.5}, {"法力恢复", 0.5}};
            // Written over the sound values above, so that only one field is extreme and the
            // others still let both sides act and recover within the 2.5 s.
            其余[键] = 值;
            auto* 怪 = 敌人(1000, 10, 0, 其余);
            auto* 宠 = 灵宠(10, 其余);
            帧(150);  // several actions and one-second ticks on each side
            for (auto* n : {怪, 宠}) {
                EXPECT_GE(n->当前生命, 0);
                // The maximum may itself be the extreme value; the 1 lets a fighter whose 最大生命 is
                // 0 or less hold one point of life.
                EXPECT_LE(n->当前生命, std::max<std::int64_t>(n->最大生命, 1));
                EXPECT_GE(n->当前法力, 0);
                // Taken out, or the next pair would meet these two as extra friends and foes.
                场景树.根节点().移除子节点(n);
            }
        }
    }
}
