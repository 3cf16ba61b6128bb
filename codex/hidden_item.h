// 隐藏物品: the inconspicuous button by the water of 花果山 — four presses find 葛衣短打 once, and
// the achievement hidden_item marks the find as done for good.
#pragma once

#include <array>
#include <string>

#include "engine/node.h"

class 隐藏物品 : public 控件 {
  public:
    static constexpr int 需要点击次数 = 4;
    static constexpr const char* 奖励物品名 = "葛衣短打";
    static constexpr const char* 成就ID = "hidden_item";
    static const std::array<const char*, 3> 进度提示;
    static constexpr 二维 位置 = {1180, 760};  // by the water, low on the main scene
    static constexpr 二维 尺寸 = {36, 36};

    隐藏物品();

    int 点击次数 = 0;
    bool 已禁用() const { return _禁用; }
    信号<bool> 禁用变化;

    static bool 已发现();
    void _on_pressed();

  protected:
    void _进入树() override;

  private:
    void _设置禁用(bool v);
    bool _禁用 = false;
};
