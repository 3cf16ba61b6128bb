// 物品菜单: the small pop-up list of actions at the pointer. Callers hand it ready option records
// {文本, 操作, 颜色}; it reports one chosen operation and closes itself after a choice, a click
// elsewhere or a loss of focus.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui_resources.h"
#include "engine/node.h"
#include "engine/record.h"

class 物品菜单 : public 控件 {
  public:
    static constexpr double 按钮宽度 = 100, 按钮高度 = 32, 间距 = 2, 边框 = 2, 屏幕边距 = 5;
    static constexpr 颜色 悬停颜色{1.0, 0.85, 0.4, 1.0};

    物品菜单();

    // A new menu under the scene root, filled and shown at the point (screen pixels).
    static 物品菜单* 弹出(const std::vector<字典>& 选项列表, 二维 全局位置);

    // One option record; 颜色 is a list [r, g, b] (white when missing).
    static 字典 选项(const std::string& 文本, const std::string& 操作, 颜色 c);
    static 颜色 选项颜色(const 字典& 选项);

    void 显示菜单(const std::vector<字典>& 选项列表, 二维 全局位置);
    const std::vector<字典>& 选项列表() const { return _选项; }

    // Input from the view: a button pressed, a mouse press anywhere (true when it was outside the
    // menu and so consumed), the keyboard focus moved (whether its owner lies inside the menu).
    void 选择(std::size_t 下标);
    bool 鼠标按下(二维 屏幕位置);
    void 焦点变化(bool 焦点在菜单内);
    void 关闭();

    // Size of the menu for its options: the front end installs its font measure; the default keeps
    // headless runs deterministic.
    static std::function<二维(const std::vector<字典>&)>& 尺寸测量();
    static 二维 默认尺寸(const std::vector<字典>& 选项列表);

    信号<std::string> 菜单选中;
    信号<> 内容变化;

  private:
    void _拉回屏幕();
    std::vector<字典> _选项;
    bool _已关闭 = false;
};
