// The main scene's Qt view: the town background under every layer, and the fade-in rectangle
// above everything until the fade has ended.
#pragma once

class QWidget;
class 游戏场景;

QWidget* 创建游戏场景视图(游戏场景& 场景, QWidget* 父控件);
