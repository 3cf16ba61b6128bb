// The button bar's Qt view: the window buttons with their hover zoom, dragging of the
// windows by their background, and the boss key's ways to hide the game window.
#pragma once

class QWidget;
class 按钮层;

QWidget* 创建按钮层视图(按钮层& 栏, QWidget* 父控件);
