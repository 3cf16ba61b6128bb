// One saved item record (a bag, warehouse or staging entry, a worn piece) read as outside input:
// every key the game writes into an item is held to what the game can reach, anything else dropped.
// The bag and the equipment slots read their records through this one check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/record.h"

class 记录校验;

namespace 物品记录 {
// Special pieces follow the character's level; every other piece stops at +20.
inline constexpr std::int64_t 最高强化等级 = 140;
inline constexpr std::int64_t 最高关卡 = 14;
inline constexpr std::int64_t 最高技能等级加成 = 10;
inline constexpr std::int64_t 强化序列上限 = 999'999;
// A rolled piece carries at most four affixes and three sockets; a template lists far fewer
// attributes than this.
inline constexpr std::size_t 最多词条 = 4;
inline constexpr std::size_t 最多孔位 = 3;
inline constexpr std::size_t 最多属性 = 64;
// Attribute values: whole-number attributes stay far below a million, the percent ones (fractions)
// below 100 even at the highest enhancement; so eight worn pieces with gems sum well inside an int.
inline constexpr double 整数属性上限 = 1e6;
inline constexpr double 百分比属性上限 = 100;

// The checked copy of one saved entry; nullopt for an entry that is no item (not an object, or
// without a template name). A bad id is dropped: the reader gives such a record a fresh one.
std::optional<字典> 校验(const 字典& 存档记录, 记录校验& 查);
}  // namespace 物品记录
