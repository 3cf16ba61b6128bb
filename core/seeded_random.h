// Seeded generators: a text and an index always give the same draws, so a roll that the player
// could repeat by reloading (enhancement, punching, chests) has one fixed outcome per attempt.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/random.h"

class 确定性随机数生成器 {
  public:
    // h = (h * 31 + code point) & 0x7FFFFFFF over the text, then h ^= index * 131071, masked again.
    static std::int64_t 创建种子(std::string_view 唯一ID, std::int64_t 种子索引 = 0);
    static 随机数生成器 创建RNG(std::string_view 唯一ID, std::int64_t 种子索引 = 0);
    static double Randf(std::string_view 唯一ID, std::int64_t 种子索引);
    static std::int64_t RandiRange(std::string_view 唯一ID, std::int64_t 种子索引, std::int64_t 最小值,
                                   std::int64_t 最大值);
    static double RandfRange(std::string_view 唯一ID, std::int64_t 种子索引, double 最小值, double 最大值);
};
