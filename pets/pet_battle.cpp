// Pets beside the character: deployment and the auras of the deployed pets, a pet's battle stats
// from the character's, its active skills, the life and mana it carries, cultivation and levels.
#include <algorithm>
#include <cmath>

#include "character/attributes.h"
#include "core/message_log.h"
#include "engine/format.h"
#include "pets/pets.h"

namespace {
// A stat computed in reals, truncated; held to the range of a counter, so that a hand-made save
// cannot push it out of a whole number.
std::int64_t 截断(double 值) {
    // NaN is tested separately because clamp would pass it through, and converting it to a whole
    // number is undefined.
    const double 上限 = static_cast<double>(记录::计数上限);
    return std::isnan(值) ? 0 : static_cast<std::int64_t>(std::clamp(值, -上限, 上限));
}

bool 已出战(const std::vector<std::string>& 出战, const std::string& id) {
    return std::find(出战.begin(), 出战.end(), id) != 出战.end();
}
}  // namespace

bool L灵宠类::设置出战状态(const std::string& 唯一ID, bool 出战) {
    auto* 宠 = 查找灵宠(唯一ID);
    if (!宠) return false;
    if (出战) {
        // A pet that is already deployed counts as success, with no signal and no rebuild of the
        // auras.
        if (已出战(出战灵宠, 唯一ID)) return true;
        // Only an idle pet can be deployed, so one marked 探索 is refused.
        if (记录::取文本(*宠, "状态", "空闲") != "空闲") return false;
        if (出战灵宠.size() >= 最大出战数量) return false;
        出战灵宠.push_back(唯一ID);
        (*宠)["状态"] = "出战";
    } else if (auto it = std::find(出战灵宠.begin(), 出战灵宠.end(), 唯一ID); it != 出战灵宠.end()) {
        // Only a pet found in the deployed list turns idle. Withdrawing any other existing pet
        // keeps its 状态, yet still rebuilds the auras, signals and returns true.
        出战灵宠.erase(it);
        (*宠)["状态"] = "空闲";
    }
    更新出战光环列表();
    灵宠数据变化.发出(唯一ID);
    灵宠列表变化.发出();
    return true;
}

// The entries are copies; changing them does not reach the pets.
数组 L灵宠类::获取出战灵宠列表() {
    数组 out = 空数组();
    for (auto& id : 出战灵宠)
        if (auto* p = 查找灵宠(id)) out.push_back(*p);
    return out;
}

void L灵宠类::更新出战光环列表() {
    // Rebuilt from nothing, so an aura disappears with the last deployed pet that has it.
    出战光环列表 = 空数组();
    for (auto& id : 出战灵宠) {
        auto* 宠 = 查找灵宠(id);
        if (!宠) continue;
        for (auto& 名值 : 记录::取数组(*宠, "技能列表")) {
            const std::string 名 = 记录::转文本(名值);
            auto* s = 记录::找(技能配置, 名);
            if (!s || 记录::取文本(*s, "类型") != "光环") continue;
            // Equal auras do not stack: the first pet in deployment order that has one becomes its
            // 来源.
            bool 已有 = std::any_of(出战光环列表.begin(), 出战光环列表.end(),
                                    [&](const 字典& e) { return 记录::取文本(e, "名称") == 名; });
            if (已有) continue;
            出战光环列表.push_back(字典{{"名称", 名},
                                        {"效果类型", 记录::取文本(*s, "效果类型")},
                                        {"效果数值", 记录::取浮点(*s, "效果数值")},
                                        {"来源", 显示名称(*宠)},
                                        {"图标", 记录::取文本(*s, "图标")}});
        }
    }
}

字典 L灵宠类::计算灵宠属性(const 字典& 灵宠数据, const 字典& 玩家属性) const {
    const 字典 资质 = 记录::取字典(灵宠数据, "资质");
    // Each level above the first adds 1%: level 1 gives 1.0 and level 51 gives 1.5.
    const double 等级系数 = 1 + static_cast<double>(记录::取整数(灵宠数据, "等级", 1) - 1) * 0.01;
    auto 基础 = [&](const char* 属性, const char* 资质名, std::int64_t 缺省资质) {
        const double 玩家 = static_cast<double>(记录::取整数(玩家属性, 属性, 100));
        // An aptitude of 1000 passes the character's stat on unchanged. An attack of 2000 with
        // aptitude 1200 at level 51 gives 2000 × 1.2 × 1.5 = 3600.
        return 截断(玩家 * static_cast<double>(记录::取整数(资质, 资质名, 缺省资质)) / 1000.0 * 等级系数);
    };
    std::int64_t 四维[] = {基础("攻击", "攻击资质", 1000), 基础("防御", "防御资质", 1000),
                           基础("生命", "生命资质", 1000), 基础("法力", "法力资质", 400)};
    const char* 四维名[] = {"攻击", "防御", "生命", "法力"};

    字典 默认 = 空字典();
    if (auto* 类型 = 记录::找(灵宠类型配置, 记录::取文本(灵宠数据, "类型")))
        默认 = 记录::取字典(*类型, "默认属性");
    const std::pair<const char*, double> 其余缺省[] = {
        {"攻速", 3.0}, {"暴击率", 0.05},   {"暴击伤害", 1.5}, {"穿透", 0.0},
        {"减伤", 0.0}, {"生命恢复", 0.01}, {"法力恢复", 0.01}};
    字典 其余 = 空字典();
    // The pet type's own default wins; the table above fills in what the type leaves out.
    for (auto& [k, v] : 其余缺省) 其余[k] = 记录::取浮点(默认, k, v);

    // Bonuses of one stat are summed first and applied once, so two of 0.1 give a factor of 1.2,
    // not 1.21.
    double 百分比[4] = {0, 0, 0, 0}, 攻速和 = 0;
    const 数组 技能 = 记录::取数组(灵宠数据, "技能列表");
    for (auto& 名值 : 技能) {
        auto* s = 记录::找(技能配置, 记录::转文本(名值));
        if (!s || 记录::取文本(*s, "类型") != "被动") continue;
        const std::string 类 = 记录::取文本(*s, "效果类型");
        const double v = 记录::取浮点(*s, "效果数值");
        for (int i = 0; i < 4; ++i)
            if (类 == 四维名[i]) 百分比[i] += v;
        // 攻速 is set aside because it divides at the end. The other effects add to their stat
        // directly, and an effect type with no entry in 其余 is ignored.
        if (类 == "攻速")
            攻速和 += v;
        else if (类 != "攻击" && 类 != "防御" && 类 != "生命" && 类 != "法力" && 其余.contains(类))
            其余[类] = 记录::取浮点(其余, 类) + v;
    }
    字典 r = 空字典();
    for (int i = 0; i < 4; ++i) {
        if (百分比[i] > 0) 四维[i] = 截断(static_cast<double>(四维[i]) * (1 + 百分比[i]));
        r[四维名[i]] = 四维[i];
    }
    // The bonus lowers the value: 3.0 with a sum of 0.5 becomes 3.0 / 1.5 = 2.0.
    if (攻速和 > 0) 其余["攻速"] = 记录::取浮点(其余, "攻速") / (1 + 攻速和);
    for (auto& [k, v] : 其余.items()) r[k] = v;
    r["技能列表"] = 技能;
    return r;
}

std::vector<std::string> L灵宠类::获取灵宠主动技能列表(const 字典& 灵宠数据) const {
    std::vector<std::string> out;
    for (auto& 名值 : 记录::取数组(灵宠数据, "技能列表")) {
        const std::string 名 = 记录::转文本(名值);
        if (技能类型(名) == "主动") out.push_back(名);
    }
    return out;
}

// The values are kept within what a save reads back.
void L灵宠类::更新灵宠法力(const std::string& 唯一ID, std::int64_t 当前法力, std::int64_t 最大法力) {
    if (auto* p = 查找灵宠(唯一ID)) {
        (*p)["当前法力"] = 记录::夹取计数(当前法力);
        (*p)["最大法力"] = 记录::夹取计数(最大法力);
    }
}

void L灵宠类::更新灵宠生命法力(const std::string& 唯一ID, std::int64_t 当前生命, std::int64_t 最大生命,
                               std::int64_t 当前法力, std::int64_t 最大法力) {
    if (auto* p = 查找灵宠(唯一ID)) {
        (*p)["当前生命"] = 记录::夹取计数(当前生命);
        (*p)["最大生命"] = 记录::夹取计数(最大生命);
        (*p)["当前法力"] = 记录::夹取计数(当前法力);
        (*p)["最大法力"] = 记录::夹取计数(最大法力);
    }
}

std::int64_t L灵宠类::获取灵宠升级所需修为(int 等级值) const {
    // Whole-number division: 100 for the character gives 33 for a pet.
    return L属性.获取升级所需经验(等级值) / 3;
}

int L灵宠类::等级上限() const {
    return L属性.等级 + 5;
}

void L灵宠类::添加修为(const std::string& 灵宠唯一ID, std::int64_t 修为值) {
    auto* 宠 = 查找灵宠(灵宠唯一ID);
    if (!宠) return;
    const int 上限 = 等级上限();
    const int 等级 = static_cast<int>(记录::取整数(*宠, "等级", 1));
    // At the cap nothing is stored, and the message appears only for a real gain.
    if (等级 >= 上限) {
        if (修为值 > 0)
            L消息.添加灵宠(格式("灵宠【%s】已达到等级上限（%d级），无法继续获得修为", 显示名称(*宠), 上限));
        return;
    }
    // Both terms lie within a counter's range, so the sum cannot overflow; it is held to one.
    std::int64_t 修为 = 记录::夹取计数(记录::夹取计数(记录::取整数(*宠, "修为")) +
                                       std::clamp(修为值, -记录::计数上限, 记录::计数上限));
    int 获得 = 0;
    std::int64_t 需要 = 获取灵宠升级所需修为(等级);
    // Counts the levels without granting them. With 500 in hand and costs of 100, 150 and 300, two
    // levels are gained and 250 remains; at the cap the loop stops and the surplus is kept.
    while (修为 >= 需要 && 等级 + 获得 < 上限) {
        修为 -= 需要;
        ++获得;
        需要 = 获取灵宠升级所需修为(等级 + 获得);
    }
    if (获得 > 0) 升级灵宠(灵宠唯一ID, 获得);
    // The level-up may have comprehended a skill; the record stays where it was in the list.
    if (auto* p = 查找灵宠(灵宠唯一ID)) {
        (*p)["修为"] = 修为;
        // Sent again after the level-up's own signal, which went out before the remaining 修为 was
        // stored.
        灵宠数据变化.发出(灵宠唯一ID);
    }
}

bool L灵宠类::升级灵宠(const std::string& 唯一ID, int 升级数量) {
    auto* 宠 = 查找灵宠(唯一ID);
    if (!宠) return false;
    const int 上限 = 等级上限();
    int 等级 = static_cast<int>(记录::取整数(*宠, "等级", 1));
    int 获得 = 0;
    // Levels rise one by one, so each gets its own attempt at a skill and its own message.
    while (获得 < 升级数量 && 等级 < 上限) {
        ++等级;
        ++获得;
        (*宠)["等级"] = 等级;
        // The new level is already stored when this runs. 宠 is used again afterwards, so the call
        // must not move the pet's record in the list.
        _尝试领悟技能(唯一ID);
        L消息.添加灵宠(格式("灵宠【%s】升级至%d级！", 显示名称(*宠), 等级));
    }
    if (获得 == 0) return false;
    if (等级 >= 上限)
        L消息.添加灵宠(
            格式("灵宠【%s】已达到等级上限（%d级），需玩家升级后才能继续提升", 显示名称(*宠), 上限));
    灵宠数据变化.发出(唯一ID);
    灵宠列表变化.发出();
    return true;
}
