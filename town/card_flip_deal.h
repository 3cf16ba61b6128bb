// The card flip's deals apart from their window: the seeded deal, the check of a saved deal, and
// the one-click summary.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/record.h"

namespace 翻牌规则 {
inline constexpr int 总格子数 = 48;
inline constexpr int 翻牌版本号 = 2;
inline constexpr double 信物大奖概率 = 0.1;
inline constexpr const char* 大奖物品 = "瑶池蟠桃";
inline const std::vector<std::string> 已实装仙缘{"风铃渡使", "锦鲤仙姬", "九尾狐仙", "金狐执符", "紫霞仙子"};

struct 奖品行 {
    std::string 物品;
    int 数量;
};
inline const std::vector<奖品行> 奖品配置{{"凤羽云锦", 3}, {"月华仙露", 5}, {"万年雪参", 7}, {"满天星尘", 9}};

// One deal. 翻开顺序 lists the cards in the order they were turned, so the n-th open card shows
// the n-th prize of the order.
struct 牌局 {
    std::vector<std::string> 奖励分配;  // the prize of each flip in order; "" is a blank
    int 大奖翻牌序号 = -1;
    std::string 当前大奖;
    std::array<bool, 总格子数> 已翻开{};
    int 当前翻牌次数 = 0;
    bool 已翻中大奖 = false;
    std::vector<int> 翻开顺序;
};

// The deal of the save's counter value: seeded from "<存档唯一ID>_翻牌_<次数>" on a generator of
// its own.
牌局 发牌(const std::string& 存档唯一ID, std::int64_t 次数);

// A saved deal read back. nullopt when the record cannot be played on: lists of the wrong length
// or kind, a grand-prize index that does not name the grand prize, a flip count that does not
// match the open cards. 问题 tells what was wrong. A deal already past its grand prize counts as
// won; a record without a valid flip order shows its prizes in ascending card order.
std::optional<牌局> 读取牌局(const 字典& 记录, std::string* 问题 = nullptr);
字典 牌局记录(const 牌局& 局);

// The one-click summary: "名×数" in order of first appearance, then "空奖×数", joined by "，".
std::string 一键开箱汇总(const std::vector<std::string>& 奖励);
}  // namespace 翻牌规则
