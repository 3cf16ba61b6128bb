// The bag's, the slots' and the gem store's save records through the encrypted save file: older,
// hand-made and oversized records, the largest normal save, and what a new game resets.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/enhancement.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/item_data_center.h"
#include "character/item_record.h"
#include "character/skills.h"
#include "core/save.h"
#include "core/value_guard.h"
#include "engine/format.h"
#include "engine/services.h"
#include "engine/testing/hostile_data.h"
#include "hostile_records.h"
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

namespace {
// A rolled sword of the highest quality (four affixes, a skill bonus) with a gem in its first
// socket, and a stack of material: between them every key the game writes into an item.
字典 满配木剑() {
    auto 剑 = L物品数据中心.创建品质装备实例("测试木剑", 6, 9);
    剑["强化等级"] = 7;
    剑["强化序列"] = 12;
    剑["打孔序列"] = 3;
    剑["镶嵌孔数"] = 2;
    剑["镶嵌槽位"] = 数组{字典{{"属性名", "攻击力"}, {"属性值", 6.0}, {"模板", "攻击宝石1"}}, 空字典()};
    剑["暂存槽位"] = "强化";
    return 剑;
}

字典 一堆兔骨() {
    auto 骨 = L物品数据中心.创建物品实例("兔骨");
    L背包类::_设数量(骨, 50);
    骨["最大堆叠"] = 999;
    return 骨;
}

// Every record the bag and the slots hold after a load.
std::vector<字典> 所有记录() {
    std::vector<字典> v(L背包.物品列表.begin(), L背包.物品列表.end());
    v.insert(v.end(), L背包.暂存物品列表.begin(), L背包.暂存物品列表.end());
    for (auto& p : L背包.仓库所有页) v.insert(v.end(), p.begin(), p.end());
    for (auto* 槽 : L装备类::槽位顺序)
        if (auto r = L装备.获取装备实例(槽); !r.empty()) v.push_back(r);
    return v;
}
}  // namespace

TEST_F(物品存档测试, 手改的物品记录按范围读入) {
    struct 字段 {
        bool 在材料;
        const char* 位置;
    };
    const 字段 表[] = {
        {false, "/唯一ID"},
        {false, "/物品模板"},
        {false, "/物品类型"},
        {false, "/品质"},
        {false, "/强化等级"},
        {false, "/关卡ID"},
        {false, "/基础属性"},
        {false, "/基础属性/攻击力"},
        {false, "/基础属性/暴击率"},
        {false, "/额外属性"},
        {false, "/额外属性/0"},
        {false, "/额外属性/0/属性名"},
        {false, "/额外属性/0/属性值"},
        {false, "/仙器技能加成"},
        {false, "/仙器技能加成/技能名"},
        {false, "/仙器技能加成/等级加成"},
        {false, "/镶嵌孔数"},
        {false, "/镶嵌槽位"},
        {false, "/镶嵌槽位/0"},
        {false, "/镶嵌槽位/0/属性值"},
        {false, "/镶嵌槽位/0/模板"},
        {false, "/强化序列"},
        {false, "/打孔序列"},
        {false, "/暂存槽位"},
        {false, "/未知字段"},
        {true, "/数量"},
        {true, "/_xe"},
        {true, "/最大堆叠"},
    };
    const auto 剑 = 满配木剑();
    const auto 骨 = 一堆兔骨();
    for (auto& [在材料, 位置] : 表) {
        for (auto& 值 : 敌意值()) {
            SCOPED_TRACE(std::string(位置) + " = " + 记录::日志文本(值, 40));
            字典 坏剑 = 剑, 坏骨 = 骨;
            (在材料 ? 坏骨 : 坏剑)[字典::json_pointer(位置)] = 值;
            日志::清空捕获();
            L存档.恢复游戏数据(
                {{"背包数据",
                  {{"物品列表", {坏剑, 坏骨}}, {"暂存物品列表", {坏剑}}, {"仓库所有页", {{坏骨}}}}},
                 {"装备数据", {{"装备槽位", {{"武器", 坏剑}}}}}});

            // The game works with what it read: stats, previews, names and prices.
            L属性.属性变更();
            L装备.计算装备属性();
            L技能.获取有效技能等级("破天一棍");
            for (auto& r : 所有记录()) {
                const auto 最终 = L物品数据中心.计算最终属性(r);
                for (auto& [k, v] : 最终.items()) EXPECT_LT(std::abs(记录::转浮点(v)), 1e9) << k;
                L强化.获取下一级加成描述(r);
                L物品数据中心类::获取物品显示名称(r);
                L装备类::获取打孔价格(r);
                EXPECT_GE(L背包类::_取数量(r), 1);
                EXPECT_LE(L背包类::_取数量(r), 记录::计数上限);
                for (auto [k, 最大] :
                     {std::pair{"品质", 6}, {"强化等级", 140}, {"关卡ID", 14}, {"镶嵌孔数", 3}}) {
                    EXPECT_GE(记录::取整数(r, k), 0) << k;
                    EXPECT_LE(记录::取整数(r, k), 最大) << k;
                }
                EXPECT_FALSE(记录::取文本(r, "唯一ID").empty());
            }
            const auto 存档 = L存档.收集游戏数据();
            EXPECT_NO_THROW((void)存档.dump());
            检查收回的记录(存档["背包数据"], L背包类::容量);
            检查收回的记录(存档["装备数据"], L背包类::容量);
            EXPECT_LE(警告行数("[L背包]"), 1u);
            EXPECT_LE(警告行数("[L装备]"), 1u);
            EXPECT_FALSE(日志::含有("无法读取"));  // no loader threw
        }
    }
}

TEST_F(物品存档测试, 背包仓库与暂存读档时限于各自容量) {
    // 100000 entries in every list, one id repeated throughout, entries that are no records between.
    auto 骨 = 一堆兔骨();
    骨["唯一ID"] = "同一个";
    数组 长列表 = 空数组();
    for (int i = 0; i < 100000; ++i) 长列表.push_back(i % 3 == 2 ? 字典("不是记录") : 骨);
    字典 数据 = 空字典();
    数据["物品列表"] = 长列表;
    数据["暂存物品列表"] = 长列表;
    auto& 页 = 数据["仓库所有页"] = 空数组();
    for (int i = 0; i < 4; ++i) 页.push_back(长列表);  // one page more than the warehouse has
    日志::清空捕获();
    L背包.加载数据(数据);

    EXPECT_EQ(L背包.物品列表.size(), 120u);
    EXPECT_EQ(L背包.暂存物品列表.size(), 120u);
    for (auto& p : L背包.仓库所有页) EXPECT_EQ(p.size(), 120u);
    std::set<std::string> ids;
    for (auto& id : 所有ID()) EXPECT_TRUE(ids.insert(id).second) << id;
    EXPECT_EQ(ids.size(), 120u * 5);
    EXPECT_EQ(警告行数("[L背包]"), 1u);
    EXPECT_TRUE(日志::含有("存档记录背包数据"));

    // One slot record may not bring more attributes, affixes or sockets than a piece can hold.
    auto 剑 = 满配木剑();
    auto& 属性 = 剑["基础属性"].get_ref<字典::object_t&>();
    for (int i = 0; i < 10000; ++i) {
        属性.emplace_back(格式("属性%d", i), i);
        剑["额外属性"].push_back(字典{{"属性名", "攻击力"}, {"属性值", 1.0}});
        剑["镶嵌槽位"].push_back(空字典());
    }
    L装备.加载数据({{"装备槽位", {{"武器", 剑}}}});
    const auto 读入 = L装备.获取装备实例("武器");
    EXPECT_LE(读入["基础属性"].size(), 物品记录::最多属性);
    EXPECT_EQ(读入["额外属性"].size(), 物品记录::最多词条);
    EXPECT_EQ(读入["镶嵌槽位"].size(), 物品记录::最多孔位);
}

TEST_F(物品存档测试, 最大的正常存档原样往返) {
    // A full bag and three full warehouse pages of rolled pieces and stacks, staged pieces, every
    // slot worn and every gem kind in the store.
    auto 装满 = [](std::vector<字典>& 列表) {
        for (int i = 0; 列表.size() < L背包类::容量; ++i) {
            auto r = i % 2 ? 一堆兔骨() : 满配木剑();
            r.erase("暂存槽位");
            r["唯一ID"] = 物品实例工具.生成唯一ID();
            列表.push_back(std::move(r));
        }
    };
    装满(L背包.物品列表);
    for (auto& p : L背包.仓库所有页) 装满(p);
    for (auto* 槽位 : {"强化", "保护符", "幸运符", "原装备", "新装备"}) {
        auto r = 满配木剑();
        r["暂存槽位"] = 槽位;
        L背包.暂存物品列表.push_back(std::move(r));
    }
    for (auto* 槽 : L装备类::槽位顺序) L装备.放入槽位(槽, 满配木剑());
    for (auto& [名, 信息] : L宝石类::宝石配置()) L宝石.添加宝石(名, 信息.等级 * 1000);
    const auto 背包 = L背包.保存数据();
    const auto 装备 = L装备.保存数据();
    const auto 宝石 = L宝石.保存数据();
    ASSERT_TRUE(L存档.保存游戏());

    重新启动();
    日志::清空捕获();
    L存档.加载游戏();
    EXPECT_EQ(L背包.保存数据(), 背包);
    EXPECT_EQ(L装备.保存数据(), 装备);
    EXPECT_EQ(L宝石.保存数据(), 宝石);
    for (auto* 标签 : {"[L背包]", "[L装备]", "[L宝石]"}) EXPECT_EQ(警告行数(标签), 0u) << 标签;
}
