// 开始场景: the title screen. Start creates or loads the save, recomputes the character, switches
// the music and builds the main scene step by step behind a fade and a loading line; reset deletes
// the save after the player confirms; quit quits.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main_scene.h"
#include "engine/node.h"

class 开始场景 : public 控件 {
  public:
    static constexpr double 淡出秒数 = 0.3;
    static constexpr int 每点帧数 = 20;
    static constexpr const char* 标题音乐 = "music/bgm2.mp3";
    static constexpr const char* 游戏音乐 = "music/bgm.mp3";
    // The looping background video, and the still shown when it is missing or cannot play.
    static constexpr const char* 背景视频 = "resources/ui/开始背景.mp4";
    static constexpr const char* 背景图片 = "resources/ui/开始背景.png";

    开始场景();

    static const std::vector<std::string>& 有趣提示();
    static const char* const 点[3];

    std::string 版本文本;
    double _淡出遮罩透明度 = 0;  // the loading label fades with it
    std::string _加载提示文本;
    bool _正在加载 = false;
    信号<> 状态变化;  // the fade, the loading text or the version changed

    // The character lives above the shell: it installs at its start how to recompute all its stats,
    // and every title screen made afterwards takes that.
    static inline std::function<void()> 开局属性重算;
    std::function<void()> 属性重算 = 开局属性重算;

    // The top of the column of the three buttons; the reset question sits above it, so that it
    // hides none of them.
    static constexpr double 按钮区顶 = 470;

    void _on_开始按钮_pressed();
    void _on_强制重置按钮_pressed();
    void _on_退出按钮_pressed();
    // The reset itself, once the player has confirmed.
    void _执行重置();

  protected:
    void _进入树() override;

  private:
    void _每帧(double 秒);
    void _开始存档与加载();
    void _切换到主场景();

    enum class 阶段 { 空闲, 淡出, 加载 } _阶段 = 阶段::空闲;
    double _已过 = 0;
    int _帧计数 = 0;
    int _点下标 = 0;
    std::string _提示;
    std::unique_ptr<主场景::构建器> _构建器;
    节点* _重置弹窗 = nullptr;  // the previous confirm dialog, freed before a new one opens
    std::weak_ptr<bool> _重置弹窗标记;
};
