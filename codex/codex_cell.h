// 图鉴格子: one codex entry in the codex window's grid — icon, name ("???" until obtained), one
// progress bar (two for equipment), level label, lock mask, and the tooltip shared by every cell.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/record.h"

class LTooltip;

class 图鉴格子 : public 控件 {
  public:
    static constexpr double 宽度 = 110, 高度 = 130;

    图鉴格子();

    void 更新显示(const 字典& 数据);
    字典 当前数据 = 空字典();

    // What the view draws; 显示变化 follows every change.
    std::string 图标路径, 名称文本, 等级文本;
    bool 主进度可见 = false, 副进度可见 = false, 等级可见 = false, 锁定可见 = false;
    double 主进度值 = 0, 副进度值 = 0;  // 0 to 100 (a larger value shows as full)
    std::string 主进度颜色 = "#BEBEBE", 副进度颜色 = "#BEBEBE";
    double 透明度 = 1.0;
    信号<> 显示变化;

    信号<图鉴格子*, 字典> 格子点击;

    // The tooltip text of a display record ("" when its category has none).
    static std::string 提示文本(const 字典& 数据);
    static std::string 进度颜色(double 进度);
    // The tooltip shared by all codex cells, or nullptr while none exists.
    static LTooltip* 共享提示();

    void _on_mouse_entered();
    void _on_mouse_exited();
    void _on_左键按下() { 格子点击(this, 当前数据); }
    bool 鼠标在内() const { return _鼠标在内; }

  protected:
    void _离开树() override;

  private:
    void _隐藏共享提示();
    bool _鼠标在内 = false;
    bool _显示过提示 = false;
};
