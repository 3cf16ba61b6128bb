// The frame every window of the main scene is built on: an opaque dark rounded panel in the
// game's theme with a title row and a close button, and a column for the window's controls.
#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QVBoxLayout;

struct 窗口框架 {
    QFrame* 框架;       // the window's view; dragged by the bar
    QVBoxLayout* 内容;  // where the window puts its controls
};

// 对象名 names the frame (the window's unique name is a good choice; tests find it by that name).
// Without a 关闭 action the frame has no close button (a panel that another control shows and hides).
窗口框架 创建窗口框架(QWidget* 父控件, const QString& 标题, std::function<void()> 关闭,
                      const QString& 对象名 = "窗口框架");

// A centred section heading ("—— 音频设置 ——").
QLabel* 创建小节标题(const QString& 文本, QWidget* 父控件 = nullptr);
