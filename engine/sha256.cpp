// SHA-256 through libsodium.
#include "engine/sha256.h"

#include <sodium.h>

// Hashes the bytes in one libsodium call, then writes each digest byte as two digits, high half
// first: 0x3A becomes "3a".
std::string sha256_hex(std::string_view 数据) {
    unsigned char d[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(数据.data()), 数据.size());
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(sizeof d * 2);
    for (unsigned char c : d) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}
