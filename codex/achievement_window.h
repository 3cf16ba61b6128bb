// 成就窗口: the achievement window — a cell per achievement and the achievement points, which it
// keeps equal in the attribute service to the number of unlocked achievements.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

class 成就格子;

class 成就窗口 : public 控件 {
  public:
    static constexpr double 宽度 = 1000, 高度 = 640;

    成就窗口();

    std::string 成就点数文本;
    信号<> 点数变化;

    void 初始化();
    void 刷新显示();
    void 更新成就点数();
    void 打开窗口();
    void 关闭窗口() { 隐藏(); }
    void _on_关闭按钮_pressed() { 关闭窗口(); }

    std::vector<成就格子*> 格子() const;

  private:
    控件* _成就容器;
    连接组 _连接;
};
