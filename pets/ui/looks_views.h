// The Qt views of the appearance and artifact windows.
#pragma once

class QWidget;
class 换装窗口;
class 换装格子;
class 法宝窗口;
class 法宝列表按钮;
class 控件;

// Registers every view below with the view registry (also done once at program start).
void 注册换装法宝视图();

QWidget* 创建换装窗口视图(换装窗口& 窗口, QWidget* 父控件);
QWidget* 创建换装格子视图(换装格子& 格子, QWidget* 父控件);
QWidget* 创建法宝窗口视图(法宝窗口& 窗口, QWidget* 父控件);
QWidget* 创建法宝按钮视图(法宝列表按钮& 按钮, QWidget* 父控件);

// The content widget of a window's scroll area grows to hold the node's view at the node's place,
// now and whenever the node moves.
void 跟随滚动内容(QWidget* 子视图, 控件& 节点, int 底部余量 = 0);
