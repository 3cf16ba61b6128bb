// Test support for views inside the game window: a fresh world whose main scene shows through the
// game window, a canvas widget's points mapped to where the window shows them, and mouse and key
// input sent to the window as the window system delivers it. A click is a real press and release
// at the widget's scaled place: a view that deletes the pressed widget inside its own event fails
// here, where a direct call of the handler does not.
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <memory>
#include <string>

#include "core/main_scene.h"
#include "core/ui/game_window.h"
#include "core/ui/shell_assembly.h"
#include "core/ui/shell_views.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace 窗口输入 {
// Where a point of a canvas widget shows in the game window.
inline QPointF 窗口中(游戏窗口& 窗口, QWidget* w, QPointF 点) {
    const QPointF 画布点 = w->mapTo(窗口.根控件(), 点);
    auto* v = 窗口.画布视图();
    return v->mapTo(&窗口, v->mapFromScene(画布点));
}
inline QPointF 窗口中(游戏窗口& 窗口, QWidget* w) {
    return 窗口中(窗口, w, QPointF(w->width() / 2.0, w->height() / 2.0));
}
inline QRectF 窗口中矩形(游戏窗口& 窗口, QWidget* w) {
    return QRectF(窗口中(窗口, w, QPointF(0, 0)), 窗口中(窗口, w, QPointF(w->width(), w->height())));
}

// The cursor goes there too: the game reads the pointer's place from it (a menu opens there).
inline void 鼠标(游戏窗口& 窗口, QEvent::Type 类型, QPointF 位置, Qt::MouseButton 键, Qt::MouseButtons 按下) {
    const QPointF 全局 = 窗口.mapToGlobal(位置);
    QCursor::setPos(全局.toPoint());
    QMouseEvent e(类型, 位置, 位置, 全局, 键, 按下, Qt::NoModifier);
    QCoreApplication::sendEvent(窗口.windowHandle(), &e);
}
// The pointer moves to a window position (enter and leave follow from it).
inline void 移到(游戏窗口& 窗口, QPointF 位置) {
    鼠标(窗口, QEvent::MouseMove, 位置, Qt::NoButton, Qt::NoButton);
    QCoreApplication::processEvents();
}
// Move there, press and release.
inline void 按下松开(游戏窗口& 窗口, QPointF 位置, Qt::MouseButton 键) {
    鼠标(窗口, QEvent::MouseMove, 位置, Qt::NoButton, Qt::NoButton);
    鼠标(窗口, QEvent::MouseButtonPress, 位置, 键, 键);
    鼠标(窗口, QEvent::MouseButtonRelease, 位置, 键, Qt::NoButton);
}
// A click, then the event loop runs what the click left for later.
inline void 点击(游戏窗口& 窗口, QPointF 位置, Qt::MouseButton 键 = Qt::LeftButton) {
    按下松开(窗口, 位置, 键);
    QCoreApplication::processEvents();
}
// A click on a widget, at its centre. The widget must outlive its own click, at least until the
// event loop runs again: Qt goes on delivering the click to it after the handlers ran, and a build
// whose allocator keeps freed memory intact would not crash on it.
inline void 点击(游戏窗口& 窗口, QWidget* w, Qt::MouseButton 键 = Qt::LeftButton) {
    const QPointer<QWidget> 守(w);
    const std::string 名 = w->objectName().toStdString();
    按下松开(窗口, 窗口中(窗口, w), 键);
    EXPECT_TRUE(守) << "deleted inside its own click: " << 名;
    QCoreApplication::processEvents();
}

inline void 按键(游戏窗口& 窗口, int 键, Qt::KeyboardModifiers 修饰 = Qt::NoModifier) {
    QKeyEvent 按(QEvent::KeyPress, 键, 修饰);
    QCoreApplication::sendEvent(窗口.windowHandle(), &按);
    QKeyEvent 松(QEvent::KeyRelease, 键, 修饰);
    QCoreApplication::sendEvent(窗口.windowHandle(), &松);
    QCoreApplication::processEvents();
}
}  // namespace 窗口输入

// A world fixture (世界测试 or one derived from it) with the main scene built and shown through a
// game window of 1600×900, every view attached.
template <class 世界 = 世界测试>
class 游戏窗口测试 : public 世界 {
  protected:
    void SetUp() override {
        世界::SetUp();
        装配外壳界面();
        窗口 = std::make_unique<游戏窗口>();
        跟踪视口(窗口->根控件());
        视图注册表::挂接(窗口->根控件());
        窗口->show();
        场景 = static_cast<游戏场景*>(场景树.根节点().添加子节点(主场景::立即构建()));
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        视图注册表::解除挂接();
        窗口.reset();
        世界::TearDown();
    }

    QPointF 窗口中(QWidget* w, QPointF 点) { return 窗口输入::窗口中(*窗口, w, 点); }
    QPointF 窗口中(QWidget* w) { return 窗口输入::窗口中(*窗口, w); }
    QRectF 窗口中矩形(QWidget* w) { return 窗口输入::窗口中矩形(*窗口, w); }
    void 移到(QPointF 位置) { 窗口输入::移到(*窗口, 位置); }
    void 点击(QPointF 位置, Qt::MouseButton 键 = Qt::LeftButton) { 窗口输入::点击(*窗口, 位置, 键); }
    void 点击(QWidget* w, Qt::MouseButton 键 = Qt::LeftButton) { 窗口输入::点击(*窗口, w, 键); }
    void 按键(int 键, Qt::KeyboardModifiers 修饰 = Qt::NoModifier) { 窗口输入::按键(*窗口, 键, 修饰); }
    // The view of a node of the main scene, found by its path below the scene.
    QWidget* 视图(const std::string& 路径) const { return 视图注册表::视图(场景->获取节点(路径)); }
    // Frames of the game, then what the event loop has waiting (deletions included).
    void 帧(int n = 3) {
        for (int i = 0; i < n; ++i) 场景树.推进(0.016);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The shown buttons in a view, by object name or by caption, in the order they were made: a list
    // drawn again leaves its old buttons hidden until they are deleted.
    static QList<QPushButton*> 按钮们(QWidget* 里, const char* 名) {
        QList<QPushButton*> out;
        for (auto* b : 里->findChildren<QPushButton*>(名))
            if (b->isVisibleTo(里)) out << b;
        return out;
    }
    static QPushButton* 按钮(QWidget* 里, const QString& 文本) {
        for (auto* b : 里->findChildren<QPushButton*>())
            if (b->isVisibleTo(里) && b->text() == 文本) return b;
        return nullptr;
    }

    std::unique_ptr<游戏窗口> 窗口;
    游戏场景* 场景 = nullptr;
};
