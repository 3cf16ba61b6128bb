// The check of one saved item record, key by key.
#include "character/item_record.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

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

字典 基础属性(const 字典& v, 记录校验& 查) {
    字典 r = 空字典();
    if (!v.is_object()) {
        查.记下("基础属性");
        return r;
    }
    for (auto& [名, 值] : v.items()) {
        if (!查.容得下("基础属性", r.size(), 最多属性)) break;
        if (!记录校验::是合格键(名) || !值.is_number()) {
            查.记下("基础属性");
            continue;
        }
        字典 x = 值;
        属性值(x, 名, "基础属性", 查);
        r.get_ref<字典::object_t&>().emplace_back(名, std::move(x));  // names are unique already
    }
    return r;
}

// One affix or the gem of one socket: {属性名, 属性值} and, for a gem, its 模板; nullopt when unusable.
std::optional<字典> 属性条目(const 字典& e, const char* 说明, bool 有模板, 记录校验& 查) {
    auto* 名 = 记录::找(e, "属性名");
    auto* 值 = 记录::找(e, "属性值");
    auto* 模板 = 记录::找(e, "模板");
    if (!是名字(名) || !值 || !值->is_number() || (有模板 && 模板 && !记录校验::是合格文本(*模板))) {
        查.记下(说明);
        return std::nullopt;
    }
    字典 x = *值;
    属性值(x, 名->get_ref<const std::string&>(), 说明, 查);
    字典 r{{"属性名", *名}, {"属性值", std::move(x)}};
    if (有模板 && 模板) r["模板"] = *模板;
    return r;
}

// A saved list held to its capacity; 读条目 gives the entry to keep, or nullopt to leave it out.
template <typename 读条目类>
字典 列表(const 字典& v, const char* 名, std::size_t 容量, 记录校验& 查, 读条目类 读条目) {
    字典 r = 空数组();
    if (!v.is_array()) {
        查.记下(名);
        return r;
    }
    for (auto& e : v) {
        if (!查.容得下(名, r.size(), 容量)) break;
        if (auto 条目 = 读条目(e)) r.push_back(std::move(*条目));
    }
    return r;
}

字典 额外属性(const 字典& v, 记录校验& 查) {
    return 列表(v, "额外属性", 最多词条, 查,
                [&](const 字典& e) { return 属性条目(e, "额外属性", false, 查); });
}

// Sockets keep their places: an unusable entry becomes an empty socket.
字典 镶嵌槽位(const 字典& v, 记录校验& 查) {
    return 列表(v, "镶嵌槽位", 最多孔位, 查, [&](const 字典& e) -> std::optional<字典> {
        if (e.is_object() && e.empty()) return 空字典();
        auto 宝石 = e.is_object() ? 属性条目(e, "镶嵌槽位", true, 查) : std::nullopt;
        if (!e.is_object()) 查.记下("镶嵌槽位");
        return 宝石 ? std::move(*宝石) : 空字典();
    });
}

字典 技能加成(const 字典& v, 记录校验& 查) {
    if (!v.is_object()) {
        查.记下("仙器技能加成");
        return 空字典();
    }
    if (v.empty()) return 空字典();
    auto* 名 = 记录::找(v, "技能名");
    if (!是名字(名)) {
        查.记下("仙器技能加成");
        return 空字典();
    }
    return 字典{{"技能名", *名}, {"等级加成", 查.整数(v, "等级加成", 0, 0, 最高技能等级加成)}};
}

// The count, masked or plain as it was saved; a count the game cannot hold is held to 1 … 计数上限.
字典 数量(const 字典& v, bool 掩码, 记录校验& 查) {
    std::int64_t n = 1;
    if (v.is_number_integer()) n = 掩码 ? 防作弊工具::解密数量(v.get<std::int64_t>()) : v.get<std::int64_t>();
    if (v.is_number_integer() && n >= 1 && n <= 记录::计数上限) return v;
    查.记下("数量");
    n = std::clamp<std::int64_t>(n, 1, 记录::计数上限);
    return 掩码 ? 防作弊工具::加密数量(n) : n;
}

// The whole numbers of a record: the default of a bad value, and the range. A bad stack size
// takes the template's.
// How each key the game writes into an item is read.
enum class 字段 { 文本, 物品类型, 品质, 掩码, 数量, 基础属性, 额外属性, 镶嵌槽位, 技能加成, 整数 };

// The whole numbers of a record: the default of a bad value, and the range. A bad stack size
// takes the template's.
struct 字段规则 {
    字段 种类;
    std::int64_t 默认值 = 0, 最小 = 0, 最大 = 0;
};

const std::unordered_map<std::string_view, 字段规则>& 字段表() {
    static const std::unordered_map<std::string_view, 字段规则> 表 = {
        {"唯一ID", {字段::文本}},
        {"物品模板", {字段::文本}},
        {"暂存槽位", {字段::文本}},
        {"物品类型", {字段::物品类型}},
        {"品质", {字段::品质}},
        {"_xe", {字段::掩码}},
        {"数量", {字段::数量}},
        {"基础属性", {字段::基础属性}},
        {"额外属性", {字段::额外属性}},
        {"镶嵌槽位", {字段::镶嵌槽位}},
        {"仙器技能加成", {字段::技能加成}},
        {"镶嵌孔数", {字段::整数, 0, 0, 最多孔位}},
        {"强化等级", {字段::整数, 0, 0, 最高强化等级}},
        {"关卡ID", {字段::整数, 1, 0, 最高关卡}},
        {"强化序列", {字段::整数, 0, 0, 强化序列上限}},
        {"打孔序列", {字段::整数, 0, 0, 记录::计数上限}},
        {"最大堆叠", {字段::整数, 1, 1, std::numeric_limits<int>::max()}},
    };
    return 表;
}

字典 整数字段(const 字典& 值, std::string_view 键, std::int64_t 默认值, std::int64_t 最小, std::int64_t 最大,
              记录校验& 查) {
    字典 x = 值;
    限定(x, 键, static_cast<double>(默认值), static_cast<double>(最小), static_cast<double>(最大), true, 查);
    return x;
}
}  // namespace

std::optional<字典> 校验(const 字典& 存档记录, 记录校验& 查) {
    auto* 模板名 = 记录::找(存档记录, "物品模板");
    if (!是名字(模板名)) {
        查.记下("物品记录无效");
        return std::nullopt;
    }
    const Item* 模板 = L物品数据中心.获取物品资源(模板名->get_ref<const std::string&>());
    const bool 掩码 = 记录::取布尔(存档记录, "_xe");
    const auto& 表 = 字段表();
    字典 r = 空字典();
    auto& 项 = r.get_ref<字典::object_t&>();
    项.reserve(存档记录.size());
    // The saved keys are unique already: each checked value is appended in the saved order.
    for (auto& [键, 值] : 存档记录.items()) {
        auto it = 表.find(键);
        if (it == 表.end()) {
            查.记下("物品记录的未知字段");
            continue;
        }
        const auto& 规则 = it->second;
        switch (规则.种类) {
            case 字段::文本:
                // A bad id is left out: the reader gives the record a fresh one.
                if (记录校验::是合格文本(值))
                    项.emplace_back(键, 值);
                else
                    查.记下(键);
                break;
            case 字段::物品类型:
                项.emplace_back(
                    键, 整数字段(值, 键, 模板 ? 模板->类型值() : 0, 0, static_cast<int>(物品类型::礼物), 查));
                break;
            case 字段::品质:
                项.emplace_back(
                    键, 整数字段(值, 键, 模板 ? 模板->品质值() : 1, 0, static_cast<int>(物品品质::仙器), 查));
                break;
            case 字段::掩码:
                if (!值.is_boolean()) 查.记下(键);
                项.emplace_back(键, 掩码);
                break;
            case 字段::数量:
                项.emplace_back(键, 数量(值, 掩码, 查));
                break;
            case 字段::基础属性:
                项.emplace_back(键, 基础属性(值, 查));
                break;
            case 字段::额外属性:
                项.emplace_back(键, 额外属性(值, 查));
                break;
            case 字段::镶嵌槽位:
                项.emplace_back(键, 镶嵌槽位(值, 查));
                break;
            case 字段::技能加成:
                项.emplace_back(键, 技能加成(值, 查));
                break;
            case 字段::整数: {
                const auto 默认值 = 键 == "最大堆叠" && 模板 ? 模板->最大数量 : 规则.默认值;
                项.emplace_back(键, 整数字段(值, 键, 默认值, 规则.最小, 规则.最大, 查));
                break;
            }
        }
    }
    return r;
}

}  // namespace 物品记录
