// What the bag window asks of two windows built beside it: the enhancement window (强化窗口) takes
// pieces and charms into its slots, and the pet window (灵宠窗口) names the pet the pet items act on.
// Each implements its interface; while a window is missing the bag window does without it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/record.h"

struct 强化窗口放入 {
    virtual ~强化窗口放入() = default;
    virtual std::string 当前页面() const = 0;  // "强化" or "承继"
    // The strengthen page: puts the bag piece into the strengthen slot (returning one already
    // there first); false when the page has no such slot.
    virtual bool 有强化槽() const = 0;
    virtual void 放入强化槽(const std::string& 唯一ID) = 0;
    virtual std::string 强化槽物品ID() const = 0;
    // The charm slots "保护符" and "幸运符": the whole bag stack goes in, onto a stack of the same
    // template already there (L背包.移入暂存叠加 moves exactly what it took from the bag).
    virtual bool 放入符槽(const std::string& 唯一ID, const std::string& 类型) = 0;
    // The inheritance page's slots "原装备" (donor) and "新装备" (receiver).
    virtual bool 承继槽为空(const std::string& 类型) const = 0;
    virtual bool 放入承继槽(const std::string& 唯一ID, const std::string& 类型) = 0;
};

struct 灵宠道具目标 {
    virtual ~灵宠道具目标() = default;
    // The selected pet's record; {} when none is selected or its record is gone.
    virtual 字典 选中灵宠() const = 0;
    // The aptitude points the selected pet can still gain, summed over its four aptitudes.
    virtual std::int64_t 资质余量() const = 0;
};
