// L开发配置: the development switch. The GM panel exists only in a development build (the build
// option QUORVEL_DEV_BUILD); the developer tools hand the bar a way to create it. A release build
// compiles none of the bar's uses of the panel, so its binary names no GM panel at all.
#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

// What the bar needs of the GM panel; the developer tools build the real one.
class GM面板基类 : public 控件 {
  public:
    using 控件::控件;
    virtual void 显示面板() { 显示(); }
    virtual void 隐藏面板() { 隐藏(); }
};

class L开发配置类 {
  public:
    // Settled once at start, all false in a release build. The bar reads GM面板启用 (the GM panel
    // may exist); the other flags are only shown in the banner and the report.
    bool 是否调试构建 = false;  // the build option QUORVEL_DEV_BUILD (there is no editor to run in)
    bool 是否开发模式 = false;
    bool GM面板启用 = false;
    bool 调试日志启用 = false;
    bool 性能监控启用 = false;
    bool 作弊码启用 = false;

    // Filled by the developer tools when they start; empty until the panel exists.
    std::function<std::unique_ptr<GM面板基类>()> GM面板工厂;

    // Settles the flags; in development mode the four flags are set and the banner is logged.
    void 启动();

    // Defined in a development build only, as everything that names the GM panel.
    bool 可以使用GM面板() const;
    字典 获取状态报告() const;  // the two modes and the four flags, in that order
    void 紧急禁用所有调试();    // the four flags off, with a warning, then 调试已禁用
    // The emergency stop ran: an open GM panel closes at once.
    信号<> 调试已禁用;

    static constexpr bool 开发构建() {
#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
        return true;
#else
        return false;
#endif
    }
};

extern L开发配置类 L开发配置;
