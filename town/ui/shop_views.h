// The Qt views of the shop and the sign-in: the shop window with its tabs and grid, the shop cell,
// and the sign-in window.
#pragma once

class QWidget;
class 仙坊窗口;
class 商品网格;
class 商店格子;
class 签到窗口;

// Registers every view below with the view registry (also done once at program start).
void 注册仙坊视图();

QWidget* 创建仙坊窗口视图(仙坊窗口& 窗口, QWidget* 父控件);
QWidget* 创建商品网格视图(商品网格& 网格, QWidget* 父控件);
QWidget* 创建商店格子视图(商店格子& 格子, QWidget* 父控件);
QWidget* 创建签到窗口视图(签到窗口& 窗口, QWidget* 父控件);
