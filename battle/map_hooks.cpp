// The map's plugs, and the map window's place in the main scene.
#include "battle/map_hooks.h"

#include "battle/map_window.h"
#include "core/main_scene.h"
#include "engine/services.h"

L地图挂钩类 L地图挂钩;
QUORVEL_登记服务(L地图挂钩, 310);

void L地图挂钩类::启动() {
    主场景::注册节点("UI层", "地图窗口", [] { return std::make_unique<地图窗口>(); });
}
