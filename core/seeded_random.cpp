// The string hash behind the seeded generators.
#include "core/seeded_random.h"

#include "engine/utf8.h"

// Derives a 31-bit seed from a text and an index; each draw builds a fresh generator from that
// seed and takes a single value. No state is kept between calls, so repeating the arguments
// repeats the roll.
std::int64_t 确定性随机数生成器::创建种子(std::string_view 唯一ID, std::int64_t 种子索引) {
    std::int64_t h = 0;
    for (char32_t c : utf8::码点(唯一ID)) h = (h * 31 + static_cast<std::int64_t>(c)) & 0x7FFFFFFF;
    // Wrapping multiply: a huge index must not overflow into undefined behaviour.
    auto mix = static_cast<std::int64_t>(static_cast<std::uint64_t>(种子索引) * 131071ULL);
    // For "A" and index 1, 65 ^ 131071 gives 131006; the mask also keeps the seed non-negative
    // when the index is negative.
    return (h ^ mix) & 0x7FFFFFFF;
}

随机数生成器 确定性随机数生成器::创建RNG(std::string_view 唯一ID, std::int64_t 种子索引) {
    return 随机数生成器(static_cast<std::uint64_t>(创建种子(唯一ID, 种子索引)));
}

double 确定性随机数生成器::Randf(std::string_view 唯一ID, std::int64_t 种子索引) {
    return 创建RNG(唯一ID, 种子索引).随机浮点();
}

std::int64_t 确定性随机数生成器::RandiRange(std::string_view 唯一ID, std::int64_t 种子索引,
                                            std::int64_t 最小值, std::int64_t 最大值) {
    return 创建RNG(唯一ID, 种子索引).随机整数(最小值, 最大值);
}

double 确定性随机数生成器::RandfRange(std::string_view 唯一ID, std::int64_t 种子索引, double 最小值,
                                      double 最大值) {
    return 创建RNG(唯一ID, 种子索引).随机范围(最小值, 最大值);
}
