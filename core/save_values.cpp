// The shared reading rules of saved values.
#include "core/save_values.h"

#include <algorithm>
#include <string>

#include "core/value_guard.h"
#include "engine/utf8.h"

namespace 存档值规则 {

std::optional<int> 等级(const 字典& 角色属性) {
    if (!记录::有键(角色属性, "等级")) return std::nullopt;
    return static_cast<int>(std::clamp<std::int64_t>(记录::取整数(角色属性, "等级", 1), 1, 满级等级));
}

std::optional<std::int64_t> 原始货币(const 字典& 角色属性, std::string_view 名) {
    std::string 掩码键(1, '_');
    掩码键.append(名);
    if (auto* v = 记录::找(角色属性, 掩码键); v && 记录::是数字(*v))
        return 防作弊工具::xor_decode(记录::转整数(*v));
    if (auto* v = 记录::找(角色属性, 名); v && 记录::是数字(*v)) return 记录::转整数(*v);
    return std::nullopt;
}

std::optional<std::int64_t> 货币(const 字典& 角色属性, std::string_view 名) {
    auto v = 原始货币(角色属性, 名);
    if (!v) return std::nullopt;
    return 记录::夹取计数(*v);
}

bool 是玩家形象路径(std::string_view 路径) {
    if (!路径.starts_with(玩家形象目录) || 路径.size() > 记录校验::短文本上限 || !utf8::有效(路径))
        return false;
    const auto 文件名 = 路径.substr(玩家形象目录.size());
    constexpr std::string_view 后缀 = ".png";
    // One plain file name: no folder part, so nothing can lead out of the portraits folder.
    return 文件名.size() > 后缀.size() && 文件名.ends_with(后缀) &&
           文件名.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

namespace {
// A challenge id as the map writes it: the decimal digits of a whole number.
bool 是挑战ID(const std::string& id) {
    return !id.empty() && id.size() <= 9 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The two layers of a challenge's record, each with its fresh value, which is also its least.
struct 层数键 {
    const char* 键;
    std::int64_t 初值;
};
constexpr 层数键 层数键表[] = {{"最高层数", 0}, {"当前层数", 1}};

// Counts {id: count} of 来源 into 出: ids short texts, counts held to 0 … 计数上限, an entry of
// another kind dropped; 已有 counts what the whole record holds, up to 仙坊记录容量.
void 读购买计数(const 字典& 来源, 字典& 出, 记录校验& 查, std::size_t& 已有, std::string_view 列表名) {
    for (auto& [id, 数] : 来源.items()) {
        if (!查.容得下(列表名, 已有, 仙坊记录容量)) return;
        if (auto 次 = 购买次数(id, 数, 查)) {
            记录::追加新键(出, id, *次);  // the keys of an object are distinct already
            ++已有;
        }
    }
}
}  // namespace

std::optional<std::int64_t> 购买次数(std::string_view id, const 字典& 值, 记录校验& 查) {
    if (!记录校验::是合格键(id)) {
        查.记下("商品ID无效");
        return std::nullopt;
    }
    if (值.is_number() && !(值.get<double>() >= 0)) {  // below 0, or NaN
        查.记下("购买次数");
        return std::nullopt;
    }
    const std::int64_t 次 = 查.整数值(值, "购买次数", -1, 0, 记录::计数上限);
    if (次 < 0) return std::nullopt;
    return 次;
}

字典 挑战记录(const 字典& 项) {
    字典 记 = 空字典();
    for (auto [键, 初值] : 层数键表)
        记[键] = std::clamp<std::int64_t>(记录::取整数(项, 键, 初值), 初值, 挑战层数上限);
    return 记;
}

字典 挑战进度(const 字典& 进度, 记录校验& 查) {
    字典 结果 = 空字典();
    if (!进度.is_object()) {
        查.记下("挑战进度不是字典");
        return 结果;
    }
    for (auto& [id, 项] : 进度.items()) {
        if (!查.容得下("挑战进度", 结果.size(), 挑战进度容量)) break;
        if (!是挑战ID(id) || !项.is_object()) {
            查.记下("挑战记录无效");
            continue;
        }
        // The keys that are there, each held to its range; a missing one reads as a fresh challenge's.
        字典 记 = 空字典();
        for (auto [键, 初值] : 层数键表)
            if (记录::有键(项, 键)) 记[键] = 查.整数(项, 键, 初值, 初值, 挑战层数上限);
        if (记.size() < 项.size()) 查.记下("挑战记录有多余的键");
        记录::追加新键(结果, id, std::move(记));
    }
    return 结果;
}

字典 游戏进度(const 字典& 记录, 记录校验& 查) {
    字典 结果 = {{"当前关卡", 1}, {"通关次数", 0}};
    if (!记录.is_object()) {
        查.记下("游戏进度不是字典");
        return 结果;
    }
    if (auto* 挑战 = 记录::找(记录, "挑战进度")) {
        字典 进度 = 挑战进度(*挑战, 查);
        if (!进度.empty()) 结果["挑战进度"] = std::move(进度);
    }
    return 结果;
}

字典 翻牌进度(const 字典& 记录, 记录校验& 查) {
    if (!记录.is_object()) {
        查.记下("翻牌进度不是字典");
        return 空字典();
    }
    if (记录.dump(-1, ' ', false, 字典::error_handler_t::replace).size() > 翻牌进度上限字节) {
        查.记下("翻牌进度过大");
        return 空字典();
    }
    return 记录;
}

字典 仙坊购买记录(const 字典& 记录, 记录校验& 查) {
    字典 结果 = 空字典();
    std::size_t 已有 = 0;
    if (记录.is_object())
        读购买计数(记录, 结果, 查, 已有, "仙坊购买记录");
    else
        查.记下("仙坊购买记录不是字典");
    return 结果;
}

字典 仙坊每日购买(const 字典& 记录, 记录校验& 查) {
    字典 结果 = 空字典();
    if (!记录.is_object()) {
        查.记下("仙坊每日购买不是字典");
        return 结果;
    }
    std::size_t 已有 = 0;
    for (auto& [日期, 当日] : 记录.items()) {
        if (!查.容得下("仙坊每日购买", 已有, 仙坊记录容量)) break;
        if (!记录校验::是合格文本(字典(日期)) || !当日.is_object()) {
            查.记下("仙坊每日购买的日期记录无效");
            continue;
        }
        字典 计数 = 空字典();
        读购买计数(当日, 计数, 查, 已有, "仙坊每日购买");
        记录::追加新键(结果, 日期, std::move(计数));
        ++已有;  // a date counts too, so that many empty ones cannot pile up
    }
    return 结果;
}

}  // namespace 存档值规则
