// The codex's plugs for the fate-partner service: its partner table and states, and its change
// signal. The partner service fills them in its own start-up, before the codex starts; an empty
// 伙伴名单 means "the partner service is absent".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/signal.h"

class L图鉴挂钩类 {
  public:
    void 启动() {}

    // The names of the partner table, in its order.
    std::function<std::vector<std::string>()> 伙伴名单;
    std::function<bool(const std::string& 伙伴名)> 是否已解锁;
    std::function<int(const std::string& 伙伴名)> 获取亲密度;
    std::function<int(const std::string& 伙伴名)> 获取好感度;
    std::function<int(int 当前等级)> 获取升级所需好感度;
    // The partner's picture path relative to the game data folder ("" for none).
    std::function<std::string(const std::string& 伙伴名)> 伙伴图片;
    std::function<int()> 亲密度上限;
    // Emitted by the partner service on every unlock, affection change and load.
    信号<> 仙缘变更;

    bool 有仙缘服务() const { return static_cast<bool>(伙伴名单); }
    bool 伙伴已解锁(const std::string& n) const { return 是否已解锁 && 是否已解锁(n); }
    int 伙伴亲密度(const std::string& n) const { return 获取亲密度 ? 获取亲密度(n) : 0; }
    int 取亲密度上限() const { return 亲密度上限 ? 亲密度上限() : 30; }
};

extern L图鉴挂钩类 L图鉴挂钩;
