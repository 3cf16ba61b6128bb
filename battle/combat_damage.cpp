// The crit roll and the damage formula.
#include "battle/combat_damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace 战斗计算 {

std::int64_t 取整(double v) {
    if (std::isnan(v)) return 0;
    constexpr double 上限 = 9.2e18;  // just below 2^63, exactly representable
    // The range checks must come before the cast, because converting a double outside the 64-bit
    // range is undefined behaviour.
    if (v >= 上限) return std::numeric_limits<std::int64_t>::max();
    if (v <= -上限) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

std::int64_t 相加(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // Only two numbers of the same sign can overflow, so the sign of b alone tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

暴击结果 暴击(std::int64_t 伤害, double 暴击率, double 暴击伤害, double 抽签) {
    if (暴击率 > 1.0) {
        // With damage 100, chance 1.2 and multiplier 1.5, x is 150; a draw of 0.1 then gives 375
        // as type 2, a draw of 0.7 gives 150 as type 1.
        auto x = 取整(static_cast<double>(伤害) * 暴击伤害);
        if (抽签 < 暴击率 - 1.0) return {取整(static_cast<double>(x) * 2.5), 2};
        return {x, 1};
    }
    if (抽签 < 暴击率) return {取整(static_cast<double>(伤害) * 暴击伤害), 1};
    return {伤害, 0};
}

std::int64_t 受到伤害(std::int64_t 攻击, std::int64_t 防御, double 忽略防御比例, double 减伤) {
    if (攻击 <= 0) return 0;
    double 比例 = std::isnan(忽略防御比例) ? 0.0 : std::clamp(忽略防御比例, 0.0, 1.0);
    double d = static_cast<double>(std::max<std::int64_t>(防御, 0));
    if (比例 > 0) d = static_cast<double>(取整(d * (1.0 - 比例)));
    double a = static_cast<double>(攻击);
    // Attack 100 against defence 50 with penetration 0.5 leaves d at 25, so 10000 / 125 = 80.
    auto 伤害 = std::max<std::int64_t>(取整(a * a / (a + d)), 1);
    if (减伤 > 0)
        伤害 = std::max<std::int64_t>(取整(static_cast<double>(伤害) * (1.0 - std::min(减伤, 1.0))), 1);
    return 伤害;
}

}  // namespace 战斗计算
