// 格子容器: a grid that places its visible child controls in rows of a fixed number of columns,
// as the bag, warehouse and gem grids need.
#pragma once

#include "engine/node.h"

class 格子容器 : public 控件 {
  public:
    格子容器(std::string 名称, int 列数, double 格子边长, double 间距);

    // Places the visible children in order; hidden ones take no place.
    void 排列();

    int 列数;
    double 格子边长, 间距;
};
