// The visible area as the headless layer sees it: its size and the mouse position inside it, kept
// up to date by the front end (tests set them directly), and a node's position on screen.
#pragma once

#include <functional>

#include "engine/node.h"

class 视口类 {
  public:
    二维 尺寸{1600, 900};
    // The front end installs a reader of the live cursor; without one the stored position is used.
    std::function<二维()> 鼠标源;
    二维 鼠标{0, 0};

    void 启动() {}
    二维 鼠标位置() const { return 鼠标源 ? 鼠标源() : 鼠标; }
};

extern 视口类 视口;

// Sum of the positions of the node and of its ancestors that are controls.
二维 屏幕位置(const 节点* n);
