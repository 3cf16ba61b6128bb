// The value guard: currencies and item counts are never held or saved as their plain numbers;
// each is an exclusive-or with one of two fixed 15-bit masks. The masks must stay the same in every
// build that reads another's saves.
#pragma once

#include <cstdint>

class 防作弊工具 {
  public:
    static constexpr std::int64_t XOR_KEY = 0x5A3C;   // money mask
    static constexpr std::int64_t 数量密钥 = 0x2D71;  // item-count mask

    static constexpr std::int64_t xor_encode(std::int64_t 值) { return 值 ^ XOR_KEY; }
    static constexpr std::int64_t xor_decode(std::int64_t 加密值) { return 加密值 ^ XOR_KEY; }
    static constexpr std::int64_t 加密数量(std::int64_t 值) { return 值 ^ 数量密钥; }
    static constexpr std::int64_t 解密数量(std::int64_t 加密值) { return 加密值 ^ 数量密钥; }
};

static_assert(防作弊工具::XOR_KEY != 防作弊工具::数量密钥);
static_assert(防作弊工具::XOR_KEY < (1 << 15) && 防作弊工具::数量密钥 < (1 << 15));
