// The character window: cells mirroring what is worn, taking off, the hand-over to the enhancement
// window, gems, drilling, the realm tooltip, and the stats columns.
#include <gtest/gtest.h>

#include "character/gem_store.h"
#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/window_manager.h"
#include "inventory_ui/item_menu.h"
#include "inventory_ui/stats_text.h"
#include "inventory_ui/tests/enhance_fixture.h"

// Checks the character window against the real enhancement and bag windows of its base fixture.
// The helpers write worn pieces and their holes straight into the equipment slots, without passing
// through the bag, and the tests then click cells or call the window and compare cells, toasts,
// gems and gold. The character window must be shown first, because several tests depend on its
// being hidden later.
class 属性窗口测试 : public 强化窗口测试 {
  protected:
    void SetUp() override {
        强化窗口测试::SetUp();
        角色->显示();
    }

    // Places a new piece into the slot with the given enhancement level and returns its id, so
    // tests can recognise the piece after it has moved.
    static std::string 穿上(const std::string& 槽位, const std::string& 模板, int 等级 = 0) {
        auto r = L物品数据中心.创建物品实例(模板);
        r["强化等级"] = 等级;
        L装备.放入槽位(槽位, r);
        return 记录::取文本(r, "唯一ID");
    }

    // Returns the last menu under the root, visible or not, so a null result proves that none was
    // opened at all.
    static 物品菜单* 最新菜单() {
        物品菜单* m = nullptr;
        for (auto& n : 场景树.根节点().子节点())
            if (auto* x = dynamic_cast<物品菜单*>(n.get())) m = x;
        return m;
    }

    // Derives the hole count from the list, so the two can't disagree. It changes a copy and puts
    // it back through the slot function, which lets the window hear of it.
    static void 镶上(const std::string& 槽位, std::vector<字典> 孔) {
        auto r = L装备.获取装备实例(槽位);
        r["镶嵌孔数"] = static_cast<int>(孔.size());
        r["镶嵌槽位"] = 孔;
        L装备.放入槽位(槽位, r);
    }
};

TEST_F(属性窗口测试, 格子跟随穿戴与卸下) {
    const auto 棍 = 穿上("武器", "玄兔棍", 3);
    auto* g = 角色->格子("武器");
    EXPECT_EQ(g->唯一ID, 棍);
    EXPECT_EQ(g->外观().强化文本, "+3");
    // With nothing worn, the cell shows the name of its slot.
    EXPECT_EQ(角色->格子("头盔")->外观().标题, "头盔");

    填满背包();
    g->右键点击(g);
    EXPECT_TRUE(有提示("背包已满，无法卸下装备", 2));
    EXPECT_EQ(g->唯一ID, 棍);

    // Frees a single place, enough for the weapon that was refused just before.
    L背包.移除物品(L背包.物品列表.back()["唯一ID"].get<std::string>());
    g->左键菜单操作(g, "卸下");
    EXPECT_TRUE(g->唯一ID.empty());
    EXPECT_GE(L背包.查找物品索引(棍), 0);
}

TEST_F(属性窗口测试, 强化把穿戴的装备交给强化窗口) {
    const auto 帽 = 穿上("头盔", "玄兔帽子");
    // Starts on the other page on purpose: the hand-over has to switch back to enhancement by
    // itself.
    窗口->_切换到承继页面();
    auto* g = 角色->格子("头盔");
    g->左键菜单操作(g, "强化");
    EXPECT_FALSE(角色->可见());
    EXPECT_TRUE(窗口->可见());
    EXPECT_EQ(窗口->当前页面(), "强化");
    EXPECT_EQ(窗口->强化槽物品ID(), 帽);
    // The source slot is remembered along with the piece, which has left the equipment, as the
    // emptied cell shows.
    EXPECT_EQ(窗口->装备来源槽位, "头盔");
    EXPECT_TRUE(g->唯一ID.empty());
}

TEST_F(属性窗口测试, 镶嵌模式下点击穿戴的装备镶嵌宝石且不开菜单) {
    穿上("武器", "玄兔棍");
    镶上("武器", {空字典()});
    L宝石.添加宝石("攻击宝石1", 1);
    背包->进入镶嵌模式(std::string("攻击宝石1"));
    角色->格子("头盔")->处理左键点击();  // empty: nothing
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石1"), 1);
    角色->格子("武器")->处理左键点击();
    // In socketing mode the click must fill the hole and not open the cell's usual menu.
    EXPECT_EQ(最新菜单(), nullptr);
    EXPECT_EQ(记录::取文本(L装备.获取装备实例("武器")["镶嵌槽位"][0], "模板"), "攻击宝石1");
}

TEST_F(属性窗口测试, 宝石菜单与全部拆卸) {
    穿上("武器", "玄兔棍");
    镶上("武器", {字典{{"属性名", "暴击率"}, {"属性值", 0.02}, {"模板", "暴击宝石1"}},
                  字典{{"属性名", "攻击力"}, {"属性值", 29.0}, {"模板", "攻击宝石2"}}, 空字典()});
    角色->打开宝石菜单("武器");
    auto* m = 最新菜单();
    ASSERT_NE(m, nullptr);
    // Two filled holes and the entry for removing both; the empty third hole is not listed.
    ASSERT_EQ(m->选项列表().size(), 3u);
    // A rate of 0.02 appears as 2%, while the attack value 29.0 in the next caption appears as a
    // plain number.
    EXPECT_EQ(m->选项列表()[0]["文本"], 格式("孔位1: %s (暴击率+2%%)", L宝石类::获取显示名称("暴击宝石1")));
    EXPECT_EQ(m->选项列表()[1]["文本"], 格式("孔位2: %s (攻击力+29)", L宝石类::获取显示名称("攻击宝石2")));
    EXPECT_EQ(m->选项列表()[2]["文本"], "拆卸全部（2颗）");
    m->选择(2);
    EXPECT_TRUE(有提示("成功拆卸2颗宝石！", 1));
    EXPECT_EQ(L宝石.获取宝石数量("暴击宝石1"), 1);
    EXPECT_EQ(L宝石.获取宝石数量("攻击宝石2"), 1);
    EXPECT_FALSE(L装备类::装备有镶嵌宝石(L装备.获取装备实例("武器")));

    角色->打开宝石菜单("武器");
    EXPECT_TRUE(有提示("该装备没有镶嵌宝石", 2));
    // The hole key "x" names no hole, so removal fails with a toast.
    角色->拆卸宝石("武器", "x");
    EXPECT_TRUE(有提示("拆卸失败", 2));
}

TEST_F(属性窗口测试, 打孔弹窗的说明与结果) {
    穿上("武器", "玄兔棍");
    镶上("武器", {空字典(), 空字典()});
    L属性.设置金币(100000);
    角色->打开打孔弹窗("武器");
    auto* d = 角色->打孔弹窗();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->标题, "打孔 - 玄兔棍");
    // The second hole is filled already, so the third costs 5000 at a 20% chance.
    EXPECT_EQ(d->描述文本,
              "当前孔数: 2/3\n\n[color=#FFD700]打孔费用: 5000 金币[/color]\n"
              "[color=#4FC3F7]成功率: 20%[/color]\n\n[color=#FF6B6B]失败不退回金币[/color]");
    d->_on_确定按钮_pressed();
    // The price is taken whether or not the drilling succeeds: 100000 less 5000.
    EXPECT_EQ(L属性.金币(), 95000);
    // The outcome is random, so either toast is accepted.
    EXPECT_TRUE(有提示("✨ 打孔成功！", 1) || 有提示("❌ 打孔失败，金币已消耗", 2));

    // Sets the holes back to none, since the random result above may have added one.
    镶上("武器", {});
    角色->打开打孔弹窗("武器");
    // At a 100% chance the warning about lost gold is left out.
    EXPECT_EQ(
        角色->打孔弹窗()->描述文本,
        "当前孔数: 0/3\n\n[color=#FFD700]打孔费用: 1000 金币[/color]\n[color=#4FC3F7]成功率: 100%[/color]\n");
    // Hiding the window drops the open dialog.
    角色->隐藏();
    推进秒(0.1);
    EXPECT_EQ(角色->打孔弹窗(), nullptr);
    角色->显示();

    镶上("武器", {空字典(), 空字典(), 空字典()});
    角色->打开打孔弹窗("武器");
    EXPECT_TRUE(有提示("孔位已满", 2));
}

TEST_F(属性窗口测试, 境界提示标出当前境界) {
    // Collects the text between line breaks: the heading before the first break is skipped, and so
    // is a last line without a closing break. Index 0 is therefore the first realm, and at()
    // throws if a line is missing.
    auto 行 = [](int 等级, int i) {
        const auto s = 属性窗口::境界提示文本(等级);
        std::vector<std::string> 行;
        std::size_t p = 0;
        while ((p = s.find('\n', p)) != std::string::npos) {
            const auto q = s.find('\n', p + 1);
            if (q == std::string::npos) break;
            行.push_back(s.substr(p + 1, q - p - 1));
            p = q;
        }
        return 行.at(static_cast<std::size_t>(i));
    };
    const std::string 一 = L属性类::境界名称列表[0], 二 = L属性类::境界名称列表[1];
    // Level 0 lies below the first realm, so its line is grey; level 10 still belongs to the realm
    // and level 11 has passed it.
    EXPECT_EQ(行(0, 0), 格式("[color=#555555]✦ %s  Lv.1-10[/color]", 一));
    EXPECT_EQ(行(10, 0), 格式("[color=#FFD700]▶ %s[/color]  [color=#AAAAAA]Lv.1-10[/color]", 一));
    EXPECT_EQ(行(11, 0), 格式("[color=#4FC3F7]✔ %s[/color]  [color=#888888]Lv.1-10[/color]", 一));
    EXPECT_EQ(行(11, 1), 格式("[color=#FFD700]▶ %s[/color]  [color=#AAAAAA]Lv.11-20[/color]", 二));
    // Ten levels per realm put level 140 at the end of the fourteenth, index 13.
    EXPECT_TRUE(行(140, 13).starts_with("[color=#FFD700]▶ "));
}

TEST(属性展示文本格式, 格式化数值) {
    // Pairs on both sides of each limit. 99999999 is still below a hundred million, and one
    // decimal rounds 9999.9999 up to 10000.0.
    const std::pair<std::int64_t, const char*> 表[] = {{9999, "9999"},       {10000, "1.0万"},
                                                       {35000, "3.5万"},     {99999999, "10000.0万"},
                                                       {100000000, "1.0亿"}, {290000000, "2.9亿"}};
    for (auto [值, 文本] : 表) EXPECT_EQ(属性展示文本::格式化数值(值), 文本) << 值;
}

TEST_F(属性窗口测试, 全套装备的属性文本) {
    L属性.等级 = 20;
    穿上("头盔", "玄兔帽子");
    穿上("武器", "玄兔棍", 5);
    穿上("衣服", "玄兔马甲");
    穿上("项链", "玄兔项链");
    穿上("鞋子", "玄兔鞋子");
    穿上("戒指", "玄兔戒指");
    穿上("披风", "大圣遗风", 9);
    穿上("宝物", "灵明石魄", 9);
    // The level was assigned directly, so the stats are recalculated here before the text is read.
    L属性.属性变更();
    auto* 文本 = 角色->属性文本();
    const auto& 基础 = 文本->基础信息文本();
    const auto& 增益 = 文本->增益属性文本();
    const auto 标记 = [](const char* 键) {
        return 格式(" [color=#4FC3F7](+%d)[/color]", 记录::取整数(L属性.灵明石魄加成, 键));
    };
    // A share of zero prints no mark, and the comparisons below would then look for a "(+0)" that
    // never appears.
    ASSERT_GT(记录::取整数(L属性.灵明石魄加成, "攻击力"), 0);
    EXPECT_NE(基础.find(格式("[color=#AAAAAA]攻击:[/color] [color=#FFD54F]%d[/color]%s\n", L属性.攻击力,
                             标记("攻击力"))),
              std::string::npos);
    EXPECT_NE(基础.find(格式("[color=#AAAAAA]生命:[/color] [color=#FF6B6B]%d/%d[/color]%s\n", L属性.当前生命,
                             L属性.获取有效最大生命(), 标记("最大生命"))),
              std::string::npos);
    EXPECT_NE(
        基础.find(格式("[color=#AAAAAA]暴击:[/color] [color=#FF8A65]%.1f%%[/color]\n", L属性.暴击率 * 100)),
        std::string::npos);
    EXPECT_TRUE(基础.starts_with("[color=#4FC3F7]【基础信息】[/color]\n"));
    EXPECT_TRUE(基础.ends_with("[color=#AAAAAA]减伤:[/color] [color=#A5D6A7]0.0%[/color]"));
    EXPECT_TRUE(增益.ends_with(格式("[color=#AAAAAA]气运:[/color] [color=#4DD0E1]%d[/color]", L属性.气运)));
    EXPECT_GE(L属性.气运, 10);

    // Cut, not rounded, where the column shows whole percentages; a gold change redraws both.
    L属性.掉率加成 = 0.057;
    // Written by hand after the rebuild; the gold change below redraws the text from these values
    // without recalculating them.
    L属性.金币加成 = 0.057;
    L属性.增加金币(1);
    EXPECT_NE(文本->增益属性文本().find("[color=#FFD54F]5%[/color]"), std::string::npos);
    EXPECT_NE(文本->增益属性文本().find("[color=#FFD54F]5.7%[/color]"), std::string::npos);
    // A rate whose binary fraction falls just short of a whole percent is not cut one below.
    L属性.修为加成 = 0.29;
    // 0.57 × 100 comes out just below 57 in binary, as 0.29 × 100 does below 29; a plain cut would
    // show 56 and 28.
    L属性.悟性加成 = 0.57;
    L属性.增加金币(1);
    EXPECT_NE(文本->增益属性文本().find("修为加成:[/color] [color=#CE93D8]29%[/color]"), std::string::npos);
    EXPECT_NE(文本->增益属性文本().find("悟性加成:[/color] [color=#CE93D8]57%[/color]"), std::string::npos);

    // Without the treasure no mark appears.
    L装备.卸下装备("宝物");
    // The headings use the same colour, but there a 【 follows the tag, so the opening bracket
    // singles out the marks.
    EXPECT_EQ(文本->基础信息文本().find("#4FC3F7]("), std::string::npos);
}

// In the main scene: the key C toggles the character window, and showing it hides the enhancement
// window, which gives back what it held.
class 主场景属性窗口测试 : public 强化窗口测试 {};

TEST_F(主场景属性窗口测试, C键打开属性窗口并隐藏强化窗口) {
    // Removes the fixture's own windows first, so only those of the main scene react; from here on
    // the test uses the pointers it looks up there.
    场景树.根节点().移除子节点(场景树.根节点().获取子节点("UI层"));
    auto* 场景 = 场景树.根节点().添加子节点(主场景::立即构建());
    auto* 栏 = dynamic_cast<按钮层*>(场景->获取子节点("按钮层"));
    auto* 属性 = dynamic_cast<属性窗口*>(栏->获取窗口("属性窗口"));
    auto* 强化 = dynamic_cast<强化窗口*>(栏->获取窗口("强化窗口"));
    ASSERT_TRUE(属性 && 强化);
    EXPECT_FALSE(属性->可见());

    强化->显示();
    const auto 棍 = 放入背包("玄兔棍");
    强化->放入强化槽(棍);
    EXPECT_TRUE(栏->处理按键(按键::C, false));
    EXPECT_TRUE(属性->可见());
    EXPECT_FALSE(强化->可见());
    // Hiding the enhancement window returns the staged weapon to the bag and leaves nothing in
    // staging.
    EXPECT_GE(L背包.查找物品索引(棍), 0);
    EXPECT_TRUE(L背包.暂存物品列表.empty());
    // The button toggles like the key, so pressing it now closes the window the key opened.
    栏->_on_属性按钮_pressed();
    EXPECT_FALSE(属性->可见());
}
