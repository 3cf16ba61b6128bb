// 技能格子: one learned skill in the skill window — icon, name (starred and gold when slotted), level
// and experience line, and a tooltip with the active and passive texts.
#pragma once

#include <string>

#include "character/hover_tooltip.h"
#include "engine/node.h"
#include "engine/record.h"

struct Skill;

class 技能格子 : public 控件 {
  public:
    static constexpr double 宽度 = 360, 高度 = 60;

    技能格子();

    void 设置技能信息(const std::string& 技能名, const Skill* 资源, const 字典& 数据, bool 是否出战);

    std::string 技能名, 显示名, 主动描述, 被动描述, 图标路径;
    int 法力消耗 = 0;
    bool 是否出战 = false;
    std::string 第一行, 第二行;    // markup
    std::string 提示内容() const;  // "" when there is nothing to tell
    信号<> 内容变化;

    void _on_mouse_entered() { _提示.显示(提示内容()); }
    void _on_mouse_exited() { _提示.移除(); }
    const 悬停提示& 提示() const { return _提示; }

  protected:
    void _离开树() override { _提示.移除(); }

  private:
    悬停提示 _提示;
};
