// How the values of a save are read back: the rules that the load, the summary and the diagnosis
// share, so that what the title screen shows is what a load gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/record.h"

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
// A portrait path the game can show: a .png picture directly in the portraits folder.
bool 是玩家形象路径(std::string_view 路径);
}  // namespace 存档值规则
