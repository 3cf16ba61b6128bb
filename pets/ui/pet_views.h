// The Qt views of the pets: the pet window with its exploration panel, its skill cells, and the
// exploration status panel.
#pragma once

class QWidget;
class 灵宠窗口;
class 灵宠技能格子;
class 探索窗口;

// Registers every view below with the view registry (also done once at program start).
void 注册灵宠视图();

QWidget* 创建灵宠窗口视图(灵宠窗口& 窗口, QWidget* 父控件);
QWidget* 创建灵宠技能格子视图(灵宠技能格子& 格子, QWidget* 父控件);
QWidget* 创建探索窗口视图(探索窗口& 面板, QWidget* 父控件);
