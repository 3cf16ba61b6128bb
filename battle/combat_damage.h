// The arithmetic of one hit: the crit roll and the damage a defence lets through. Whole numbers are
// 64-bit and saturate instead of wrapping, so the deepest challenge layers stay exact.
#pragma once

#include <cstdint>

struct 暴击结果 {
    std::int64_t 伤害 = 0;
    int 类型 = 0;  // 0 normal, 1 crit, 2 double crit
};

namespace 战斗计算 {
// A real truncated toward zero into the 64-bit range (NaN gives 0).
std::int64_t 取整(double v);
// a + b, held at the ends of the 64-bit range.
std::int64_t 相加(std::int64_t a, std::int64_t b);
// 抽签 is a draw in [0, 1). A chance above 1 always crits, and its part above 1 is the chance of the
// stronger crit (×2.5 more). A chance of 0 never crits.
暴击结果 暴击(std::int64_t 伤害, double 暴击率, double 暴击伤害, double 抽签);
// a × a / (a + d) with the defence lowered by the penetration (clamped to 0..1), at least 1, then the
// receiver's reduction, again at least 1. An attack of zero or less deals 0.
std::int64_t 受到伤害(std::int64_t 攻击, std::int64_t 防御, double 忽略防御比例, double 减伤);
}  // namespace 战斗计算
