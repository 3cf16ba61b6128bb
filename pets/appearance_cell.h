// 换装格子: one look in the appearance window — its picture, unlock state, stars, change button and
// tooltip, with the tints and texts the view draws.
#pragma once

#include <cstdint>
#include <string>

#include "character/hover_tooltip.h"
#include "core/ui_resources.h"
#include "engine/node.h"
#include "pets/appearances.h"

class 换装格子 : public 控件 {
  public:
    static constexpr int 最大星级 = L换装类::最高星级;
    static constexpr double 宽度 = 180, 高度 = 260;
    static constexpr 颜色 无色调{1, 1, 1};

    换装格子();

    std::string 形象路径;
    std::string 形象名称;
    bool 是否选中 = false;
    bool 是否解锁 = false;
    int 当前星级 = 1;
    std::int64_t 当前熟练度 = 0;
    std::string 原始纹理;  // the picture's path

    // What the view draws.
    颜色 背景色调 = 无色调;
    颜色 图片色调 = 无色调;
    std::string 按钮文本 = "更换";
    bool 按钮可用 = true;
    bool 星级可见 = true;
    std::string 星级文本;

    信号<std::string, std::string> 换装选择;  // path, picture
    信号<> 显示变化;

    void 设置数据(const std::string& 名称, const std::string& 纹理, const std::string& 路径);
    void 更新形象状态(bool 解锁, int 星级, std::int64_t 熟练度);
    void 设置选中(bool 选中);
    std::string 提示内容() const;

    void _on_更换按钮_pressed();
    void _on_mouse_entered() { _提示.显示(提示内容()); }
    void _on_mouse_exited() { _提示.移除(); }
    const 悬停提示& 提示() const { return _提示; }

  protected:
    void _离开树() override { _提示.移除(); }

  private:
    void _重绘();
    悬停提示 _提示;
};
