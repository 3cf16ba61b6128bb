// The bag's and the gem store's save records through the encrypted save file, older records, and
// what a new game resets.
#include <gtest/gtest.h>

#include "character/backpack.h"
#include "character/gem_store.h"
#include "character/item_data_center.h"
#include "core/save.h"
#include "core/value_guard.h"
#include "engine/services.h"
#include "item_fixture.h"

namespace {
class 物品存档测试 : public 物品测试 {
  protected:
    // A fresh program run with the same templates.
    void 重新启动() {
        服务表::全部重建();
        服务表::全部启动();
        载入模板("items");
    }
};

std::vector<std::string> 所有ID() {
    std::vector<std::string> v;
    auto 收 = [&](const std::vector<字典>& 列表) {
        for (auto& r : 列表) v.push_back(r["唯一ID"].get<std::string>());
    };
    收(L背包.物品列表);
    收(L背包.暂存物品列表);
    for (auto& p : L背包.仓库所有页) 收(p);
    return v;
}
}  // namespace

TEST_F(物品存档测试, 存档往返) {
    L背包.添加物品("回春丹", 150);
    auto 剑 = L物品数据中心.创建品质装备实例("测试木剑", 6, 9);
    剑["强化等级"] = 7;
    剑["强化序列"] = 12;
    剑["打孔序列"] = 3;
    L背包.添加物品实例(剑);
    for (int 页 = 0; 页 < 3; ++页) {
        L背包.切换仓库页(页);
        L背包.添加物品("兔骨", 10 + 页);
        L背包.移入仓库(L背包.物品列表.back()["唯一ID"].get<std::string>());
    }
    L背包.添加物品("破天一棍秘籍");
    L背包.移入暂存(L背包.物品列表.back()["唯一ID"].get<std::string>(), "强化");
    L宝石.添加宝石("暴击宝石4", 5);
    const auto 背包 = L背包.保存数据();
    const auto 宝石 = L宝石.保存数据();
    ASSERT_TRUE(L存档.保存游戏());

    重新启动();
    L存档.加载游戏();
    EXPECT_EQ(L背包.保存数据(), 背包);
    EXPECT_EQ(L宝石.保存数据(), 宝石);
    // Whole numbers stay whole numbers through the file.
    auto& 读回 = L背包.物品列表[2];
    EXPECT_TRUE(读回["强化序列"].is_number_integer());
    EXPECT_TRUE(L背包.物品列表[0]["数量"].is_number_integer());
    EXPECT_TRUE(读回["基础属性"]["攻击力"].is_number_integer());
    EXPECT_TRUE(读回["基础属性"]["暴击率"].is_number_float());
    EXPECT_TRUE(L宝石.宝石仓库["暴击宝石4"].is_number_integer());
    EXPECT_EQ(L背包.仓库所有页[2][0]["物品模板"], "兔骨");
    EXPECT_EQ(L背包.当前仓库页, 0);
    // Every id the save holds is spent: no new id can repeat one.
    for (auto& id : 所有ID()) EXPECT_TRUE(物品实例工具.ID是否存在(id)) << id;
}

TEST_F(物品存档测试, 旧记录与损坏的记录) {
    const auto 普 = 防作弊工具::加密数量(4);
    字典 旧 = {
        {"物品列表", 数组{字典{{"唯一ID", "a"}, {"物品模板", "兔骨"}, {"数量", 7}}, "不是记录",
                          字典{{"唯一ID", "a"}, {"物品模板", "回春丹"}, {"数量", 普}, {"_xe", true}},
                          字典{{"物品模板", "测试木剑"}, {"物品类型", 1}, {"数量", 3}}}},
        {"仓库物品列表", 数组{字典{{"唯一ID", "w"}, {"物品模板", "兔骨"}, {"数量", 2}}}},
    };
    L背包.加载数据(旧);
    ASSERT_EQ(L背包.物品列表.size(), 3u);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 7);  // a plain count of an older save
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 4);
    EXPECT_EQ(L背包.物品列表[0]["唯一ID"], "a");
    EXPECT_NE(L背包.物品列表[1]["唯一ID"], "a");                           // a repeated id gets a fresh one
    EXPECT_FALSE(L背包.物品列表[2]["唯一ID"].get<std::string>().empty());  // so does a missing one
    EXPECT_EQ(L背包类::_取数量(L背包.物品列表[2]), 1);
    EXPECT_TRUE(日志::含有("[L背包] 修复装备数量字段: 测试木剑 (原数量=3)"));
    EXPECT_EQ(L背包.获取仓库物品数量("兔骨"), 2);  // the single page of older saves is page 1
    EXPECT_TRUE(L背包.仓库所有页[1].empty());
    EXPECT_TRUE(物品实例工具.ID是否存在("w"));
    // A fresh id never repeats a loaded one.
    for (int i = 0; i < 50; ++i) {
        auto id = 物品实例工具.生成唯一ID();
        EXPECT_NE(id, "a");
        EXPECT_NE(id, "w");
    }

    L背包.加载数据(字典{{"仓库所有页", 数组{数组{字典{{"物品模板", "兔骨"}}}, "坏页"}}});
    EXPECT_EQ(L背包.仓库所有页[0].size(), 1u);
    EXPECT_TRUE(L背包.仓库所有页[1].empty());
    EXPECT_TRUE(L背包.仓库所有页[2].empty());
    EXPECT_TRUE(L背包.物品列表.empty());

    L宝石.加载数据(
        字典{{"宝石仓库", {{"攻击宝石1", 3}, {"不是宝石", 5}, {"防御宝石2", -2}, {"攻速宝石1", "x"}}}});
    EXPECT_EQ(L宝石.宝石仓库, (字典{{"攻击宝石1", 3}}));
    L宝石.加载数据(空字典());
    EXPECT_EQ(L宝石.宝石仓库, 空字典());
}

TEST_F(物品存档测试, 新游戏清空背包与宝石) {
    L背包.添加物品("兔骨", 3);
    L背包.添加物品("回春丹", 3);
    L背包.移入仓库(L背包.物品列表[0]["唯一ID"].get<std::string>());
    L背包.移入暂存(L背包.物品列表[0]["唯一ID"].get<std::string>(), "幸运符");
    L宝石.添加宝石("攻击宝石1");
    L存档.新建游戏();
    EXPECT_TRUE(L背包.物品列表.empty());
    EXPECT_TRUE(L背包.暂存物品列表.empty());
    for (auto& p : L背包.仓库所有页) EXPECT_TRUE(p.empty());
    EXPECT_EQ(L宝石.宝石仓库, 空字典());
    EXPECT_NE(L物品数据中心.获取物品资源("兔骨"), nullptr);
}
