// 展示窗口: the information panel of the main scene, a button that folds its container (which
// holds the battle statistics) in and out.
#pragma once

#include <string>

#include "engine/node.h"

// The folding container: its own class so that it gets a view that hides what it holds.
class 展示容器 : public 控件 {
  public:
    展示容器() : 控件("展示容器") {}
};

class 展示窗口 : public 控件 {
  public:
    展示窗口();

    控件* 容器() const { return _容器; }
    const std::string& 按钮文本() const { return _按钮文本; }
    信号<> 按钮文本变化;

    void _on_展示按钮_pressed();

  private:
    控件* _容器;
    std::string _按钮文本 = "收起信息";
};
