// The Qt views of the enhancement window, its two pages, the character window, its portrait, its
// realm label and the stats columns.
#pragma once

class QWidget;
class 强化窗口;
class 强化窗口页面;
class 属性窗口;
class 角色形象;
class 等级说明标签;
class 属性展示文本;

// Registers every view below with the view registry (also done once at program start).
void 注册强化与属性窗口视图();

QWidget* 创建强化窗口视图(强化窗口& 窗口, QWidget* 父控件);
QWidget* 创建强化窗口页面视图(强化窗口页面& 页面, QWidget* 父控件);
QWidget* 创建属性窗口视图(属性窗口& 窗口, QWidget* 父控件);
QWidget* 创建角色形象视图(角色形象& 形象, QWidget* 父控件);
QWidget* 创建等级说明视图(等级说明标签& 标签, QWidget* 父控件);
QWidget* 创建属性展示文本视图(属性展示文本& 文本, QWidget* 父控件);
