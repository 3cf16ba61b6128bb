// The item windows' views on the offscreen platform: a full bag grid with its quality borders, the
// two hover boxes inside the visible area, and a menu option and a right click reaching the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

#include "character/equipment.h"
#include "character/gem_store.h"
#include "core/tooltip.h"
#include "core/ui/testing/game_window_input.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "inventory_ui/character_window.h"
#include "inventory_ui/item_info_box.h"
#include "inventory_ui/tests/bag_fixture.h"
#include "inventory_ui/ui/enhance_views.h"
#include "inventory_ui/ui/item_views.h"

namespace {
class 物品视图测试 : public 物品窗口测试 {
  protected:
    void SetUp() override {
        物品窗口测试::SetUp();
        注册物品视图();
        挂接根控件(根, 1600, 900);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        物品窗口测试::TearDown();
    }
    QWidget* 视图(const 节点* n) { return 视图注册表::视图(n); }
    void 帧(int n = 2) {
        for (int i = 0; i < n; ++i) 场景树.推进(0.016);
        QCoreApplication::processEvents();
    }
    static void 按(QWidget* w, Qt::MouseButton b) {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QWidget 根;
};
}  // namespace

TEST_F(物品视图测试, 满背包显示一百二十格带品质边框) {
    for (int i = 0; i < L背包类::容量; ++i) 放装备("玄兔棍", 1 + i % 6);
    建窗口()->显示();
    帧();
    auto* 面板 = 视图(窗口->背景());
    ASSERT_NE(面板, nullptr);
    const auto 格子们 = 面板->findChildren<QWidget*>("物品格子");
    ASSERT_EQ(格子们.size(), 120);
    const QRect 面板区(面板->mapTo(&根, QPoint(0, 0)), 面板->size());
    for (auto* w : 格子们) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(面板区.contains(QRect(w->mapTo(&根, QPoint(0, 0)), w->size()))) << "cut off";
    }
    // The border of a 传说 piece's cell carries its colour.
    auto* 格 = 视图(格子(3));
    const QImage 图 = 格->grab().toImage();
    const QColor 边 = 图.pixelColor(图.width() / 2, 1);
    const auto 期望 = 颜色::从十六进制(Item::获取品质颜色(4));
    EXPECT_NEAR(边.redF(), 期望.r, 0.12);
    EXPECT_NEAR(边.greenF(), 期望.g, 0.12);
    EXPECT_NEAR(边.blueF(), 期望.b, 0.12);
}

TEST_F(物品视图测试, 宝石格子的数量角上没有宝石图里的等级) {
    // Where a stack's count is written, a gem's own picture leaves the corner dark: grade 1 × 4
    // reads "4", not "14".
    auto* 格 = 场景树.根节点().创建子节点<物品格子>("宝石仓库");
    格->设置尺寸({物品格子::边长, 物品格子::边长});
    for (const char* 类别 : L宝石类::宝石类别顺序)
        for (int 级 = 1; 级 <= 8; ++级) {
            const std::string 名 = std::string(类别) + "宝石" + std::to_string(级);
            SCOPED_TRACE(名);
            格->设置物品数据(字典{{"图标", "resources/wp/bs/icons/" + 名 + ".png"}, {"数量", 1}});
            帧(1);
            auto* w = 视图(格);
            ASSERT_NE(w, nullptr);
            QFont f = w->font();
            f.setBold(true);
            f.setPixelSize(12);
            const QRect 数量角 = QFontMetrics(f).boundingRect(w->rect().adjusted(2, 2, -4, -2),
                                                              Qt::AlignRight | Qt::AlignBottom, "4");
            const QImage 图 = w->grab().toImage();
            int 亮点 = 0;
            for (int y = 数量角.top(); y <= 数量角.bottom(); ++y)
                for (int x = 数量角.left(); x <= 数量角.right(); ++x)
                    亮点 += 图.pixelColor(x, y).lightnessF() > 0.75;
            EXPECT_EQ(亮点, 0);
        }
}

TEST_F(物品视图测试, 悬停两个信息框都在可见区内) {
    const auto 穿 = 放装备("玄兔棍", 2);
    ASSERT_TRUE(L装备.从背包穿戴(穿).成功);
    放装备("玄兔棍", 6, 7, 字典{{"强化等级", 5}, {"镶嵌孔数", 2}, {"镶嵌槽位", 数组{空字典(), 空字典()}}});
    建窗口()->显示();
    帧();
    视口.鼠标 = {1580, 870};
    格子(0)->_on_mouse_entered();
    帧(3);
    for (auto* 名 : {物品信息框::新装备框名, 物品信息框::当前装备框名}) {
        auto* v = 视图(物品信息框::共享(名));
        ASSERT_NE(v, nullptr) << 名;
        EXPECT_TRUE(v->isVisible()) << 名;
        EXPECT_TRUE(根.rect().contains(v->geometry())) << 名;
        EXPECT_GT(v->height(), 100) << 名;
    }
    EXPECT_LE(视图(物品信息框::共享(物品信息框::新装备框名))->geometry().right(),
              视图(物品信息框::共享(物品信息框::当前装备框名))->geometry().left());
}

TEST_F(物品视图测试, 左键菜单的选项和右键都送到背包窗口) {
    放物品("兔骨", 6);
    建窗口()->显示();
    帧();
    视口.鼠标 = {300, 300};
    按(视图(格子(0)), Qt::LeftButton);
    帧(1);
    auto* 菜单视图 = 根.findChild<QWidget*>("物品菜单");
    ASSERT_NE(菜单视图, nullptr);
    QPushButton* 出售 = nullptr;
    for (auto* b : 菜单视图->findChildren<QPushButton*>())
        if (b->text() == "出售") 出售 = b;
    ASSERT_NE(出售, nullptr);
    出售->click();
    ASSERT_NE(弹窗(), nullptr);
    EXPECT_EQ(弹窗()->标题, "出售 - 兔骨");
    弹窗()->_on_取消按钮_pressed();

    // A press outside an open menu only closes it.
    按(视图(格子(0)), Qt::LeftButton);
    帧(1);
    ASSERT_NE(菜单(), nullptr);
    按(视图(格子(5)), Qt::LeftButton);
    EXPECT_EQ(菜单(), nullptr);

    窗口->_on_仓库按钮_pressed();
    按(视图(格子(0)), Qt::RightButton);
    EXPECT_EQ(L背包.获取仓库物品数量("兔骨"), 6);
    EXPECT_EQ(视图(窗口->仓库格子()[0])->isVisible(), true);
}

// The bag and the character window in the main scene, used through the game window.
class 物品窗口点击测试 : public 游戏窗口测试<物品窗口测试> {
  protected:
    void SetUp() override {
        注册物品视图();
        注册强化与属性窗口视图();
        游戏窗口测试::SetUp();
        背包 = 场景->查找<背包窗口>("背包窗口");
        ASSERT_NE(背包, nullptr);
    }
    QWidget* 格子视图(int i) { return 视图注册表::视图(背包->背包格子()[static_cast<std::size_t>(i)]); }
    // A tooltip or an item info box on screen.
    static bool 有悬停提示() {
        for (auto& n : 场景树.根节点().子节点())
            if ((dynamic_cast<LTooltip*>(n.get()) || dynamic_cast<物品信息框*>(n.get())) && n->可见())
                return true;
        return false;
    }

    背包窗口* 背包 = nullptr;
};

TEST_F(物品窗口点击测试, 点格子_选菜单_确认弹窗卖出) {
    放物品("兔骨", 6);
    按键(Qt::Key_B);
    帧();
    ASSERT_TRUE(背包->可见());
    // Each click ends the widget it lands on: the menu closes itself, the dialog hides and goes.
    点击(格子视图(0));
    帧(1);
    ASSERT_NE(菜单(), nullptr);
    auto* 出售 = 按钮(视图注册表::视图(菜单()), "出售");
    ASSERT_NE(出售, nullptr);
    点击(出售);
    帧(1);
    EXPECT_EQ(菜单(), nullptr);
    ASSERT_NE(弹窗(), nullptr);
    auto* 确定 = 按钮(视图注册表::视图(弹窗()), "确定出售 (6个)");
    ASSERT_NE(确定, nullptr);
    点击(确定);
    帧();
    EXPECT_EQ(弹窗(), nullptr);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 0);
    EXPECT_TRUE(背包->可见());
}

TEST_F(物品窗口点击测试, 悬停提示随窗口关闭或弹窗打开而离开) {
    放物品("兔骨", 6);
    struct 例 {
        const char* 名;
        int 键;                              // opens the window
        std::function<QWidget*()> 悬停控件;  // the widget whose node shows the tooltip
        bool 用弹窗;                         // a dialog opens over it, else the window's key closes it
    };
    auto 等级说明 = [this] { return 视图("UI层/属性窗口")->findChild<QWidget*>("等级说明"); };
    auto 背包格子 = [this] { return 格子视图(0); };
    const 例 例表[] = {{"背包格子，关背包", Qt::Key_B, 背包格子, false},
                       {"背包格子，弹窗", Qt::Key_B, 背包格子, true},
                       {"境界说明，关角色窗口", Qt::Key_C, 等级说明, false},
                       {"境界说明，弹窗", Qt::Key_C, 等级说明, true}};
    for (const auto& e : 例表) {
        SCOPED_TRACE(e.名);
        按键(e.键);
        帧();
        auto* 控件 = e.悬停控件();
        ASSERT_TRUE(控件 && 控件->isVisible());
        移到(窗口中(控件));
        帧();
        ASSERT_TRUE(有悬停提示());
        L弹窗* 弹 = nullptr;
        if (e.用弹窗) {
            弹 = L弹窗::创建();
            弹->设置内容("确认操作", "");
            弹->弹出();
        } else {
            按键(e.键);
        }
        帧();
        EXPECT_FALSE(有悬停提示());
        // The node no longer takes the pointer to be there: a redraw of the bag shows nothing.
        L背包.背包物品变化();
        帧();
        EXPECT_FALSE(有悬停提示());
        if (弹) {
            弹->_on_取消按钮_pressed();
            弹->队列释放();
            按键(e.键);
        }
        移到(QPointF(2, 2));
        帧();
    }
}
