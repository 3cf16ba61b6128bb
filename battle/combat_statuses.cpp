// The combatant's combat statuses: adding and removing them, the actual stats they give, their
// effect each second, a skill's extra effect on its target, and the status and aura icons.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "battle/combat_damage.h"
#include "battle/combat_hooks.h"
#include "battle/combatant.h"
#include "character/hooks.h"
#include "character/status_icon.h"
#include "character/statuses.h"
#include "engine/format.h"
#include "engine/paths.h"

namespace {

// Sets aura keys apart in the icon cache, so an aura and a status of the same name each keep their
// own icon.
constexpr const char* 光环前缀 = "__光环__";

// A negative number prints its own minus, so only the plus has to be supplied.
const char* 正号(double v) {
    return v >= 0 ? "+" : "";
}

// A text field by reference: the per-second walk copies no strings.
const std::string& 文本(const 字典& d, const char* 键) {
    // Static, because a reference to a local empty string would dangle once the function returns.
    static const std::string 空;
    auto it = d.find(键);
    return it != d.end() && it->is_string() ? it->get_ref<const std::string&>() : 空;
}

long long 百分数(double v) {
    // Rounds rather than truncates: 0.29 * 100 is slightly below 29 in binary and would otherwise
    // show as 28.
    return std::llround(v * 100);
}

字典 新状态(const std::string& 名, const char* 类型, const std::string& 属性, 字典 数值,
            const std::string& 描述) {
    字典 s = {{"名称", 名}, {"类型", 类型}, {"属性", 属性}, {"数值", std::move(数值)}, {"永久", true}};
    if (!描述.empty()) s["描述"] = 描述;
    return s;
}

}  // namespace

// The adders all end here. The first status under a name wins: a second one is dropped whole, with
// no signal, no refreshed value and no redraw.
void 角色场景::_添加状态(字典 状态, bool 影响属性) {
    // The name is taken out first, since the record is moved into the list below.
    auto 名 = 记录::取文本(状态, "名称");
    if (是否有战斗状态(名)) return;
    _战斗状态列表.push_back(std::move(状态));
    状态添加(名);
    // Stats come before icons, because a tooltip may be worked out from the maximum life.
    if (影响属性) 刷新实际属性();
    _刷新状态显示();
}

void 角色场景::添加战斗固定状态(const std::string& 状态名, const std::string& 属性名, std::int64_t 数值,
                                const std::string& 描述) {
    _添加状态(新状态(状态名, "固定", 属性名, 数值, 描述), true);
}

void 角色场景::添加战斗百分比状态(const std::string& 状态名, const std::string& 属性名, double 百分比,
                                  const std::string& 描述) {
    _添加状态(新状态(状态名, "百分比", 属性名, 百分比, 描述), true);
}

void 角色场景::添加战斗多属性百分比状态(const std::string& 状态名, const 字典& 属性列表,
                                        const std::string& 描述) {
    auto s = 新状态(状态名, "多属性百分比", "", 0.0, 描述);
    s["属性列表"] = 属性列表.is_object() ? 属性列表 : 空字典();
    _添加状态(std::move(s), true);
}

void 角色场景::添加战斗持续效果(const std::string& 状态名, const std::string& 效果名, std::int64_t 数值,
                                const std::string& 描述) {
    auto s = 新状态(状态名, "持续效果", 效果名, 数值, 描述);
    s["效果名"] = 效果名;
    // This kind changes no stat, so the recomputation is skipped and the actual stats stay as they
    // are.
    _添加状态(std::move(s), false);
}

void 角色场景::添加攻击力百分比效果(const std::string& 状态名, const std::string& 效果名, double 攻击力比例,
                                    std::int64_t 来源攻击力, const std::string& 描述) {
    auto s = 新状态(状态名, "攻击力百分比", 效果名, 攻击力比例, 描述);
    s["效果名"] = 效果名;
    // The attacker's attack is frozen at this moment. Later ticks use the stored number, so they
    // need no link to the attacker and don't follow its later changes.
    s["来源攻击力"] = 来源攻击力;
    s["攻击力比例"] = 攻击力比例;
    _添加状态(std::move(s), true);
}

void 角色场景::添加目标生命百分比效果(const std::string& 状态名, const std::string& 效果名, double 生命比例,
                                      const std::string& 描述) {
    auto s = 新状态(状态名, "目标生命百分比", 效果名, 生命比例, 描述);
    s["效果名"] = 效果名;
    _添加状态(std::move(s), true);
}

// Returns false, with no signal and no redraw, when the name is absent. Otherwise the record
// leaves the list before the stats are recomputed, so its share disappears with it.
bool 角色场景::移除战斗状态(const std::string& 状态名) {
    auto it = std::find_if(_战斗状态列表.begin(), _战斗状态列表.end(),
                           [&](const 字典& s) { return 记录::取文本(s, "名称") == 状态名; });
    if (it == _战斗状态列表.end()) return false;
    _战斗状态列表.erase(it);
    状态移除(状态名);
    刷新实际属性();
    _刷新状态显示();
    return true;
}

bool 角色场景::是否有战斗状态(const std::string& 状态名) const {
    return std::any_of(_战斗状态列表.begin(), _战斗状态列表.end(),
                       [&](const 字典& s) { return 记录::取文本(s, "名称") == 状态名; });
}

// Auras survive this: their icons are dropped with the rest, but the aura list is kept and the
// final redraw builds them again. 状态移除 is not fired for the statuses cleared here.
void 角色场景::清除战斗状态() {
    _战斗状态列表.clear();
    for (auto& [标识, 图标节点] : _图标缓存) _状态容器->移除子节点(图标节点);
    _图标缓存.clear();
    刷新实际属性();
    _刷新状态显示();
}

// Starts again from the base stats each time, so removing a status needs no inverse arithmetic.
// Anything written straight into the actual stats is lost here and has to be applied again
// afterwards. Statuses act in the order of adding, which matters: on base attack 100, a fixed 20
// followed by 50% gives 180, the reverse order gives 170.
void 角色场景::刷新实际属性() {
    最大生命 = 基础最大生命;
    最大法力 = 基础最大法力;
    攻击力 = 基础攻击力;
    防御力 = 基础防御力;
    攻击速度 = 基础攻击速度;
    暴击率 = 基础暴击率;
    暴击伤害 = 基础暴击伤害;
    穿透 = 基础穿透;
    减伤 = 基础减伤;
    生命恢复 = 基础生命恢复;
    法力恢复 = 基础法力恢复;
    auto 整数属性 = [this](const std::string& 名) -> std::int64_t* {
        if (名 == "攻击力") return &攻击力;
        if (名 == "防御力") return &防御力;
        if (名 == "最大生命") return &最大生命;
        if (名 == "最大法力") return &最大法力;
        return nullptr;
    };
    auto 乘 = [](std::int64_t& v, double f) { v = 战斗计算::取整(static_cast<double>(v) * (1.0 + f)); };
    for (auto& s : _战斗状态列表) {
        auto 类型 = 记录::取文本(s, "类型");
        auto 属性 = 记录::取文本(s, "属性");
        if (类型 == "固定") {
            auto* v = 整数属性(属性);
            if (v && 属性 != "最大法力") *v = 战斗计算::相加(*v, 记录::取整数(s, "数值"));
            if (属性 == "暴击率") 暴击率 += 记录::取浮点(s, "数值");
            if (属性 == "暴击伤害") 暴击伤害 += 记录::取浮点(s, "数值");
        } else if (类型 == "百分比") {
            double f = 记录::取浮点(s, "数值");
            if (auto* v = 整数属性(属性)) 乘(*v, f);
            // Crit chance is scaled while the stats below are added to: with f = 0.5 a chance of
            // 0.2 becomes 0.3, but with f = 0.05 a reduction of 0.1 becomes 0.15.
            if (属性 == "暴击率") 暴击率 *= 1.0 + f;
            if (属性 == "穿透") 穿透 += f;
            if (属性 == "减伤") 减伤 += f;
            if (属性 == "生命恢复") 生命恢复 += f;
            if (属性 == "法力恢复") 法力恢复 += f;
        } else if (类型 == "多属性百分比") {
            // Held in a local because items() only refers to its object, which must outlive the
            // loop.
            auto 列表 = 记录::取字典(s, "属性列表");
            for (auto& [名, f] : 列表.items())
                if (auto* v = 整数属性(名)) 乘(*v, 记录::转浮点(f));
        }
    }
    // Clamped after the walk, not inside it, so a later bonus can offset an earlier loss: base 10
    // with -30 and then +25 ends at 5, not 25.
    防御力 = std::max<std::int64_t>(防御力, 0);
}

void 角色场景::_状态周期效果() {
    // Life and list size are tested afresh on each step, because a lethal effect runs _死亡, which
    // empties this list in the middle of the walk. An iterator would dangle there; the index just
    // ends the loop.
    for (std::size_t i = 0; 存活状态 && i < _战斗状态列表.size(); ++i) {
        const 字典& s = _战斗状态列表[i];
        const auto& 类型 = 文本(s, "类型");
        std::int64_t 量 = 0;
        // The sign of 数值 is ignored for this kind: the effect name below decides the direction, so
        // -30 with 扣血 still takes 30.
        if (类型 == "持续效果")
            量 = std::abs(记录::取整数(s, "数值"));
        else if (类型 == "攻击力百分比")
            量 = 战斗计算::取整(static_cast<double>(记录::取整数(s, "来源攻击力")) *
                                记录::取浮点(s, "攻击力比例"));
        else if (类型 == "目标生命百分比")
            量 = 战斗计算::取整(static_cast<double>(最大生命) * 记录::取浮点(s, "数值"));
        else
            continue;
        const auto& 效果 = 文本(s, "效果名");
        // Loss goes through as true damage, past defence and reduction. Either call can lead to
        // changes in the status list, so s and the references taken from it must not be read
        // afterwards. Other effect names do nothing.
        if (效果 == "扣血")
            受到伤害(量, true);
        else if (效果 == "回血")
            增加血量(量);
    }
}

void 角色场景::_应用附加效果到目标(角色场景* t, const 字典& 结果) {
    auto* 效果 = 记录::找(结果, "附加效果");
    // The hit that carries the effect may just have killed the target, and a dead fighter takes no
    // new status.
    if (!效果 || !效果->is_object() || !t || !t->存活状态) return;
    auto 类型 = 记录::取文本(*效果, "类型");
    auto 名 = 记录::取文本(*效果, "状态名");
    auto 描述 = 记录::取文本(*效果, "描述");
    auto 效果名 = 记录::取文本(*效果, "效果名");
    if (效果名.empty()) 效果名 = "扣血";
    // The units differ by type: 百分比 comes in percent points and is divided here, 20 becoming 0.2,
    // while 攻击力百分比 and 目标生命百分比 pass their number on as a fraction. 攻击力 is the caster's actual
    // attack, statuses included. An unlisted type adds nothing.
    if (类型 == "持续效果")
        t->添加战斗持续效果(名, 效果名, 记录::取整数(*效果, "数值", 0), 描述);
    else if (类型 == "固定")
        t->添加战斗固定状态(名, 记录::取文本(*效果, "属性"), 记录::取整数(*效果, "数值"), 描述);
    else if (类型 == "百分比")
        t->添加战斗百分比状态(名, 记录::取文本(*效果, "属性"), 记录::取浮点(*效果, "数值") / 100.0, 描述);
    else if (类型 == "攻击力百分比")
        t->添加攻击力百分比效果(名, 效果名, 记录::取浮点(*效果, "数值"), 攻击力, 描述);
    else if (类型 == "目标生命百分比")
        t->添加目标生命百分比效果(名, 效果名, 记录::取浮点(*效果, "数值"), 描述);
}

// Replaces the whole list; a value that is not an array counts as no auras.
void 角色场景::设置光环状态列表(数组 光环) {
    _光环状态列表 = 光环.is_array() ? std::move(光环) : 空数组();
    _刷新状态显示();
}

状态图标* 角色场景::状态图标节点(const std::string& 标识) const {
    auto it = _图标缓存.find(标识);
    return it == _图标缓存.end() ? nullptr : it->second;
}

// The first source that yields a picture wins: the status table, the pet skill's icon if its file
// exists, a file named after the status, then the item icon. The result is cached even when empty,
// so a redraw repeats no file checks.
std::string 角色场景::_状态图片(const std::string& 名称) {
    if (auto it = _图片缓存.find(名称); it != _图片缓存.end()) return it->second;
    std::string 图片;
    if (auto* s = L状态.获取状态(名称)) 图片 = 记录::取文本(*s, "图标");
    if (图片.empty()) {
        if (auto* e = L战斗挂钩.灵宠技能(名称)) {
            auto p = 记录::取文本(*e, "图标");
            if (!p.empty() && 路径::文件存在(路径::数据文件(p))) 图片 = p;
        }
    }
    if (图片.empty()) {
        auto p = "resources/zt/" + 名称 + ".png";
        if (路径::文件存在(路径::数据文件(p))) 图片 = p;
    }
    if (图片.empty() && L角色挂钩.物品图标) 图片 = L角色挂钩.物品图标(名称);
    _图片缓存[名称] = 图片;
    return 图片;
}

namespace {

std::string 状态提示(const 字典& s, std::int64_t 最大生命) {
    auto 名 = 记录::取文本(s, "名称");
    auto 类型 = 记录::取文本(s, "类型");
    auto 属性 = 记录::取文本(s, "属性");
    double v = 记录::取浮点(s, "数值");
    if (类型 == "百分比") return 格式("%s\n%s %s%.0f%%", 名, 属性, 正号(v), v * 100);
    if (类型 == "持续效果") return 格式("%s\n%s %d/秒", 名, 属性, 记录::取整数(s, "数值"));
    if (类型 == "攻击力百分比") {
        // The same product as in _状态周期效果, so the tooltip shows the amount a tick really uses.
        double 比例 = 记录::取浮点(s, "攻击力比例");
        auto 每秒 = 战斗计算::取整(static_cast<double>(记录::取整数(s, "来源攻击力")) * 比例);
        return 格式("%s\n每秒流失%d伤害(攻击力%d%%)", 名, 每秒, 百分数(比例));
    }
    if (类型 == "目标生命百分比")
        return 格式("%s\n每秒流失%d血量(最大生命%d%%)", 名, 战斗计算::取整(static_cast<double>(最大生命) * v),
                    百分数(v));
    if (类型 == "多属性百分比") {
        auto 文本 = 名;
        const auto 列表 = 记录::取字典(s, "属性列表");
        for (auto& [项, f] : 列表.items()) 文本 += 格式("\n%s +%.0f%%", 项, 记录::转浮点(f) * 100);
        return 文本;
    }
    return 格式("%s\n%s %s%d", 名, 属性, 正号(v), 记录::取整数(s, "数值"));
}

}  // namespace

// Brings the icons in line with both lists: those no longer wanted go first, then missing ones are
// made and all are placed and relabelled.
void 角色场景::_刷新状态显示() {
    if (!_状态容器) return;
    // Noted before the early return, so that _每秒更新 does not ask for a redraw each second when
    // there is nothing to show.
    _图标最大生命 = 最大生命;
    // A filled icon cache must still pass, or the icon of the last removed status would stay on
    // screen.
    if (_战斗状态列表.empty() && _光环状态列表.empty() && _图标缓存.empty()) return;

    // Points into the two lists, which must not change during this function. Statuses come before
    // auras, and this order sets the positions.
    std::vector<std::pair<std::string, const 字典*>> 想要;  // identifier, status or aura record
    for (auto& s : _战斗状态列表) 想要.emplace_back(记录::取文本(s, "名称"), &s);
    for (auto& a : _光环状态列表) 想要.emplace_back(光环前缀 + 记录::取文本(a, "名称"), &a);
    std::unordered_set<std::string> 标识集;
    for (auto& [标识, 记录项] : 想要) 标识集.insert(标识);
    for (auto it = _图标缓存.begin(); it != _图标缓存.end();) {
        if (标识集.count(it->first)) {
            ++it;
            continue;
        }
        _状态容器->移除子节点(it->second);
        // erase returns the next valid iterator; advancing the erased one would be undefined.
        it = _图标缓存.erase(it);
    }

    // Positions are dealt out from zero on each redraw, so a removed icon leaves no gap.
    double x = 0;
    for (auto& [标识, 记录项] : 想要) {
        bool 是光环 = 标识.rfind(光环前缀, 0) == 0;
        auto 名 = 记录::取文本(*记录项, "名称");
        // A reference to the cache slot: a new key starts as nullptr, and the assignment below
        // fills the cache itself. A reused icon keeps the picture it was created with.
        auto*& 图标节点 = _图标缓存[标识];
        if (!图标节点) {
            图标节点 = _状态容器->创建子节点<状态图标>();
            auto 图片 = 是光环 ? 记录::取文本(*记录项, "图标") : _状态图片(名);
            if (是光环 && 图片.empty()) 图片 = _状态图片(名);
            图标节点->设置(图片, "", "");
        }
        图标节点->设置位置({x, 0});
        x += 状态图标::宽度;
        图标节点->更新文本("");
        if (是光环) {
            double v = 记录::取浮点(*记录项, "效果数值");
            图标节点->设置提示内容(格式("%s\n%s %s%.0f%%\n来源: %s", 名, 记录::取文本(*记录项, "效果类型"),
                                        正号(v), v * 100, 记录::取文本(*记录项, "来源")));
        } else {
            图标节点->设置提示内容(状态提示(*记录项, 最大生命));
        }
    }
}
