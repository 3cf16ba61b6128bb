// The map's plugs for services built later (achievements, quests, fate partners): each fills its
// entries in its own start-up; an empty entry means that service is absent. Its start also adds the
// map window to every main scene.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/signal.h"

class L地图挂钩类 {
  public:
    void 启动();

    // Achievements (L成就): map unlocks, unlocked ids, names, the check of one kind.
    std::function<bool(int 关卡ID)> 是否地图解锁;
    std::function<std::string(int 关卡ID)> 获取地图解锁提示;
    std::function<bool(const std::string& 成就ID)> 成就是否已解锁;
    std::function<std::string(const std::string& 成就ID)> 获取成就名称;
    std::function<void(const std::string& 类型)> 检查成就;
    // The achievement service emits this for every achievement it unlocks (成就ID, 成就名称).
    信号<std::string, std::string> 成就解锁;

    // Quests (L任务.更新挑战进度): a challenge's name and its new best layer.
    std::function<void(const std::string& 挑战名, std::int64_t 最高层数)> 更新挑战进度;

    // Fate partners: seconds taken off the two challenges' income intervals.
    std::function<double()> 万妖冢间隔减少;
    std::function<double()> 锁妖塔间隔减少;

    bool 有成就服务() const { return static_cast<bool>(成就是否已解锁); }
    double 取万妖冢间隔减少() const { return 万妖冢间隔减少 ? 万妖冢间隔减少() : 0.0; }
    double 取锁妖塔间隔减少() const { return 锁妖塔间隔减少 ? 锁妖塔间隔减少() : 0.0; }
};

extern L地图挂钩类 L地图挂钩;
