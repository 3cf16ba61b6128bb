// The Qt views of the GM panel and its pages (development build only).
#pragma once

#if QUORVEL_DEV_BUILD

class QWidget;
class LGM面板;
class 物品管理页;
class 套装获取页;
class 属性设置页;
class 系统设置页;
class 灵宠管理页;
class 任务管理页;
class 商店管理页;

QWidget* 创建GM面板视图(LGM面板& 面板, QWidget* 父控件);
QWidget* 创建物品管理页视图(物品管理页& 页, QWidget* 父控件);
QWidget* 创建套装获取页视图(套装获取页& 页, QWidget* 父控件);
QWidget* 创建属性设置页视图(属性设置页& 页, QWidget* 父控件);
QWidget* 创建系统设置页视图(系统设置页& 页, QWidget* 父控件);
QWidget* 创建灵宠管理页视图(灵宠管理页& 页, QWidget* 父控件);
QWidget* 创建任务管理页视图(任务管理页& 页, QWidget* 父控件);
QWidget* 创建商店管理页视图(商店管理页& 页, QWidget* 父控件);
void 注册GM视图();

#endif
