// A wild fight with two deployed pets on the real battle window: their fighters, stats, skills and
// auras, the mana they carry, the cultivation they receive, and a dropped pet released on arrival.
#include "battle/tests/battle_window_fixture.h"
#include "pets/tests/pet_fixture.h"

class 灵宠战斗测试 : public 战斗窗口测试 {
  protected:
    void SetUp() override {
        战斗窗口测试::SetUp();
        测试灵宠::载入();
    }
    std::string 宠(const char* 类型, std::vector<std::string> 技能) {
        字典 r = L灵宠.创建灵宠(类型);
        const std::string id = r["唯一ID"];
        (*L灵宠.查找灵宠(id))["技能列表"] = 技能;
        EXPECT_TRUE(L灵宠.设置出战状态(id, true));
        return id;
    }
    std::vector<角色场景*> 灵宠节点() const {
        std::vector<角色场景*> v;
        for (auto* n : 窗口->玩家角色列表)
            if (n->是否灵宠) v.push_back(n);
        return v;
    }
};

TEST_F(灵宠战斗测试, 两只出战灵宠参战并获得修为) {
    强化玩家();
    auto a = 宠("狐", {"雷击", "铁壁"}), b = 宠("狼", {"铁壁", "利爪"});
    (*L灵宠.查找灵宠(a))["当前法力"] = 7;
    (*L灵宠.查找灵宠(a))["自定义名称"] = "阿狐";
    L灵宠.更新出战光环列表();
    窗口->_on_开始战斗按钮_pressed();
    auto 宠们 = 灵宠节点();
    ASSERT_EQ(宠们.size(), 2u);
    auto* 甲 = 宠们[0];
    EXPECT_EQ(甲->角色名称, "阿狐");
    EXPECT_EQ(甲->灵宠唯一ID, a);
    EXPECT_EQ(甲->当前法力, 7);  // carried from the last wild fight
    EXPECT_EQ(甲->出战技能列表, std::vector<std::string>{"雷击"});
    const 字典 属性 = L灵宠.计算灵宠属性(
        *L灵宠.查找灵宠(a),
        {{"攻击", L属性.攻击力}, {"防御", L属性.防御力}, {"生命", L属性.最大生命}, {"法力", L属性.最大法力}});
    EXPECT_EQ(甲->最大生命, 属性["生命"]);
    EXPECT_EQ(甲->防御力,
              static_cast<std::int64_t>(属性["防御"].get<std::int64_t>() * 1.2));  // one aura of 0.2
    EXPECT_EQ(甲->光环状态列表().size(), 1u);
    EXPECT_EQ(窗口->玩家角色列表[0]->光环状态列表()[0]["来源"], "阿狐");

    const auto 修为前 = (*L灵宠.查找灵宠(b))["修为"].get<std::int64_t>();
    const auto 等级前 = (*L灵宠.查找灵宠(b))["等级"].get<std::int64_t>();
    ASSERT_TRUE(跑到([&] { return !结算.empty() && 结算.back().胜利; }, 300));
    auto* pb = L灵宠.查找灵宠(b);
    EXPECT_TRUE((*pb)["修为"].get<std::int64_t>() != 修为前 || (*pb)["等级"].get<std::int64_t>() > 等级前);
    EXPECT_LE((*L灵宠.查找灵宠(a))["当前法力"].get<std::int64_t>(),
              (*L灵宠.查找灵宠(a))["最大法力"].get<std::int64_t>());
}

TEST_F(灵宠战斗测试, 穿透与减伤到达灵宠战斗者) {
    测试灵宠::加类型("锐", 1000, 1000, {{"穿透", 0.3}, {"减伤", 0.2}});
    宠("锐", {});
    窗口->_on_开始战斗按钮_pressed();
    auto 宠们 = 灵宠节点();
    ASSERT_EQ(宠们.size(), 1u);
    EXPECT_DOUBLE_EQ(宠们[0]->穿透, 0.3);
    EXPECT_DOUBLE_EQ(宠们[0]->减伤, 0.2);
}

TEST_F(灵宠战斗测试, 到来即被自动放生的掉落灵宠不报获得) {
    L灵宠.自动放生品质 = "圣";
    窗口->灵宠掉落({{"名", "狐"}, {"率", 1.0}}, 0);
    EXPECT_TRUE(L灵宠.灵宠列表.empty());
    EXPECT_FALSE(有消息("获得灵宠"));
    EXPECT_TRUE(有消息("自动放生了"));
}

TEST_F(灵宠战斗测试, 副本后续波次的灵宠带着存下的生命且倒下的不再上场) {
    auto a = 宠("狐", {}), b = 宠("狼", {});
    // The carried values stay below the pet's maxima, which follow the character's stats: a stored
    // value above them would be held at the maximum.
    const 字典 最大 = L灵宠.计算灵宠属性(L灵宠.获取灵宠(b), 字典{{"攻击", L属性.攻击力},
                                                                 {"防御", L属性.防御力},
                                                                 {"生命", L属性.最大生命},
                                                                 {"法力", L属性.最大法力}});
    const std::int64_t 生命 = 记录::取整数(最大, "生命") / 2, 法力 = 记录::取整数(最大, "法力") / 2;
    ASSERT_GT(生命, 0);
    ASSERT_GT(法力, 0);
    L灵宠.更新灵宠生命法力(a, 0, 500, 30, 100);
    L灵宠.更新灵宠生命法力(b, 生命, 500, 法力, 100);
    auto& m = 敌人管理器;
    m.副本配置[1001]["每波敌人"] = 数组{{"赤焰亲卫"}, {"赤焰亲卫"}};
    m.是否副本 = true;
    m.当前副本ID = 1001;
    m.当前副本难度 = "简单";
    m.当前波数 = 1;  // a run resumed in its second wave: the player's side is made afresh
    窗口->战斗初始化();
    auto 宠们 = 灵宠节点();
    ASSERT_EQ(宠们.size(), 1u);
    EXPECT_EQ(宠们[0]->灵宠唯一ID, b);
    EXPECT_EQ(宠们[0]->当前生命, 生命);
    EXPECT_EQ(宠们[0]->当前法力, 法力);
}
