// The quest service's plug for pet rewards. The start fills it from the pet service
// (town_plugs.cpp); while it is empty, a quest that rewards a pet cannot be handed in.
#pragma once

#include <functional>
#include <string>

#include "character/backpack.h"
#include "engine/record.h"

class L任务挂钩类 {
  public:
    void 启动();

    // Could one new pet of this type be made now (storage room, known type)? Changes nothing; the
    // refusal text is shown as it stands.
    std::function<放入检查结果(const std::string& 类型名)> 检查可创建灵宠;
    // Makes one pet of this type: its record ({} when none was made).
    std::function<字典(const std::string& 类型名)> 创建灵宠;

    bool 有灵宠服务() const { return 检查可创建灵宠 && 创建灵宠; }
};

extern L任务挂钩类 L任务挂钩;
