// The artifact window: its list in display order, the detail of a locked and an unlocked artifact,
// advancing with its toasts, and the bar's artifact button and key R.
#include <gtest/gtest.h>

#include "core/main_scene.h"
#include "core/window_manager.h"
#include "pets/artifact_window.h"
#include "pets/tests/looks_fixture.h"

namespace {
// Opens the artifact window over the fixture's four templates and compares its texts with the
// artifact service, the backpack and the toasts. The selected name decides the detail text, the
// picture and the advance button, and advancing acts on that selection. After a load the tests
// select an artifact again before reading the detail.
class 法宝窗口测试 : public 换装法宝测试 {
  protected:
    法宝窗口* 打开() {
        auto* w = 场景树.根节点().创建子节点<法宝窗口>();
        w->显示();
        return w;
    }
    static std::vector<std::string> 按钮文本(const 法宝窗口& w) {
        std::vector<std::string> v;
        // The cast is to a reference, so a child of another type throws and fails the test instead
        // of being skipped.
        for (auto& c : w.法宝容器()->子节点()) v.push_back(dynamic_cast<法宝列表按钮&>(*c).文本);
        return v;
    }
};
}  // namespace

TEST_F(法宝窗口测试, 未解锁时全是问号_首个被选中) {
    auto* w = 打开();
    EXPECT_EQ(按钮文本(*w), (std::vector<std::string>{"???", "???", "???", "???"}));
    std::vector<std::string> 名;
    for (auto& c : w->法宝容器()->子节点()) 名.push_back(dynamic_cast<法宝列表按钮&>(*c).法宝名);
    EXPECT_EQ(名, (std::vector<std::string>{"碧龙之鳞", "判官笔", "长生塔", "素珠"}));
    EXPECT_EQ(w->当前选中, "碧龙之鳞");
    EXPECT_TRUE(w->法宝按钮字典["碧龙之鳞"]->选中);
    EXPECT_EQ(w->属性文本, "[color=red][b]碧龙之鳞[/b][/color]\n\n[color=gray]未解锁[/color]\n\n龙鳞");
    EXPECT_EQ(w->进阶按钮文本, "未解锁");
    EXPECT_FALSE(w->进阶按钮可用);
    EXPECT_EQ(w->图片, "resources/fb/icons/碧龙之鳞.png");

    // The handler is called directly although the button is disabled, so it must refuse by itself.
    w->_on_法宝进阶_pressed();
    EXPECT_EQ(提示().back(), (std::pair<std::string, int>{"✗ 请先使用法宝宝箱解锁", 2}));
}

TEST_F(法宝窗口测试, 已解锁的详情与进阶按钮) {
    L法宝.解锁法宝("碧龙之鳞");
    auto* w = 打开();
    EXPECT_EQ(按钮文本(*w)[0], "碧龙之鳞 Lv.1");
    EXPECT_EQ(w->属性文本,
              "[color=red][b]碧龙之鳞[/b][/color]\n阶数: 1 / 20\n\n[b]当前效果:[/b]\n"
              "攻击力: [color=green]+5%[/color]\n暴击率: [color=green]+1%[/color]\n\n描述: 龙鳞");
    EXPECT_EQ(w->进阶按钮文本, "进阶 (30翠灵晶)");
    EXPECT_TRUE(w->进阶按钮可用);

    // The load replaces the earlier unlock: only 长生塔 and 判官笔 are unlocked from here on.
    L法宝.加载数据({{"已解锁", {"长生塔", "判官笔"}}, {"阶数", {{"长生塔", 2}, {"判官笔", 3}}}});
    w->选择("长生塔");
    EXPECT_FALSE(w->法宝按钮字典["碧龙之鳞"]->选中);
    EXPECT_TRUE(w->法宝按钮字典["长生塔"]->选中);
    EXPECT_EQ(w->属性文本,
              "[color=red][b]长生塔[/b][/color]\n阶数: 2 / 25\n\n[b]当前效果:[/b]\n"
              "防御力: [color=green]+20%[/color]\n修为加成: [color=green]+2.0%[/color]\n"
              "技能经验: [color=green]+4点[/color]\n\n描述: 高塔");
    // The cost belongs to the step from the current stage: stage 2 costs 30 + 31.5 = 61.5, rounded
    // to 62.
    EXPECT_EQ(w->进阶按钮文本, "进阶 (62黑铁)");
    w->选择("判官笔");
    EXPECT_NE(w->属性文本.find("攻速: [color=green]+30%[/color]"), std::string::npos);
    EXPECT_NE(w->属性文本.find("掉落加成: [color=green]+3.0%[/color]"), std::string::npos);
    // Stage 3 costs 93 before doubling, and 判官笔 pays twice that, 186.
    EXPECT_EQ(w->进阶按钮文本, "进阶 (186翠灵晶)");
}

TEST_F(法宝窗口测试, 进阶成功与失败的提示) {
    L法宝.解锁法宝("碧龙之鳞");
    auto* w = 打开();
    // One short of the 30 needed, so the refusal must leave both the stock and the stage alone.
    L背包.添加物品("翠灵晶", 29);
    w->_on_法宝进阶_pressed();
    EXPECT_EQ(提示().back(), (std::pair<std::string, int>{"✗ 翠灵晶不足", 2}));
    EXPECT_EQ(L背包.获取物品数量("翠灵晶"), 29);
    EXPECT_EQ(L法宝.获取法宝阶数("碧龙之鳞"), 1);

    L背包.添加物品("翠灵晶", 1);
    w->_on_法宝进阶_pressed();
    EXPECT_EQ(提示().back(), (std::pair<std::string, int>{"✓ 法宝进阶成功！", 1}));
    EXPECT_EQ(按钮文本(*w)[0], "碧龙之鳞 Lv.2");
    EXPECT_EQ(w->进阶按钮文本, "进阶 (62翠灵晶)");

    // Stage 3 is the last one for 素珠.
    L法宝.加载数据({{"已解锁", {"素珠"}}, {"阶数", {{"素珠", 3}}}});
    // The advance above used up all 30, so the stock is exactly 1000. With material in plenty,
    // only the full stage can cause the refusal.
    L背包.添加物品("翠灵晶", 1000);
    w->选择("素珠");
    EXPECT_EQ(w->进阶按钮文本, "已满阶");
    EXPECT_FALSE(w->进阶按钮可用);
    w->_on_法宝进阶_pressed();
    EXPECT_EQ(提示().back(), (std::pair<std::string, int>{"✗ 法宝已满阶", 2}));
    EXPECT_EQ(L背包.获取物品数量("翠灵晶"), 1000);
}

TEST_F(法宝窗口测试, 按钮栏的法宝按钮与R键开关法宝窗口) {
    auto* 场景 = 场景树.根节点().添加子节点(主场景::立即构建());
    auto* w = dynamic_cast<法宝窗口*>(场景->获取节点("UI层/法宝窗口"));
    auto* 栏 = dynamic_cast<按钮层*>(场景->获取子节点("按钮层"));
    ASSERT_TRUE(w && 栏);
    ASSERT_NE(w->获取子节点("背景"), nullptr);
    EXPECT_FALSE(w->可见());
    EXPECT_TRUE(栏->处理按键(按键::R, false));
    EXPECT_TRUE(w->可见());
    // Showing the window through the key also fills its list, one button per template.
    EXPECT_EQ(w->法宝按钮字典.size(), 4u);
    // The bar's button toggles the same window that the key opened, so this press closes it.
    栏->_on_法宝按钮_pressed();
    EXPECT_FALSE(w->可见());
    EXPECT_NE(场景->获取节点("UI层/换装窗口"), nullptr);
}
