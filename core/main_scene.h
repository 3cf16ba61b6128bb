// 游戏场景: the main scene's root with its layers (NPC层, UI层, 对话层, 按钮层), its fade-in, and the
// builder that assembles it step by step behind the title screen's loading line. Windows of every
// subsystem join the scene by name through the node registry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

class 游戏场景 : public 控件 {
  public:
    static constexpr double 淡入秒数 = 0.5;
    static constexpr double 宽度 = 1600, 高度 = 900;
    static constexpr const char* 背景图片 = "resources/ui/主场景背景.png";

    游戏场景();

    // The fade-in rectangle's alpha: 1 when the scene enters, 0 when the fade has ended and the
    // rectangle is gone.
    double _淡入遮罩透明度 = 1.0;
    bool 淡入完成() const { return _淡入完成; }
    信号<double> 淡入变化;

    // The radio icons of the game's theme: 16 by 16 RGBA pixels, row by row, a ring and, when
    // checked, a filled dot.
    static std::vector<std::uint8_t> 圆点图标(bool 选中);

    // Written into the message log once the fade-in has ended.
    static const std::vector<std::string>& 欢迎消息();

  protected:
    void _进入树() override;

  private:
    void _淡入结束();
    double _已过 = 0;
    bool _淡入完成 = false;
};

namespace 主场景 {
using 节点工厂 = std::function<std::unique_ptr<节点>()>;

// Adds a node to every main scene built from now on, under the named layer ("UI层" for windows,
// "NPC层" for town figures; "" for the scene root itself; a path such as "展示窗口/展示容器" for a
// panel inside another). A second registration of the same name replaces the first.
void 注册节点(const std::string& 层, const std::string& 名称, 节点工厂 工厂);
void 注销节点(const std::string& 名称);  // tests

// Builds the scene over several frames: one step makes the root and its layers, each further step
// one registered node.
class 构建器 {
  public:
    构建器();
    bool 推进();  // one step; true once everything is built
    bool 已完成() const;
    std::unique_ptr<游戏场景> 取出();  // the finished scene (after the last step)

  private:
    std::unique_ptr<游戏场景> _场景;
    std::size_t _下一个 = 0;
};

// The whole scene at once (tests, and the direct load).
std::unique_ptr<游戏场景> 立即构建();
}  // namespace 主场景

namespace 程序 {
// Installed by the front end: ends the program at once.
inline std::function<void()> 退出处理;
// The quit buttons and the window's close: saves a running game first; when that save fails, a
// confirm dialog asks whether to quit anyway (cancel keeps the game running).
void 退出();
}  // namespace 程序
