// The lottery's rules apart from its window: the prize table, the seeded weighted pick and the
// step-delay plan of the spinning ring.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/record.h"

namespace 抽奖规则 {
inline constexpr int 边框格子数 = 20;
inline constexpr int 最小圈数 = 2;
inline constexpr double 最小间隔 = 0.03;
inline constexpr double 尾部匀速间隔 = 0.38;
inline constexpr double 最大间隔 = 0.45;
inline constexpr int 尾部匀速格数 = 6;
inline constexpr double 默认权重 = 0.1;  // a row without 概率

// The shipped table: 20 rows {物品, 概率}, one per ring position.
std::vector<字典> 默认奖品配置();

// A row's weight: its 概率, 0.1 when missing; anything not a number, or below 0, weighs nothing.
double 行权重(const 字典& 行);

// The draw of one pick from its own generator: the row whose running weight sum first passes
// r × W. A row of weight 0 can never win. -1 when nothing can be drawn.
int 抽取中奖位置(const std::vector<字典>& 奖品配置, 随机数生成器& 生成器);

// The generator of the pick made with the save's counter value: seeded from "<存档唯一ID>_<次数>".
随机数生成器 抽奖生成器(const std::string& 存档唯一ID, std::int64_t 次数);

// The rows of `数量` picks on the counter values 次数, 次数 + 1, ...
std::vector<int> 预抽(const std::vector<字典>& 奖品配置, const std::string& 存档唯一ID, std::int64_t 次数,
                      int 数量);

// Steps from the pointer to the target: two full turns and then on to it.
int 总步数(int 指针, int 目标);
// One delay per step: the fast part at 0.03 s, easing out to 0.38 s, then a tail of six steps to 0.45 s.
std::vector<double> 步数间隔计划(int 总步数);
}  // namespace 抽奖规则
