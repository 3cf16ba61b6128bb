// The one game window: it holds the area that stands for the scene tree's root (title screen, main
// scene and toasts above both), sends every key to the bar before any control, applies the display
// modes, and quits through the program's quit path when closed.
#pragma once

#include <QWidget>

#include "core/window_manager.h"

class 游戏窗口 : public QWidget {
  public:
    游戏窗口();
    ~游戏窗口() override;

    QWidget* 根控件() const { return _根; }
    void 应用显示模式(int 模式);

    // The bar's key for a Qt key; 按键::其他 for keys the bar does not use.
    static 按键 转换按键(int qt键);
    // Whether the focused widget takes typed text (line and text edits, spin boxes, editable lists).
    static bool 文本框有焦点();

  protected:
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    QWidget* _根;
    QObject* _按键过滤器;
};

// The program's quit path: a running game is saved once, then the event loop ends.
void 安装退出处理();
