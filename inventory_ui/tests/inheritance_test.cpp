// The inheritance page: the fee table, the preview, the transfer and every refusal leaving gold,
// levels and both pieces as they were.
#include <gtest/gtest.h>

#include "inventory_ui/tests/enhance_fixture.h"

// Runs level transfers between two pieces and checks that gold, levels and storage change together
// or not at all. Each test sets the gold, stages a giver and a receiver through 放入两件, reads the
// page's text and button, then calls the button handler. A success sends both pieces back to the
// bag, so results are read from there; after a refusal they are read from staging. 原 and 新 hold
// the ids of the latest pair and are overwritten by the next one.
class 承继测试 : public 强化窗口测试 {
  protected:
    void SetUp() override {
        强化窗口测试::SetUp();
        窗口->显示();
        窗口->_切换到承继页面();
    }

    void 放入两件(const std::string& 模板, int 原级, int 新级, int 关卡) {
        原 = 放入背包(模板, 原级, 关卡);
        新 = 放入背包(模板, 新级, 关卡);
        ASSERT_TRUE(窗口->放入承继槽(原, "原装备"));
        ASSERT_TRUE(窗口->放入承继槽(新, "新装备"));
    }

    const std::string& 信息() const { return 窗口->承继页()->信息(); }
    bool 含(const std::string& 片段) const { return 信息().find(片段) != std::string::npos; }

    std::string 原, 新;
};

TEST_F(承继测试, 费用按原装备的关卡) {
    // Stages 1 to 10 have a fee; stage 0 and the values just outside the table, 11 and -1, cost
    // nothing.
    const std::pair<int, std::int64_t> 表[] = {{0, 0},       {1, 500},   {2, 2000},  {3, 5000},   {4, 10000},
                                               {5, 20000},   {6, 35000}, {7, 60000}, {8, 100000}, {9, 200000},
                                               {10, 300000}, {11, 0},    {-1, 0}};
    for (auto [关卡, 费用] : 表) EXPECT_EQ(强化窗口::承继金币消耗(关卡), 费用) << 关卡;
}

TEST_F(承继测试, 转移等级收取费用并放回背包) {
    L属性.设置金币(8000);
    放入两件("玄兔棍", 12, 5, 3);
    // The page names the difference, 12 - 5 = 7, but the receiver ends at the giver's level 12 and
    // the giver at 0. The stage 3 fee leaves 8000 - 5000 = 3000 gold.
    EXPECT_TRUE(含("[color=#FFFFFF]转移强化等级：[/color][color=#FFD700]+7[/color]\n"));
    EXPECT_TRUE(含("[color=#FFFFFF]  金币：8000/5000[/color]\n"));
    EXPECT_TRUE(窗口->承继页()->按钮可用());

    窗口->_on_承继按钮_pressed();
    EXPECT_EQ(L属性.金币(), 3000);
    EXPECT_EQ(L背包.获取物品实例(原)["强化等级"], 0);
    EXPECT_EQ(L背包.获取物品实例(新)["强化等级"], 12);
    EXPECT_TRUE(L背包.暂存物品列表.empty());
    EXPECT_TRUE(窗口->原装备槽->唯一ID.empty());
    EXPECT_TRUE(有提示("✅ 承继成功！强化等级已转移", 1));
    EXPECT_TRUE(含("═══ 装备承继系统 ═══"));

    // The next save holds the transfer: one copy of each piece, at its new level.
    重启并读档(L存档.收集游戏数据());
    EXPECT_EQ(L背包.获取物品实例(原)["强化等级"], 0);
    EXPECT_EQ(L背包.获取物品实例(新)["强化等级"], 12);
    EXPECT_EQ(L背包.物品列表.size(), 2u);
    EXPECT_EQ(L属性.金币(), 3000);
}

TEST_F(承继测试, 免费的关卡与金币不足) {
    放入两件("玄兔棍", 4, 0, 0);
    EXPECT_TRUE(含("[color=#FFFFFF]  金币：免费[/color]\n"));
    EXPECT_TRUE(窗口->承继页()->按钮可用());
    // Both slots must be emptied before the next pair, because a filled slot refuses another
    // piece.
    窗口->_取出承继槽("原装备");
    窗口->_取出承继槽("新装备");

    L属性.设置金币(100);
    // Stage 11 lies past the table, so it is free and 100 gold is no obstacle.
    放入两件("玄兔棍", 4, 0, 11);
    EXPECT_TRUE(含("金币：免费"));
    窗口->_取出承继槽("原装备");
    窗口->_取出承继槽("新装备");

    放入两件("玄兔棍", 4, 0, 2);
    EXPECT_TRUE(含("[color=#FF4444]  金币：100/2000（不足）[/color]\n"));
    EXPECT_FALSE(窗口->承继页()->按钮可用());
    窗口->_on_承继按钮_pressed();
    EXPECT_TRUE(有提示("❌ 金币不足，承继需要2000金币", 2));
    EXPECT_EQ(L背包.获取暂存物品(新)["强化等级"], 0);
    // Gold earned while the page shows is read again at the next redraw.
    L属性.设置金币(2000);
    // Any change to the bag will do here; the bone is not part of the transfer and just sets off
    // the redraw that reads the 2000 gold.
    L背包.添加物品("兔骨");
    EXPECT_TRUE(窗口->承继页()->按钮可用());
}

TEST_F(承继测试, 拒绝时什么都不变) {
    L属性.设置金币(100000);
    // Equal levels are refused too: the giver has to be strictly higher.
    放入两件("玄兔棍", 5, 5, 3);
    EXPECT_TRUE(含("[color=#FF4444]❌ 原装备强化等级不高于新装备[/color]\n"));
    EXPECT_FALSE(窗口->承继页()->按钮可用());
    窗口->_on_承继按钮_pressed();
    EXPECT_TRUE(有提示("❌ 原装备强化等级不高于新装备", 2));
    窗口->_取出承继槽("新装备");

    新 = 放入背包("玄兔帽子", 0, 3);
    ASSERT_TRUE(窗口->放入承继槽(新, "新装备"));
    EXPECT_TRUE(含("❌ 装备名称不同，无法承继"));
    窗口->_on_承继按钮_pressed();
    EXPECT_TRUE(有提示("❌ 装备名称不同，无法承继", 2));
    窗口->_取出承继槽("新装备");

    新 = 放入背包("玄兔棍", 1, 3);
    ASSERT_TRUE(窗口->放入承继槽(新, "新装备"));
    // The pair is now valid and 100000 gold covers the fee of 5000, so bag space is the one thing
    // left to refuse. Both pieces return to the bag, hence two free cells.
    填满背包(1);
    窗口->_on_承继按钮_pressed();
    EXPECT_TRUE(有提示("❌ 背包空间不足，承继需要至少2个空位", 2));
    EXPECT_EQ(L属性.金币(), 100000);
    EXPECT_EQ(L背包.获取暂存物品(原)["强化等级"], 5);
    EXPECT_EQ(L背包.获取暂存物品(新)["强化等级"], 1);
}

TEST_F(承继测试, 暂存记录不见时不收费也不改等级) {
    L属性.设置金币(100000);
    放入两件("玄兔棍", 8, 2, 3);
    // The slot still shows the piece although its record has gone, so the handler finds out only
    // when it fetches the pieces. The fee and the level change must not have happened by then.
    L背包.从暂存取出(新);  // the receiver's staged record is gone
    窗口->_on_承继按钮_pressed();
    EXPECT_TRUE(有提示("❌ 取回装备失败，请检查背包空间", 2));
    EXPECT_EQ(L属性.金币(), 100000);
    EXPECT_EQ(L背包.获取暂存物品(原)["强化等级"], 8);
    EXPECT_EQ(窗口->原装备槽->唯一ID, 原);
}

TEST_F(承继测试, 特殊装备的品质跟随新等级) {
    // The level cap of this template is the player's level, so a +45 piece needs a player of at
    // least 45. Stage 0 makes the transfer free, so no gold is set.
    L属性.等级 = 50;
    放入两件("大圣遗风", 45, 3, 0);
    窗口->_on_承继按钮_pressed();
    EXPECT_EQ(L背包.获取物品实例(新)["强化等级"], 45);
    EXPECT_EQ(L背包.获取物品实例(新)["品质"], 3);  // 完美 at 40-59
    EXPECT_EQ(L背包.获取物品实例(原)["品质"], 1);
}

TEST_F(承继测试, 已有装备的格子拒绝放入并提示) {
    放入两件("玄兔棍", 8, 2, 3);
    const auto 第三 = 放入背包("玄兔棍", 1, 3);
    EXPECT_FALSE(窗口->放入承继槽(第三, "新装备"));
    EXPECT_TRUE(有提示("❌ 新装备格已有装备，请先取回", 2));
    EXPECT_GE(L背包.查找物品索引(第三), 0);
    // The refused piece stays in the bag and must not end up worn in the empty weapon slot either.
    EXPECT_TRUE(L装备.获取装备实例("武器").empty());

    // A right click on a filled slot with a full bag keeps the piece.
    填满背包();
    窗口->原装备槽->右键点击(窗口->原装备槽);
    EXPECT_TRUE(有提示("背包已满，无法取回装备", 2));
    EXPECT_EQ(窗口->原装备槽->唯一ID, 原);
}
