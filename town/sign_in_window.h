// 签到窗口: the daily sign-in window: the state as rich text, a countdown to the next day that ticks
// every second while the window is shown, and the sign-in button.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

class 计时器;

class 签到窗口 : public 控件 {
  public:
    签到窗口();

    // What the view shows, filled by 刷新.
    std::string 按钮文本;
    bool 按钮可用 = false;
    std::string 状态文本;
    信号<> 界面变化;

    void 刷新();
    static std::string 状态文本自(const 字典& 信息);

    void _on_签到按钮_pressed();
    void _on_关闭按钮_pressed();

  protected:
    void _进入树() override;

  private:
    计时器* _刷新计时器 = nullptr;
    连接组 _连接;
};
