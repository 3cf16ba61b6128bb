// The Qt views of the codex: the cell (icon, name, bars, level, lock mask) and the window (merit,
// stages, category tabs, page controls) whose grid holds the cells' views.
#pragma once

class QWidget;
class 图鉴格子;
class 图鉴窗口;

// Registers both views with the view registry (also done once at program start).
void 注册图鉴视图();

QWidget* 创建图鉴格子视图(图鉴格子& 格子, QWidget* 父控件);
QWidget* 创建图鉴窗口视图(图鉴窗口& 窗口, QWidget* 父控件);
