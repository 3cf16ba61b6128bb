// The GM panel's views on the offscreen platform: the tab bar switches pages, the item and shop lists
// follow their pages, picking an entry fills the editor, the yes/no question's size, and the
// panel's hotkeys from its own fields.
#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/ui/game_window.h"
#include "core/ui/shell_assembly.h"
#include "core/ui/shell_views.h"
#include "core/ui/testing/game_window_input.h"
#include "core/window_manager.h"
#include "devtools/attribute_page.h"
#include "devtools/gm_panel.h"
#include "devtools/item_template_page.h"
#include "devtools/pet_tools_page.h"
#include "devtools/shop_page.h"
#include "devtools/tests/gm_fixture.h"
#include "devtools/ui/gm_views.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "town/shop_file.h"

namespace {
class GM视图测试 : public GM测试 {
  protected:
    void SetUp() override {
        装配外壳界面();
        注册GM视图();
        挂接根控件(根, 1600, 900);
        GM测试::SetUp();
        面板 = 场景树.根节点().创建子节点<LGM面板>(数据根);
        面板->显示面板();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        视图注册表::解除挂接();
        GM测试::TearDown();
    }
    QWidget 根;
    LGM面板* 面板 = nullptr;
};
}  // namespace

TEST_F(GM视图测试, 标签切换页面且列表可选) {
    auto* 框 = 视图注册表::视图(面板);
    ASSERT_NE(框, nullptr);
    EXPECT_EQ(框->size(), QSize(800, 800));
    auto* 标签栏 = 框->findChild<QTabBar*>("_主标签栏");
    ASSERT_NE(标签栏, nullptr);
    EXPECT_EQ(标签栏->count(), 7);

    auto* 物品视图 = 视图注册表::视图(面板->物品页());
    ASSERT_NE(物品视图, nullptr);
    auto* 列表 = 物品视图->findChild<QListWidget*>();
    ASSERT_EQ(列表->count(), 5);
    列表->setCurrentRow(1);
    EXPECT_EQ(面板->物品页()->字段.名字, "AB药");
    bool 名称已显示 = false;
    for (auto* e : 物品视图->findChildren<QLineEdit*>()) 名称已显示 |= e->text() == "AB药";
    EXPECT_TRUE(名称已显示);

    标签栏->setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(物品视图->isVisible());
    EXPECT_TRUE(视图注册表::视图(面板->属性页())->isVisible());
}

TEST_F(GM视图测试, 商店列表可选且选中填表) {
    写模板(仙坊文件::相对路径, {{"金币商品",
                                 {{{"ID", "g_a"}, {"名称", "甲"}, {"售价", 10}},
                                  {{"ID", "g_b"}, {"名称", "乙"}, {"售价", 20}, {"库存", 7}}}}});
    auto* 页 = 面板->商店页();
    页->_刷新商店商品列表();
    面板->_on主标签页切换(4);
    QCoreApplication::processEvents();
    auto* 视图 = 视图注册表::视图(页);
    ASSERT_NE(视图, nullptr);
    EXPECT_TRUE(视图->isVisible());
    auto* 列表 = 视图->findChild<QListWidget*>();
    ASSERT_EQ(列表->count(), 2);
    EXPECT_EQ(列表->item(1)->text(), "g_b | 乙 | 20");

    列表->setCurrentRow(1);
    EXPECT_EQ(页->_商店_当前选中ID, "g_b");
    bool ID已显示 = false, 库存已显示 = false;
    for (auto* e : 视图->findChildren<QLineEdit*>()) ID已显示 |= e->text() == "g_b";
    for (auto* b : 视图->findChildren<QSpinBox*>()) 库存已显示 |= b->minimum() == -1 && b->value() == 7;
    EXPECT_TRUE(ID已显示);
    EXPECT_TRUE(库存已显示);
}

// The GM panel over the main scene, used through the game window.
class GM面板点击测试 : public 游戏窗口测试<GM测试> {
  protected:
    void SetUp() override {
        注册GM视图();
        游戏窗口测试::SetUp();
        面板 = 场景树.根节点().创建子节点<LGM面板>(数据根);
        面板->显示面板();
        QCoreApplication::processEvents();
    }
    LGM面板* 面板 = nullptr;
};

TEST_F(GM面板点击测试, 点属性行的叉删去那一行) {
    auto* 页 = 面板->物品页();
    const auto& 列表 = 页->列表;
    const auto it = std::find_if(列表.begin(), 列表.end(),
                                 [](auto& e) { return e.标签.find("玄兔棍") != std::string::npos; });
    ASSERT_NE(it, 列表.end());
    页->_on_物品管理列表项选中(static_cast<int>(it - 列表.begin()));
    ASSERT_EQ(页->字段.属性行.size(), 2u);
    帧(0);  // the rows' layout shows them from the event loop
    auto* 页视图 = 视图注册表::视图(页);
    auto* 滚动 = 页视图->findChild<QScrollArea*>();
    // Each "✕" rebuilds every row, its own among them.
    for (std::size_t 剩 : {1u, 0u}) {
        SCOPED_TRACE(剩);
        auto* 叉 = 按钮(页视图, "✕");
        ASSERT_NE(叉, nullptr);
        if (滚动) 滚动->ensureWidgetVisible(叉);
        帧(0);
        点击(叉);
        EXPECT_EQ(页->字段.属性行.size(), 剩);
    }
}

TEST_F(GM视图测试, 是否问题至少400乘150且两个按钮都在框里) {
    注册外壳服务视图();
    面板->_on主标签页切换(6);
    面板->灵宠页()->_on_清空灵宠按钮_pressed();
    场景树.推进(0.016);  // the question centres itself once the frame's work is done
    QCoreApplication::processEvents();
    auto* 问题 = 面板->灵宠页()->确认弹窗;
    ASSERT_NE(问题, nullptr);
    auto* 框 = 视图注册表::视图(问题);
    ASSERT_NE(框, nullptr);
    EXPECT_TRUE(框->isVisible());
    EXPECT_GE(框->width(), 400);
    EXPECT_GE(框->height(), 150);
    for (const char* 名 : {"确定按钮", "取消按钮"}) {
        auto* b = 框->findChild<QPushButton*>(名);
        ASSERT_NE(b, nullptr) << 名;
        EXPECT_TRUE(b->isVisible()) << 名;
        EXPECT_TRUE(框->rect().contains(QRect(b->mapTo(框, QPoint(0, 0)), b->size()))) << 名;
    }
    auto* 描述 = 框->findChild<QLabel*>("描述标签");
    ASSERT_NE(描述, nullptr);
    EXPECT_GE(描述->height(), 描述->heightForWidth(描述->width()));  // the question is not cut
}

// The hotkeys as the game window hands them on: to the window, with a field of the panel focused.
class GM热键测试 : public 游戏窗口测试<> {
  protected:
    void SetUp() override {
        注册GM视图();
        游戏窗口测试::SetUp();
        面板 = 场景->查找<按钮层>("按钮层")->_GM面板;
        ASSERT_NE(面板, nullptr);
    }
    void 聚焦(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(游戏窗口::文本框有焦点());
    }
    GM面板基类* 面板 = nullptr;
};

TEST_F(GM热键测试, 面板自己的输入框有焦点时F12与CtrlG仍关上面板) {
    按键(Qt::Key_F12);
    ASSERT_TRUE(面板->可见());
    auto* 视图 = 视图注册表::视图(面板);
    ASSERT_NE(视图, nullptr);
    QLineEdit* 搜索 = nullptr;
    for (auto* e : 视图->findChildren<QLineEdit*>())
        if (e->placeholderText() == "搜索物品...") 搜索 = e;
    ASSERT_NE(搜索, nullptr);

    struct 例 {
        int 键;
        Qt::KeyboardModifiers 修饰;
    };
    for (auto [键, 修饰] : {例{Qt::Key_F12, Qt::NoModifier}, 例{Qt::Key_G, Qt::ControlModifier}}) {
        SCOPED_TRACE(键);
        if (!面板->可见()) 按键(Qt::Key_F12);
        ASSERT_TRUE(面板->可见());
        聚焦(搜索);
        按键(Qt::Key_H);  // the other hotkeys stay the field's letters
        EXPECT_FALSE(场景->获取节点("UI层/图鉴窗口")->可见());
        EXPECT_TRUE(面板->可见());
        按键(键, 修饰);
        EXPECT_FALSE(面板->可见());
    }

    // A text field of another window keeps its keys as before: F12 there opens nothing.
    auto* 输入 = new QLineEdit(窗口->根控件());
    输入->show();
    聚焦(输入);
    按键(Qt::Key_F12);
    EXPECT_FALSE(面板->可见());
}

#endif
