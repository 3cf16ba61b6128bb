// The enhancement window's slots and the staging list: pieces and charms in and out, what close and
// hide return, the restore on show and across saving and loading.
#include <gtest/gtest.h>

#include "inventory_ui/tests/enhance_fixture.h"

class 暂存测试 : public 强化窗口测试 {
  protected:
    void SetUp() override {
        强化窗口测试::SetUp();
        窗口->显示();
    }

    // A bag piece and two charm stacks in their slots.
    void 放满强化页() {
        棍 = 放入背包("玄兔棍");
        窗口->放入强化槽(棍);
        L背包.添加物品("保护符", 3);
        L背包.添加物品("幸运符", 2);
        ASSERT_TRUE(窗口->放入符槽(堆叠ID("保护符"), "保护符"));
        ASSERT_TRUE(窗口->放入符槽(堆叠ID("幸运符"), "幸运符"));
    }

    std::string 棍;
};

TEST_F(暂存测试, 放入的东西离开背包进入暂存) {
    放满强化页();
    EXPECT_EQ(窗口->强化槽物品ID(), 棍);
    EXPECT_EQ(L背包.查找物品索引(棍), -1);
    EXPECT_EQ(暂存标签(), (std::vector<std::string>{"强化", "保护符", "幸运符"}));
    EXPECT_EQ(窗口->保护符槽->物品数据()["数量"], 3);
    EXPECT_EQ(L背包.获取物品数量("保护符"), 0);

    // A template of part 0 is refused with a log line.
    L背包.添加物品("小还丹");
    窗口->放入强化槽(堆叠ID("小还丹"));
    EXPECT_EQ(窗口->强化槽物品ID(), 棍);
    EXPECT_TRUE(日志::含有("只能强化装备，当前物品: 小还丹"));

    // Another piece sends the first one back to the bag.
    const auto 帽 = 放入背包("玄兔帽子");
    窗口->放入强化槽(帽);
    EXPECT_EQ(窗口->强化槽物品ID(), 帽);
    EXPECT_GE(L背包.查找物品索引(棍), 0);
    EXPECT_EQ(L背包.获取暂存物品By类型("强化")["唯一ID"], 帽);
}

TEST_F(暂存测试, 同模板符叠加只加从背包取走的数量) {
    L背包.添加物品("幸运符", 2);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("幸运符"), "幸运符"));
    L背包.添加物品("幸运符", 5);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("幸运符"), "幸运符"));
    EXPECT_EQ(L背包.获取暂存物品数量By类型("幸运符"), 7);
    EXPECT_EQ(L背包.获取物品数量("幸运符"), 0);
    EXPECT_EQ(窗口->幸运符槽->物品数据()["数量"], 7);

    // Two stacks in the bag: only the one picked goes in.
    L背包.添加物品("幸运符", 99);
    L背包.添加物品("幸运符", 4);
    ASSERT_EQ(L背包.获取物品数量("幸运符"), 103);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("幸运符"), "幸运符"));
    EXPECT_EQ(L背包.获取暂存物品数量By类型("幸运符"), 7 + 99);
    EXPECT_EQ(L背包.获取物品数量("幸运符"), 4);
}

TEST_F(暂存测试, 另一模板的符先把已有的送回背包) {
    L背包.添加物品("幸运符", 2);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("幸运符"), "幸运符"));
    L背包.添加物品("大幸运符", 3);
    const auto 大 = 堆叠ID("大幸运符");
    填满背包();  // the new stack's cell is the one the old stack goes back into
    ASSERT_TRUE(窗口->放入符槽(大, "幸运符"));
    EXPECT_EQ(暂存标签(), (std::vector<std::string>{"幸运符"}));
    EXPECT_EQ(L背包.获取暂存物品By类型("幸运符")["唯一ID"], 大);
    EXPECT_EQ(窗口->幸运符槽->唯一ID, 大);
    EXPECT_EQ(窗口->幸运符槽->物品数据()["数量"], 3);
    EXPECT_EQ(L背包.获取物品数量("幸运符"), 2);
}

TEST_F(暂存测试, 关闭需要足够空位否则保持打开) {
    放满强化页();
    填满背包(2);
    窗口->_on_关闭按钮_pressed();
    EXPECT_TRUE(窗口->可见());
    EXPECT_TRUE(有提示("背包已满，请先腾出3个空间再关闭强化窗口", 3));
    EXPECT_EQ(暂存标签().size(), 3u);

    L背包.移除物品(L背包.物品列表.back()["唯一ID"].get<std::string>());
    窗口->_on_关闭按钮_pressed();
    EXPECT_FALSE(窗口->可见());
    EXPECT_TRUE(L背包.暂存物品列表.empty());
    EXPECT_TRUE(窗口->强化槽物品ID().empty());
    EXPECT_EQ(L背包.获取物品数量("保护符"), 3);
    EXPECT_EQ(L背包.获取物品数量("幸运符"), 2);
    EXPECT_FALSE(窗口->_正在关闭取回);
}

TEST_F(暂存测试, 穿戴的装备关闭时无需空位并重新穿上) {
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));
    const auto 帽 = 记录::取文本(L装备.获取装备实例("头盔"), "唯一ID");
    窗口->从装备槽放入("头盔");
    EXPECT_TRUE(L装备.获取装备实例("头盔").empty());
    EXPECT_EQ(窗口->装备来源槽位, "头盔");
    填满背包();
    EXPECT_EQ(窗口->关闭所需空位(), 0);
    窗口->_on_关闭按钮_pressed();
    EXPECT_FALSE(窗口->可见());
    EXPECT_EQ(L装备.获取装备实例("头盔")["唯一ID"], 帽);
    EXPECT_TRUE(L背包.暂存物品列表.empty());
}

TEST_F(暂存测试, 原槽位被占用时放回背包或留在暂存) {
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));
    const auto 帽 = 记录::取文本(L装备.获取装备实例("头盔"), "唯一ID");
    窗口->从装备槽放入("头盔");
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));

    // With a full bag it stays staged and comes back as a bag piece.
    填满背包();
    窗口->强化槽->右键点击(窗口->强化槽);
    EXPECT_TRUE(窗口->强化槽物品ID().empty());
    EXPECT_EQ(L背包.获取暂存物品By类型("强化")["唯一ID"], 帽);
    窗口->隐藏();
    窗口->显示();
    EXPECT_EQ(窗口->强化槽物品ID(), 帽);
    EXPECT_EQ(窗口->装备来源槽位, "");
    窗口->强化槽->左键菜单操作(窗口->强化槽, "装备");
    EXPECT_TRUE(有提示("该装备来自背包，无法直接装备", 2));

    // As a bag piece with a full bag it cannot go back; with room it does.
    窗口->强化槽->右键点击(窗口->强化槽);
    EXPECT_TRUE(有提示("背包已满，无法取回装备", 2));
    EXPECT_EQ(窗口->强化槽物品ID(), 帽);
    L背包.移除物品(L背包.物品列表.back()["唯一ID"].get<std::string>());
    窗口->强化槽->左键菜单操作(窗口->强化槽, "取回");
    EXPECT_GE(L背包.查找物品索引(帽), 0);
    EXPECT_TRUE(L背包.暂存物品列表.empty());
}

TEST_F(暂存测试, 被占用的原槽位有空位时放回背包并提示) {
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));
    const auto 帽 = 记录::取文本(L装备.获取装备实例("头盔"), "唯一ID");
    窗口->从装备槽放入("头盔");
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));
    窗口->强化槽->左键菜单操作(窗口->强化槽, "取回");
    EXPECT_TRUE(有提示("原装备槽位已被占用，装备已放回背包", 2));
    EXPECT_GE(L背包.查找物品索引(帽), 0);
}

TEST_F(暂存测试, 其他方式隐藏时放得下的放回其余留在暂存) {
    放满强化页();
    填满背包(1);
    窗口->隐藏();  // Escape: one free cell for three staged things
    EXPECT_TRUE(窗口->强化槽物品ID().empty());
    EXPECT_TRUE(窗口->保护符槽->唯一ID.empty());
    EXPECT_TRUE(窗口->幸运符槽->唯一ID.empty());
    EXPECT_GE(L背包.查找物品索引(棍), 0);
    EXPECT_EQ(暂存标签(), (std::vector<std::string>{"保护符", "幸运符"}));

    窗口->显示();
    EXPECT_EQ(窗口->保护符槽->物品数据()["数量"], 3);
    EXPECT_EQ(窗口->幸运符槽->物品数据()["数量"], 2);
}

TEST_F(暂存测试, 装备放回后再关闭时符也放回) {
    L背包.添加物品("保护符", 3);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("保护符"), "保护符"));
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));
    角色->隐藏();
    窗口->从装备槽放入("头盔");
    窗口->强化槽->左键菜单操作(窗口->强化槽, "装备");
    EXPECT_FALSE(窗口->可见());
    EXPECT_TRUE(角色->可见());
    EXPECT_FALSE(L装备.获取装备实例("头盔").empty());
    EXPECT_EQ(暂存标签(), (std::vector<std::string>{"保护符"}));  // kept while the character window shows
    EXPECT_FALSE(窗口->_正在关闭取回);

    窗口->显示();
    EXPECT_EQ(窗口->保护符槽->物品数据()["数量"], 3);
    窗口->隐藏();
    EXPECT_TRUE(L背包.暂存物品列表.empty());
    EXPECT_EQ(L背包.获取物品数量("保护符"), 3);
}

TEST_F(暂存测试, 存档读档后槽位内容恢复且穿戴来源变为背包) {
    L背包.添加物品("保护符", 3);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("保护符"), "保护符"));
    L装备.放入槽位("头盔", L物品数据中心.创建物品实例("玄兔帽子"));
    const auto 帽 = 记录::取文本(L装备.获取装备实例("头盔"), "唯一ID");
    窗口->从装备槽放入("头盔");
    const auto 原 = 放入背包("玄兔棍", 5, 3);
    ASSERT_TRUE(窗口->放入承继槽(原, "原装备"));

    const auto 存档 = L存档.收集游戏数据();
    重启并读档(存档);
    窗口->显示();
    EXPECT_EQ(窗口->强化槽物品ID(), 帽);
    EXPECT_EQ(窗口->装备来源槽位, "");
    EXPECT_EQ(窗口->保护符槽->物品数据()["数量"], 3);
    EXPECT_EQ(窗口->原装备槽->唯一ID, 原);
    EXPECT_EQ(窗口->原装备数据["强化等级"], 5);
    EXPECT_TRUE(L装备.获取装备实例("头盔").empty());
    窗口->强化槽->左键菜单操作(窗口->强化槽, "装备");
    EXPECT_TRUE(有提示("该装备来自背包，无法直接装备", 2));
}
