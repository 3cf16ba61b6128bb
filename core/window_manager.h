// 按钮层: the main scene's window manager. Its buttons and the hotkeys toggle the windows under
// the sibling layer UI层 by name; it keeps the exclusive pair, home positions, dragging by the
// window's 背景, Escape, the boss key and, in a development build, the GM panel.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

class GM面板基类;

// The keys the bar reacts to; the front end maps its key codes onto these.
enum class 按键 { 其他, C, B, K, H, R, P, X, M, G, Z, Escape, F12 };

class 按钮层 : public 控件 {
  public:
    按钮层();

    static const std::vector<std::string> 互斥窗口;
    static const std::vector<std::string> 非互斥窗口;
    static const std::vector<std::string> 可关闭窗口;
    static const std::vector<std::string> 层级窗口;

    std::map<std::string, 二维> 窗口初始位置;
    std::map<控件*, 二维> _拖拽中;
    GM面板基类* _GM面板 = nullptr;

    // The front end's ways to get the game window out of sight: the tray answers whether it hid
    // the window; minimising is the fallback.
    std::function<bool()> 隐藏到托盘;
    std::function<void()> 最小化窗口;

    // The window of that unique name under UI层, or nullptr.
    节点* 获取窗口(std::string_view 窗口名) const;

    void 切换窗口(const std::string& 窗口名);
    void 关闭所有UI窗口();
    void 关闭所有互斥窗口();
    void 提升窗口层级(节点* 窗口);
    void 重置窗口位置(节点* 窗口);
    void 老板键();
    void 切换GM面板();

    // Every key press, before any control sees it. Answers whether the bar used the key. While a
    // text field has the keyboard focus no hotkey acts, so typing a name never opens the bag; only
    // the GM panel's own keys still act from one of the GM panel's fields (焦点在GM面板).
    bool 处理按键(按键 键, bool ctrl按下, bool 文本框有焦点 = false, bool 焦点在GM面板 = false);

    // Dragging by a window's 背景 (positions in screen coordinates).
    void 拖拽按下(控件* 窗口, 二维 鼠标位置);
    void 拖拽移动(控件* 窗口, 二维 鼠标位置);
    void 拖拽松开(控件* 窗口);
    // The draggable windows that exist and have a 背景, for the view to listen to.
    std::vector<控件*> 可拖拽窗口() const;

    void _on_属性按钮_pressed() { 切换窗口("属性窗口"); }
    void _on_背包按钮_pressed() { 切换窗口("背包窗口"); }
    void _on_技能按钮_pressed() { 切换窗口("技能窗口"); }
    void _on_灵宠按钮_pressed() { 切换窗口("灵宠窗口"); }
    void _on_图鉴按钮_pressed() { 切换窗口("图鉴窗口"); }
    void _on_仙缘按钮_pressed() { 切换窗口("仙缘窗口"); }
    void _on_法宝按钮_pressed() { 切换窗口("法宝窗口"); }
    void _on_设置按钮_pressed() { 切换窗口("设置窗口"); }
    // The map window is opened by other code as well (the land god): its button and M toggle it.
    void _on_地图按钮_pressed();

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    void _隐藏并归位(节点* 窗口);
    连接组 _连接;
    int _关闭可关闭窗口();
};
