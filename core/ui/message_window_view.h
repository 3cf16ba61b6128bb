// The message window's view: the log as rich text (links open in the system browser, web
// addresses only) and one check box per category.
#pragma once

class QWidget;
class 消息窗口;

QWidget* 创建消息窗口视图(消息窗口& 窗口, QWidget* 父控件);
