// 系统设置页: the GM panel's page that clears the achievements and statistics the Steam client
// holds, each after a confirmation, and only while Steam writes are switched on.
#pragma once

#if QUORVEL_DEV_BUILD

#include <functional>
#include <string>

#include "engine/node.h"

class L弹窗;

class 系统设置页 : public 控件 {
  public:
    系统设置页() { 设置名称("系统设置"); }

    // Each asks first; the clearing runs on OK.
    void _on_清除Steam成就按钮_pressed();
    void _on_清除Steam统计按钮_pressed();
    void _on_全部清除Steam按钮_pressed();

    int _清除Steam成就();
    bool _清除Steam统计();

    L弹窗* 确认弹窗 = nullptr;

  private:
    void _确认后(const std::string& 标题, std::function<void()> 操作);
};

#endif
