// The character's plugs for subsystems built later: bonus sources read by the stat rebuild, the
// equipment's treasure slot and skill-level bonus, the codex with its level reports, the appearance
// table, and the fate partner. Each later service fills its entries in its own start-up; an empty
// entry means "that service is absent".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/record.h"
#include "engine/signal.h"

class L角色挂钩类 {
  public:
    // Equipment: the worn items' stat total (keys 生命值, 法力值, 攻击力, 防御力, 气运, 暴击率, 暴击伤害,
    // 穿透, 减伤, 生命恢复, 法力恢复, 攻击速度), the item record in the slot 宝物 ({} when empty), and
    // the skill-level bonus of worn items for one skill ("" counts every such item).
    std::function<字典()> 装备属性;
    std::function<字典()> 宝物槽物品;
    std::function<int(const std::string& 技能名)> 技能等级加成;
    // The equipment service emits this whenever what is worn changes: the stats rebuild and the
    // skill window redraws.
    信号<> 装备物品变化;

    // Appearances: summed bonuses of every unlocked appearance.
    std::function<字典()> 形象属性;
    // Artifacts: flat (暴击率, 暴击伤害, 攻击速度), percent (攻击力, 防御力, 最大生命, 最大法力) and
    // efficiency totals (掉落率, 经验倍率, 金币倍率, 强化加成, 悟性加成).
    std::function<字典()> 法宝固定属性;
    std::function<字典()> 法宝百分比属性;
    std::function<字典()> 法宝效率属性;
    // Artifacts: extra points of skill experience on every gain of it.
    std::function<std::int64_t()> 技能经验加成;

    // Codex: the merit milestone level (0..8), its merit signal (forwarded here), and the report of a
    // skill's level.
    std::function<int()> 功德里程碑等级;
    信号<std::int64_t> 功德变化;
    std::function<void(const std::string& 技能名, int 新等级)> 更新技能等级;
    // Codex: the report of an equipment record that was gained or enhanced.
    std::function<void(const 字典& 物品实例)> 处理装备获得;
    // Codex: the reports of an appearance's star (1 on unlocking) and of an artifact's stage (1 on
    // unlocking), made by the appearance and artifact services.
    std::function<void(const std::string& 形象名, int 新星级)> 更新幻化星级;
    std::function<void(const std::string& 法宝名, int 新等级)> 更新法宝等级;
    // Appearance service: its table of looks (name -> {解锁, 星级, 熟练度, ...}) for the codex's sync
    // after a load, and its proficiency signal (forwarded here) that the codex window redraws on.
    std::function<字典()> 形象定义表;
    信号<std::string, std::int64_t> 形象熟练度变化;

    // Fate partner: seconds taken off the meditation interval.
    std::function<double()> 感悟天地CD减少;

    // Item data centre: the icon path of an item template by name ("" when none), for statuses that
    // are named after the item that gave them.
    std::function<std::string(const std::string& 物品名)> 物品图标;

    void 启动() {}

    // Neutral defaults while a source is absent.
    字典 取装备属性() const { return 装备属性 ? 装备属性() : 空字典(); }
    字典 取宝物槽物品() const { return 宝物槽物品 ? 宝物槽物品() : 空字典(); }
    int 取技能等级加成(const std::string& 技能名) const { return 技能等级加成 ? 技能等级加成(技能名) : 0; }
    int 取功德里程碑等级() const { return 功德里程碑等级 ? 功德里程碑等级() : 0; }
    std::int64_t 取技能经验加成() const { return 技能经验加成 ? 技能经验加成() : 0; }
    double 取感悟天地CD减少() const { return 感悟天地CD减少 ? 感悟天地CD减少() : 0.0; }
    void 报告装备获得(const 字典& 物品实例) const {
        if (处理装备获得) 处理装备获得(物品实例);
    }
    void 报告幻化星级(const std::string& 形象名, int 新星级) const {
        if (更新幻化星级) 更新幻化星级(形象名, 新星级);
    }
    void 报告法宝等级(const std::string& 法宝名, int 新等级) const {
        if (更新法宝等级) 更新法宝等级(法宝名, 新等级);
    }
};

extern L角色挂钩类 L角色挂钩;
