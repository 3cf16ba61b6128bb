// The codex's merit: the feeding operations with their milestone tables, the partner sync, the
// recomputation after a load, the codex level, the stage record and the merit milestones.
#include <algorithm>
#include <set>

#include "codex/codex.h"
#include "codex/codex_hooks.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace {
using 记录::取整数;

// Matches string elements only, and a value that is not an array counts as an empty list.
bool 含有文本(const 数组& a, const std::string& s) {
    if (!a.is_array()) return false;
    return std::any_of(a.begin(), a.end(), [&](const 字典& x) { return x.is_string() && x == s; });
}

bool 含有(const 数组& a, std::int64_t v) {
    if (!a.is_array()) return false;
    return std::any_of(a.begin(), a.end(), [&](const 字典& x) { return 记录::转整数(x) == v; });
}

// A missing or wrongly typed field is replaced by an empty array, so callers can push_back without
// checking. The reference points into the entry itself, so what they push lands in the record.
数组& 数组字段(字典& 条目, const char* 键) {
    auto& v = 条目[键];
    if (!v.is_array()) v = 空数组();
    return v;
}

void 加到(字典& 条目, const char* 键, std::int64_t 量) {
    条目[键] = 记录::加计数(取整数(条目, 键), 量);
}

// An existing object is returned untouched. 新条目 is used only when the name is absent or holds
// something other than an object, so the timestamp callers put in it never overwrites an older
// one.
字典& 取或建(字典& 数据, const std::string& 名称, const 字典& 新条目) {
    auto& e = 数据[名称];
    if (!e.is_object()) e = 新条目;
    return e;
}
}  // namespace

// Merit comes from two independent sources, each paid once per template: the first item of a
// quality, and each enhancement milestone reached. The entry and the total are both updated before
// the signals go out, so listeners read the new state.
字典 L图鉴类::处理装备获得(const 字典& 物品实例) {
    const std::string 名 = 记录::取文本(物品实例, "物品模板");
    const std::int64_t 品质 = 取整数(物品实例, "品质");
    const std::int64_t 强化 = 取整数(物品实例, "强化等级");
    // Rejected before 取或建 runs, so a bad item leaves no empty entry behind.
    if (名.empty() || 品质 < 1 || 品质 > 6) {
        日志::信息(格式("L图鉴: 无效的物品数据 - 物品模板: %s, 品质: %d", 名, 品质));
        return 字典{{"成功", false}, {"原因", "无效的物品数据"}};
    }
    // The codex never keeps such equipment (a load drops it), so it must earn nothing here either.
    if (是过滤装备(名)) {
        日志::信息(格式("L图鉴: 不收录的装备 - %s", 名));
        return 字典{{"成功", false}, {"原因", "不收录的装备"}};
    }
    const std::int64_t 现在 = 时钟::毫秒();
    字典& 条目 = 取或建(装备图鉴数据, 名, 新装备条目(现在));

    std::int64_t 品质功德 = 0;
    bool 首次 = false;
    // A quality beyond the table's rows earns no quality merit and is not counted per quality, but
    // the item still goes through the enhancement milestones and 获得总次数.
    if (品质 <= static_cast<std::int64_t>(品质配置.size())) {
        // The row is picked by position, while _全量重算 matches the row's own 品质 field. The table
        // must therefore list quality 1 first and go up without gaps, or a load would change the
        // merit.
        const std::int64_t 行功德 = 取整数(品质配置[品质 - 1], "功德");
        auto& 集合 = 数组字段(条目, "已获品质集合");
        首次 = !含有(集合, 品质);
        if (首次) {
            集合.push_back(品质);
            品质功德 = 行功德;
            加到(条目, "品质当前进度", 行功德);
            加到(条目, "品质累计功德", 行功德);
        }
        auto& 次数 = 条目["品质获得次数"];
        if (!次数.is_object()) 次数 = 空字典();
        加到(次数, std::to_string(品质).c_str(), 1);
    }

    std::int64_t 强化功德 = 0;
    数组 新里程碑 = 空数组();
    // Only ever rises. _全量重算 derives the enhancement merit from this value alone, so lowering it
    // would take merit away at the next load.
    if (强化 > 取整数(条目, "历史最高强化")) 条目["历史最高强化"] = 强化;
    auto& 已达成 = 数组字段(条目, "已达成强化里程碑");
    for (std::size_t i = 0; i < 强化里程碑配置.size(); ++i) {
        const auto& 行 = 强化里程碑配置[i];
        // What is stored is the row's position, not its level, so reordering the table changes
        // what existing entries mean. Every unpaid row is checked: with rows at 5 and 10, a first
        // item at 12 pays both, and a later one at 12 pays nothing.
        if (取整数(行, "等级") > 强化 || 含有(已达成, static_cast<std::int64_t>(i))) continue;
        已达成.push_back(static_cast<std::int64_t>(i));
        const std::int64_t 功德 = 取整数(行, "功德");
        强化功德 += 功德;
        加到(条目, "强化当前进度", 功德);
        新里程碑.push_back({{"索引", static_cast<std::int64_t>(i)},
                            {"名称", 行["名称"]},
                            {"等级", 行["等级"]},
                            {"功德", 功德}});
    }
    加到(条目, "强化累计功德", 强化功德);

    const std::int64_t 总功德 = 品质功德 + 强化功德;
    加到(条目, "条目总功德", 总功德);
    加到(条目, "获得总次数", 1);
    条目["最后更新时间"] = 现在;
    _改变总功德(总功德);

    字典 完整 = _完整数据("装备", 名, 条目);
    功德变化(当前总功德);
    图鉴条目更新("装备", 名, 完整);
    return 字典{{"成功", true},     {"物品名", 名},         {"品质", 品质},
                {"强化等级", 强化}, {"品质功德", 品质功德}, {"强化功德", 强化功德},
                {"总功德", 总功德}, {"品质是否首次", 首次}, {"强化新里程碑", 新里程碑}};
}

// Adds one kill and pays each milestone row the new count has reached and the entry has not yet
// recorded. An empty name is refused before an entry can be created.
字典 L图鉴类::记录怪物击杀(const std::string& 怪物名) {
    if (怪物名.empty()) return 字典{{"成功", false}, {"原因", "无效的怪物名"}};
    字典& 条目 = 取或建(怪物图鉴数据, 怪物名, 新怪物条目(时钟::毫秒()));
    加到(条目, "击杀总数", 1);
    const std::int64_t 击杀 = 取整数(条目, "击杀总数");

    std::int64_t 获得 = 0;
    数组 新里程碑 = 空数组();
    auto& 已达成 = 数组字段(条目, "已达成击杀里程碑");
    for (std::size_t i = 0; i < 怪物击杀里程碑.size(); ++i) {
        const auto& 行 = 怪物击杀里程碑[i];
        if (取整数(行, "击杀数") > 击杀 || 含有(已达成, static_cast<std::int64_t>(i))) continue;
        已达成.push_back(static_cast<std::int64_t>(i));
        const std::int64_t 功德 = 取整数(行, "功德");
        获得 += 功德;
        新里程碑.push_back({{"索引", static_cast<std::int64_t>(i)},
                            {"等级", 行["等级"]},
                            {"击杀数", 行["击杀数"]},
                            {"功德", 功德}});
    }
    加到(条目, "累计功德", 获得);
    // The level is simply the number of milestones reached, the same rule _全量重算 applies.
    条目["当前等级"] = static_cast<std::int64_t>(已达成.size());
    _改变总功德(获得);

    字典 结果{{"成功", true},
              {"怪物名", 怪物名},
              {"当前击杀数", 击杀},
              {"当前等级", static_cast<std::int64_t>(已达成.size())},
              {"获得功德", 获得},
              {"是否升级", 获得 > 0},
              {"新达成里程碑", 新里程碑}};
    // An ordinary kill changes the entry without raising either signal; listeners hear only of
    // kills that earn merit.
    if (获得 > 0) {
        字典 完整 = _完整数据("怪物", 怪物名, 条目);
        功德变化(当前总功德);
        图鉴条目更新("怪物", 怪物名, 完整);
    }
    return 结果;
}

字典 L图鉴类::更新幻化星级(const std::string& 形象名, int 新星级) {
    return _更新等级("幻化", 形象名, 新星级);
}

字典 L图鉴类::更新法宝等级(const std::string& 法宝名, int 新等级) {
    return _更新等级("法宝", 法宝名, 新等级);
}

字典 L图鉴类::更新技能等级(const std::string& 技能名, int 新等级) {
    return _更新等级("技能", 技能名, 新等级);
}

// Shared by the three level categories. 分类 must be one that 分类数据 knows, because its result is
// dereferenced unchecked. Levels only go up here: an equal or lower one returns success with no
// merit and leaves the level alone.
字典 L图鉴类::_更新等级(const std::string& 分类, const std::string& 名称, int 新等级) {
    if (名称.empty() || 新等级 < 1) return 字典{{"成功", false}, {"原因", "无效的参数"}};
    字典& 条目 = 取或建(*分类数据(分类), 名称, 新等级条目(时钟::毫秒()));
    if (新等级 <= 取整数(条目, "当前等级")) return 字典{{"成功", true}, {"获得功德", 0}, {"是否升级", false}};

    // _全量重算 makes the same choice of table; the two must stay in step, or merit earned in play
    // would differ after a load.
    const 数组& 表 = (分类 == "法宝" || 分类 == "幻化") ? 法宝幻化等级里程碑 : 等级里程碑;
    std::int64_t 获得 = 0;
    数组 新里程碑 = 空数组();
    auto& 已达成 = 数组字段(条目, "已达成等级里程碑");
    for (std::size_t i = 0; i < 表.size(); ++i) {
        const auto& 行 = 表[i];
        if (取整数(行, "等级") > 新等级 || 含有(已达成, static_cast<std::int64_t>(i))) continue;
        已达成.push_back(static_cast<std::int64_t>(i));
        const std::int64_t 功德 = 取整数(行, "功德");
        获得 += 功德;
        新里程碑.push_back({{"索引", static_cast<std::int64_t>(i)}, {"等级", 行["等级"]}, {"功德", 功德}});
    }
    条目["当前等级"] = 新等级;
    加到(条目, "累计功德", 获得);
    _改变总功德(获得);

    字典 结果{{"成功", true},     {"条目名", 名称},       {"新等级", 新等级},
              {"获得功德", 获得}, {"是否升级", 获得 > 0}, {"新达成里程碑", 新里程碑}};
    if (获得 > 0) {
        字典 完整 = _完整数据(分类, 名称, 条目);
        功德变化(当前总功德);
        图鉴条目更新(分类, 名称, 完整);
    }
    return 结果;
}

// Connected to 仙缘变更 by _扫描仙缘. It stays silent during a restore, which announces the total itself
// once everything is recomputed.
void L图鉴类::同步仙缘() {
    _同步仙缘(!_正在恢复);
}

// Brings partner entries in line with the service and moves the total by the difference only, so
// repeated calls add nothing. A partner going from level 3 to 5 adds 2; if it is then locked, 5 is
// taken off again. Unlike the other categories, this merit can fall.
void L图鉴类::_同步仙缘(bool 发信号) {
    if (!L图鉴挂钩.有仙缘服务()) return;
    std::int64_t 变化 = 0;
    for (auto& 名 : L图鉴挂钩.伙伴名单()) {
        // Looked up without creating, so a locked partner that has no entry does not gain one
        // here.
        auto* 条目 = 记录::找(仙缘图鉴数据, 名);
        if (!L图鉴挂钩.伙伴已解锁(名)) {
            if (!条目 || !条目->is_object()) continue;
            // The old merit must be taken off before the fields below are zeroed.
            变化 = 饱和加(变化, -std::max<std::int64_t>(0, 取整数(*条目, "累计功德")));
            (*条目)["当前等级"] = 0;
            (*条目)["累计功德"] = 0;
            (*条目)["已达成等级里程碑"] = 空数组();
            continue;
        }
        const std::int64_t 现在 = 时钟::毫秒();
        字典& e = 取或建(仙缘图鉴数据, 名, 新等级条目(现在));
        // Read before the entry is overwritten, as the difference depends on it. A negative stored
        // value counts as 0.
        const std::int64_t 旧 = std::max<std::int64_t>(0, 取整数(e, "累计功德"));
        const int 等级 = std::max(0, L图鉴挂钩.伙伴亲密度(名));
        数组 位置 = 空数组();
        // A partner has no milestone table: each level is one position and one merit, so level 3
        // gives positions 0, 1, 2 and merit 3.
        for (int i = 0; i < 等级; ++i) 位置.push_back(static_cast<std::int64_t>(i));
        e["当前等级"] = 等级;
        e["累计功德"] = 等级;
        e["已达成等级里程碑"] = std::move(位置);
        // 0 means not yet set; a time once recorded is kept through later syncs.
        if (取整数(e, "解锁时间") == 0) e["解锁时间"] = 现在;
        变化 = 饱和加(变化, 等级 - 旧);
    }
    if (变化 == 0) return;
    _改变总功德(变化);
    if (发信号) 功德变化(当前总功德);
}

// Rebuilds merit from the underlying facts: kill counts, owned qualities, highest enhancement and
// current levels. Saved merit sums and the saved total are not trusted as input. It raises no
// signal and must run after the saved entries are read and both syncs are done, since it takes
// levels from the entries as they stand.
void L图鉴类::_全量重算() {
    std::int64_t 总 = 0;
    for (auto& [名, 条目] : 怪物图鉴数据.items()) {
        if (!条目.is_object()) continue;
        const std::int64_t 击杀 = 取整数(条目, "击杀总数");
        if (击杀 <= 0) continue;
        数组 位置 = 空数组();
        std::int64_t 功德 = 0;
        for (std::size_t i = 0; i < 怪物击杀里程碑.size(); ++i)
            if (取整数(怪物击杀里程碑[i], "击杀数") <= 击杀) {
                位置.push_back(static_cast<std::int64_t>(i));
                功德 += 取整数(怪物击杀里程碑[i], "功德");
            }
        条目["当前等级"] = static_cast<std::int64_t>(位置.size());
        条目["已达成击杀里程碑"] = std::move(位置);
        条目["累计功德"] = 功德;
        总 = 饱和加(总, 功德);
    }
    for (auto& [名, 条目] : 装备图鉴数据.items()) {
        if (!条目.is_object()) continue;
        // Distinct qualities that pay merit: a damaged set with repeats or unknown qualities earns nothing
        // extra.
        std::set<std::int64_t> 品质;
        for (auto& q : 记录::取数组(条目, "已获品质集合")) 品质.insert(记录::转整数(q));
        std::int64_t 品质功德 = 0;
        for (auto& 行 : 品质配置)
            if (品质.count(取整数(行, "品质"))) 品质功德 += 取整数(行, "功德");
        std::int64_t 强化功德 = 0;
        const std::int64_t 最高 = 取整数(条目, "历史最高强化");
        for (auto& 行 : 强化里程碑配置)
            if (取整数(行, "等级") <= 最高) 强化功德 += 取整数(行, "功德");
        条目["品质累计功德"] = 品质功德;
        条目["强化累计功德"] = 强化功德;
        总 = 饱和加(总, 品质功德 + 强化功德);
    }
    for (const char* 分类 : {"幻化", "法宝", "技能"}) {
        const 数组& 表 = std::string(分类) == "技能" ? 等级里程碑 : 法宝幻化等级里程碑;
        for (auto& [名, 条目] : 分类数据(分类)->items()) {
            if (!条目.is_object()) continue;
            const std::int64_t 等级 = 取整数(条目, "当前等级");
            数组 位置 = 空数组();
            std::int64_t 功德 = 0;
            for (std::size_t i = 0; i < 表.size(); ++i)
                if (取整数(表[i], "等级") <= 等级) {
                    位置.push_back(static_cast<std::int64_t>(i));
                    功德 += 取整数(表[i], "功德");
                }
            条目["已达成等级里程碑"] = std::move(位置);
            条目["累计功德"] = 功德;
            总 = 饱和加(总, 功德);
        }
    }
    for (auto& [名, 条目] : 仙缘图鉴数据.items()) {
        if (!条目.is_object()) continue;
        const std::int64_t 功德 = std::max<std::int64_t>(0, 取整数(条目, "当前等级"));
        条目["累计功德"] = 功德;
        总 = 饱和加(总, 功德);
    }
    // Assigned outright, replacing whatever the syncs added during the restore.
    当前总功德 = 总;
}

// Counts rows until the first unmet one, so the table must be sorted by rising 所需功德. With
// thresholds 100 and 300, a merit of 250 gives 1.
int L图鉴类::获取当前功德里程碑等级() const {
    int 等级 = 0;
    for (auto& 行 : 功德里程碑) {
        if (当前总功德 < 取整数(行, "所需功德")) break;
        ++等级;
    }
    return 等级;
}

// 当前阶段 is empty below the first threshold and 下一阶段 is empty past the last, so callers must handle
// both. 总进度 is the share of milestones reached, not of merit.
字典 L图鉴类::获取当前阶段信息() const {
    字典 当前 = 空字典(), 下一 = 空字典();
    int 已达成 = 0;
    std::int64_t 上一所需 = 0;
    for (std::size_t i = 0; i < 功德里程碑.size(); ++i) {
        const auto& 行 = 功德里程碑[i];
        const std::int64_t 所需 = 取整数(行, "所需功德");
        if (当前总功德 >= 所需) {
            当前 = 行;
            已达成 = static_cast<int>(i) + 1;
            上一所需 = 所需;
            continue;
        }
        下一 = 行;
        // 下一 is a copy of the row, so these extra fields do not reach the shared table.
        下一["还需功德"] = std::max<std::int64_t>(0, 所需 - 当前总功德);
        // Progress is measured from the previous threshold: between 100 and 300, a merit of 250 is
        // 150 of 200, or 75 percent, with 50 still needed.
        const std::int64_t 跨度 = 所需 - 上一所需;
        const double 百分比 =
            跨度 > 0 ? static_cast<double>(当前总功德 - 上一所需) / static_cast<double>(跨度) * 100.0 : 0.0;
        下一["进度百分比"] = std::clamp(百分比, 0.0, 100.0);
        break;
    }
    const int 总数 = static_cast<int>(功德里程碑.size());
    return 字典{{"当前阶段", 当前},
                {"下一阶段", 下一},
                {"总进度", static_cast<double>(已达成) / 总数 * 100.0},
                {"已达成数量", 已达成},
                {"总数量", 总数}};
}

数组 L图鉴类::获取功德里程碑() const {
    数组 out = 空数组();
    for (auto& 行 : 功德里程碑) {
        字典 r = 行;
        // Reached and claimed are separate facts: a claimed milestone stays claimed even if
        // partner merit later drops below its threshold.
        const bool 达成 = 当前总功德 >= 取整数(行, "所需功德");
        const bool 领取 = 含有文本(已达成里程碑, 记录::取文本(行, "ID"));
        r["已达成"] = 达成;
        r["已领取"] = 领取;
        r["可领取"] = 达成 && !领取;
        out.push_back(std::move(r));
    }
    return out;
}

字典 L图鉴类::获取下一功德里程碑() const {
    for (auto& 行 : 功德里程碑)
        if (取整数(行, "所需功德") > 当前总功德) return 行;
    return 空字典();
}

// Returns true only for a known, reached and unclaimed milestone. It adds no reward itself but
// hands 奖励内容 to 里程碑达成.
bool L图鉴类::领取里程碑奖励(const std::string& 里程碑ID) {
    if (含有文本(已达成里程碑, 里程碑ID)) return false;
    for (auto& 行 : 功德里程碑) {
        if (记录::取文本(行, "ID") != 里程碑ID) continue;
        if (当前总功德 < 取整数(行, "所需功德")) return false;
        // Recorded before the signal, so a handler that asks for the same milestone again gets
        // false.
        已达成里程碑.push_back(里程碑ID);
        里程碑达成(里程碑ID, 行["奖励内容"]);
        日志::信息(格式("图鉴: 领取里程碑奖励 - %s (%s)", 记录::取文本(行, "标题"), 行["奖励内容"].dump()));
        return true;
    }
    return false;
}
