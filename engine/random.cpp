// PCG32 and the distributions built on it.
#include "engine/random.h"

随机数生成器 全局随机;

void 随机数生成器::设置种子(std::uint64_t 种子) {
    _状态 = 0;
    _增量 = (0xda3e39cb94b95bdbULL << 1u) | 1u;
    下一个32位();
    _状态 += 种子;
    下一个32位();
}

std::uint32_t 随机数生成器::下一个32位() {
    std::uint64_t old = _状态;
    _状态 = old * 6364136223846793005ULL + _增量;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double 随机数生成器::随机浮点() {
    // 53 random bits from two draws: exactly representable, never 1.0.
    std::uint64_t hi = 下一个32位() >> 5;  // 27 bits
    std::uint64_t lo = 下一个32位() >> 6;  // 26 bits
    return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

std::int64_t 随机数生成器::随机整数(std::int64_t a, std::int64_t b) {
    if (a > b) std::swap(a, b);
    auto span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a) + 1u;
    if (span == 0) {  // the whole 64-bit range
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(下一个32位()) << 32) | 下一个32位());
    }
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do {
        r = (static_cast<std::uint64_t>(下一个32位()) << 32) | 下一个32位();
    } while (r >= limit);
    return a + static_cast<std::int64_t>(r % span);
}

double 随机数生成器::随机范围(double a, double b) {
    if (a > b) std::swap(a, b);  // as the whole-number draw: the bounds in either order
    return a + (b - a) * 随机浮点();
}
