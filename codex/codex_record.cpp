// The codex's save record 图鉴数据: the snapshot it writes and the load that rescans, merges the
// saved entries, syncs appearances and partners and recomputes the merit. A save is outside input:
// each saved entry is read field by field against what the game can write.
#include <unordered_set>

#include "character/hooks.h"
#include "character/skills.h"
#include "codex/codex.h"
#include "codex/codex_hooks.h"
#include "core/save_values.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "pets/appearances.h"
#include "pets/artifact_template.h"

namespace {
const char* const 记录键[][2] = {{"装备", "装备图鉴"}, {"怪物", "怪物图鉴"}, {"幻化", "幻化图鉴"},
                                 {"法宝", "法宝图鉴"}, {"技能", "技能图鉴"}, {"仙缘", "仙缘图鉴"}};
// How one field of a saved entry is read: a whole number in 最小 … 最大, a list of distinct whole
// numbers in 最小 … 最大 (positions, qualities), or the per-quality counters.
struct 字段规则 {
    enum 种类 { 整数, 位置, 品质次数 } 种类;
    const char* 键;
    std::int64_t 最小, 最大;
};

std::int64_t 功德和(const 数组& 表) {
    std::int64_t 和 = 0;
    for (auto& 行 : 表) 和 += 记录::取整数(行, "功德");
    return 和;
}

数组 位置列表(记录校验& 查, const 字典& v, const 字段规则& 规则) {
    数组 结果 = 空数组();
    if (!v.is_array()) {
        查.记下(规则.键);
        return 结果;
    }
    std::vector<bool> 已有(static_cast<std::size_t>(规则.最大 - 规则.最小 + 1));
    for (auto& e : v) {
        const auto i = 记录::是数字(e) ? 记录::转整数(e, 规则.最小 - 1) : 规则.最小 - 1;
        if (i < 规则.最小 || i > 规则.最大 || 已有[static_cast<std::size_t>(i - 规则.最小)]) {
            查.记下(规则.键);
            continue;
        }
        已有[static_cast<std::size_t>(i - 规则.最小)] = true;
        结果.push_back(i);
    }
    return 结果;
}

字典 品质次数表(记录校验& 查, const 字典& v, const 字段规则& 规则) {
    字典 结果 = 空字典();
    if (!v.is_object()) {
        查.记下(规则.键);
        return 结果;
    }
    for (auto& [品质, 次数] : v.items()) {
        bool 是品质 = false;
        for (auto q = 规则.最小; q <= 规则.最大; ++q) 是品质 = 是品质 || 品质 == std::to_string(q);
        if (!是品质) {
            查.记下(规则.键);
            continue;
        }
        结果[品质] = 查.整数值(次数, 规则.键, 0, 0, 记录::计数上限);
    }
    return 结果;
}

// The entry 基础 with every field the saved entry holds read by its rule; fields the game does not
// write are left out.
字典 读条目(记录校验& 查, const 字典& 存, 字典 基础, const std::vector<字段规则>& 规则表) {
    for (auto& [键, 值] : 存.items()) {
        const 字段规则* 规则 = nullptr;
        for (auto& r : 规则表)
            if (键 == r.键) 规则 = &r;
        if (!规则) {
            查.记下("条目含未知字段");
            continue;
        }
        switch (规则->种类) {
            case 字段规则::整数:
                基础[键] = 查.整数值(值, 规则->键, 记录::取整数(基础, 键), 规则->最小, 规则->最大);
                break;
            case 字段规则::位置:
                基础[键] = 位置列表(查, 值, *规则);
                break;
            case 字段规则::品质次数:
                基础[键] = 品质次数表(查, 值, *规则);
                break;
        }
    }
    return 基础;
}

std::vector<字段规则> 装备规则() {
    const auto 品质数 = static_cast<std::int64_t>(L图鉴类::品质配置.size());
    const auto 强化数 = static_cast<std::int64_t>(L图鉴类::强化里程碑配置.size());
    const auto 品质功德 = 功德和(L图鉴类::品质配置), 强化功德 = 功德和(L图鉴类::强化里程碑配置);
    return {{字段规则::位置, "已获品质集合", 1, 品质数},
            {字段规则::品质次数, "品质获得次数", 1, 品质数},
            {字段规则::整数, "品质当前进度", 0, 品质功德},
            {字段规则::整数, "品质累计功德", 0, 品质功德},
            {字段规则::整数, "历史最高强化", 0, 存档值规则::满级等级},
            {字段规则::位置, "已达成强化里程碑", 0, 强化数 - 1},
            {字段规则::整数, "强化当前进度", 0, 强化功德},
            {字段规则::整数, "强化累计功德", 0, 强化功德},
            {字段规则::整数, "条目总功德", 0, 品质功德 + 强化功德},
            {字段规则::整数, "获得总次数", 0, 记录::计数上限},
            {字段规则::整数, "首次获得时间", 0, 记录::计数上限},
            {字段规则::整数, "最后更新时间", 0, 记录::计数上限}};
}

std::vector<字段规则> 怪物规则() {
    const auto 里程碑数 = static_cast<std::int64_t>(L图鉴类::怪物击杀里程碑.size());
    return {{字段规则::整数, "击杀总数", 0, 记录::计数上限},
            {字段规则::整数, "当前等级", 0, 里程碑数},
            {字段规则::整数, "累计功德", 0, 功德和(L图鉴类::怪物击杀里程碑)},
            {字段规则::整数, "首次击杀时间", 0, 记录::计数上限},
            {字段规则::位置, "已达成击杀里程碑", 0, 里程碑数 - 1}};
}

// A level category: the highest level its service gives and the milestone table its merit follows
// (a partner's merit is its level, one position per level).
std::vector<字段规则> 等级规则(const std::string& 分类, const L图鉴类& 图鉴) {
    std::int64_t 最高 = L图鉴挂钩.取亲密度上限(), 位置数 = 最高, 功德 = 最高;
    if (分类 == "幻化" || 分类 == "法宝" || 分类 == "技能") {
        const 数组& 表 = 分类 == "技能" ? 图鉴.等级里程碑 : 图鉴.法宝幻化等级里程碑;
        最高 = 分类 == "幻化" ? L换装类::最高星级 : 分类 == "法宝" ? Artifact::阶数上限 : L技能类::最大等级;
        位置数 = static_cast<std::int64_t>(表.size());
        功德 = 功德和(表);
    }
    return {{字段规则::整数, "当前等级", 0, 最高},
            {字段规则::整数, "累计功德", 0, 功德},
            {字段规则::整数, "解锁时间", 0, 记录::计数上限},
            {字段规则::位置, "已达成等级里程碑", 0, 位置数 - 1}};
}

// Saved entries of one category, by name; a name or value no entry could have is dropped.
std::vector<std::pair<std::string, const 字典*>> 保存的条目(记录校验& 查, const 字典& 存档,
                                                            const std::string& 键) {
    std::vector<std::pair<std::string, const 字典*>> out;
    const 字典* 表 = 记录::找(存档, 键);
    if (!表) return out;
    if (!表->is_object()) {
        查.记下(键 + "不是字典");
        return out;
    }
    for (auto& [名, 条目] : 表->items()) {
        if (!查.容得下(键, out.size(), L图鉴类::存档条目上限)) break;
        if (名.empty() || !记录校验::是合格键(名) || !条目.is_object()) {
            查.记下(键 + "条目无效");
            continue;
        }
        out.emplace_back(名, &条目);
    }
    return out;
}

// The merit milestones claimed: ids of the table, each once.
数组 已领取里程碑(记录校验& 查, const 字典& 全局) {
    数组 结果 = 空数组();
    std::unordered_set<std::string> 已有;
    for (auto& id : 记录::取数组(全局, "已达成里程碑")) {
        const bool 已知 =
            id.is_string() && std::any_of(L图鉴类::功德里程碑.begin(), L图鉴类::功德里程碑.end(),
                                          [&](const 字典& 行) { return 行["ID"] == id; });
        if (!已知 || !已有.insert(id.get<std::string>()).second) {
            查.记下("已达成里程碑");
            continue;
        }
        结果.push_back(id);
    }
    return 结果;
}

struct 恢复标记 {
    bool& 标记;
    explicit 恢复标记(bool& b) : 标记(b) { 标记 = true; }
    ~恢复标记() { 标记 = false; }
};
}  // namespace

字典 L图鉴类::保存图鉴数据() const {
    字典 r{{"版本", QUORVEL_VERSION}, {"全局", {{"当前总功德", 当前总功德}, {"已达成里程碑", 已达成里程碑}}}};
    for (auto& [分类, 键] : 记录键) r[键] = *分类数据(分类);
    return r;
}

void L图鉴类::从存档恢复(字典 存档数据) {
    记录校验 查("[L图鉴]", "图鉴数据");
    if (!存档数据.is_object()) {
        查.记下("图鉴存档不是字典");
        存档数据 = 空字典();
    }
    {
        恢复标记 恢复中(_正在恢复);
        构建等级里程碑();
        初始化图鉴系统();
        扫描并注册所有条目();

        if (const 字典* 全局 = 记录::找(存档数据, "全局")) 已达成里程碑 = 已领取里程碑(查, *全局);

        const auto 装备 = 装备规则();
        for (auto& [名, 条目] : 保存的条目(查, 存档数据, "装备图鉴"))
            if (!是过滤装备(名)) 装备图鉴数据[名] = 读条目(查, *条目, 新装备条目(), 装备);
        const auto 怪物 = 怪物规则();
        for (auto& [名, 条目] : 保存的条目(查, 存档数据, "怪物图鉴"))
            怪物图鉴数据[名] = 读条目(查, *条目, 新怪物条目(), 怪物);

        for (const char* 分类 : {"幻化", "法宝", "技能", "仙缘"}) {
            std::string 键 = std::string(分类) + "图鉴";
            if (键 == "幻化图鉴" && !存档数据.contains(键)) 键 = "换装图鉴";
            字典& 数据 = *分类数据(分类);
            const auto 规则 = 等级规则(分类, *this);
            for (auto& [名, 条目] : 保存的条目(查, 存档数据, 键)) {
                // A name without a scanned entry starts from a fresh one, never from another entry.
                const 字典* 已有 = 记录::找(数据, 名);
                数据[名] = 读条目(查, *条目, 已有 && 已有->is_object() ? *已有 : 新等级条目(), 规则);
            }
        }

        _同步幻化();
        _同步仙缘(false);
        _全量重算();
    }
    查.结束();
    功德变化(当前总功德);
    图鉴数据恢复();
}

void L图鉴类::_同步幻化() {
    if (!L角色挂钩.形象定义表) return;
    const 字典 表 = L角色挂钩.形象定义表();
    if (!表.is_object()) return;
    for (auto& [名, 形象] : 表.items()) {
        if (名.empty() || !记录::取布尔(形象, "解锁")) continue;
        const std::int64_t 星级 = 记录::有键(形象, "星级") ? 记录::取整数(形象, "星级") : 1;
        const std::int64_t 现在 = 时钟::毫秒();
        auto* e = 记录::找(幻化图鉴数据, 名);
        if (!e || !e->is_object()) {
            字典 新 = 新等级条目(现在);
            新["当前等级"] = 星级;
            幻化图鉴数据[名] = std::move(新);
        } else if (记录::取整数(*e, "当前等级") <= 0) {
            (*e)["当前等级"] = 星级;
            (*e)["解锁时间"] = 现在;
        }
    }
}
