// The texts a quest shows wherever it is listed: its goal line and its reward line, and the item
// rewards as the bag takes them.
#pragma once

#include <string>
#include <vector>

#include "character/backpack.h"
#include "engine/record.h"

namespace 任务文本 {
// Entries with a template name; a missing count is 1, a count below 1 leaves the entry out.
std::vector<模板数量> 奖励物品(const 字典& 定义);
std::string 目标文本(const 字典& 定义);  // "目标: 击败10只兔天师"
std::string 奖励文本(const 字典& 定义);  // "1000 50 500 回春丹x5 兔骨x3"
}  // namespace 任务文本
