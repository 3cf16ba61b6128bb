// The confirm dialog's view: title, description, quantity slider, total with the currency icon and
// the two buttons; Enter confirms and Escape cancels while it has the keyboard focus.
#pragma once

class QWidget;
class L弹窗;

QWidget* 创建弹窗视图(L弹窗& 弹窗, QWidget* 父控件);
