// The look shared by the shell's windows: a dark rounded panel with a title row and a close button.
#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QVBoxLayout;

struct 窗口框架 {
    QFrame* 框架;       // the window's view; dragged by the bar
    QVBoxLayout* 内容;  // where the window puts its controls
};

窗口框架 创建窗口框架(QWidget* 父控件, const QString& 标题, std::function<void()> 关闭);

// A centred section heading ("—— 音频设置 ——").
class QLabel;
QLabel* 创建小节标题(const QString& 文本, QWidget* 父控件 = nullptr);
