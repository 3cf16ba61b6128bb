// How the values of a save are read back: the rules that the load, the summary and the diagnosis
// share, so that what the title screen shows is what a load gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/record.h"
#include "engine/record_check.h"

namespace 存档值规则 {
inline constexpr int 满级等级 = 140;
inline constexpr const char* 默认玩家形象 = "resources/js/hz/花果之星.png";
inline constexpr std::string_view 玩家形象目录 = "resources/js/hz/";

// 角色属性.等级 held to 1 ... 满级等级 (1 when it is not a number); nullopt when absent.
std::optional<int> 等级(const 字典& 角色属性);
// A currency as saved, unmasked: the masked key (_金币 ...) when it holds a number, else the plain
// key of older saves; nullopt when neither does. 货币 holds it to 0 ... 计数上限.
std::optional<std::int64_t> 原始货币(const 字典& 角色属性, std::string_view 名);
std::optional<std::int64_t> 货币(const 字典& 角色属性, std::string_view 名);
// A portrait path the game can show: a .png picture directly in the portraits folder, a short
// valid UTF-8 text.
bool 是玩家形象路径(std::string_view 路径);

// 挑战进度: challenge id (a whole number as text, "2001") → {最高层数, 当前层数}. A climb goes on
// past a challenge's limit one layer per won encounter; no climb comes near 挑战层数上限, which keeps
// a layer's enemy and the idle income it pays in range. The game has three challenges.
inline constexpr std::int64_t 挑战层数上限 = 1'000'000;
inline constexpr std::size_t 挑战进度容量 = 64;
// One challenge's record as the map reads it: 最高层数 0 … 上限 (0 when missing or not a number),
// 当前层数 1 … 上限 (1 likewise). Notes nothing.
字典 挑战记录(const 字典& 项);
// The map as saved: records under a challenge id, at most 挑战进度容量 of them; in each, the layers
// it holds are held to their ranges as above and other keys dropped. A save that holds nothing
// wrong comes back unchanged.
字典 挑战进度(const 字典& 进度, 记录校验& 查);
// 游戏进度 as the save writes it: {当前关卡 1, 通关次数 0}, and the checked 挑战进度 when it has any.
字典 游戏进度(const 字典& 记录, 记录校验& 查);

// The card-flip round of a load, held until the card-flip window takes it and checks it: an object
// no larger than a round the game writes (one of 48 cards is under 2 KB), else nothing.
inline constexpr std::size_t 翻牌进度上限字节 = 32 * 1024;
字典 翻牌进度(const 字典& 记录, 记录校验& 查);

// The shop window's purchase counts, as the save keeps them for a save taken while the window is
// absent: product id → count (购买记录), date → (product id → count) (每日购买). Ids and dates are
// short texts, counts 0 … 计数上限, at most 仙坊记录容量 counts in a record.
inline constexpr std::size_t 仙坊记录容量 = 1000;
// One entry of such a record: its count, or nullopt (and a note) for an id that is no short text
// or a count that is no number ≥ 0; a real is truncated, a count past the cap held to it.
std::optional<std::int64_t> 购买次数(std::string_view id, const 字典& 值, 记录校验& 查);
字典 仙坊购买记录(const 字典& 记录, 记录校验& 查);
字典 仙坊每日购买(const 字典& 记录, 记录校验& 查);
}  // namespace 存档值规则
