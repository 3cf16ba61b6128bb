// Deployment and auras, battle stats from the character's, cultivation and levels at the cap.
#include "character/consumables.h"
#include "pets/tests/pet_fixture.h"

// Checks the pet service without a window: who may be deployed and which auras count, how battle
// stats come from the character's, where levels and cultivation stop, and how releases pay. Pets
// are made by the fixture and then edited in place to reach the wanted state. Manual releases pass
// a check result on to the execution, while automatic ones happen inside 创建灵宠, which then returns
// an empty record.
TEST_F(灵宠测试, 出战至多两只且光环只算一次) {
    auto a = 宠("狐", 1000, {"铁壁"}), b = 宠("狼", 1000, {"铁壁", "神力"}), c = 宠("熊");
    P(c)["状态"] = "探索";
    EXPECT_FALSE(L灵宠.设置出战状态(c, true));
    EXPECT_TRUE(L灵宠.设置出战状态(a, true));
    // Deploying a pet that is already out succeeds and takes no second place, so b still fits.
    EXPECT_TRUE(L灵宠.设置出战状态(a, true));
    EXPECT_TRUE(L灵宠.设置出战状态(b, true));
    P(c)["状态"] = "空闲";
    EXPECT_FALSE(L灵宠.设置出战状态(c, true));
    EXPECT_EQ(L灵宠.出战灵宠.size(), 2u);
    // The two pets carry three auras, but 铁壁 is on both and is listed once, under the pet deployed
    // first.
    ASSERT_EQ(L灵宠.出战光环列表.size(), 2u);
    EXPECT_EQ(L灵宠.出战光环列表[0]["来源"], "狐");
    L灵宠.修改灵宠名称(a, "阿狐");
    EXPECT_EQ(L灵宠.出战光环列表[0]["来源"], "阿狐");
    L灵宠.设置出战状态(a, false);
    EXPECT_EQ(P(a)["状态"], "空闲");
    // When a leaves, 铁壁 does not vanish with it; the list is worked out again and names b's pet as
    // the source.
    EXPECT_EQ(L灵宠.出战光环列表[0]["来源"], "狼");
    EXPECT_EQ(L灵宠.获取出战灵宠列表().size(), 1u);
}

TEST_F(灵宠测试, 战斗属性由角色属性资质等级与被动技能算出) {
    // First row: 100 × 1.2 for the aptitude × 1.10 for level 11 = 132. 利爪 adds a tenth, 145.2, cut
    // to 145. The aura and the active skill in the last row leave the pet's own stats alone.
    struct 例 {
        std::int64_t 攻资质;
        int 等级;
        std::vector<std::string> 技能;
        std::int64_t 攻击;
        double 攻速;
    } 表[] = {{1200, 11, {}, 132, 3.0},
              {1200, 11, {"利爪"}, 145, 3.0},
              {1000, 1, {"疾风"}, 100, 2.0},
              {1000, 1, {"铁壁", "雷击"}, 100, 3.0}};
    for (auto& c : 表) {
        字典 p{{"类型", "狐"}, {"等级", c.等级}, {"资质", {{"攻击资质", c.攻资质}}}, {"技能列表", c.技能}};
        字典 r = L灵宠.计算灵宠属性(p, {{"攻击", 100}, {"防御", 50}, {"生命", 1000}});
        EXPECT_EQ(r["攻击"], c.攻击);
        EXPECT_DOUBLE_EQ(r["攻速"].get<double>(), c.攻速);
        const double 级 = 1 + (c.等级 - 1) * 0.01;
        EXPECT_EQ(r["防御"], static_cast<std::int64_t>(50 * 1.0 * 级));   // missing aptitude: 1000
        EXPECT_EQ(r["法力"], static_cast<std::int64_t>(100 * 0.4 * 级));  // missing stat 100, aptitude 400
        EXPECT_EQ(r["技能列表"], 数组(c.技能));
    }
    EXPECT_EQ(L灵宠.获取灵宠主动技能列表({{"技能列表", {"利爪", "雷击", "无"}}}),
              std::vector<std::string>{"雷击"});
}

TEST_F(灵宠测试, 修为与等级止于上限) {
    L属性.等级 = 10;
    auto a = 宠();
    EXPECT_EQ(L灵宠.获取灵宠升级所需修为(1), L属性.获取升级所需经验(1) / 3);
    // Asking for 50 levels gives the 14 that lead from 1 to 15, the player's 10 plus 5, and still
    // counts as success. A call that gains none returns false.
    EXPECT_TRUE(L灵宠.升级灵宠(a, 50));
    EXPECT_EQ(P(a)["等级"], 15);
    EXPECT_TRUE(有消息("灵宠【狐】升级至14级！"));
    EXPECT_TRUE(有消息("已达到等级上限（15级），需玩家升级后才能继续提升"));
    EXPECT_FALSE(L灵宠.升级灵宠(a, 1));

    L消息.清空();
    L灵宠.添加修为(a, 0);
    EXPECT_TRUE(L消息.消息列表.empty());
    P(a)["修为"] = 7;
    L灵宠.添加修为(a, 500);
    EXPECT_TRUE(有消息("灵宠【狐】已达到等级上限（15级），无法继续获得修为"));
    // At the cap new cultivation is refused outright, so the 7 stays.
    EXPECT_EQ(P(a)["修为"], 7);

    auto b = 宠();
    P(b)["等级"] = 13;
    const auto 需 =
        L灵宠.获取灵宠升级所需修为(13) + L灵宠.获取灵宠升级所需修为(14) + L灵宠.获取灵宠升级所需修为(15);
    L灵宠.添加修为(b, 需 + 5);
    EXPECT_EQ(P(b)["等级"], 15);
    // Started below the cap, one large gain is kept whole: two levels use up their share and the
    // rest stays, even beyond the need of level 15.
    EXPECT_EQ(P(b)["修为"], L灵宠.获取灵宠升级所需修为(15) + 5);
    EXPECT_EQ(L灵宠.获取灵宠升级所需修为(139), L灵宠.获取灵宠升级所需修为(140));
}

TEST_F(灵宠测试, 放生奖励按品级且背包放不下时不删除) {
    struct 例 {
        const char* 品级;
        std::int64_t 数;
    } 表[] = {{"凡", 1}, {"灵", 2}, {"妖", 3}, {"仙", 4}, {"圣", 6}, {"别的", 1}};
    for (auto& c : 表) EXPECT_EQ(L灵宠类::获取品质妖魂玉数量(c.品级), c.数) << c.品级;

    auto a = 宠("狐", 1320), b = 宠("狐", 800);
    放生检查结果 r = L灵宠.检查放生({a, b});
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.妖魂玉, 7);
    填满背包();
    r = L灵宠.检查放生({a});
    EXPECT_FALSE(r.成功);
    // Execution refuses a failed check, so no pet is deleted without its reward.
    EXPECT_FALSE(L灵宠.执行放生(r));
    EXPECT_EQ(L灵宠.灵宠列表.size(), 2u);
    L背包.物品列表.clear();
    EXPECT_TRUE(L灵宠.执行放生(L灵宠.检查放生({a, b})));
    EXPECT_EQ(L背包.获取物品数量("妖魂玉"), 7);
    EXPECT_TRUE(L灵宠.灵宠列表.empty());
}

TEST_F(灵宠测试, 自动放生按品级且背包满时保留灵宠) {
    L灵宠.自动放生品质 = "仙";
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(L灵宠.创建灵宠("狐").empty());  // nothing to announce
    EXPECT_TRUE(L灵宠.灵宠列表.empty());
    EXPECT_GT(L背包.获取物品数量("妖魂玉"), 0);
    EXPECT_TRUE(有消息("自动放生了"));
    // A summoned pet released on arrival: the charm is spent, and no summon is claimed.
    const auto 召唤 = L消耗品.使用消耗品("狐召唤符");
    EXPECT_TRUE(召唤.成功);
    EXPECT_EQ(召唤.描述, "召唤的灵宠【狐】已被自动放生");
    L灵宠.自动放生品质 = "妖";
    auto 仙 = 宠("定", 770);  // arrives 仙, above the setting; made 圣 afterwards, never released
    EXPECT_NE(L灵宠.查找灵宠(仙), nullptr);

    L灵宠.自动放生品质 = "圣";
    L背包.物品列表.clear();
    // With no room for the reward, keeping the pet is chosen over losing it for nothing.
    填满背包();
    EXPECT_FALSE(L灵宠.创建灵宠("狐").empty());
    EXPECT_EQ(L灵宠.灵宠列表.size(), 2u);
    EXPECT_TRUE(有提示("背包已满，自动放生取消，灵宠已保留"));
}
