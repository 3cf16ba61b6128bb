// The strengthen page: its preview at the levels that matter, the attempt through the enhancement
// rules with a seeded roll, charms used up, and the outcome kept through a save.
#include <gtest/gtest.h>

#include "character/enhancement.h"
#include "core/seeded_random.h"
#include "engine/format.h"
#include "inventory_ui/tests/enhance_fixture.h"

// Checks the strengthen page through the text it shows, its button state and the records an
// attempt leaves behind. SetUp shows the window over the fixture's fresh world; a test then stocks
// the bag, puts a piece into the slot and reads the page through 信息, 可用 and 含. Tests that need a
// known outcome take their piece from 放入定做, which picks an id whose roll is known beforehand, then
// call the button handler and compare staged record, slot and toast. Materials, charms and
// attributes live in shared services, so the order in which a test fills them decides what the
// page shows.
class 强化页测试 : public 强化窗口测试 {
  protected:
    void SetUp() override {
        强化窗口测试::SetUp();
        窗口->显示();
    }

    // A piece at a level, put into the strengthen slot, whose first attempt rolls as asked against
    // the rate r.
    std::string 放入定做(const std::string& 模板, int 等级, bool 要失败, double r) {
        for (;;) {
            const std::string id = 格式("定做_%d", _序号++);
            // The roll depends on nothing but its key: piece id, target level and attempt number
            // 1. A level 10 piece named 定做_0 is looked up as "定做_0_11_1". The prediction holds as
            // long as the enhancement rules build the same key.
            const double 掷 = 确定性随机数生成器::Randf(格式("%s_%d_1", id, 等级 + 1), 1);
            // A roll above r counts as a failure, one equal to r as a success. A rejected id is
            // dropped before any piece is made, so the bag holds no leftovers from the search.
            if ((掷 > r) != 要失败) continue;
            放入背包(模板, 等级, 1, id);
            窗口->放入强化槽(id);
            EXPECT_EQ(窗口->强化槽物品ID(), id);
            return id;
        }
    }

    const std::string& 信息() const { return 窗口->强化页()->信息(); }
    bool 可用() const { return 窗口->强化页()->按钮可用(); }
    bool 含(const std::string& 片段) const { return 信息().find(片段) != std::string::npos; }

  private:
    int _序号 = 0;  // ids are never reused within a test
};

TEST_F(强化页测试, 空槽说明给出适用的上限) {
    EXPECT_FALSE(可用());
    EXPECT_TRUE(含("• 最大强化等级：[color=#00FF00]+20[/color]"));
    EXPECT_TRUE(含("大圣遗风、灵明石魄：[color=#00FF00]+1[/color]（玩家等级）"));
    // The level is assigned straight to the field, so the test asks for the redraw itself. The cap
    // of the special templates then follows the player from +1 to +30.
    L属性.等级 = 30;
    窗口->_刷新强化信息();
    EXPECT_TRUE(含("大圣遗风、灵明石魄：[color=#00FF00]+30[/color]（玩家等级）"));
    EXPECT_TRUE(含("请放入需要强化的装备..."));
}

TEST_F(强化页测试, 零级预览) {
    L背包.添加物品("兔骨", 5);
    窗口->放入强化槽(放入背包("玄兔棍"));
    EXPECT_TRUE(信息().starts_with("[color=#FFFFFF]玄兔棍[/color]\n─────────────\n"));
    // Each level adds a tenth of the base value: 100 attack gains 10 and a 5.0% crit rate gains
    // 0.5%.
    EXPECT_TRUE(含("  攻击力: 100\n  暴击率: 5.0%\n"));
    EXPECT_TRUE(
        含("强化到 +1 后加成:[/color]\n  [color=#00FF00]+10 攻击力[/color]\n"
           "  [color=#00FF00]+0.5% 暴击率[/color]\n"));
    EXPECT_TRUE(含("  [color=#FFFFFF]兔骨: 5/1[/color]\n"));
    EXPECT_TRUE(
        含("\n[color=#00FF00]成功率：100%[/color]\n[color=#00FF00]✓ 失败无惩罚（+11起才会降级）[/color]"));
    EXPECT_TRUE(可用());
}

TEST_F(强化页测试, 百分比属性按最终属性的规则显示) {
    const auto id = 放入背包("玄兔棍", 3);
    窗口->放入强化槽(id);
    // 0.05 × 1.3 is 0.065, shown as 6.5%. The next check rules out a flat gain of one per level,
    // which would turn 0.05 into 3.05 and print a number starting with 3.
    EXPECT_TRUE(含("  暴击率: 6.5% [color=#00FF00](+1.5%)[/color]\n"));
    EXPECT_FALSE(含("暴击率: 3"));
    EXPECT_TRUE(含("  攻击力: 130 [color=#00FF00](+30)[/color]\n"));
    // The page must agree with the stats the piece really gives, so the same staged record is run
    // through the final stats calculation.
    const auto 最终 = L物品数据中心.计算最终属性(L背包.获取暂存物品(id));
    EXPECT_NEAR(记录::转浮点(最终["暴击率"]), 0.065, 1e-12);
    EXPECT_EQ(最终["攻击力"], 130);
}

TEST_F(强化页测试, 十级预览带幸运符与强化加成) {
    L背包.添加物品("幸运符", 1);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("幸运符"), "幸运符"));
    // Set before the piece goes in, so that the preview drawn on placing it already counts the
    // bonus: 50% at level 10, plus 5 from the charm and 10 from this, makes 65.0%.
    L属性.强化加成 = 0.1;
    窗口->放入强化槽(放入背包("玄兔棍", 10));
    EXPECT_TRUE(含("[color=#FFD700]玄兔棍 (+10)[/color]\n"));
    // The attempt at +11 asks for 11 bones and the bag has none, which is why the button stays off
    // despite the valid piece.
    EXPECT_TRUE(含("  [color=#FF4444]兔骨: 0/11[/color]\n"));
    EXPECT_TRUE(
        含("[color=#00FFFF](幸运符+5%)[/color] [color=#FF69B4](强化加成+10.0%)[/color] "
           "[color=#FFD700]成功率：65.0%[/color]\n[color=#FF4444]⚠ "
           "失败将降1级（可使用保护符防止降级）[/color]"));
    EXPECT_FALSE(可用());

    // One level lower the attempt carries no penalty; a protection charm does not hide the warning.
    窗口->强化槽->左键菜单操作(窗口->强化槽, "取回");
    窗口->放入强化槽(放入背包("玄兔棍", 9));
    EXPECT_TRUE(含("[color=#00FF00]✓ 失败无惩罚（+11起才会降级）[/color]"));
    窗口->强化槽->左键菜单操作(窗口->强化槽, "取回");
    L背包.添加物品("保护符", 1);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("保护符"), "保护符"));
    窗口->放入强化槽(放入背包("玄兔棍", 10));
    EXPECT_TRUE(含("⚠ 失败将降1级"));
}

TEST_F(强化页测试, 满级与特殊装备的上限) {
    窗口->放入强化槽(放入背包("玄兔棍", 20));
    EXPECT_TRUE(
        信息().starts_with("[color=#FFD700]玄兔棍 (+20)[/color]\n─────────────\n"
                           "[color=#00FF00]★ 已达最高等级 ★[/color]\n\n"));
    EXPECT_TRUE(信息().ends_with("\n[color=#FFD700]该装备已强化至满级，无法继续强化[/color]"));
    EXPECT_FALSE(可用());
    // The handler is called directly, past the disabled button, so it has to refuse a full-level
    // piece by itself.
    窗口->_on_强化按钮_pressed();
    EXPECT_TRUE(有提示("⚠️ 已满级，无需强化", 2));

    窗口->强化槽->左键菜单操作(窗口->强化槽, "取回");
    L背包.添加物品("灵韵结晶", 10);
    窗口->放入强化槽(放入背包("大圣遗风", 1));
    // At player level 1 the cap of this template is +1, so a +1 piece counts as full. At level 2
    // the same piece has one step left, and 10 crystals cover the 3 it asks for.
    EXPECT_TRUE(含("★ 已达最高等级 ★"));
    L属性.等级 = 2;
    窗口->_刷新强化信息();
    EXPECT_TRUE(含("[color=#CE93D8]品质: 普通[/color]\n"));
    EXPECT_TRUE(含("  [color=#00FF00]+2 气运[/color]\n"));
    EXPECT_TRUE(含("  [color=#FFFFFF]灵韵结晶: 10/3[/color]\n"));
    EXPECT_TRUE(信息().ends_with("\n[color=#AAAAAA]等级上限: +2（当前玩家等级: 2）[/color]"));
    EXPECT_TRUE(可用());
}

TEST_F(强化页测试, 成功后槽位与暂存记录都是新等级) {
    // Ten bones cover all three attempts below: even if each one succeeds they cost 1 + 2 + 3 = 6.
    L背包.添加物品("兔骨", 10);
    L背包.添加物品("幸运符", 3);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("幸运符"), "幸运符"));
    // A rate of 1.0 matches the 100% shown at level 0, so the first attempt must succeed.
    const auto id = 放入定做("玄兔棍", 0, false, 1.0);
    窗口->_on_强化按钮_pressed();
    // The level is kept in the staged record, the window's copy and the cell's copy; all three are
    // compared because a stale one would show or save the old level.
    EXPECT_EQ(L背包.获取暂存物品(id)["强化等级"], 1);
    EXPECT_EQ(窗口->当前装备["强化等级"], 1);
    EXPECT_EQ(窗口->强化槽->物品实例数据["强化等级"], 1);
    EXPECT_EQ(窗口->强化槽->外观().强化文本, "+1");
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 9);
    EXPECT_TRUE(有提示("✅ 强化成功！当前等级 +1", 1));

    // The luck stack of 3 is gone after three attempts, whatever their outcome, and its slot empties.
    窗口->_on_强化按钮_pressed();
    EXPECT_EQ(窗口->幸运符槽->物品数据()["数量"], 1);
    窗口->_on_强化按钮_pressed();
    EXPECT_TRUE(窗口->幸运符槽->唯一ID.empty());
    EXPECT_EQ(L背包.获取暂存物品数量By类型("幸运符"), 0);
    EXPECT_FALSE(含("幸运符+5%"));
}

TEST_F(强化页测试, 失败时降级与保护符) {
    // Enough for the three attempts here, which cost 11, 11 and 10 bones.
    L背包.添加物品("兔骨", 100);
    // At level 10 the rate is 1 - 10 × 0.05 = 0.5 with no charm and no bonus, so a roll above 0.5
    // is a sure failure.
    const auto 降 = 放入定做("玄兔棍", 10, true, 0.5);
    窗口->_on_强化按钮_pressed();
    EXPECT_EQ(L背包.获取暂存物品(降)["强化等级"], 9);
    EXPECT_EQ(窗口->强化槽->外观().强化文本, "+9");
    EXPECT_TRUE(有提示(" 强化失败！等级降至 +9", 2));

    窗口->强化槽->左键菜单操作(窗口->强化槽, "取回");
    L背包.添加物品("保护符", 1);
    ASSERT_TRUE(窗口->放入符槽(堆叠ID("保护符"), "保护符"));
    const auto 保 = 放入定做("玄兔棍", 10, true, 0.5);
    窗口->_on_强化按钮_pressed();
    EXPECT_EQ(L背包.获取暂存物品(保)["强化等级"], 10);
    EXPECT_TRUE(窗口->保护符槽->唯一ID.empty());
    EXPECT_TRUE(有提示("🛡️ 保护符生效！强化失败但等级未降低", 1));

    窗口->强化槽->左键菜单操作(窗口->强化槽, "取回");
    // The rate at level 9 is 0.55. The protection charm was used up by the attempt before, so it
    // is the rule for targets up to +10 that keeps the level here.
    const auto 九 = 放入定做("玄兔棍", 9, true, 0.55);
    窗口->_on_强化按钮_pressed();
    EXPECT_EQ(L背包.获取暂存物品(九)["强化等级"], 9);
    EXPECT_TRUE(有提示("❌ 强化失败！等级保持不变", 2));
}

TEST_F(强化页测试, 强化结果随下次存档保存且不重复) {
    L背包.添加物品("兔骨", 10);
    const auto id = 放入定做("玄兔棍", 0, false, 1.0);
    窗口->_on_强化按钮_pressed();
    重启并读档(L存档.收集游戏数据());
    int 份数 = 0;
    // The piece is counted in bag and staging together, since a save that held it in both would
    // come back as two pieces with one id.
    for (auto* 列表 : {&L背包.物品列表, &L背包.暂存物品列表})
        for (auto& r : *列表) 份数 += 记录::取文本(r, "唯一ID") == id;
    EXPECT_EQ(份数, 1);
    EXPECT_EQ(L背包.获取暂存物品(id)["强化等级"], 1);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 9);
    窗口->显示();
    EXPECT_EQ(窗口->强化槽物品ID(), id);
}

// In double arithmetic 12 × 0.05 comes out slightly above 0.6, which leaves the rate slightly
// below 0.4. A color picked from that raw rate could disagree with the 40.0% printed beside it.
TEST_F(强化页测试, 成功率的颜色按显示的数值) {
    窗口->放入强化槽(放入背包("玄兔棍", 12));  // 1 - 12 × 0.05: 40.0 % as shown
    EXPECT_TRUE(含("[color=#FFD700]成功率：40.0%[/color]"));
}
