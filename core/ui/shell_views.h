// The Qt side of the shell services: the views of toasts, tooltips, confirm dialogs and the message
// window, and the front end's feed of the visible area (size, mouse) and text measures.
#pragma once

class QWidget;

// Registers the views with the view registry and installs the font measures of toasts and tooltips
// (done once at program start; calling it again is harmless).
void 注册外壳服务视图();
// Keeps 视口 in step with the widget that stands for the scene root: its size, and the cursor
// position inside it.
void 跟踪视口(QWidget* 根控件);
