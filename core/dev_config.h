// L开发配置: the development switch. The GM panel exists only in a development build (the build
// option QUORVEL_DEV_BUILD); the developer tools hand the bar a way to create it. A release build
// compiles none of the bar's uses of the panel, so its binary names no GM panel at all.
#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"

// What the bar needs of the GM panel; the developer tools build the real one.
class GM面板基类 : public 控件 {
  public:
    using 控件::控件;
    virtual void 显示面板() { 显示(); }
    virtual void 隐藏面板() { 隐藏(); }
};

class L开发配置类 {
  public:
    bool GM面板启用 = false;

    // Filled by the developer tools when they start; empty until the panel exists.
    std::function<std::unique_ptr<GM面板基类>()> GM面板工厂;

    void 启动() { GM面板启用 = 开发构建(); }  // settled once, at start
    bool 可以使用GM面板() const;              // defined in a development build only

    static constexpr bool 开发构建() {
#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
        return true;
#else
        return false;
#endif
    }
};

extern L开发配置类 L开发配置;
