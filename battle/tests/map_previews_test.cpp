// The three preview texts of the map window.
#include "battle/enemy_manager.h"
#include "battle/tests/map_fixture.h"
#include "character/attributes.h"

namespace {

// Compares the texts the map window generates for its wild, dungeon and challenge modes with the
// enemy rosters, the dungeon table, the player's 气运 and the achievement service. The window is
// built in SetUp, so a test that needs the service installs it afterwards and then generates the
// text anew. Most checks look for fragments with their colour tags, so a change of wording or
// colour shows here.
class 地图预览测试 : public 地图测试 {
  protected:
    void SetUp() override {
        地图测试::SetUp();
        建窗口();
    }
    static bool 含(const std::string& 文本, const std::string& 片段) {
        return 文本.find(片段) != std::string::npos;
    }
};

TEST_F(地图预览测试, 野外预览的怪物首领与加成) {
    auto 普通 = 地图->生成野外预览(1, "普通");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the loot part that follows is checked by fragments.
    EXPECT_EQ(
        普通.rfind(
            "[b]花果前山 - 普通难度[/b]\n\n[color=#4FC3F7]可能出现怪物:[/color]\n• 兔天师\n• 兔仙师\n"
            "• [color=#808080]兔女王[/color] (当前难度不会出现)\n\n[color=#FFAB91]奖励加成:[/color] +15%",
            0),
        0u)
        << 普通;
    auto 地狱 = 地图->生成野外预览(1, "地狱");
    EXPECT_TRUE(含(地狱, "• [color=#FF6B6B]兔女王[/color] (出现概率: 30%)"));
    EXPECT_TRUE(含(地狱, "+60%"));
    EXPECT_TRUE(含(地图->生成野外预览(1, "噩梦"), "(出现概率: 20%)"));

    // Area 1's loot row.
    EXPECT_TRUE(含(普通, "[color=#FFD700]修为奖励: 100[/color]"));
    EXPECT_TRUE(含(普通, "• 通用掉落: 玄兔套装, 兔骨"));
    EXPECT_TRUE(含(普通, "• BOSS掉落技能: 破天一棍"));
    EXPECT_TRUE(含(普通, "• BOSS掉落灵宠: [color=#FF69B4]月茸[/color] (10.00%)"));
    EXPECT_TRUE(含(普通, "装备品质概率(基于气运):"));

    EXPECT_EQ(地图->生成野外预览(3, "普通"), "[color=#FF5252]该关卡暂无配置[/color]");
}

TEST_F(地图预览测试, 只有一个记录的名单把它当作首领) {
    // The last record of a roster is its boss, so a single record is shown as the boss and no
    // ordinary enemy is listed.
    敌人管理器.关卡敌人配置[4] = {*敌人管理器.获取敌人("树小柏")};
    auto t = 地图->生成野外预览(4, "困难");
    EXPECT_TRUE(含(t, "可能出现怪物:[/color]\n• [color=#FF6B6B]树小柏[/color] (出现概率: 10%)"));
}

TEST_F(地图预览测试, 仙器行随气运变色) {
    L属性.气运 = 50;
    EXPECT_TRUE(含(地图->生成野外预览(1, "简单"), "[color=#FF4500]仙器(气运达到50有几率获得)[/color]"));
    // The threshold includes 50 itself: 50 lights the line and 49 greys it.
    L属性.气运 = 49;
    EXPECT_TRUE(含(地图->生成野外预览(1, "简单"), "[color=#808080]仙器(气运达到50有几率获得)[/color]"));
}

TEST_F(地图预览测试, 副本预览) {
    成就.安装();
    auto 龙宫 = 地图->生成副本预览(1001, "普通");
    EXPECT_FALSE(含(龙宫, "解锁"));
    EXPECT_TRUE(含(龙宫, "[color=#FFD54F]总波数:[/color] 5波"));
    EXPECT_TRUE(含(龙宫, "[color=#FFD54F]每次消耗:[/color] 20灵气"));
    EXPECT_TRUE(含(龙宫, "• 物品: 宝石箱子(20%) 抽奖券(20%) 宝箱券(20%) 幸运符(20%) 保护符(20%) \n"));
    EXPECT_TRUE(含(龙宫, "• 法宝: 控潮印宝箱(4%)\n• 翠灵晶: 2-4\n"));
    EXPECT_TRUE(含(龙宫, "• 掉落灵宠: [color=#FF69B4]敖剑霜[/color](10.00%)"));

    auto 地府 = 地图->生成副本预览(1002, "地狱");
    EXPECT_TRUE(含(地府, "[color=#FF5252]✗ 需要完成成就「名称:fb_dragon_hell」解锁[/color]\n\n"));
    EXPECT_TRUE(含(地府, "• 冥魂结晶: 5-7"));
    // The ID goes straight into the set without the unlock notice, so the next text must ask the
    // service again to show the change.
    成就.已解锁.insert("fb_dragon_hell");
    EXPECT_TRUE(含(地图->生成副本预览(1002, "地狱"), "[color=#4CAF50]✓ 已解锁[/color]\n\n"));
    EXPECT_EQ(地图->生成副本预览(1003, "简单"), "[color=#FF5252]该副本暂无配置[/color]");
}

TEST_F(地图预览测试, 挑战预览的解锁与产出) {
    成就.安装();
    地图->选择挑战地图(2002);
    auto 锁妖塔 = 地图->挑战信息预览()->文本;
    EXPECT_TRUE(含(锁妖塔, "[b]锁妖塔 - 第1层[/b]"));
    EXPECT_TRUE(含(锁妖塔, "[color=#FF5252]✗ 需要完成成就「名称:challenge_wyz_100」解锁[/color]"));
    成就.已解锁.insert("challenge_wyz_100");
    EXPECT_TRUE(含(地图->生成挑战预览(), "✓ 已解锁"));

    地图->选择挑战地图(2001);
    auto 零层 = 地图->生成挑战预览();
    EXPECT_FALSE(含(零层, "解锁"));
    EXPECT_TRUE(含(零层, "[color=#CE93D8]产出:[/color] 灵石"));
    // With best layer 0 no payment line appears, though the kind of income and the player's total
    // do.
    EXPECT_FALSE(含(零层, "灵石产出:"));
    EXPECT_TRUE(含(零层, "[color=#CE93D8]灵石总量:[/color] "));

    地图->挑战进度["2001"] = 字典{{"最高层数", 10}, {"当前层数", 11}};
    auto 十层 = 地图->生成挑战预览();
    EXPECT_TRUE(含(十层,
                   "[color=#FFD54F]最高记录:[/color] 10层\n[color=#FFD54F]当前挑战:[/color] 第11层\n"
                   "[color=#FFD54F]最高限制:[/color] 100层"));
    // Best layer 10 pays 25 + 10 - 1 = 34.
    EXPECT_TRUE(含(十层, "[color=#CE93D8]灵石产出:[/color] 每300秒 +34 个"));

    地图->选择挑战地图(2003);
    EXPECT_FALSE(含(地图->生成挑战预览(), "灵石"));
}

}  // namespace
