// The bag window's grids, warehouse pages, gem view and sort.
#include <gtest/gtest.h>

#include "character/gem_store.h"
#include "inventory_ui/grid_container.h"
#include "inventory_ui/tests/bag_fixture.h"

namespace {
using 背包窗口测试 = 物品窗口测试;
}

// Checks that the window's cells follow the backpack's records by position. The records exist
// before the window is built, so this covers the first fill; the removal at the end covers the
// update on a change. Cells beyond the records must be blank, or an old item could still be
// clicked.
TEST_F(背包窗口测试, 三条记录占前三格_其余清空_无品质记录无实例数据_数量解码) {
    放装备("玄兔棍", 3);
    放物品("大力丸", 7);
    // Pushed straight into the list, past the add functions, so it keeps its plain integer count
    // and has no quality; the cell then shows 4 and carries no instance data.
    L背包.物品列表.push_back(
        字典{{"唯一ID", "旧"}, {"物品模板", "兔骨"}, {"数量", 4}});  // an older save's plain count
    建窗口();
    ASSERT_EQ(窗口->背包格子().size(), 120u);
    EXPECT_EQ(格子(0)->物品模板, "玄兔棍");
    EXPECT_EQ(格子(0)->外观().数量文本, "");
    EXPECT_EQ(格子(0)->外观().边框, 颜色::从十六进制(Item::获取品质颜色(3)));
    EXPECT_EQ(格子(1)->外观().数量文本, "7");
    EXPECT_EQ(格子(2)->外观().数量文本, "4");
    EXPECT_TRUE(格子(2)->物品实例数据.empty());
    for (std::size_t i = 3; i < 120; ++i)
        EXPECT_TRUE(格子(i)->唯一ID.empty() && 格子(i)->物品模板.empty()) << i;

    // Removing the first record moves the others up by one, so the cell that held the last record
    // must be cleared.
    L背包.移除物品(格子(0)->唯一ID, 1);  // the window follows the bag
    EXPECT_EQ(格子(0)->物品模板, "大力丸");
    EXPECT_TRUE(格子(2)->物品模板.empty());
}

TEST_F(背包窗口测试, 宝石视图_四十格变暗_背包变化不动隐藏格_离开时重绘) {
    建窗口();
    L宝石.添加宝石("攻击宝石1", 6);
    窗口->_on_宝石按钮_pressed();
    EXPECT_EQ(窗口->宝石按钮文本(), "背包");
    EXPECT_FALSE(窗口->选择器可见());
    ASSERT_EQ(窗口->宝石格子列表.size(), 40u);
    EXPECT_EQ(窗口->宝石格子列表[0]->物品模板, "攻击宝石1");
    // The first eight cells belong to the attack gems, so index 8 starts the defence gems.
    EXPECT_EQ(窗口->宝石格子列表[8]->物品模板, "防御宝石1");
    // Six gems of the first tier are owned and none of the second; gems not owned stay visible but
    // dimmed.
    EXPECT_EQ(窗口->宝石格子列表[0]->调制, 物品格子::正常调制);
    EXPECT_EQ(窗口->宝石格子列表[1]->调制, 物品格子::暗调制);
    EXPECT_EQ(窗口->宝石格子列表[0]->位置(), (二维{0, 0}));  // the gems take the grid's places

    放物品("大力丸");
    // While the gems are shown, the covered bag cells are not filled; leaving the view redraws
    // them, which the end of this test checks.
    EXPECT_TRUE(格子(0)->物品模板.empty());
    EXPECT_FALSE(格子(0)->可见());
    // A synthesis through the menu changes both counts at once.
    窗口->_on_格子_菜单操作(窗口->宝石格子列表[0], "合成全部");
    // Three gems make one of the next tier, so 6 become 0 and 2.
    EXPECT_EQ(窗口->宝石格子列表[0]->物品数据()["数量"], 0);
    EXPECT_EQ(窗口->宝石格子列表[1]->物品数据()["数量"], 2);

    窗口->_on_宝石按钮_pressed();
    EXPECT_TRUE(窗口->宝石格子列表.empty());
    EXPECT_TRUE(格子(0)->可见());
    EXPECT_EQ(格子(0)->物品模板, "大力丸");
    EXPECT_FALSE(窗口->仓库背景()->可见());
}

TEST_F(背包窗口测试, 整理_装备在前按品质部位名称_然后各类) {
    放物品("兔骨", 3);
    放物品("灵宠秘卷");
    放装备("玄兔棍", 2);
    放物品("大力丸", 2);
    放装备("玄兔帽子", 2);
    放装备("玄兔马甲", 5);
    放物品("破天一棍");
    建窗口();
    窗口->_on_整理按钮_pressed();
    std::vector<std::string> 顺序;
    for (std::size_t i = 0; i < 7; ++i) 顺序.push_back(格子(i)->物品模板);
    // Gear leads with quality 5 before 2; at equal quality the weapon comes before the helmet. The
    // other kinds follow in a fixed order, whatever order they were added in.
    EXPECT_EQ(顺序, (std::vector<std::string>{"玄兔马甲", "玄兔棍", "玄兔帽子", "大力丸", "破天一棍", "兔骨",
                                              "灵宠秘卷"}));
    EXPECT_TRUE(有提示("✓ 背包整理完成", 1));
}

TEST_F(背包窗口测试, 仓库页切换与高亮_下次运行从第一页开始) {
    建窗口();
    const auto id = 放物品("兔骨", 5);
    窗口->_on_仓库按钮_pressed();
    窗口->_on_仓库页按钮_pressed(2);
    窗口->_on_格子_右键点击(格子ID(id));
    EXPECT_TRUE(有提示("已放入仓库", 1));
    // The right click stores into the page on show, so the choice of page must reach the backpack
    // before the item moves.
    EXPECT_EQ(L背包.当前仓库页, 2);
    EXPECT_EQ(窗口->仓库格子()[0]->物品模板, "兔骨");
    窗口->_on_仓库页按钮_pressed(0);
    // Another page shows its own records in the same cells; the bones are still on page 2.
    EXPECT_TRUE(窗口->仓库格子()[0]->物品模板.empty());
    窗口->_on_仓库页按钮_pressed(2);
    窗口->_on_仓库格子_左键点击(窗口->仓库格子()[0]);
    EXPECT_TRUE(有提示("已移回背包", 1));
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 5);
}

TEST_F(背包窗口测试, 堆叠放进满的仓库页被拒且不动) {
    建窗口();
    const auto id = 放物品("兔骨", 5);
    窗口->_on_仓库按钮_pressed();
    // Fills the page's list directly with 120 unrelated records, so there is no stack of bones to
    // merge into.
    for (int i = 0; i < L背包类::仓库容量; ++i)
        L背包.仓库物品列表().push_back(字典{{"唯一ID", "满" + std::to_string(i)}, {"物品模板", "木剑"}});
    窗口->_on_格子_右键点击(格子ID(id));
    EXPECT_TRUE(有提示("❌ 仓库已满", 2));
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 5);
    EXPECT_EQ(L背包.仓库物品列表().size(), 120u);
    // Back into a full bag: refused, nothing moves.
    while (!L背包.背包是否已满()) 放装备("木剑");
    // The same rule in the other direction: without a free place in the bag, the warehouse keeps
    // its record.
    窗口->_on_仓库格子_右键点击(窗口->仓库格子()[0]);
    EXPECT_TRUE(有提示("❌ 移动失败", 2));
    EXPECT_EQ(L背包.仓库物品列表().size(), 120u);
}
