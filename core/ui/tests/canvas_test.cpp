// The game window's canvas on the offscreen platform: scaled to any window size with the bar and
// the panels inside it, clicks mapped back to the canvas, and hotkeys reaching the bar whatever
// control was clicked last.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "core/settings_window.h"
#include "core/toast.h"
#include "core/ui/testing/game_window_input.h"
#include "core/window_manager.h"
#include "engine/viewport.h"

namespace {
class 画布测试 : public 游戏窗口测试<> {
  protected:
    void SetUp() override {
        游戏窗口测试::SetUp();
        // A stand-in for a window of a later subsystem that the bar toggles with a key (H).
        场景->获取子节点("UI层")->创建子节点<控件>("图鉴窗口")->隐藏();
        QCoreApplication::processEvents();
    }
    void 设窗口尺寸(int 宽, int 高) {
        窗口->resize(宽, 高);
        QCoreApplication::processEvents();
    }
    bool 开(const char* 名) { return 场景->获取节点(std::string("UI层/") + 名)->可见(); }
    QWidget* 栏视图() { return 视图注册表::视图(场景->获取节点("按钮层")); }
};
}  // namespace

TEST_F(画布测试, 各种窗口尺寸下按钮栏与资源区都在窗口里_点击缩放后的位置按到按钮) {
    struct 例 {
        int 宽, 高;
        double 缩放;
    };
    for (auto [宽, 高, 缩放] : {例{1366, 768, 768 / 900.0}, 例{1600, 900, 1.0}, 例{1920, 1080, 1.2},
                                例{1920, 1200, 1.2}, 例{1000, 900, 1000 / 1600.0}}) {
        SCOPED_TRACE(testing::Message() << 宽 << "x" << 高);
        设窗口尺寸(宽, 高);
        EXPECT_DOUBLE_EQ(窗口->缩放(), 缩放);
        const QRectF 窗口矩形(0, 0, 宽, 高);
        // The whole canvas in view, centred: bars on the long side only.
        const QRectF 画布 = 窗口中矩形(窗口->根控件());
        EXPECT_NEAR(画布.width(), 1600 * 缩放, 1.0);
        EXPECT_NEAR(画布.height(), 900 * 缩放, 1.0);
        EXPECT_NEAR(画布.center().x(), 宽 / 2.0, 1.0);
        EXPECT_NEAR(画布.center().y(), 高 / 2.0, 1.0);

        auto 按钮 = 栏视图()->findChildren<QToolButton*>();
        ASSERT_EQ(按钮.size(), 9);
        for (auto* b : 按钮) EXPECT_TRUE(窗口矩形.contains(窗口中矩形(b))) << b->objectName().toStdString();
        for (auto* 名 : {"展示窗口", "消息窗口", "对话层"}) {
            auto* v = 视图注册表::视图(场景->获取节点(名));
            ASSERT_NE(v, nullptr) << 名;
            EXPECT_TRUE(窗口矩形.adjusted(-0.5, -0.5, 0.5, 0.5).contains(窗口中矩形(v))) << 名;
        }

        // The settings button at its scaled place opens the settings window, and closes it again.
        auto* 设置 = 栏视图()->findChild<QToolButton*>("设置按钮");
        点击(设置);
        EXPECT_TRUE(开("设置窗口"));
        点击(设置);
        EXPECT_FALSE(开("设置窗口"));
    }
}

TEST_F(画布测试, 鼠标位置换算回画布坐标) {
    设窗口尺寸(1920, 1080);
    auto* 根 = 窗口->根控件();
    QPoint 全局 = 窗口->mapToGlobal(窗口中(根, QPointF(800, 450)).toPoint());
    QPointF 画布点 = 根->mapFromGlobal(QPointF(全局));
    EXPECT_NEAR(画布点.x(), 800, 1.0);
    EXPECT_NEAR(画布点.y(), 450, 1.0);
    EXPECT_EQ(视口.尺寸.x, 1600);
    EXPECT_EQ(视口.尺寸.y, 900);
}

TEST_F(画布测试, 点过任何控件后按键仍先到按钮栏) {
    设窗口尺寸(1366, 768);
    auto* 面板 = new QWidget(窗口->根控件());
    面板->setGeometry(400, 200, 500, 300);
    std::vector<QWidget*> 控件表 = {new QCheckBox("勾选", 面板), new QSlider(Qt::Horizontal, 面板),
                                    new QListWidget(面板), new QPushButton("按钮", 面板),
                                    new QComboBox(面板)};
    static_cast<QListWidget*>(控件表[2])->addItems({"一", "二"});
    static_cast<QComboBox*>(控件表[4])->addItems({"一", "二"});
    for (int i = 0; i < static_cast<int>(控件表.size()); ++i)
        控件表[i]->setGeometry(10, 10 + 55 * i, 200, 45);
    面板->show();
    QCoreApplication::processEvents();

    for (auto* c : 控件表) {
        SCOPED_TRACE(c->metaObject()->className());
        if (auto* 列表 = qobject_cast<QComboBox*>(c)) {
            c->setFocus(Qt::MouseFocusReason);  // a click would open its popup; the focus is the point
            (void)列表;
        } else {
            点击(窗口中(c, QPointF(20, c->height() / 2.0)));
        }
        ASSERT_TRUE(c->hasFocus());
        按键(Qt::Key_H);
        EXPECT_TRUE(开("图鉴窗口"));
        按键(Qt::Key_H);
        EXPECT_FALSE(开("图鉴窗口"));
        按键(Qt::Key_Escape);
        EXPECT_TRUE(开("设置窗口"));
        按键(Qt::Key_Escape);
        EXPECT_FALSE(开("设置窗口"));
    }

    // A text field keeps its letters.
    auto* 输入 = new QLineEdit(面板);
    输入->setGeometry(250, 10, 200, 30);
    输入->show();
    点击(窗口中(输入, QPointF(20, 15)));
    ASSERT_TRUE(输入->hasFocus());
    EXPECT_TRUE(游戏窗口::文本框有焦点());
    按键(Qt::Key_H);
    EXPECT_FALSE(开("图鉴窗口"));
}

TEST_F(画布测试, 放大时拖动窗口按画布距离移动) {
    设窗口尺寸(1920, 1080);  // 1.2 window pixels per canvas pixel
    auto* 栏 = 场景->查找<按钮层>("按钮层");
    栏->切换窗口("设置窗口");
    QCoreApplication::processEvents();
    auto* 窗 = 场景->查找<设置窗口>("设置窗口");
    auto* 视图 = 视图注册表::视图(窗);
    const auto 起点 = 窗->位置();
    auto 发送 = [&](QEvent::Type t, QPointF 位置, Qt::MouseButton 键, Qt::MouseButtons 按下) {
        窗口输入::鼠标(*窗口, t, 位置, 键, 按下);
    };
    QPointF 按点 = 窗口中(视图, QPointF(60, 12));
    发送(QEvent::MouseMove, 按点, Qt::NoButton, Qt::NoButton);
    发送(QEvent::MouseButtonPress, 按点, Qt::LeftButton, Qt::LeftButton);
    发送(QEvent::MouseMove, 按点 + QPointF(-120, 60), Qt::NoButton, Qt::LeftButton);
    发送(QEvent::MouseButtonRelease, 按点 + QPointF(-120, 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(窗->位置().x, 起点.x - 100, 1.0);
    EXPECT_NEAR(窗->位置().y, 起点.y + 50, 1.0);
}

TEST_F(画布测试, 缩放后提示画在它自己的位置且清晰) {
    设窗口尺寸(1366, 768);
    auto* 提示 = L提示::弹出("✓ 存档成功！", 1);
    QCoreApplication::processEvents();
    auto* 视图 = 视图注册表::视图(提示);
    ASSERT_NE(视图, nullptr);
    EXPECT_NEAR(视图->geometry().center().x(), 800, 2);
    // Drawn where the label is: the toast's green shows in the middle of its place on screen, and
    // nothing of it far to its right (where an offscreen effect once put it).
    QImage 画面 = 窗口->grab().toImage();
    QPoint 中 = 窗口中(视图, QPointF(4, 视图->height() / 2.0)).toPoint();
    QPoint 右 = 窗口中(视图, QPointF(视图->width() + 300, 视图->height() / 2.0)).toPoint();
    auto 绿 = [](QColor c) { return c.green() > c.red() + 20; };
    EXPECT_TRUE(绿(画面.pixelColor(中)));
    EXPECT_FALSE(绿(画面.pixelColor(右)));
}
