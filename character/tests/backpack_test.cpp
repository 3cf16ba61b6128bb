// The bag: stacking, masked counts, the room check, removal, the index by id, ids and staging.
#include <gtest/gtest.h>

#include "character/backpack.h"
#include "character/gem_store.h"
#include "character/hooks.h"
#include "character/item_data_center.h"
#include "core/message_log.h"
#include "core/value_guard.h"
#include "item_fixture.h"

namespace {
// Counts the emissions of 背包物品变化, so a test can prove that a refused call stayed silent. Setup
// calls emit too, so tests set 变化次数 back to 0 just before the part they measure.
class 背包测试 : public 物品测试 {
  protected:
    void SetUp() override {
        物品测试::SetUp();
        连接_ = L背包.背包物品变化.连接到([this] { ++变化次数; });
    }
    int 变化次数 = 0;
    连接 连接_;
};
}  // namespace

TEST_F(背包测试, 堆叠放入) {
    EXPECT_TRUE(L背包.添加物品("回春丹", 90));
    EXPECT_TRUE(L背包.添加物品("回春丹", 250));
    // The second add first tops the 90 up to 99 with 9 units; the other 241 split into 99 + 99 +
    // 43.
    EXPECT_EQ(数量列(L背包.物品列表), (std::vector<std::int64_t>{99, 99, 99, 43}));
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 340);
    EXPECT_EQ(L背包.物品列表[1]["最大堆叠"], 99);

    // Five single items into two free cells: two go in, the message names the three left over.
    填满背包(2);
    EXPECT_FALSE(L背包.添加物品("测试木剑", 5));
    EXPECT_EQ(L背包.获取物品数量("测试木剑"), 2);
    EXPECT_TRUE(消息含有("背包已满，3 个 测试木剑 无法放入"));

    // A full bag still tops up a stack with room, and reports what is left.
    EXPECT_FALSE(L背包.添加物品("回春丹", 60));
    // The last stack had room for 99 - 43 = 56 of the 60, giving 4 * 99 = 396. A partial add
    // returns false yet keeps what went in, so false does not mean that nothing changed.
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 396);
    EXPECT_TRUE(消息含有("背包已满，4 个 回春丹 无法放入"));
    EXPECT_FALSE(L背包.添加物品("测试木剑"));
    EXPECT_TRUE(消息含有("背包已满"));
    EXPECT_FALSE(L背包.添加物品("无此物"));
}

TEST_F(背包测试, 宝石不占格子) {
    EXPECT_TRUE(L背包.添加物品("攻击宝石1", 4));
    auto 记录 = L物品数据中心.创建物品实例("攻击宝石1");
    L背包类::_设数量(记录, 2);
    EXPECT_TRUE(L背包.添加物品实例(记录));
    // A gem record without a count is worth one gem.
    EXPECT_TRUE(L背包.添加物品实例(字典{{"物品模板", "防御宝石3"}}));
    EXPECT_TRUE(L背包.物品列表.empty());
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 6);
    EXPECT_EQ(L宝石.获取宝石数量("防御宝石3"), 1);
}

TEST_F(背包测试, 计数经过数值保护) {
    L背包.添加物品("兔骨", 7);
    auto& r = L背包.物品列表[0];
    // _xe marks 数量 as masked. Code that reads 数量 directly gets the masked number, so reads go
    // through _取数量 and writes through _设数量.
    EXPECT_EQ(r["_xe"], true);
    EXPECT_EQ(r["数量"], 防作弊工具::加密数量(7));
    EXPECT_NE(r["数量"], 7);

    struct 例 {
        字典 记录;
        std::int64_t 数量;
    };
    // A plain integer is read as it stands, while text, a fraction or a missing count falls back
    // to 1, even with _xe set. A masked count is not cut to the stack size: 100000 comes back
    // whole.
    for (auto& [记录, 数量] : {例{字典{{"数量", 3}}, 3}, 例{字典{{"数量", "三"}}, 1},
                               例{字典{{"数量", 2.5}}, 1}, 例{空字典(), 1}, 例{字典{{"_xe", true}}, 1},
                               例{字典{{"数量", 防作弊工具::加密数量(100000)}, {"_xe", true}}, 100000}})
        EXPECT_EQ(L背包类::_取数量(记录), 数量) << 记录.dump();

    // A plain count handed in is stored masked.
    EXPECT_TRUE(L背包.添加物品实例(字典{{"物品模板", "兔骨"}, {"物品类型", 7}, {"数量", 5}}));
    EXPECT_EQ(L背包.物品列表.back()["_xe"], true);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 12);
}

TEST_F(背包测试, 零与负数量一律拒绝) {
    L背包.添加物品("回春丹", 10);
    L背包.添加物品("兔骨", 10);
    const auto id = L背包.物品列表[0]["唯一ID"].get<std::string>();
    // Staging the 兔骨 under 保护符 gives the two staging calls in the loop a real target, so their
    // refusal comes from the count and not from an empty slot.
    L背包.移入暂存(L背包.物品列表[1]["唯一ID"].get<std::string>(), "保护符");
    const auto 暂存id = L背包.暂存物品列表[0]["唯一ID"].get<std::string>();
    L宝石.添加宝石("攻击宝石1", 3);
    // Comparing whole saves taken before and after catches a partial change in any saved field,
    // not just in the counts.
    const auto 存档前 = L背包.保存数据();
    const auto 宝石前 = L宝石.保存数据();
    变化次数 = 0;
    for (std::int64_t n : {0, -1, -5}) {
        EXPECT_FALSE(L背包.添加物品("回春丹", n)) << n;
        EXPECT_FALSE(L背包.移除物品(id, n)) << n;
        EXPECT_FALSE(L背包.移除物品By模板("回春丹", n)) << n;
        EXPECT_FALSE(L背包.叠加暂存物品数量("保护符", n)) << n;
        EXPECT_FALSE(L背包.消耗暂存物品(暂存id, n)) << n;
        EXPECT_FALSE(L宝石.添加宝石("攻击宝石1", n)) << n;
        EXPECT_FALSE(L宝石.移除宝石("攻击宝石1", n)) << n;
        // For the two warehouse calls the rule is checked with 0 and -5 only; -1 is left out
        // there.
        if (n != -1) {
            EXPECT_FALSE(L背包.移入仓库(id, n)) << n;
            EXPECT_FALSE(L背包.从仓库取回(id, n)) << n;
        }
        auto 记录 = L物品数据中心.创建物品实例("回春丹");
        L背包类::_设数量(记录, n);
        EXPECT_FALSE(L背包.添加物品实例(记录)) << n;
        EXPECT_FALSE(L背包.检查可放入({{"回春丹", n}}).成功) << n;
    }
    EXPECT_EQ(L背包.保存数据(), 存档前);
    EXPECT_EQ(L宝石.保存数据(), 宝石前);
    EXPECT_EQ(变化次数, 0);
}

TEST_F(背包测试, 放入检查不改变任何东西) {
    L背包.添加物品("回春丹", 95);
    填满背包(2);
    const auto 之前 = L背包.保存数据();
    struct 例 {
        std::vector<模板数量> 模板;
        std::vector<字典> 实例;
        bool 成功;
        const char* 消息;
    };
    auto 剑 = L物品数据中心.创建品质装备实例("测试木剑", 3);
    // The stack of 95 has room for 4 and two cells are free. Templates and instances draw on the
    // same two cells, so one sword by template plus two as instances is one too many.
    const 例 表[] = {
        {{{"回春丹", 4}}, {}, true, ""},                                    // fits into the stack
        {{{"回春丹", 4 + 99 * 2}}, {}, true, ""},                           // the stack, then two cells
        {{{"回春丹", 4 + 99 * 2 + 1}}, {}, false, "背包已满"},              // one over
        {{{"回春丹", 50}, {"回春丹", 50}, {"测试木剑", 1}}, {}, true, ""},  // 100 - 4 = 96: one cell
        {{{"测试木剑", 3}}, {}, false, "背包已满"},
        {{{"测试木剑", 1}}, {剑, 剑}, false, "背包已满"},
        {{{"测试木剑", 1}}, {剑}, true, ""},
        {{{"攻击宝石1", 1000}}, {字典{{"物品模板", "暴击宝石2"}}, 剑, 剑}, true, ""},  // gems need no cell
        {{{"无此物", 1}}, {}, false, "物品不存在"},
    };
    for (auto& [模板, 实例, 成功, 消息] : 表) {
        auto r = L背包.检查可放入(模板, 实例);
        // The failure text reads the first template, so a row needs at least one entry in 模板, even
        // when it is about instances.
        EXPECT_EQ(r.成功, 成功) << 模板.front().物品模板 << " " << 模板.front().数量;
        EXPECT_EQ(r.消息, 消息);
    }
    EXPECT_EQ(L背包.保存数据(), 之前);
    // The check agrees with what the adds then do.
    ASSERT_TRUE(L背包.检查可放入({{"回春丹", 4 + 99 * 2}}));
    // 4 + 198 = 202 units fill the stack and both free cells exactly, which is why the bag is full
    // afterwards.
    EXPECT_TRUE(L背包.添加物品("回春丹", 4 + 99 * 2));
    EXPECT_TRUE(L背包.背包是否已满());
}

TEST_F(背包测试, 移除) {
    L背包.添加物品("回春丹", 150);  // 99 + 51
    L背包.添加物品("测试木剑");
    L背包.添加物品("回春丹", 1);  // tops the second stack up
    const auto 首 = L背包.物品列表[0]["唯一ID"].get<std::string>();
    EXPECT_TRUE(L背包.移除物品(首, 9));
    // The first stack drops to 90 and the second holds 51 + 1 = 52, together 142.
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 142);
    EXPECT_TRUE(L背包.移除物品(首, 500));  // more than it holds: the record goes
    EXPECT_EQ(L背包.查找物品索引(首), -1);
    EXPECT_FALSE(L背包.移除物品(首));

    EXPECT_FALSE(L背包.移除物品By模板("回春丹", 53));  // all or nothing
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 52);
    EXPECT_TRUE(L背包.移除物品By模板("回春丹", 52));
    EXPECT_FALSE(L背包.存在物品("回春丹"));
    ASSERT_EQ(L背包.物品列表.size(), 1u);
    // The sword stood behind both stacks. Once they are gone, its index has to follow it down to
    // 0.
    EXPECT_EQ(L背包.查找物品索引(L背包.物品列表[0]["唯一ID"].get<std::string>()), 0);
}

TEST_F(背包测试, 索引跟随窗口的重排) {
    for (int i = 0; i < 5; ++i) L背包.添加物品("小刀");
    std::vector<std::string> id;
    for (auto& r : L背包.物品列表) id.push_back(r["唯一ID"].get<std::string>());
    // The list is reordered without telling the bag, so a lookup must not trust a remembered
    // position. The record from place i now stands at 4 - i.
    std::reverse(L背包.物品列表.begin(), L背包.物品列表.end());  // a window reorders directly
    for (int i = 0; i < 5; ++i) EXPECT_EQ(L背包.查找物品索引(id[static_cast<std::size_t>(i)]), 4 - i);
    // By original number the order is now 4 3 2 1 0, and the swap makes it 0 3 2 1 4. Removing
    // record 2 below leaves 0 3 1 4, which puts record 1 at index 2.
    EXPECT_TRUE(L背包.交换物品位置(0, 4));
    EXPECT_EQ(L背包.查找物品索引(id[0]), 0);
    EXPECT_FALSE(L背包.交换物品位置(0, 5));
    L背包.移除物品(id[2]);
    EXPECT_EQ(L背包.查找物品索引(id[1]), 2);
    EXPECT_EQ(L背包.查找物品索引("无此ID"), -1);
    L背包.查找物品实例(id[1])->operator[]("强化等级") = 3;  // the live record
    EXPECT_EQ(L背包.获取物品实例(id[1])["强化等级"], 3);
    // The two lookups miss differently: 查找物品实例 gives a null pointer that must be checked before
    // use, 获取物品实例 an empty record.
    EXPECT_EQ(L背包.查找物品实例("无此ID"), nullptr);
    EXPECT_EQ(L背包.获取物品实例("无此ID"), 空字典());
}

TEST_F(背包测试, 加入的记录的ID不与持有的重复) {
    auto 剑 = L物品数据中心.创建品质装备实例("测试木剑", 2);
    const auto id = 剑["唯一ID"].get<std::string>();
    ASSERT_TRUE(L背包.添加物品实例(剑));
    EXPECT_EQ(L背包.物品列表[0]["唯一ID"], id);
    // The same record again (a copy that was never removed): a fresh id.
    ASSERT_TRUE(L背包.添加物品实例(剑));
    EXPECT_NE(L背包.物品列表[1]["唯一ID"], id);
    // Without an id: a fresh one.
    auto 无ID = 剑;
    无ID.erase("唯一ID");
    ASSERT_TRUE(L背包.添加物品实例(无ID));
    EXPECT_FALSE(L背包.物品列表[2]["唯一ID"].get<std::string>().empty());
    // Worn and taken off again: the record left the bag, so it comes back with its own id.
    L背包.移除物品(id);
    // The duplicate check compares with records held now, not with ids seen before. A fresh id
    // here would break references to the piece by its old one.
    ASSERT_TRUE(L背包.添加物品实例(剑));
    EXPECT_EQ(L背包.物品列表.back()["唯一ID"], id);
}

TEST_F(背包测试, 装备数量修复与图鉴报告) {
    std::vector<std::string> 报告;
    L角色挂钩.处理装备获得 = [&](const 字典& r) { 报告.push_back(r["物品模板"].get<std::string>()); };
    auto 剑 = L物品数据中心.创建品质装备实例("测试木剑", 2);
    剑["数量"] = 4;
    EXPECT_TRUE(L背包.添加物品实例(剑));
    // Equipment does not stack, so a record that claims 4 swords is cut to one and not split into
    // four.
    EXPECT_EQ(L背包类::_取数量(L背包.物品列表[0]), 1);
    EXPECT_TRUE(日志::含有("[L背包] 修复装备数量字段: 测试木剑 (原数量=4)"));
    L背包.添加物品("小刀", 2);
    L背包.添加物品("回春丹", 2);
    // The hook runs once per piece, so two 小刀 report twice; the 回春丹 are not equipment and report
    // nothing.
    EXPECT_EQ(报告, (std::vector<std::string>{"测试木剑", "小刀", "小刀"}));
}

TEST_F(背包测试, 暂存) {
    L背包.添加物品("测试木剑");
    L背包.添加物品("回春丹", 5);
    const auto 剑 = L背包.物品列表[0]["唯一ID"].get<std::string>();
    const auto 丹 = L背包.物品列表[1]["唯一ID"].get<std::string>();

    auto* 暂存 = L背包.移入暂存(剑, "强化");
    ASSERT_NE(暂存, nullptr);
    EXPECT_EQ((*暂存)["暂存槽位"], "强化");
    EXPECT_EQ(L背包.查找物品索引(剑), -1);
    EXPECT_EQ(L背包.移入暂存("无此ID", "强化"), nullptr);
    ASSERT_NE(L背包.移入暂存(丹, "幸运符"), nullptr);
    EXPECT_EQ(L背包.获取暂存物品数量By类型("幸运符"), 5);
    EXPECT_TRUE(L背包.叠加暂存物品数量("幸运符", 3));
    EXPECT_FALSE(L背包.叠加暂存物品数量("保护符", 3));
    EXPECT_TRUE(L背包.消耗暂存物品(丹, 2));
    // 5 staged + 3 added - 2 used = 6. The add to 保护符 was refused because nothing is staged in
    // that slot to add to.
    EXPECT_EQ(L背包.获取暂存物品数量By类型("幸运符"), 6);
    EXPECT_EQ(L背包.获取暂存物品By类型和模板("幸运符", "回春丹")["唯一ID"], 丹);
    EXPECT_EQ(L背包.获取暂存物品By类型和模板("幸运符", "兔骨"), 空字典());
    EXPECT_TRUE(L背包.更新暂存物品属性(剑, 字典{{"强化等级", 4}, {"强化序列", 9}}));
    EXPECT_EQ(L背包.获取暂存物品(剑)["强化等级"], 4);
    EXPECT_FALSE(L背包.更新暂存物品属性("无此ID", 空字典()));

    // An item from an equipment slot is staged as a copy.
    auto 披风 = L物品数据中心.创建品质装备实例("测试披风", 3);
    auto* 卸下 = L背包.卸下装备到暂存(披风, "原装备");
    ASSERT_NE(卸下, nullptr);
    EXPECT_EQ((*卸下)["唯一ID"], 披风["唯一ID"]);
    EXPECT_EQ(L背包.卸下装备到暂存(空字典(), "原装备"), nullptr);

    // Back to the bag: refused while the bag is full, then to the end with the tag kept.
    填满背包();
    变化次数 = 0;
    // A refused return gives an empty record, leaves all three staged records where they were and
    // emits no signal, so the caller can try again later.
    EXPECT_EQ(L背包.从暂存取回(剑), 空字典());
    EXPECT_EQ(L背包.从暂存取回By类型("幸运符"), 空字典());
    EXPECT_EQ(变化次数, 0);
    EXPECT_EQ(L背包.暂存物品列表.size(), 3u);
    // Two cells are freed, one for the sword and one for the 回春丹. With 容量 - 2 records left, the
    // sword is appended at index 容量 - 2.
    L背包.移除物品(L背包.物品列表[0]["唯一ID"].get<std::string>());
    L背包.移除物品(L背包.物品列表[0]["唯一ID"].get<std::string>());
    auto 取回 = L背包.从暂存取回(剑);
    EXPECT_EQ(取回["强化等级"], 4);
    EXPECT_EQ(L背包.物品列表.back()["暂存槽位"], "强化");
    EXPECT_EQ(L背包.查找物品索引(剑), L背包类::容量 - 2);
    EXPECT_EQ(L背包.从暂存取回By类型("幸运符")["唯一ID"], 丹);
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 6);

    // Taking out places it nowhere and says nothing.
    变化次数 = 0;
    EXPECT_EQ(L背包.从暂存取出(披风["唯一ID"].get<std::string>())["物品模板"], "测试披风");
    EXPECT_TRUE(L背包.暂存物品列表.empty());
    EXPECT_EQ(变化次数, 0);
    EXPECT_EQ(L背包.从暂存取出("无此ID"), 空字典());
}

TEST_F(背包测试, 拆卸携带装备的宝石回到宝石仓库) {
    auto 孔 = [](const char* 模板) { return 字典{{"属性名", "攻击力"}, {"属性值", 10}, {"模板", 模板}}; };
    ASSERT_TRUE(L背包.添加物品实例(字典{{"唯一ID", "剑"},
                                        {"物品模板", "小刀"},
                                        {"镶嵌槽位", 数组{孔("攻击宝石1"), 空字典(), 孔("攻击宝石2")}}}));
    // Adding the knife emitted a change as well, so the count starts again here.
    变化次数 = 0;
    EXPECT_EQ(L背包.拆卸物品宝石("剑", 1), 0);  // an empty socket
    EXPECT_EQ(L背包.拆卸物品宝石("剑", 7), 0);
    EXPECT_EQ(L背包.拆卸物品宝石("无", -1), 0);
    EXPECT_EQ(变化次数, 0);
    EXPECT_EQ(L背包.拆卸物品宝石("剑", 0), 1);
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 1);
    // -1 empties all sockets and returns how many gems came out. Socket 0 is already empty, so
    // that is 1.
    EXPECT_EQ(L背包.拆卸物品宝石("剑", -1), 1);
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石2"), 1);
    EXPECT_EQ(变化次数, 2);
    // An emptied socket stays in the array as an empty record, so the piece keeps its three
    // sockets and their positions.
    EXPECT_EQ(L背包.获取物品实例("剑")["镶嵌槽位"], (数组{空字典(), 空字典(), 空字典()}));
}

TEST_F(背包测试, 整堆移入暂存叠加只加离开背包的数量) {
    ASSERT_TRUE(L背包.添加物品("兔骨", 5));
    const auto 第一 = 记录::取文本(L背包.物品列表[0], "唯一ID");
    EXPECT_EQ(L背包.移入暂存叠加(第一, "保护符"), 5);
    ASSERT_TRUE(L背包.添加物品("兔骨", 3));
    // This second stack has the same template but its own id. Counting by template would move or
    // report 43 instead of the 3 that leave the bag.
    ASSERT_TRUE(L背包.添加物品实例(字典{{"唯一ID", "另一堆"}, {"物品模板", "兔骨"}, {"数量", 40}}));
    const auto 第二 = 记录::取文本(L背包.物品列表[0], "唯一ID");
    EXPECT_EQ(L背包.移入暂存叠加(第二, "保护符"), 3);
    // 5 + 3 = 8 in a single staged record; the 40 stay in the bag.
    EXPECT_EQ(L背包.获取暂存物品数量By类型("保护符"), 8);
    EXPECT_EQ(L背包.暂存物品列表.size(), 1u);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 40);
    EXPECT_EQ(L背包.移入暂存叠加("不在背包", "保护符"), 0);
}
