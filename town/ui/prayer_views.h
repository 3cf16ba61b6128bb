// The Qt views of the prayer hub, the lottery and the card flip.
#pragma once

class QWidget;
class 乞灵窗口;
class 抽奖窗口;
class 翻牌窗口;

// Registers the three views with the view registry (also done once at program start).
void 注册乞灵视图();

QWidget* 创建乞灵窗口视图(乞灵窗口& 窗口, QWidget* 父控件);
QWidget* 创建抽奖窗口视图(抽奖窗口& 窗口, QWidget* 父控件);
QWidget* 创建翻牌窗口视图(翻牌窗口& 窗口, QWidget* 父控件);
