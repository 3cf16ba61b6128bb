// The character's records through the save service: a new game's steps and a save and load.
#include <gtest/gtest.h>

#include "character/attributes.h"
#include "character/aura.h"
#include "character/skills.h"
#include "character/statuses.h"
#include "core/save.h"
#include "core/value_guard.h"
#include "engine/services.h"
#include "engine/testing/test_world.h"

using 角色存档测试 = 世界测试;

TEST_F(角色存档测试, 新游戏与存读档) {
    时钟->跟随场景树 = true;
    L属性.等级 = 9;
    L存档.新建游戏();
    EXPECT_EQ(L属性.等级, 1);
    EXPECT_EQ(L属性.最大生命, 40);
    EXPECT_TRUE(L状态.是否有状态("感悟天地"));

    L属性.增加金币(500);
    L属性.增加修为值(3000);
    L状态.添加固定状态("大力丸", "攻击力", 5, 60);
    L技能.学习技能("破天一棍");
    L技能.设置出战技能(1, "破天一棍");
    推进秒(10);
    const auto 存档 = L存档.收集游戏数据();
    EXPECT_EQ(存档["角色属性"]["_金币"], 防作弊工具::xor_encode(500));
    EXPECT_EQ(存档["角色属性"]["等级"], 2);

    // A fresh program run loads it.
    服务表::全部重建();
    服务表::全部启动();
    L存档.恢复游戏数据(存档);
    EXPECT_EQ(L属性.等级, 2);
    EXPECT_EQ(L属性.当前修为, 100);
    EXPECT_EQ(L属性.金币(), 500);
    EXPECT_EQ(L状态.获取剩余时间("大力丸"), 50);
    EXPECT_EQ(L状态.活跃状态列表.size(), 2u);  // the meditation status is kept once
    EXPECT_EQ(L技能.获取出战技能ID(1), "破天一棍");
    EXPECT_TRUE(L技能.是否已学习("破天一棍"));
    L属性.属性变更();  // the start sequence's recompute
    EXPECT_EQ(L属性.攻击力, 12 + 5 + 3);

    // A save without the meditation status gets it back after loading.
    auto 无状态 = 存档;
    无状态.erase("状态数据");
    服务表::全部重建();
    服务表::全部启动();
    L存档.恢复游戏数据(无状态);
    EXPECT_TRUE(L状态.是否有状态("感悟天地"));
}
