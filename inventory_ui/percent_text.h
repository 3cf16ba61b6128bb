// Percentages shown from rates (0.29 → "29%"): rounded at the shown decimal, or cut to a whole
// percent, after a nudge past the binary fraction, so a rate never prints one below itself.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/format.h"

inline std::string 百分比文本(double 比率, int 小数位 = 0) {
    const double 倍数 = std::pow(10.0, 小数位);
    const double 值 = 比率 * 100.0 * 倍数;
    const double 修正 = std::round(值 + (值 >= 0 ? 1e-7 : -1e-7)) / 倍数;
    return 格式(小数位 <= 0 ? "%.0f%%" : 格式("%%.%df%%%%", 小数位), 修正 == 0 ? 0.0 : 修正);
}

// Cut, not rounded (0.297 → 29), yet 0.29 stays 29 although 0.29 × 100 is 28.999….
inline std::int64_t 整百分(double 比率) {
    const double 值 = 比率 * 100.0;
    return static_cast<std::int64_t>(值 + (值 >= 0 ? 1e-7 : -1e-7));
}
