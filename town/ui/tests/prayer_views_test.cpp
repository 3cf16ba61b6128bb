// The prayer hub, the lottery and the card flip on the offscreen platform: the hub's buttons, the
// ring lighting up as it spins, and the card board turning a card.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "inventory_ui/item_cell.h"
#include "inventory_ui/ui/item_views.h"
#include "town/card_flip_window.h"
#include "town/lottery_window.h"
#include "town/prayer_hub.h"
#include "town/tests/prayer_fixture.h"
#include "town/ui/prayer_views.h"

namespace {
// Drives the prayer hub, the lottery and the card flip through their real widgets and checks both
// what is drawn and the state behind it. The fixture puts the view factories and a root widget in
// place, then adds the three windows to the UI layer. Each test opens a window, presses its
// controls and advances the scene tree in fixed steps, so animations depend on simulated seconds
// rather than the clock. Widgets are found by object name, so renaming one in a view breaks the
// lookups here.
class 乞灵视图测试 : public 乞灵测试 {
  protected:
    void SetUp() override {
        乞灵测试::SetUp();
        注册物品视图();
        注册乞灵视图();
        挂接根控件(根, 1600, 900);
        乞灵 = static_cast<乞灵窗口*>(UI层->添加子节点(std::make_unique<乞灵窗口>()));
        抽奖 = static_cast<抽奖窗口*>(UI层->添加子节点(std::make_unique<抽奖窗口>()));
        翻牌 = static_cast<翻牌窗口*>(UI层->添加子节点(std::make_unique<翻牌窗口>()));
    }
    void TearDown() override {
        视图注册表::解除挂接();
        乞灵测试::TearDown();
    }
    static QWidget* 视图(const 节点* n) { return 视图注册表::视图(n); }
    template <class T = QWidget>
    static T* 部件(const 节点* n, const char* 名) {
        return 视图(n)->findChild<T*>(名);
    }
    // Advances the tree n times but handles Qt events once, at the end: 帧(0.05, 200) is ten
    // simulated seconds with a single pass over the event queue.
    void 帧(double 秒 = 0.016, int n = 1) {
        for (int i = 0; i < n; ++i) 场景树.推进(秒);
        QCoreApplication::processEvents();
    }
    // Sends the press alone, with no release, so the widget under test has to react to the press
    // itself.
    static void 左键(QWidget* w) {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QWidget 根;
    乞灵窗口* 乞灵 = nullptr;
    抽奖窗口* 抽奖 = nullptr;
    翻牌窗口* 翻牌 = nullptr;
};
}  // namespace

TEST_F(乞灵视图测试, 乞灵窗口的按钮打开抽奖与翻牌) {
    乞灵->打开();
    帧();
    ASSERT_TRUE(视图(乞灵)->isVisible());
    部件<QPushButton>(乞灵, "幸运抽奖")->click();
    帧();
    EXPECT_FALSE(视图(乞灵)->isVisible());
    EXPECT_TRUE(视图(抽奖)->isVisible());
    // Closing the lottery brings the hub back, which the second half of the test needs for its
    // next button.
    部件<QPushButton>(抽奖, "关闭按钮")->click();
    帧();
    EXPECT_TRUE(视图(乞灵)->isVisible());
    部件<QPushButton>(乞灵, "幸运翻牌")->click();
    帧();
    EXPECT_TRUE(视图(翻牌)->isVisible());
}

TEST_F(乞灵视图测试, 转盘转动时点亮外圈格子) {
    L背包.添加物品("抽奖券", 1);
    抽奖->显示();
    帧();
    EXPECT_EQ(部件<QLabel>(抽奖, "抽奖券数量")->text(), "抽奖券:1");
    auto* 按钮 = 部件<QPushButton>(抽奖, "抽奖按钮");
    按钮->click();
    帧();
    EXPECT_FALSE(按钮->isEnabled());
    EXPECT_FALSE(部件<QPushButton>(抽奖, "十连按钮")->isEnabled());
    EXPECT_EQ(部件<QLabel>(抽奖, "抽奖券数量")->text(), "抽奖券:0");
    // Five steps of 0.05 make 0.25 seconds, still inside the spin, so the position read next is a
    // cell lit in passing.
    帧(0.05, 5);
    const int 指针 = 抽奖->_当前顺时针位置;
    ASSERT_TRUE(抽奖->已高亮(指针));
    // The lit cell's top edge carries the highlight colour.
    auto* 框 = 视图(抽奖);
    auto* 格 = 视图(抽奖->环格子(指针));
    const QImage 图 = 框->grab().toImage();
    // The point is one pixel below the middle of the cell's top edge, mapped into the window
    // because the picture is of the whole window.
    const QPoint 顶 = 格->mapTo(框, QPoint(格->width() / 2, 1));
    const QColor c = 图.pixelColor(顶);
    EXPECT_GT(c.red(), 200);
    EXPECT_GT(c.green(), 150);
    EXPECT_LT(c.blue(), 100);
    // Ten more seconds outlast the spin. The button comes back even though the only ticket was
    // spent.
    帧(0.05, 200);
    EXPECT_TRUE(按钮->isEnabled());
}

TEST_F(乞灵视图测试, 翻牌面板四十八张牌点击翻开) {
    L背包.添加物品("宝箱券", 1);
    翻牌->显示();
    帧();
    auto* 框 = 视图(翻牌);
    int 牌数 = 0;
    for (auto* 格 : 翻牌->_格子列表) 牌数 += 视图(格) && 视图(格)->isVisible();
    EXPECT_EQ(牌数, 48);
    EXPECT_NE(视图(翻牌->大奖格子()), nullptr);
    EXPECT_FALSE(部件<QPushButton>(翻牌, "下轮按钮")->isEnabled());
    auto* 牌 = 视图(翻牌->_格子列表[12]);
    const QRect 原 = 牌->geometry();
    左键(牌);
    // After 0.1 seconds the card is narrower in mid-turn, yet the round already counts it as
    // turned and the ticket as used.
    帧(0.05, 2);
    EXPECT_LT(牌->width(), 原.width());  // turning
    EXPECT_TRUE(翻牌->当前牌局().已翻开[12]);
    EXPECT_EQ(部件<QLabel>(翻牌, "宝箱券数量")->text(), "宝箱券:0");
    // With 0.4 seconds gone in total, the card must be back at exactly its first geometry.
    帧(0.05, 6);
    EXPECT_EQ(牌->geometry(), 原);
    EXPECT_TRUE(框->isVisible());
}
