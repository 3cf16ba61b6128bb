// NPC基类: a town figure of the NPC layer. Hovering its button enlarges it and shows its name; a
// click runs the figure's own handler. The scale animation itself belongs to the view.
#pragma once

#include <string>

#include "engine/node.h"

class NPC基类 : public 控件 {
  public:
    NPC基类(std::string 节点名, std::string 显示名称, std::string 图片, 二维 位置);

    double 悬停缩放 = 1.08;
    double 动画时长 = 0.15;  // seconds

    const std::string& 显示名称() const { return _显示名称; }
    const std::string& 图片() const { return _图片; }  // picture path in the data folder

    // The button's hover: the target scale and whether the name label shows.
    bool 悬停中() const { return _悬停中; }
    double 目标缩放() const { return _悬停中 ? 悬停缩放 : 1.0; }
    bool 名称标签可见() const { return _悬停中; }
    信号<bool> 悬停变化;
    void _on_按钮_mouse_entered();
    void _on_按钮_mouse_exited();

    // The click on the figure's button.
    virtual void _on_按钮_pressed() = 0;

  protected:
    // A window of the main scene by its unique name; nullptr when the scene has none.
    节点* 场景节点(const std::string& 节点名) const;
    // Shows the named window if the scene has it.
    void 显示窗口(const std::string& 窗口名) const;

  private:
    void _设置悬停(bool 悬停);
    std::string _显示名称;
    std::string _图片;
    bool _悬停中 = false;
};
