// The character's records through the save service: a new game's steps and a save and load.
#include <gtest/gtest.h>

#include <algorithm>

#include "character/attributes.h"
#include "character/aura.h"
#include "character/skills.h"
#include "character/statuses.h"
#include "core/save.h"
#include "core/value_guard.h"
#include "engine/encrypted_file.h"
#include "engine/log.h"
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

TEST_F(角色存档测试, 手改的角色属性按范围读入且与摘要一致) {
    struct 例 {
        字典 角色属性;
        int 等级;
        std::int64_t 金币, 灵石, 修为;
    };
    const auto 上限 = 记录::计数上限;
    for (auto& [属性, 等级, 金币, 灵石, 修为] : std::vector<例>{
             {{{"等级", 9999}, {"_金币", 防作弊工具::xor_encode(-500)}, {"灵石", -3}, {"当前修为", -8}},
              140,
              0,
              0,
              0},
             {{{"等级", 5}, {"_金币", 1e300}, {"_灵石", -1e300}, {"当前修为", 1e300}}, 5, 上限, 0, 上限},
             {{{"_金币", "abc"}, {"金币", 50}, {"_灵石", 防作弊工具::xor_encode(7)}}, 1, 50, 7, 0},
         }) {
        SCOPED_TRACE(属性.dump());
        服务表::全部重建();
        服务表::全部启动();
        加密键值文件 f;
        f.分区["data"] = {{"存档唯一ID", "手改"}, {"角色属性", 属性}};
        ASSERT_EQ(f.保存(L存档类::存档路径(), L存档类::_存档密码()), 0);
        const auto 信息 = L存档.获取存档信息();
        L存档.加载游戏();
        EXPECT_EQ(L属性.等级, 等级);
        EXPECT_EQ(L属性.金币(), 金币);
        EXPECT_EQ(L属性.灵石(), 灵石);
        EXPECT_LE(L属性.当前修为, 修为);  // a level reached may have spent some
        // The title screen shows what the load gave (a level the save lacks as 0).
        EXPECT_EQ(信息["等级"], 属性.contains("等级") ? L属性.等级 : 0);
        EXPECT_EQ(信息["金币"], L属性.金币());
        // Growing further must not overflow: counters stop at the cap.
        L属性.增加金币(1000);
        L属性.增加灵石(1000);
        L属性.增加修为值(1000);
        EXPECT_EQ(L属性.金币(), std::min(金币 + 1000, 上限));
        EXPECT_EQ(L属性.灵石(), std::min(灵石 + 1000, 上限));
        EXPECT_LE(L属性.当前修为, 上限);
    }
    EXPECT_TRUE(日志::含有("[L属性] ⚠️ 存档金币异常: -500，已修正为 0"));
}
