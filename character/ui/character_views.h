// The Qt views of the character's windows: status bar and its icons, skill window and rows, the
// battle-settings panel and its dropdowns.
#pragma once

class QWidget;
class 状态图标;
class 状态窗口;
class 技能格子;
class 技能窗口;
class 战斗设置;
class 技能槽下拉框;

// Registers every view below with the view registry (also done once at program start).
void 注册角色视图();

QWidget* 创建状态图标视图(状态图标& 图标, QWidget* 父控件);
QWidget* 创建状态窗口视图(状态窗口& 窗口, QWidget* 父控件);
QWidget* 创建技能格子视图(技能格子& 格子, QWidget* 父控件);
QWidget* 创建技能窗口视图(技能窗口& 窗口, QWidget* 父控件);
QWidget* 创建战斗设置视图(战斗设置& 面板, QWidget* 父控件);
QWidget* 创建技能槽视图(技能槽下拉框& 下拉框, QWidget* 父控件);
