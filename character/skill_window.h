// 技能窗口: the skill window of the main scene — the learned skills as rows in display order, a hint
// when none is learned, and the battle-settings panel beside them.
#pragma once

#include <vector>

#include "engine/node.h"

class 技能格子;
class 战斗设置;

class 技能窗口 : public 控件 {
  public:
    static constexpr double 宽度 = 600, 高度 = 620;
    static constexpr const char* 提示文字 = "尚未学习任何技能";

    技能窗口();

    void 刷新显示();
    std::vector<技能格子*> 技能行() const;
    节点* 提示标签() const;
    战斗设置* 战斗设置面板() const;

    void _on_关闭按钮_pressed() { 隐藏(); }

  private:
    // At the window's origin: it has no view, so the rows' places are the window's coordinates.
    控件* _容器;
    连接组 _连接;
};
