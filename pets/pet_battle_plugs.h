// The pets' side of the battle's plugs, filled by the pet service's start-up.
#pragma once

#include <vector>

class 角色场景;

void 注册灵宠战斗挂钩();
// The summed auras of the deployed pets applied to every fighter of the player's side, and shown.
void 应用灵宠光环(const std::vector<角色场景*>& 玩家方);
