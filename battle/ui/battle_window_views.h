// The Qt views of the battle window (its buttons, information panel and the two areas in which the
// fighters' own views are placed) and of the statistics panel.
#pragma once

class QWidget;
class 战斗窗口;
class 战斗区域;
class 统计窗口;

// Registers the three views with the view registry (also done once at program start).
void 注册战斗窗口视图();

QWidget* 创建战斗窗口视图(战斗窗口& 窗口, QWidget* 父控件);
QWidget* 创建战斗区域视图(战斗区域& 区域, QWidget* 父控件);
QWidget* 创建统计窗口视图(统计窗口& 面板, QWidget* 父控件);
