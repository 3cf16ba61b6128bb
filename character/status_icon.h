// 状态图标: one status's icon with a text under it and a rich tooltip on hover; used by the status bar
// and by the combatants' battle-status rows.
#pragma once

#include <string>

#include "character/hover_tooltip.h"
#include "engine/node.h"

class 状态图标 : public 控件 {
  public:
    static constexpr double 宽度 = 48, 高度 = 64;

    explicit 状态图标(std::string 名称 = "状态图标");

    // The picture's path relative to the game data folder ("" hides the picture node), the text, and
    // the tooltip when 描述 is not empty.
    void 设置(const std::string& 图标纹理, const std::string& 显示文本 = "", const std::string& 描述 = "");
    void 更新文本(const std::string& 显示文本);

    const std::string& 图标路径() const { return _图标路径; }
    const std::string& 显示文本() const { return _显示文本; }
    std::string tooltip_content;  // rich text; its owner may overwrite it
    // Overwrites tooltip_content and the text of a tooltip that is showing.
    void 设置提示内容(const std::string& 内容);
    信号<> 内容变化;

    void _on_mouse_entered();
    void _on_mouse_exited() { _提示.移除(); }
    const 悬停提示& 提示() const { return _提示; }

  protected:
    void _离开树() override { _提示.移除(); }

  private:
    std::string _图标路径, _显示文本;
    悬停提示 _提示;
};
