// Qt views of the main scene's small parts: the information panel, the dialogue layer and the
// resource display.
#pragma once

class QWidget;
class 展示窗口;
class 展示容器;
class 对话层;
class 资源面板;

QWidget* 创建展示窗口视图(展示窗口& 窗口, QWidget* 父控件);
QWidget* 创建展示容器视图(展示容器& 容器, QWidget* 父控件);
QWidget* 创建对话层视图(对话层& 层, QWidget* 父控件);
QWidget* 创建资源面板视图(资源面板& 面板, QWidget* 父控件);
