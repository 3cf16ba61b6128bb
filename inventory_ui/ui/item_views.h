// The Qt views of the item windows' pieces: the item cell, the context menu, the info box, the grid,
// and the bag window with its two panels.
#pragma once

class QWidget;
class 物品格子;
class 物品菜单;
class 物品信息框;
class 格子容器;
class 背包窗口;
class 背包面板;

// Registers every view below with the view registry (also done once at program start).
void 注册物品视图();

QWidget* 创建物品格子视图(物品格子& 格子, QWidget* 父控件);
QWidget* 创建物品菜单视图(物品菜单& 菜单, QWidget* 父控件);
QWidget* 创建物品信息框视图(物品信息框& 框, QWidget* 父控件);
QWidget* 创建格子容器视图(格子容器& 容器, QWidget* 父控件);
QWidget* 创建背包窗口视图(背包窗口& 窗口, QWidget* 父控件);
QWidget* 创建背包面板视图(背包面板& 面板, QWidget* 父控件);
