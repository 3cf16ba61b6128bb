// The battle's plugs for services built later (pets, achievements): each later service fills its
// entries in its own start-up; an empty entry means that service is absent.
#pragma once

#include <functional>

#include "engine/record.h"

class L战斗挂钩类 {
  public:
    // L灵宠.技能配置: pet-skill name -> entry (类型, 消耗, 伤害系数, 是否群体, CD回合, 优先级, 图标,
    // 效果类型, 效果数值); nullptr while the pet service is absent.
    std::function<const 字典*()> 灵宠技能配置;
    // L灵宠.获取出战灵宠列表: the live records of the deployed pets, in deploy order.
    std::function<数组()> 出战灵宠列表;
    // L成就.记录死亡: one death of the character.
    std::function<void()> 记录死亡;

    void 启动() {}

    const 字典* 取灵宠技能配置() const { return 灵宠技能配置 ? 灵宠技能配置() : nullptr; }
    数组 取出战灵宠列表() const { return 出战灵宠列表 ? 出战灵宠列表() : 空数组(); }
    // The entry of one pet skill, nullptr when unknown.
    const 字典* 灵宠技能(const std::string& 技能名) const {
        const 字典* 表 = 取灵宠技能配置();
        if (!表 || !表->is_object()) return nullptr;
        auto* e = 记录::找(*表, 技能名);
        return e && e->is_object() ? e : nullptr;
    }
};

extern L战斗挂钩类 L战斗挂钩;
