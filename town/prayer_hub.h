// 乞灵窗口: the prayer hub, a small town window with four buttons that leads to the daily sign-in,
// the lottery and the card flip. It holds no state; its NPC figure opens it.
#pragma once

#include "engine/node.h"

class 乞灵窗口 : public 控件 {
  public:
    static constexpr double 宽度 = 300, 高度 = 320;

    乞灵窗口();

    // Shows the hub above the other windows. The town figure calls it.
    void 打开();

    void _on_关闭按钮_pressed() { 隐藏(); }
    void _on_每日乞灵_pressed() { _换到("签到窗口"); }
    void _on_幸运抽奖_pressed() { _换到("抽奖窗口"); }
    void _on_幸运翻牌_pressed() { _换到("翻牌窗口"); }

  private:
    // Shows a sibling window under the UI layer and hides the hub; without it the hub stays.
    void _换到(const char* 窗口名);
};

// The hub of the main scene below `UI层`, or nullptr.
乞灵窗口* 查找乞灵窗口(节点* UI层);
