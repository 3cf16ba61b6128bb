// The Qt view of the map window: region buttons, the three grids of cells, the three previews with
// their difficulty boxes, the dungeon controls and the start buttons.
#pragma once

class QWidget;
class 地图窗口;

// Registers the map window's view with the view registry (also done once at program start).
void 注册地图视图();

QWidget* 创建地图窗口视图(地图窗口& 窗口, QWidget* 父控件);
