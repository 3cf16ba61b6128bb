// The Qt views of the achievement window, the partner window, the alchemy window and the hidden
// item.
#pragma once

class QWidget;
class 成就窗口;
class 仙缘窗口;
class 炼丹窗口;
class 隐藏物品;

// Registers every view below with the view registry (also done once at program start).
void 注册成就与仙缘视图();

QWidget* 创建成就窗口视图(成就窗口& 窗口, QWidget* 父控件);
QWidget* 创建仙缘窗口视图(仙缘窗口& 窗口, QWidget* 父控件);
QWidget* 创建炼丹窗口视图(炼丹窗口& 窗口, QWidget* 父控件);
QWidget* 创建隐藏物品视图(隐藏物品& 物品, QWidget* 父控件);
