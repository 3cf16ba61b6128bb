// The pets' plugs for the services of achievements and fate partners, which fill them from their
// own start-up. An empty entry means that service is absent.
#pragma once

#include <functional>
#include <string>

#include "engine/signal.h"

class L灵宠挂钩类 {
  public:
    void 启动() {}

    // L成就.是否地图解锁(关卡ID): whether an exploration map's wild area is open.
    std::function<bool(int 关卡ID)> 是否地图解锁;
    // L仙缘.获取探索间隔减少(): seconds taken off the exploration interval.
    std::function<double()> 探索间隔减少;
    // L成就.成就解锁(成就ID, 成就名称): emitted by the achievement service for every new achievement.
    信号<const std::string&, const std::string&> 成就解锁;

    bool 有成就服务() const { return static_cast<bool>(是否地图解锁); }
    bool 地图已解锁(int 关卡ID) const { return !是否地图解锁 || 是否地图解锁(关卡ID); }
    double 间隔减少() const { return 探索间隔减少 ? 探索间隔减少() : 0.0; }
};

extern L灵宠挂钩类 L灵宠挂钩;
