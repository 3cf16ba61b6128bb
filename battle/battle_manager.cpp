// The battle bookkeeping service: rounds, registry, aura sums and round-counted pet cooldowns.
#include "battle/battle_manager.h"

#include <algorithm>

#include "battle/combat_damage.h"
#include "battle/combat_hooks.h"
#include "battle/combatant.h"
#include "engine/services.h"

// Player fighters must be registered before 开始战斗, because the auras are gathered from that list
// and written back to it. After that, 每回合更新 moves the battle on one round per call.
L战斗管理器类 L战斗管理器;
QUORVEL_登记服务(L战斗管理器, 390);

// Old cooldowns go first so that none carries over into this battle, and listeners hear of the
// start only once the auras have changed the stats.
void L战斗管理器类::开始战斗() {
    当前回合 = 0;
    战斗进行中 = true;
    灵宠技能CD追踪.clear();
    收集光环效果();
    应用光环效果();
    战斗开始();
}

void L战斗管理器类::结束战斗(const std::string& 结果) {
    战斗进行中 = false;
    灵宠技能CD追踪.clear();
    光环效果缓存.clear();
    战斗结束(结果);
}

void L战斗管理器类::每回合更新() {
    if (!战斗进行中) return;
    ++当前回合;
    // A cooldown of 2 is announced as 1, then as 0; the entry stays in the table at 0 and is not
    // announced again.
    for (auto& [灵宠ID, 技能表] : 灵宠技能CD追踪)
        for (auto& [技能名, 剩余] : 技能表)
            if (剩余 > 0) 灵宠技能CD变化(灵宠ID, 技能名, --剩余);
    回合更新(当前回合);
}

void L战斗管理器类::设置灵宠技能CD(const std::string& 灵宠ID, const std::string& 技能名, int cd回合) {
    灵宠技能CD追踪[灵宠ID][技能名] = cd回合;
    灵宠技能CD变化(灵宠ID, 技能名, cd回合);
}

int L战斗管理器类::获取灵宠技能CD(const std::string& 灵宠ID, const std::string& 技能名) const {
    auto 宠 = 灵宠技能CD追踪.find(灵宠ID);
    if (宠 == 灵宠技能CD追踪.end()) return 0;
    auto 技 = 宠->second.find(技能名);
    return 技 == 宠->second.end() ? 0 : 技->second;
}

// Expired entries are dropped before the duplicate test: a new fighter can sit at the address of a
// freed one and would otherwise pass for already registered.
void L战斗管理器类::_注册(std::vector<登记>& 列表, 角色场景* 节点) {
    if (!节点) return;
    std::erase_if(列表, [](const 登记& e) { return e.second.expired(); });
    if (std::any_of(列表.begin(), 列表.end(), [节点](const 登记& e) { return e.first == 节点; })) return;
    列表.emplace_back(节点, 节点->存活标记());
}

void L战斗管理器类::注册玩家角色(角色场景* 节点) {
    _注册(_玩家角色列表, 节点);
}

void L战斗管理器类::注册敌人角色(角色场景* 节点) {
    _注册(_敌人角色列表, 节点);
}

void L战斗管理器类::清除角色注册() {
    _玩家角色列表.clear();
    _敌人角色列表.clear();
}

int L战斗管理器类::_存活数(const std::vector<登记>& 列表) {
    // The marker is tested before the pointer is followed, since an entry can outlive its fighter.
    return static_cast<int>(std::count_if(
        列表.begin(), 列表.end(), [](const 登记& e) { return !e.second.expired() && e.first->存活状态; }));
}

int L战斗管理器类::获取存活玩家数量() const {
    return _存活数(_玩家角色列表);
}

int L战斗管理器类::获取存活敌人数量() const {
    return _存活数(_敌人角色列表);
}

void L战斗管理器类::收集光环效果() {
    光环效果缓存.clear();
    // Auras of one effect type add up: two of 0.1 become a single 0.2, not 1.1 × 1.1.
    auto 累加 = [this](const std::string& 技能名) {
        auto* e = L战斗挂钩.灵宠技能(技能名);
        if (e && 记录::取文本(*e, "类型") == "光环")
            光环效果缓存[记录::取文本(*e, "效果类型")] += 记录::取浮点(*e, "效果数值");
    };
    for (auto& [节点, 标记] : _玩家角色列表)
        if (!标记.expired() && !节点->是否灵宠)
            for (auto& 名 : 节点->出战技能列表) 累加(名);
    for (auto& 宠 : L战斗挂钩.取出战灵宠列表())
        for (auto& 名 : 记录::取数组(宠, "技能列表"))
            if (名.is_string()) 累加(名.get<std::string>());
}

void L战斗管理器类::应用光环效果() {
    // Rewrites the fighter's own stat, 100 with 0.2 becoming 120, so a second call compounds.
    auto 乘 = [](std::int64_t& v, double f) { v = 战斗计算::取整(static_cast<double>(v) * (1.0 + f)); };
    for (auto& [节点, 标记] : _玩家角色列表) {
        if (标记.expired()) continue;
        auto& n = *节点;
        // Attack speed is divided by the bonus, so 2.0 with an aura of 0.25 becomes 1.6; a sum of
        // -1 or less leaves it as it is, which keeps the divisor above zero.
        for (auto& [类型, v] : 光环效果缓存) {
            if (类型 == "攻击")
                乘(n.攻击力, v);
            else if (类型 == "防御")
                乘(n.防御力, v);
            else if (类型 == "暴击率")
                n.暴击率 += v;
            else if (类型 == "暴击伤害")
                n.暴击伤害 += v;
            else if (类型 == "穿透")
                n.穿透 += v;
            else if (类型 == "减伤")
                n.减伤 += v;
            else if (类型 == "生命恢复")
                n.生命恢复 += v;
            else if (类型 == "法力恢复")
                n.法力恢复 += v;
            else if (类型 == "攻速" && 1.0 + v > 0)
                n.攻击速度 /= 1.0 + v;
        }
    }
}
