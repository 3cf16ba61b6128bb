// The codex fed by the real services: equipment entering the bag and enhanced, skills learned and
// raised, an artifact unlocked and advanced by the artifact service, a won wild encounter; the
// meditation reads the codex level that follows.
#include <gtest/gtest.h>

#include "battle/tests/battle_window_fixture.h"
#include "character/aura.h"
#include "character/backpack.h"
#include "character/enhancement.h"
#include "character/hooks.h"
#include "character/item_data_center.h"
#include "character/skills.h"
#include "character/statuses.h"
#include "codex/codex.h"
#include "core/save.h"
#include "core/seeded_random.h"
#include "engine/format.h"
#include "pets/artifacts.h"

class 图鉴供给测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.扫描物品目录(std::string(QUORVEL_SOURCE_DIR) +
                                   "/character/tests/fixtures/item_services");
        L存档.存档唯一ID = "测试存档";
    }
};

TEST_F(图鉴供给测试, 背包与强化报告装备) {
    ASSERT_TRUE(L背包.添加物品实例(L物品数据中心.创建品质装备实例("玄兔棍", 3)));
    EXPECT_EQ(L图鉴.装备图鉴数据["玄兔棍"]["已获品质集合"], 数组({3}));
    EXPECT_EQ(L图鉴.当前总功德, 1);

    // Equipment at +2 whose next attempt succeeds reaches the +3 milestone.
    const double 率 = L强化类::获取强化成功率("玄兔棍", 3);
    字典 实例;
    for (int i = 0;; ++i) {
        const std::string id = 格式("强化_%d", i);
        if (确定性随机数生成器::Randf(格式("%s_3_1", id), 1) <= 率) {
            实例 = 字典{{"唯一ID", id}, {"物品模板", "玄兔棍"}, {"品质", 3}, {"强化等级", 2}};
            break;
        }
    }
    L背包.添加物品("兔骨", 50);
    ASSERT_TRUE(L强化.执行强化(实例));
    EXPECT_EQ(L图鉴.装备图鉴数据["玄兔棍"]["历史最高强化"], 3);
    EXPECT_EQ(L图鉴.装备图鉴数据["玄兔棍"]["获得总次数"], 2);
    EXPECT_EQ(L图鉴.当前总功德, 2);
}

TEST_F(图鉴供给测试, 技能与法宝等级以及感悟的双倍几率) {
    L灵气.初始化感悟天地状态();
    ASSERT_TRUE(L图鉴.技能图鉴数据.contains("破天一棍"));  // the game's skills, named by their records
    L图鉴.当前总功德 = 498;
    ASSERT_TRUE(L技能.学习技能("破天一棍"));
    EXPECT_EQ(L图鉴.技能图鉴数据["破天一棍"]["当前等级"], 1);
    L技能.增加技能经验("破天一棍", L技能.计算升级经验("破天一棍", 1));
    EXPECT_EQ(L图鉴.技能图鉴数据["破天一棍"]["当前等级"], 2);
    EXPECT_EQ(L图鉴.当前总功德, 500);
    EXPECT_EQ(L角色挂钩.取功德里程碑等级(), 3);
    EXPECT_EQ(L状态.获取状态("感悟天地")->at("描述"),
              "感悟天地灵气，每60秒获得1点灵气\n图鉴等级3，30%几率灵光一闪（双倍灵气）");

    // The artifact service reports its stages through the character's plug that the codex fills.
    ASSERT_TRUE(L背包.添加物品("翠灵晶", 999));
    ASSERT_TRUE(L法宝.解锁法宝("碧龙之鳞"));
    for (int 阶 = 1; 阶 < 4; ++阶) ASSERT_TRUE(L法宝.进阶法宝("碧龙之鳞")) << 阶;
    L角色挂钩.报告幻化星级("悟空", 1);
    EXPECT_EQ(L图鉴.法宝图鉴数据["碧龙之鳞"]["累计功德"], 20);
    EXPECT_EQ(L图鉴.当前总功德, 525);

    L图鉴.当前总功德 = 19999;
    ASSERT_TRUE(L法宝.进阶法宝("碧龙之鳞"));
    ASSERT_EQ(L角色挂钩.取功德里程碑等级(), 8);
    int 闪光 = 0;
    连接 c = L灵气.灵光一闪.连接到([&](int) { ++闪光; });
    全局随机.设置种子(7);
    for (int i = 0; i < 1000; ++i) L灵气.执行感悟();
    EXPECT_GT(闪光, 750);
    EXPECT_LT(闪光, 850);
}

class 图鉴战斗测试 : public 战斗窗口测试 {};

TEST_F(图鉴战斗测试, 野外胜利记录每个敌人) {
    强化玩家();
    窗口->_on_开始战斗按钮_pressed();
    ASSERT_TRUE(跑到结算(1));
    std::map<std::string, std::int64_t> 期望;
    for (auto& 名 : 结算[0].敌人名单) ++期望[名];
    std::int64_t 击杀 = 0;
    for (auto& [名, 次数] : 期望) {
        EXPECT_EQ(L图鉴.怪物图鉴数据[名]["击杀总数"], 次数) << 名;
        EXPECT_EQ(L图鉴.怪物图鉴数据[名]["累计功德"], 1) << 名;  // one first kill per name
        击杀 += 次数;
    }
    EXPECT_EQ(击杀, 3);
    // The victory's drops may add equipment merit of their own on top.
    EXPECT_GE(L图鉴.当前总功德, static_cast<std::int64_t>(期望.size()));
}
