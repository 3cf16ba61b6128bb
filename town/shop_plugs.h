// The shop's plugs into services of other subsystems: the codex's total merit and the looks. The
// start fills them from those services (town_plugs.cpp); tests may put stand-ins in their place, and
// an empty plug means the service is absent (merit 0, looks cannot be granted).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class L仙坊挂钩类 {
  public:
    void 启动();

    std::function<std::int64_t()> 当前总功德;                     // L图鉴.当前总功德
    std::function<bool(const std::string& 形象名称)> 是否已解锁;  // L换装.是否已解锁
    std::function<void(const std::string& 形象名称)> 解锁形象;    // L换装.解锁形象

    std::int64_t 图鉴总功德() const { return 当前总功德 ? 当前总功德() : 0; }
    bool 有换装服务() const { return 是否已解锁 && 解锁形象; }
};

extern L仙坊挂钩类 L仙坊挂钩;
