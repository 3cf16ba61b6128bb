// 战斗设置: the battle-settings panel — one dropdown per battle slot offering normal attack and every
// learned skill; choosing sets the slot, and the dropdowns are locked while fighting.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

// One slot's dropdown: its title, options (text and icon path) and the selected option.
class 技能槽下拉框 : public 控件 {
  public:
    struct 选项 {
        std::string 文本, 图标;
        bool operator==(const 选项&) const = default;
    };
    static constexpr const char* 普通攻击 = "（普通攻击）";

    explicit 技能槽下拉框(int 槽位索引);

    const int 槽位索引;
    std::string 标题;
    std::vector<选项> 选项列表;
    int 选中 = 0;
    bool 禁用 = false;
    信号<> 内容变化;

    // The player picked an option.
    void _on_item_selected(int 下标);
};

class 战斗设置 : public 控件 {
  public:
    战斗设置();

    技能槽下拉框* 下拉框(int 槽位索引) const;
    void 重新填充();
    void 重新选择();

  private:
    void _设置禁用(bool 禁用);
    连接组 _连接;
};
