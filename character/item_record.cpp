// The check of one saved item record, key by key.
#include "character/item_record.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "character/item.h"
#include "character/item_data_center.h"
#include "core/value_guard.h"
#include "engine/record_check.h"

namespace 物品记录 {
namespace {
// A number within its range stays as it is, its kind included; anything else takes the check's
// answer: a finite number held to the range, any other value the default.
void 限定(字典& v, std::string_view 名, double 默认值, double 最小, double 最大, bool 整数, 记录校验& 查) {
    if (v.is_number()) {
        const double d = v.get<double>();
        if (d >= 最小 && d <= 最大) return;  // NaN fails both
    }
    if (整数)
        v = 查.整数值(v, 名, static_cast<std::int64_t>(默认值), static_cast<std::int64_t>(最小),
                      static_cast<std::int64_t>(最大));
    else
        v = 查.浮点值(v, 名, 默认值, 最小, 最大);
}

// An attribute value by the kind of its attribute; 说明 names the list it stands in.
void 属性值(字典& v, std::string_view 属性名, std::string_view 说明, 记录校验& 查) {
    const bool 百分比 = Item::是百分比属性(属性名);
    const double 上限 = 百分比 ? 百分比属性上限 : 整数属性上限;
    限定(v, 说明, 0, -上限, 上限, !百分比, 查);
}

bool 是名字(const 字典* v) {
    return v && 记录校验::是合格文本(*v) && !v->get_ref<const std::string&>().empty();
}

// The record is mended in place: a good record, the one the game writes, is copied once and
// changed nowhere; only a bad part is built again.
void 修基础属性(字典& v, 记录校验& 查) {
    if (!v.is_object()) {
        查.记下("基础属性");
        v = 空字典();
        return;
    }
    auto 可用 = [](const std::string& 名, const 字典& x) { return 记录校验::是合格键(名) && x.is_number(); };
    bool 全可用 = v.size() <= 最多属性;
    for (auto& [名, x] : v.items()) {
        if (!可用(名, x)) {
            全可用 = false;
            break;
        }
        属性值(x, 名, "基础属性", 查);
    }
    if (全可用) return;
    字典 r = 空字典();
    auto& 项 = r.get_ref<字典::object_t&>();
    for (auto& [名, x] : v.items()) {
        if (!查.容得下("基础属性", 项.size(), 最多属性)) break;
        if (!可用(名, x)) {
            查.记下("基础属性");
            continue;
        }
        属性值(x, 名, "基础属性", 查);      // a value mended in the first pass stays as it is
        项.emplace_back(名, std::move(x));  // names are unique already
    }
    v = std::move(r);
}

// One affix or the gem of one socket: {属性名, 属性值} and, for a gem, its 模板; false when unusable.
bool 修属性条目(字典& e, const char* 说明, bool 有模板, 记录校验& 查) {
    auto* 名 = 记录::找(e, "属性名");
    auto* 值 = 记录::找(e, "属性值");
    auto* 模板 = 记录::找(e, "模板");
    if (!是名字(名) || !值 || !值->is_number() || (有模板 && 模板 && !记录校验::是合格文本(*模板))) {
        查.记下(说明);
        return false;
    }
    属性值(*值, 名->get_ref<const std::string&>(), 说明, 查);
    if (e.size() != 2u + (有模板 && 模板 ? 1u : 0u)) {
        查.记下(说明);
        字典 r{{"属性名", std::move(*名)}, {"属性值", std::move(*值)}};
        if (有模板 && 模板) r["模板"] = std::move(*模板);
        e = std::move(r);
    }
    return true;
}

// A saved list held to its capacity; 修条目 mends one entry and says whether it stays.
template <typename 修条目类>
void 修列表(字典& v, const char* 名, std::size_t 容量, 记录校验& 查, 修条目类 修条目) {
    if (!v.is_array()) {
        查.记下(名);
        v = 空数组();
        return;
    }
    if (v.size() > 容量) {
        查.容得下(名, 容量, 容量);  // notes the cut
        auto& a = v.get_ref<字典::array_t&>();
        a.erase(a.begin() + static_cast<std::ptrdiff_t>(容量), a.end());
    }
    for (std::size_t i = 0; i < v.size();) {
        if (修条目(v[i]))
            ++i;
        else
            v.erase(i);
    }
}

void 修额外属性(字典& v, 记录校验& 查) {
    修列表(v, "额外属性", 最多词条, 查, [&](字典& e) { return 修属性条目(e, "额外属性", false, 查); });
}

// Sockets keep their places: an unusable entry becomes an empty socket.
void 修镶嵌槽位(字典& v, 记录校验& 查) {
    修列表(v, "镶嵌槽位", 最多孔位, 查, [&](字典& e) {
        if (e.is_object() && e.empty()) return true;
        if (!e.is_object() || !修属性条目(e, "镶嵌槽位", true, 查)) {
            if (!e.is_object()) 查.记下("镶嵌槽位");
            e = 空字典();
        }
        return true;
    });
}

void 修技能加成(字典& v, 记录校验& 查) {
    if (v.is_object() && v.empty()) return;
    auto* 名 = 记录::找(v, "技能名");
    if (!是名字(名)) {
        查.记下("仙器技能加成");
        v = 空字典();
        return;
    }
    auto* 加成 = 记录::找(v, "等级加成");
    if (v.size() != (加成 ? 2u : 1u)) {
        查.记下("仙器技能加成");
        字典 r{{"技能名", std::move(*名)}};
        if (加成) r["等级加成"] = std::move(*加成);
        v = std::move(r);
        加成 = 记录::找(v, "等级加成");
    }
    if (加成) 限定(*加成, "仙器技能加成", 0, 0, static_cast<double>(最高技能等级加成), true, 查);
}

// The count, masked or plain as it was saved; a count the game cannot hold is held to 1 … 计数上限.
void 修数量(字典& v, bool 掩码, 记录校验& 查) {
    std::int64_t n = 1;
    if (v.is_number_integer()) n = 掩码 ? 防作弊工具::解密数量(v.get<std::int64_t>()) : v.get<std::int64_t>();
    if (v.is_number_integer() && n >= 1 && n <= 记录::计数上限) return;
    查.记下("数量");
    n = std::clamp<std::int64_t>(n, 1, 记录::计数上限);
    v = 掩码 ? 防作弊工具::加密数量(n) : n;
}

// How each key the game writes into an item is read.
enum class 字段 { 模板名, 文本, 物品类型, 品质, 掩码, 数量, 基础属性, 额外属性, 镶嵌槽位, 技能加成, 整数 };

// Each key with its reading; the whole numbers with the default of a bad value and the range (a
// bad stack size takes the template's). In the order the game writes the keys into a record.
struct 字段规则 {
    std::string_view 键;
    字段 种类;
    std::int64_t 默认值 = 0, 最小 = 0, 最大 = 0;
};
constexpr 字段规则 字段表[] = {
    {"唯一ID", 字段::文本},
    {"物品模板", 字段::模板名},
    {"物品类型", 字段::物品类型},
    {"品质", 字段::品质},
    {"强化等级", 字段::整数, 0, 0, 最高强化等级},
    {"基础属性", 字段::基础属性},
    {"关卡ID", 字段::整数, 1, 0, 最高关卡},
    {"额外属性", 字段::额外属性},
    {"仙器技能加成", 字段::技能加成},
    {"镶嵌孔数", 字段::整数, 0, 0, 最多孔位},
    {"镶嵌槽位", 字段::镶嵌槽位},
    {"数量", 字段::数量},
    {"_xe", 字段::掩码},
    {"最大堆叠", 字段::整数, 1, 1, std::numeric_limits<int>::max()},
    {"暂存槽位", 字段::文本},
    {"强化序列", 字段::整数, 0, 0, 强化序列上限},
    {"打孔序列", 字段::整数, 0, 0, 记录::计数上限},
};
constexpr std::size_t 字段数 = std::size(字段表);

// The rule of a key, nullptr for one the game does not write. Records list their keys in much the
// same order, so the search starts after the key found last.
const 字段规则* 查找字段(std::string_view 键, std::size_t& 起点) {
    for (std::size_t k = 0; k < 字段数; ++k) {
        const std::size_t i = (起点 + k) % 字段数;
        if (字段表[i].键 == 键) {
            起点 = i + 1;
            return &字段表[i];
        }
    }
    return nullptr;
}

// A whole number within its range stays as it is; anything else takes the check's answer, with
// the default 默认值() gives (asked only then).
template <typename 默认类>
void 修整数(字典& v, std::string_view 键, 默认类 默认值, std::int64_t 最小, std::int64_t 最大, 记录校验& 查) {
    if (v.is_number() && v.get<double>() >= static_cast<double>(最小) &&
        v.get<double>() <= static_cast<double>(最大))
        return;
    限定(v, 键, static_cast<double>(默认值()), static_cast<double>(最小), static_cast<double>(最大), true,
         查);
}

// A key that does not stay: one the game does not write, or a text it could not have written.
bool 留下(const std::string& 键, const 字典& 值, std::size_t& 起点) {
    auto* 规则 = 查找字段(键, 起点);
    return 规则 && (规则->种类 != 字段::文本 || 记录校验::是合格文本(值));
}
}  // namespace

std::optional<字典> 校验(const 字典& 存档记录, 记录校验& 查) {
    if (!存档记录.is_object()) {
        查.记下("物品记录无效");
        return std::nullopt;
    }
    字典 r = 存档记录;
    // One pass over the keys. The template is looked up only when a default needs it; the count is
    // read once the mask is known.
    bool 有模板名 = false, 掩码 = false, 有去掉的 = false;
    字典* 数量值 = nullptr;
    const Item* 模板 = nullptr;
    auto 模板默认 = [&](auto 取值, std::int64_t 无模板时) -> std::int64_t {
        auto* 名 = 记录::找(r, "物品模板");
        if (!模板 && 是名字(名)) 模板 = L物品数据中心.获取物品资源(名->get_ref<const std::string&>());
        return 模板 ? std::invoke(取值, *模板) : 无模板时;
    };
    std::size_t 起点 = 0;
    for (auto 项 : r.items()) {
        const std::string& 键 = 项.key();  // named, not bound: the lambdas below capture it
        字典& 值 = 项.value();
        auto* 找到 = 查找字段(键, 起点);
        if (!找到) {
            查.记下("物品记录的未知字段");
            有去掉的 = true;
            continue;
        }
        const auto& 规则 = *找到;
        switch (规则.种类) {
            case 字段::模板名:
                有模板名 = 是名字(&值);
                break;
            case 字段::文本:
                // A bad id is left out: the reader gives the record a fresh one.
                if (!记录校验::是合格文本(值)) {
                    查.记下(键);
                    有去掉的 = true;
                }
                break;
            case 字段::物品类型:
                修整数(
                    值, 键, [&] { return 模板默认(&Item::类型值, 0); }, 0, static_cast<int>(物品类型::礼物),
                    查);
                break;
            case 字段::品质:
                修整数(
                    值, 键, [&] { return 模板默认(&Item::品质值, 1); }, 0, static_cast<int>(物品品质::仙器),
                    查);
                break;
            case 字段::掩码:
                掩码 = 记录::转布尔(值);
                if (!值.is_boolean()) {
                    查.记下(键);
                    值 = 掩码;
                }
                break;
            case 字段::数量:
                数量值 = &值;  // the keys of r stay where they are: only values change below
                break;
            case 字段::基础属性:
                修基础属性(值, 查);
                break;
            case 字段::额外属性:
                修额外属性(值, 查);
                break;
            case 字段::镶嵌槽位:
                修镶嵌槽位(值, 查);
                break;
            case 字段::技能加成:
                修技能加成(值, 查);
                break;
            case 字段::整数:
                修整数(
                    值, 键,
                    [&] {
                        return 键 == "最大堆叠" ? 模板默认([](const Item& t) { return t.最大数量; }, 1)
                                                : 规则.默认值;
                    },
                    规则.最小, 规则.最大, 查);
                break;
        }
    }
    if (!有模板名) {
        查.记下("物品记录无效");
        return std::nullopt;
    }
    if (数量值) 修数量(*数量值, 掩码, 查);
    if (!有去掉的) return r;
    字典 留 = 空字典();
    auto& 项 = 留.get_ref<字典::object_t&>();
    起点 = 0;
    for (auto& [键, 值] : r.items())
        if (留下(键, 值, 起点)) 项.emplace_back(键, std::move(值));  // keys are unique already
    return 留;
}

}  // namespace 物品记录
