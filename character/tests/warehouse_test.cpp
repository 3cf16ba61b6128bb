// The warehouse pages and moves between them and the bag, and the bag's sort.
#include <gtest/gtest.h>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "item_fixture.h"

using 仓库测试 = 物品测试;

namespace {
std::string 首ID() {
    return L背包.物品列表.front()["唯一ID"].get<std::string>();
}
}  // namespace

TEST_F(仓库测试, 整堆与部分移动) {
    L背包.添加物品("兔骨", 30);
    const auto id = 首ID();
    EXPECT_TRUE(L背包.移入仓库(id, 10));  // part: a copy with a new id takes it
    ASSERT_EQ(L背包.获取仓库占用数(), 1);
    EXPECT_NE(L背包.仓库物品列表()[0]["唯一ID"], id);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 20);
    EXPECT_TRUE(L背包.移入仓库(id));  // the rest merges into the stack there
    EXPECT_TRUE(L背包.物品列表.empty());
    EXPECT_EQ(数量列(L背包.仓库物品列表()), (std::vector<std::int64_t>{30}));
    EXPECT_FALSE(L背包.移入仓库(id));

    const auto 仓id = L背包.仓库物品列表()[0]["唯一ID"].get<std::string>();
    EXPECT_EQ(L背包.获取仓库物品数量("兔骨"), 30);
    EXPECT_EQ(L背包.获取仓库物品实例(仓id)["物品模板"], "兔骨");
    EXPECT_TRUE(L背包.从仓库取回(仓id, 1000));  // more than held: the whole record
    EXPECT_EQ(L背包.获取仓库占用数(), 0);
    EXPECT_EQ(L背包.获取物品实例(仓id)["物品模板"], "兔骨");
    EXPECT_FALSE(L背包.从仓库取回(仓id));
}

TEST_F(仓库测试, 只合并可堆叠的模板且不超过堆叠上限) {
    // Two single items of a kind that is no equipment stay two records.
    L背包.添加物品("幻化卷轴", 2);
    EXPECT_TRUE(L背包.移入仓库(首ID()));
    EXPECT_TRUE(L背包.移入仓库(首ID()));
    EXPECT_EQ(数量列(L背包.仓库物品列表()), (std::vector<std::int64_t>{1, 1}));
    // A stack merges up to the template's 99, not 9999, even when the page's record says more.
    L背包.切换仓库页(1);
    L背包.添加物品("回春丹", 95);
    EXPECT_TRUE(L背包.移入仓库(首ID()));
    L背包.仓库物品列表()[0].erase("最大堆叠");
    L背包.添加物品("回春丹", 10);
    EXPECT_TRUE(L背包.移入仓库(首ID()));
    EXPECT_EQ(数量列(L背包.仓库物品列表()), (std::vector<std::int64_t>{99, 6}));
    // Equipment never merges.
    L背包.添加物品("测试木剑", 2);
    L背包.移入仓库(首ID());
    L背包.移入仓库(首ID());
    EXPECT_EQ(L背包.获取仓库物品数量("测试木剑"), 2);
    EXPECT_EQ(L背包.获取仓库占用数(), 4);
}

TEST_F(仓库测试, 满页拒绝即使能合并) {
    L背包.添加物品("回春丹", 10);
    EXPECT_TRUE(L背包.移入仓库(首ID(), 5));
    for (int i = 1; i < L背包类::仓库容量; ++i)
        L背包.仓库物品列表().push_back(L物品数据中心.创建物品实例("小刀"));
    ASSERT_TRUE(L背包.仓库是否已满());
    EXPECT_FALSE(L背包.移入仓库(首ID()));
    EXPECT_TRUE(消息含有("仓库已满"));
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 5);
    EXPECT_EQ(L背包.获取仓库物品数量("回春丹"), 5);
    // The next page is free.
    L背包.切换仓库页(2);
    EXPECT_TRUE(L背包.移入仓库(首ID()));
    // A full bag refuses a move back.
    填满背包();
    EXPECT_FALSE(L背包.从仓库取回(L背包.仓库物品列表()[0]["唯一ID"].get<std::string>()));
    EXPECT_TRUE(消息含有("背包已满"));
}

TEST_F(仓库测试, 切换仓库页) {
    int 变化 = 0;
    auto c = L背包.背包物品变化.连接到([&] { ++变化; });
    for (int 页 : {-1, 3, 7}) L背包.切换仓库页(页);
    EXPECT_EQ(L背包.当前仓库页, 0);
    EXPECT_EQ(变化, 0);
    L背包.切换仓库页(2);
    EXPECT_EQ(L背包.当前仓库页, 2);
    EXPECT_EQ(&L背包.仓库物品列表(), &L背包.仓库所有页[2]);
    EXPECT_EQ(变化, 1);
}

TEST_F(仓库测试, 整理背包) {
    for (auto* 名 : {"礼物花", "兔骨", "无此模板", "回春丹", "信物", "破天一棍秘籍", "法宝令", "灵宠秘籍"})
        if (!L背包.添加物品(名)) L背包.添加物品实例(字典{{"物品模板", 名}, {"唯一ID", 名}});
    L背包.添加物品实例(字典{{"唯一ID", "无模板"}});
    L背包.添加物品实例(L物品数据中心.创建品质装备实例("测试木剑", 2));
    L背包.添加物品实例(L物品数据中心.创建品质装备实例("测试披风", 5));
    L背包.添加物品实例(L物品数据中心.创建品质装备实例("玄兔棍", 2));
    L背包.添加物品实例(L物品数据中心.创建品质装备实例("小刀", 5));
    L背包.整理背包();
    std::vector<std::string> 顺序;
    for (auto& r : L背包.物品列表) 顺序.push_back(记录::取文本(r, "物品模板", "-"));
    EXPECT_EQ(顺序,
              (std::vector<std::string>{"小刀", "测试披风", "测试木剑", "玄兔棍", "回春丹", "破天一棍秘籍",
                                        "兔骨", "法宝令", "灵宠秘籍", "信物", "礼物花", "-", "无此模板"}));
    for (std::size_t i = 0; i < L背包.物品列表.size(); ++i)
        EXPECT_EQ(L背包.查找物品索引(L背包.物品列表[i]["唯一ID"].get<std::string>()), static_cast<int>(i));
}
