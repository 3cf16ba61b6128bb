// The help window's Qt view: the column of article buttons and the rich-text view.
#pragma once

class QWidget;
class 帮助窗口;

QWidget* 创建帮助窗口视图(帮助窗口& 窗口, QWidget* 父控件);
