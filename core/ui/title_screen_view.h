// The title screen's Qt view: the background video (a still when it cannot play), the title, the
// version, the three buttons, the fade rectangle and the loading line.
#pragma once

class QWidget;
class 开始场景;

QWidget* 创建开始场景视图(开始场景& 场景, QWidget* 父控件);
