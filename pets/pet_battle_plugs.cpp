// The pets in the battle: fills the battle's plugs — the deployed pets' fighters with their stats,
// skills, carried life and mana and the auras of the whole side, the life and mana kept at
// settlement, dropped pets, wild cultivation and the names of fallen pets.
#include "pets/pet_battle_plugs.h"

#include <algorithm>
#include <map>

#include "battle/battle_window.h"
#include "battle/combat_hooks.h"
#include "battle/combatant.h"
#include "battle/encounter_hooks.h"
#include "character/attributes.h"
#include "pets/pets.h"

namespace {
字典 角色属性() {
    return 字典{
        {"攻击", L属性.攻击力}, {"防御", L属性.防御力}, {"生命", L属性.最大生命}, {"法力", L属性.最大法力}};
}

// Adds one fighter per deployed pet to the player's side, with stats worked out afresh from the
// player's present attributes. The first dungeon wave and the other modes start at full life; only
// later dungeon waves and the wild read carried values.
void 创建灵宠角色(战斗窗口& 窗口) {
    const auto& 遭遇 = 窗口.当前遭遇();
    const bool 副本后续波 = 遭遇.模式 == "副本" && 遭遇.波数 > 0;
    const bool 野外 = 遭遇.模式 == "野外";
    for (auto& 宠 : L灵宠.获取出战灵宠列表()) {
        const 字典 属性 = L灵宠.计算灵宠属性(宠, 角色属性());
        const std::int64_t 最大生命 = 记录::取整数(属性, "生命", 100),
                           最大法力 = 记录::取整数(属性, "法力", 100);
        std::int64_t 生命 = 最大生命, 法力 = 最大法力;
        // Later waves of a dungeon carry both life and mana, capped at the present maximum: 500
        // stored life against a maximum of 400 enters with 400.
        if (副本后续波) {
            生命 = std::min(记录::取整数(宠, "当前生命"), 最大生命);
            法力 = std::min(记录::取整数(宠, "当前法力", 最大法力), 最大法力);
            if (生命 <= 0) continue;  // fell in an earlier wave of this run
        } else if (野外) {
            // In the wild only mana is carried over, so life stays at the maximum set above.
            法力 = std::clamp<std::int64_t>(记录::取整数(宠, "当前法力", 最大法力), 0, 最大法力);
        }
        std::string 名 = L灵宠类::显示名称(宠);
        字典 数据{{"名称", 名.empty() ? "灵宠" : 名},
                  {"最大生命", 最大生命},
                  {"当前生命", 生命},
                  {"最大法力", 最大法力},
                  {"当前法力", 法力},
                  {"攻击力", 记录::取整数(属性, "攻击", 10)},
                  {"防御力", 记录::取整数(属性, "防御", 5)},
                  {"攻击速度", 记录::取浮点(属性, "攻速", 3.0)},
                  {"暴击率", 记录::取浮点(属性, "暴击率", 0.05)},
                  {"暴击伤害", 记录::取浮点(属性, "暴击伤害", 1.5)},
                  {"穿透", 记录::取浮点(属性, "穿透")},
                  {"减伤", 记录::取浮点(属性, "减伤")},
                  {"生命恢复", 记录::取浮点(属性, "生命恢复")},
                  {"法力恢复", 记录::取浮点(属性, "法力恢复")},
                  {"阵营", 角色场景::阵营玩家},
                  {"图标", L灵宠.获取灵宠图标(宠)},
                  {"是否灵宠", true},
                  {"灵宠唯一ID", 记录::取文本(宠, "唯一ID")}};
        auto* n = 窗口.加入玩家方(数据);
        n->出战技能列表 = L灵宠.获取灵宠主动技能列表(宠);
        n->当前技能索引 = 0;
        n->灵宠技能CD.clear();
        n->更新血条();
        n->更新蓝条();
    }
    // Runs once, after the loop: the auras multiply each fighter's current figures, so a call per
    // pet would raise the earlier fighters again.
    应用灵宠光环(窗口.玩家角色列表);
}

// Counterpart of 创建灵宠角色: what is written here is what the next fight carries in. Life is stored
// for dungeons only.
void 保存灵宠状态(战斗窗口& 窗口, bool 副本中) {
    for (auto* n : 窗口.玩家角色列表) {
        if (!n->是否灵宠) continue;
        // Life below zero is stored as 0, the value that makes 创建灵宠角色 leave the pet out of the
        // next wave.
        const std::int64_t 生命 = std::max<std::int64_t>(0, n->当前生命),
                           法力 = std::max<std::int64_t>(0, n->当前法力);
        if (副本中)
            L灵宠.更新灵宠生命法力(n->灵宠唯一ID, 生命, n->最大生命, 法力, n->最大法力);
        else
            L灵宠.更新灵宠法力(n->灵宠唯一ID, 法力, n->最大法力);
    }
}
}  // namespace

void 应用灵宠光环(const std::vector<角色场景*>& 玩家方) {
    const 数组 光环 = L灵宠.出战光环列表;
    if (!光环.is_array() || 光环.empty()) return;
    std::map<std::string, double> 合计;
    for (auto& a : 光环) 合计[记录::取文本(a, "效果类型")] += 记录::取浮点(a, "效果数值");
    for (auto* n : 玩家方) {
        for (auto& [类, v] : 合计) {
            // Attack and defence are cut to whole numbers: 105 with 0.1 becomes 115. 攻击速度 is an
            // interval, so a bonus divides it: 3.0 with 0.5 becomes 2.0. The test 1 + v > 0 keeps
            // that divisor positive.
            if (类 == "攻击")
                n->攻击力 = static_cast<std::int64_t>(static_cast<double>(n->攻击力) * (1 + v));
            else if (类 == "防御")
                n->防御力 = static_cast<std::int64_t>(static_cast<double>(n->防御力) * (1 + v));
            else if (类 == "暴击率")
                n->暴击率 += v;
            else if (类 == "暴击伤害")
                n->暴击伤害 += v;
            else if (类 == "攻速" && 1 + v > 0)
                n->攻击速度 /= 1 + v;
        }
        // The fighter gets the whole aura list, including effect types that the chain above does
        // not apply.
        n->设置光环状态列表(光环);
        n->_刷新状态显示();
        n->更新血条();
    }
}

void 注册灵宠战斗挂钩() {
    L战斗挂钩.灵宠技能配置 = [] { return &L灵宠.技能配置; };
    L战斗挂钩.出战灵宠列表 = [] { return L灵宠.获取出战灵宠列表(); };
    L遭遇挂钩.创建灵宠角色 = 创建灵宠角色;
    L遭遇挂钩.保存灵宠状态 = 保存灵宠状态;
    // A dropped pet released on arrival is reported by the release, never as gained.
    L遭遇挂钩.创建灵宠 = [](const std::string& 类型名) { return L灵宠.创建灵宠(类型名); };
    L遭遇挂钩.出战灵宠加修为 = [](std::int64_t 修为) {
        // Loops over a copy of the ids, so a change to the deployed list during 添加修为 cannot upset
        // the iteration.
        const auto ids = L灵宠.出战灵宠;
        for (auto& id : ids) L灵宠.添加修为(id, 修为);
    };
    L遭遇挂钩.灵宠名称 = [](const std::string& id) {
        auto* p = L灵宠.查找灵宠(id);
        return p ? L灵宠类::显示名称(*p) : std::string();
    };
}
