// The status bar, the skill window, its rows and the battle-settings dropdowns, headless.
#include <gtest/gtest.h>

#include "character/attributes.h"
#include "character/aura.h"
#include "character/battle_settings.h"
#include "character/hooks.h"
#include "character/skill_row.h"
#include "character/skill_window.h"
#include "character/skills.h"
#include "character/status_icon.h"
#include "character/status_window.h"
#include "character/statuses.h"
#include "core/main_scene.h"
#include "core/tooltip.h"
#include "core/window_manager.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

// Builds the status bar, the skill window and the main scene as nodes without a display and reads
// their texts, visibility and selections. The windows follow the services by signal: a test
// changes a status, a skill or the combat state and then looks at the node. Input goes the other
// way, by calling the handlers that a click or the mouse would reach. Nodes live in the scene
// tree, and the fixtures keep raw pointers to them.
class 状态栏测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        时钟->跟随场景树 = true;
        栏 = 场景树.根节点().创建子节点<状态窗口>();
    }
    状态窗口* 栏 = nullptr;
};

TEST_F(状态栏测试, 显示新状态并在过期后清空) {
    EXPECT_FALSE(栏->计时中());
    L状态.添加百分比状态("狂暴丹", "攻击力", 0.2, 90, "怒气冲天");
    auto* 图标 = 栏->图标("狂暴丹");
    ASSERT_NE(图标, nullptr);
    EXPECT_EQ(图标->显示文本(), "1分");
    EXPECT_EQ(图标->tooltip_content,
              "[color=#FFD700][b]狂暴丹[/b][/color]\n怒气冲天\n[color=#AAAAAA]剩余时间: 1分[/color]\n"
              "[color=#87CEEB]效果: 攻击力+20%[/color]");
    EXPECT_TRUE(栏->计时中());
    推进秒(31);
    // 90 − 31 = 59 seconds, so the text changes from minutes to seconds. The pointer fetched
    // earlier is used again, which relies on the bar updating an icon in place while its status
    // lasts.
    EXPECT_EQ(图标->显示文本(), "59秒");

    L状态.添加固定状态("虚弱", "防御力", -3, 10);
    EXPECT_EQ(栏->状态容器()->子节点().size(), 2u);
    EXPECT_EQ(栏->图标("虚弱")->tooltip_content, "虚弱\n防御力 -3");
    // 91 seconds have now passed since the first status was added, so both have run out. With
    // nothing left to count down the bar stops its timer.
    推进秒(60);
    EXPECT_TRUE(栏->状态容器()->子节点().empty());
    EXPECT_FALSE(栏->计时中());

    // A hidden bar does not count, even when a status arrives; showing it again has to start the
    // timer.
    栏->隐藏();
    L状态.添加固定状态("大力丸", "攻击力", 1, 10);
    EXPECT_FALSE(栏->计时中());
    栏->显示();
    EXPECT_TRUE(栏->计时中());
}

TEST_F(世界测试, 状态栏进入场景即显示已有状态) {
    // The status exists before the bar does, so the bar never hears its signal and must read the
    // list on entering the scene. The plain fixture is used because 状态栏测试 would have created a bar
    // already.
    L状态.添加固定状态("大力丸", "攻击力", 5, 60);
    auto* 栏 = 场景树.根节点().创建子节点<状态窗口>();
    ASSERT_NE(栏->图标("大力丸"), nullptr);
    EXPECT_EQ(栏->图标("大力丸")->显示文本(), "1分");
    EXPECT_TRUE(栏->计时中());
}

TEST_F(状态栏测试, 感悟天地与图标来源) {
    L灵气.初始化感悟天地状态();
    auto* 图标 = 栏->图标("感悟天地");
    ASSERT_NE(图标, nullptr);
    EXPECT_EQ(图标->显示文本(), "永久");
    EXPECT_TRUE(图标->tooltip_content.ends_with("[color=#87CEEB]效果: 灵气+1[/color]"));
    EXPECT_EQ(图标->图标路径(), "resources/zt/感悟天地.png");

    // Loaded from a save, without an icon of its own: the folder's picture.
    L状态.加载数据(L状态.保存数据());
    EXPECT_EQ(栏->图标("感悟天地")->图标路径(), "resources/zt/感悟天地.png");
    EXPECT_TRUE(栏->图标("感悟天地")->获取子节点("图标")->可见());

    // Written straight into the list, this record sends no signal, hence the explicit 刷新 below. An
    // icon that is no text gives an empty path and a log line, and the picture is hidden.
    L状态.活跃状态列表.push_back({{"名称", "怪图标"},
                                  {"类型", "固定"},
                                  {"属性", "攻击力"},
                                  {"数值", 1},
                                  {"永久", true},
                                  {"结束tick", 0},
                                  {"图标", 42}});
    EXPECT_EQ(栏->获取状态图标("怪图标"), "");
    EXPECT_TRUE(日志::含有("[状态窗口] 状态'怪图标'有图标字段但类型异常: number"));
    栏->刷新();
    EXPECT_FALSE(栏->图标("怪图标")->获取子节点("图标")->可见());
}

TEST_F(状态栏测试, 悬停提示随鼠标出现与离开) {
    L状态.添加固定状态("大力丸", "攻击力", 5, 60, "力气变大");
    auto* 图标 = 栏->图标("大力丸");
    图标->_on_mouse_entered();
    推进秒(0.1, 0.05);
    auto* 提示 = 图标->提示().提示();
    ASSERT_NE(提示, nullptr);
    EXPECT_TRUE(提示->可见());
    EXPECT_EQ(提示->内容(), 图标->tooltip_content);
    图标->_on_mouse_exited();
    EXPECT_EQ(图标->提示().提示(), nullptr);

    // New text before the tooltip appears does not call it off.
    图标->_on_mouse_entered();
    图标->设置提示内容("新内容");
    推进秒(0.2, 0.05);
    ASSERT_NE(图标->提示().提示(), nullptr);
    EXPECT_TRUE(图标->提示().提示()->可见());
    EXPECT_EQ(图标->提示().提示()->内容(), "新内容");
    图标->_on_mouse_exited();

    // The icon leaving the scene takes its tooltip with it.
    图标->_on_mouse_entered();
    // The tooltip object exists as soon as the mouse enters, before time is advanced, so its
    // presence alone does not mean that it is visible.
    ASSERT_NE(图标->提示().提示(), nullptr);
    L状态.移除状态("大力丸");
    推进秒(0.1, 0.05);
    // No mouse exit was sent, so the cleanup has to come from the icon leaving. The tree is
    // searched by name because the icon itself may no longer exist.
    EXPECT_TRUE(场景树.根节点().查找节点("LTooltip") == nullptr);
}

class 技能窗口测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        窗口 = 场景树.根节点().创建子节点<技能窗口>();
    }
    技能窗口* 窗口 = nullptr;
};

TEST_F(技能窗口测试, 按显示顺序列出已学技能) {
    EXPECT_TRUE(窗口->技能行().empty());
    EXPECT_TRUE(窗口->提示标签()->可见());
    L技能.学习技能("裂地擎天");
    L技能.学习技能("破天一棍");
    auto 行 = 窗口->技能行();
    ASSERT_EQ(行.size(), 2u);
    EXPECT_FALSE(窗口->提示标签()->可见());
    // Learned second but listed first: the rows follow the fixed display order, not the order of
    // learning.
    EXPECT_EQ(行[0]->技能名, "破天一棍");
    EXPECT_EQ(行[1]->技能名, "裂地擎天");
    EXPECT_EQ(行[0]->第一行, "[color=#FFFFFF]破天一棍[/color]");
    EXPECT_EQ(行[0]->第二行, "[color=#AAAAAA]Lv.1/50  0/50[/color]");

    L技能.设置出战技能(0, "破天一棍");
    行 = 窗口->技能行();
    EXPECT_EQ(行[0]->第一行, "[color=#FFD700]★ 破天一棍[/color]");
    EXPECT_EQ(行[0]->提示内容(),
              "[color=#FFD700][b]破天一棍[/b][/color]  法力消耗:10\n主动: 对单个敌人造成强力一击\n"
              "被动: 每级提升攻击力3点");
}

TEST_F(技能窗口测试, 等级行显示装备加成与满级) {
    L技能.学习技能("破天一棍");
    // Only the level is written, without a signal or a new threshold. The row therefore shows
    // 0/50, still the level 1 threshold, and changes when the equipment signal below refreshes it.
    // The hook holds 加成 by reference, so the new bonus must be set before that signal is sent.
    L技能.技能数据["破天一棍"]["等级"] = 10;
    int 加成 = 0;
    L角色挂钩.技能等级加成 = [&](const std::string&) { return 加成; };
    加成 = 2;
    L角色挂钩.装备物品变化.发出();
    EXPECT_EQ(窗口->技能行()[0]->第二行, "[color=#AAAAAA]Lv.12/50 (+2)  0/50[/color]");
    加成 = 0;
    L技能.增加技能经验("破天一棍", 1000000000);
    EXPECT_EQ(窗口->技能行()[0]->第二行, "[color=#AAAAAA]Lv.50/50  已满级[/color]");

    // Without a resource there is no cost or description to show, so the tooltip stays empty.
    技能格子 无资源;
    无资源.设置技能信息("失传之技", nullptr, 空字典(), false);
    EXPECT_EQ(无资源.提示内容(), "");
}

TEST_F(技能窗口测试, 战斗设置下拉框) {
    auto* 面板 = 窗口->战斗设置面板();
    ASSERT_NE(面板, nullptr);
    auto* 槽1 = 面板->下拉框(0);
    auto* 槽2 = 面板->下拉框(1);
    EXPECT_EQ(槽1->标题, "技能槽 1");
    EXPECT_EQ(槽1->选项列表.size(), 1u);
    EXPECT_EQ(槽1->选项列表[0].文本, "（普通攻击）");

    L技能.学习技能("横扫千军");
    L技能.学习技能("破天一棍");
    ASSERT_EQ(槽1->选项列表.size(), 3u);
    EXPECT_EQ(槽1->选项列表[1].文本, "破天一棍");
    EXPECT_EQ(槽1->选项列表[1].图标, "resources/jn/icons/破天一棍.png");

    // Entry 0 stands for the normal attack and learned skills follow in display order, so index 2
    // is 横扫千军 although it was learned first.
    槽1->_on_item_selected(2);
    EXPECT_EQ(L技能.获取出战技能ID(0), "横扫千军");
    槽2->_on_item_selected(2);  // the same skill moves to slot 2
    EXPECT_EQ(L技能.获取出战技能ID(0), "");
    // Moving the skill to slot 2 must also reset the first dropdown, or it would go on showing a
    // skill its slot no longer holds.
    EXPECT_EQ(槽1->选中, 0);
    EXPECT_EQ(槽2->选中, 2);
    EXPECT_EQ(窗口->技能行()[1]->第一行, "[color=#FFD700]★ 横扫千军[/color]");

    L属性.设置战斗状态(true);
    EXPECT_TRUE(槽1->禁用);
    // The handler is called directly, past the disabled control, and must refuse the change by
    // itself during combat.
    槽1->_on_item_selected(1);
    EXPECT_EQ(L技能.获取出战技能ID(0), "");
    L属性.设置战斗状态(false);
    EXPECT_FALSE(槽2->禁用);
    槽2->_on_item_selected(0);
    EXPECT_EQ(L技能.获取出战技能ID(1), "");
}

TEST_F(世界测试, 角色窗口加入主场景并由按钮栏切换) {
    auto* 场景 = 场景树.根节点().添加子节点(主场景::立即构建());
    auto* 技能 = dynamic_cast<技能窗口*>(场景->获取节点("UI层/技能窗口"));
    auto* 状态栏 = dynamic_cast<状态窗口*>(场景->获取节点("UI层/状态窗口"));
    ASSERT_NE(技能, nullptr);
    ASSERT_NE(状态栏, nullptr);
    ASSERT_NE(技能->获取子节点("背景"), nullptr);
    EXPECT_FALSE(技能->可见());
    auto* 栏 = dynamic_cast<按钮层*>(场景->获取子节点("按钮层"));
    ASSERT_NE(栏, nullptr);
    栏->_on_技能按钮_pressed();
    EXPECT_TRUE(技能->可见());

    auto* 帮助 = 场景->获取节点("UI层/帮助窗口");
    ASSERT_NE(帮助, nullptr);
    // The starting state is remembered, not assumed, so the check holds whether the help window
    // starts open or closed.
    const bool 原来 = 帮助->可见();
    状态栏->_on_帮助按钮_pressed();
    EXPECT_NE(帮助->可见(), 原来);
}
