// The one game window: it shows the 1600×900 canvas that stands for the scene tree's root (title
// screen, main scene and toasts above both) scaled to the window with its aspect kept, sends every
// key to the bar before any control, applies the display modes, and quits through the program's
// quit path when closed.
#pragma once

#include <QWidget>

#include "core/window_manager.h"

class QGraphicsView;
class QGraphicsProxyWidget;

class 游戏窗口 : public QWidget {
  public:
    游戏窗口();
    ~游戏窗口() override;

    // The canvas: every view lays itself out in its 1600×900 coordinates; the window scales it.
    QWidget* 根控件() const { return _根; }
    QGraphicsView* 画布视图() const { return _视图; }
    double 缩放() const { return _缩放; }
    void 应用显示模式(int 模式);

    // The windowed mode's size on a screen whose free area is the given size: 1600×900 when it
    // fits, else the largest 16:9 size that does.
    static QSize 窗口化尺寸(const QSize& 可用尺寸);

    // The bar's key for a Qt key; 按键::其他 for keys the bar does not use.
    static 按键 转换按键(int qt键);
    // Whether the focused widget takes typed text (line and text edits, spin boxes, editable lists),
    // looking through the canvas into the control that has the focus there.
    static bool 文本框有焦点();
    // Whether the focused control (looked for the same way) lies inside the given widget.
    static bool 焦点在(const QWidget* 控件);

  protected:
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void _适配画布();
    void _窗口化();

    QWidget* _根;
    QGraphicsView* _视图;
    QGraphicsProxyWidget* _代理;
    QObject* _按键过滤器;
    double _缩放 = 1.0;
};

// The program's way out: ends the event loop (the headless side decides when, saving first).
void 安装退出处理();
