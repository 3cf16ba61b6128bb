// 属性窗口: the character window — the eight equipment slots as item cells with wearing, taking off,
// the enhancement hand-over, gem removal and drilling; the portrait; the realm label with its
// tooltip; and the stats columns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

class 物品格子;
class 格子容器;
class 属性展示文本;
class LTooltip;
class L弹窗;

// The portrait: a picture in the game's data folder, set by the appearance window.
class 角色形象 : public 控件 {
  public:
    角色形象();
    const std::string& 纹理() const { return _纹理; }
    void 设置纹理(std::string 路径);
    信号<> 纹理变化;

  private:
    std::string _纹理;
};

// The realm label; the window answers its hover with the realm tooltip.
class 等级说明标签 : public 控件 {
  public:
    等级说明标签();
    std::string 文本 = "境界一览";
    信号<> 鼠标进入, 鼠标离开;
};

class 属性窗口 : public 控件 {
  public:
    // Left of the bag panel, so both can be open side by side.
    static constexpr double 宽度 = 770, 高度 = 560;

    属性窗口();

    std::vector<物品格子*> 装备格子() const;  // in the slot order of L装备
    物品格子* 格子(const std::string& 槽位) const;
    格子容器* 装备格子容器() const { return _格子容器; }
    角色形象* 形象() const { return _形象; }
    等级说明标签* 等级说明() const { return _等级说明; }
    属性展示文本* 属性文本() const { return _属性文本; }
    LTooltip* 境界提示() const { return _提示存活.expired() ? nullptr : _境界提示; }
    L弹窗* 打孔弹窗() const;

    void 刷新显示();
    void _on_关闭按钮_pressed() { 隐藏(); }
    void _on_格子_左键点击(物品格子* 格子);
    void _on_格子_右键点击(物品格子* 格子);
    void _on_格子_菜单操作(物品格子* 格子, const std::string& 操作);

    void 卸下(const std::string& 槽位);
    void 打开强化(const std::string& 槽位);
    void 打开宝石菜单(const std::string& 槽位);
    void 拆卸宝石(const std::string& 槽位, const std::string& 操作);  // a socket index or "全部"
    void 打开打孔弹窗(const std::string& 槽位);
    void 确认打孔(const std::string& 槽位);
    // The realm list with the player's realm marked, built anew at every hover.
    static std::string 境界提示文本(int 等级);
    void _on_等级说明_mouse_entered();
    void _on_等级说明_mouse_exited();

  private:
    节点* _兄弟窗口(const char* 名称) const;

    控件* _背景 = nullptr;
    格子容器* _格子容器 = nullptr;
    角色形象* _形象 = nullptr;
    等级说明标签* _等级说明 = nullptr;
    属性展示文本* _属性文本 = nullptr;
    LTooltip* _境界提示 = nullptr;
    std::weak_ptr<bool> _提示存活;
    std::weak_ptr<bool> _弹窗存活;
    L弹窗* _弹窗 = nullptr;
    连接 _菜单连接;
    连接组 _连接;
};
