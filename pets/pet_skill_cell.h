// 灵宠技能格子: one of the twelve skill cells of the pet window — the skill at a position of the
// selected pet, its picture, its tint (innate warm, learnt cool, empty grey) and its tooltip text.
#pragma once

#include <string>

#include "character/hover_tooltip.h"
#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

struct 颜色三元 {
    double r = 0.5, g = 0.5, b = 0.5;
    bool operator==(const 颜色三元&) const = default;
};

class 灵宠技能格子 : public 控件 {
  public:
    static constexpr 颜色三元 空色{0.5, 0.5, 0.5}, 天生色{0.8, 0.6, 0.4}, 习得色{0.4, 0.6, 0.8};

    灵宠技能格子() : 控件("灵宠技能格子") {}

    std::string 技能名;
    int 技能索引 = -1;
    bool 是否天生技能 = false;
    std::string 图标;  // picture path, "" for none
    颜色三元 背景色 = 空色;

    void 设置技能(const std::string& 技能名称, int 索引, bool 天生技能 = false);
    void 清空技能();
    字典 获取技能信息() const;     // the skill's row of 技能配置, {} when empty or unknown
    std::string 提示文本() const;  // "" when the cell shows no known skill

    // The mouse over the cell (forwarded by the view): the tooltip follows it; leaving removes it.
    void _on_mouse_entered() { _提示.显示(提示文本()); }
    void _on_mouse_exited() { _提示.移除(); }
    const 悬停提示& 提示() const { return _提示; }

    信号<> 变化;

  protected:
    void _离开树() override { _提示.移除(); }

  private:
    悬停提示 _提示;
};
