// The Qt views of the town: the NPC figures (picture, hover zoom, name, the earth temple's fighting
// label, the quest giver's head icon), the dialogue box and the quest tracker.
#pragma once

class QWidget;
class NPC基类;
class 对话框;
class 任务窗口;

// Registers the town's views with the view registry (also done once at program start).
void 注册城镇视图();

QWidget* 创建人物视图(NPC基类& 人物, QWidget* 父控件);
QWidget* 创建对话框视图(对话框& 框, QWidget* 父控件);
QWidget* 创建任务窗口视图(任务窗口& 窗口, QWidget* 父控件);
