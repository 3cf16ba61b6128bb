// The settings window's Qt view: sliders, the display option list, the save section and its buttons.
#pragma once

class QWidget;
class 设置窗口;

QWidget* 创建设置窗口视图(设置窗口& 窗口, QWidget* 父控件);
