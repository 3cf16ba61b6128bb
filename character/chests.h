// The chest prize tables: four named chests, each a list of weighted prize rows and its top prize,
// and the pick of a row by a drawn value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct 宝箱奖励行 {
    std::string 物品;
    std::int64_t 最小 = 1, 最大 = 1;
    std::int64_t 权重 = 0;
};

struct 宝箱配置 {
    std::string 最高奖励;
    std::vector<宝箱奖励行> 奖励池;
    std::int64_t 总权重() const;
    // The first row whose running weight reaches 值 (值 ≤ sum); the first row when none does.
    const 宝箱奖励行& 选取(std::int64_t 值) const;
};

const std::map<std::string, 宝箱配置>& 宝箱奖励表();
