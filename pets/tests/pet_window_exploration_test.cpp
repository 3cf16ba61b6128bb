// The pet window's exploration panel: choosing reserves pets, one per type, start and end through
// the service, locked maps, and the harvest field.
#include "pets/exploration.h"
#include "pets/pet_hooks.h"
#include "pets/tests/pet_window_fixture.h"

namespace {
// Plays the exploration panel through the handlers its controls call, then reads the pets, the
// service and the shown texts. A choice reaches the handler as an option's place plus the box's
// number, and the options of one box depend on what the others hold, so the helper finds a pet's
// place afresh and gives -1 when it is not offered. A choice writes the pet's 状态 at once, before
// any start, and one button both starts and ends.
int 选项位置(const 灵宠窗口::选择框& 框, const std::string& id) {
    for (std::size_t i = 0; i < 框.选项们.size(); ++i)
        if (框.选项们[i].灵宠ID == id) return static_cast<int>(i);
    return -1;
}
}  // namespace

TEST_F(灵宠窗口测试, 选择灵宠即预留且同类型只能一只) {
    auto 狐 = 宠("狐", 1000), 狼 = 宠("狼", 1000), 熊 = 宠("熊", 1000), 狐二 = 宠("狐", 1000);
    auto& 框 = 窗口->探索灵宠选择框列表;
    窗口->_on_探索灵宠选择变化(选项位置(框[0], 狐), 0);
    EXPECT_EQ(P(狐)["状态"], "探索");
    EXPECT_EQ(选项位置(框[1], 狐二), -1);  // its type sits in place 0
    EXPECT_EQ(选项位置(框[1], 狐), -1);
    EXPECT_NE(窗口->列表[0].文本.find(" (探索)"), std::string::npos);
    // Nothing has started yet; the choice alone already bars the pet from learning and from
    // battle.
    EXPECT_EQ(L灵宠.学习技能(狐, "利爪")["原因"], "探索中的灵宠无法学习技能");
    EXPECT_FALSE(L灵宠.设置出战状态(狐, true));

    窗口->_on_探索灵宠选择变化(选项位置(框[1], 狼), 1);
    窗口->_on_探索按钮_pressed();
    EXPECT_TRUE(有提示("至少需要3只灵宠才能开始探索"));
    // A refused start keeps the choices, so the player only has to add the missing pet.
    EXPECT_EQ(P(狼)["状态"], "探索");
    EXPECT_NE(窗口->探索能力统计.find("已选灵宠：2只"), std::string::npos);
    EXPECT_NE(窗口->探索能力统计.find("总资质：[color=#FFD700]8000[/color]"), std::string::npos);

    窗口->_on_探索灵宠选择变化(0, 1);  // 未选择: the pet is idle again
    EXPECT_EQ(P(狼)["状态"], "空闲");
    窗口->_on_探索灵宠选择变化(选项位置(框[1], 狼), 1);
    窗口->_on_探索灵宠选择变化(选项位置(框[2], 熊), 2);
    窗口->_on_探索按钮_pressed();
    EXPECT_TRUE(有提示("探索开始！灵宠们已出发", 1));
    EXPECT_EQ(窗口->探索按钮文本, "结束探索");
    EXPECT_FALSE(框[0].可用);
    EXPECT_EQ(窗口->探索能力统计, "[b]探索中[/b]\n地图：花果前山\n灵宠数量：3只\n下次奖励：5:00");

    L灵宠探索.收获记录 = 字典{{"金币", 1}, {"兔骨", 2}, {"修为丹", 3}, {"爆率丹", 4}};
    // One second passes, far from the next reward, so the harvest set by hand stays as it is and
    // 5:00 becomes 4:59.
    场景树.推进(1);
    EXPECT_EQ(窗口->探索收获统计, "[b]收获统计[/b]\n金币×1  兔骨×2  修为丹×3\n爆率丹×4");
    EXPECT_EQ(窗口->探索能力统计.substr(窗口->探索能力统计.rfind('\n') + 1), "下次奖励：4:59");

    填满背包();
    窗口->_on_探索按钮_pressed();
    EXPECT_TRUE(有提示("背包已满，无法收取探索收获，探索继续", 2));
    EXPECT_TRUE(L灵宠探索.是否探索中);
    L背包.物品列表.clear();
    窗口->_on_探索按钮_pressed();
    EXPECT_TRUE(有提示("探索结束！获得： 金币×1 兔骨×2 修为丹×3 爆率丹×4"));
    EXPECT_EQ(窗口->探索按钮文本, "开始探索");
    // The choices outlive the payout, which is why the next press starts again without choosing.
    EXPECT_EQ(框[2].选项们[static_cast<std::size_t>(框[2].选中)].灵宠ID, 熊);  // still chosen
    窗口->_on_探索按钮_pressed();
    EXPECT_TRUE(L灵宠探索.是否探索中);
}

TEST_F(灵宠窗口测试, 地图全部锁定时不选地图) {
    L灵宠挂钩.是否地图解锁 = [](int) { return false; };
    窗口->_刷新探索地图选择();
    EXPECT_EQ(窗口->地图选中, -1);
    EXPECT_EQ(窗口->地图选项[2].文本, "聚龙岭 [未解锁]");
    L灵宠挂钩.是否地图解锁 = [](int 图) { return 图 >= 3; };
    // No refresh is called here: the signal itself makes the window reread the locks and pick map
    // 3, the first one open.
    L灵宠挂钩.成就解锁.发出("boss_tree", "树");
    EXPECT_EQ(窗口->选中地图ID(), 3);
}

TEST_F(灵宠窗口测试, 七只探索标记只填前六个位置) {
    // Seven pets of four types: six filled places must repeat a type, so the one-per-type rule of
    // choosing does not hold back this fill.
    for (const char* t : {"狐", "狼", "熊", "定", "狐", "狼", "熊"}) P(宠(t))["状态"] = "探索";
    窗口->探索选中灵宠ID列表 = {};
    窗口->_刷新探索灵宠选项();
    for (auto& s : 窗口->探索选中灵宠ID列表) EXPECT_FALSE(s.empty());
}
