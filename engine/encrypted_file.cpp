// Authenticated encryption of the sections with libsodium.
#include "engine/encrypted_file.h"

#include <sodium.h>

#include <cstring>

#include "engine/paths.h"

namespace {
// Turns a dictionary of named sections into one sealed byte string and back, and ties that to a
// file on disk. Saving serialises the sections to CBOR, derives a key from the password and a
// fresh salt, and encrypts behind a readable header. Loading runs the same path backwards and
// gives up at the first check that fails. Both directions rely on the same offsets: version at 4,
// salt at 5, nonce at 21.
constexpr char 魔数[4] = {'Q', 'V', 'K', 'V'};
constexpr unsigned char 版本 = 1;
constexpr std::size_t 盐长 = 16;
// 4 + 1 + 16 + 24 = 45 bytes, so the ciphertext starts at offset 45.
constexpr std::size_t 头长 = 4 + 1 + 盐长 + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;

bool 初始化钠() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// The password is one value for every installation, so a slow key-stretching function would only
// slow every autosave; a keyed hash with the per-file salt is enough.
void 派生密钥(const std::string& 密码, const unsigned char* 盐, unsigned char* 密钥) {
    crypto_generichash(密钥, crypto_aead_xchacha20poly1305_ietf_KEYBYTES,
                       reinterpret_cast<const unsigned char*>(密码.data()), 密码.size(), 盐, 盐长);
}
}  // namespace

void 加密键值文件::设值(const std::string& 分区名, const std::string& 键, 字典 值) {
    // An absent section, or one that is not a dictionary, is replaced by an empty one so that the
    // keyed assignment has an object to write to.
    if (!分区.contains(分区名) || !分区[分区名].is_object()) 分区[分区名] = 空字典();
    分区[分区名][键] = std::move(值);
}

字典 加密键值文件::取值(const std::string& 分区名, const std::string& 键, 字典 默认值) const {
    auto* s = 记录::找(分区, 分区名);
    if (!s) return 默认值;
    auto* v = 记录::找(*s, 键);
    return v ? *v : 默认值;
}

bool 加密键值文件::有分区(const std::string& 分区名) const {
    auto* s = 记录::找(分区, 分区名);
    return s && s->is_object();
}

字典 加密键值文件::取分区(const std::string& 分区名) const {
    return 记录::取字典(分区, 分区名);
}

std::string 加密键值文件::加密(const 字典& 分区, const std::string& 密码) {
    return 加密明文(字典::to_cbor(分区), 密码);
}

std::string 加密键值文件::加密明文(const std::vector<std::uint8_t>& 明文, const std::string& 密码) {
    if (!初始化钠()) return {};
    std::string out(头长 + 明文.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    auto* p = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(p, 魔数, 4);
    p[4] = 版本;
    randombytes_buf(p + 5, 盐长 + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    unsigned char 密钥[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    派生密钥(密码, p + 5, 密钥);
    unsigned long long 密文长 = 0;
    // The header goes in as additional data, so magic, version, salt and nonce must all be in
    // place before this call.
    crypto_aead_xchacha20poly1305_ietf_encrypt(p + 头长, &密文长, 明文.data(), 明文.size(), p, 头长, nullptr,
                                               p + 5 + 盐长, 密钥);
    sodium_memzero(密钥, sizeof 密钥);
    out.resize(头长 + 密文长);
    return out;
}

bool 加密键值文件::解密(const std::string& 字节, const std::string& 密码, 字典& 输出) {
    if (!初始化钠()) return false;
    // Guards the unsigned subtraction below: with the 16-byte tag, anything under 61 bytes is
    // refused.
    if (字节.size() < 头长 + crypto_aead_xchacha20poly1305_ietf_ABYTES) return false;
    auto* p = reinterpret_cast<const unsigned char*>(字节.data());
    if (std::memcmp(p, 魔数, 4) != 0 || p[4] != 版本) return false;
    unsigned char 密钥[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    派生密钥(密码, p + 5, 密钥);
    std::vector<std::uint8_t> 明文(字节.size() - 头长);
    unsigned long long 明文长 = 0;
    int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(明文.data(), &明文长, nullptr, p + 头长,
                                                        字节.size() - 头长, p, 头长, p + 5 + 盐长, 密钥);
    sodium_memzero(密钥, sizeof 密钥);
    if (rc != 0) return false;
    明文.resize(明文长);
    // Authentic bytes can still be hostile (a save edited with the password): the reader refuses
    // malformed and too deeply nested contents.
    字典 v = 记录::解析CBOR(明文);
    if (v.is_discarded() || !v.is_object()) return false;
    // Assigned last, so a failed call leaves the caller's value as it was.
    输出 = std::move(v);
    return true;
}

int 加密键值文件::保存(const std::filesystem::path& 路径, const std::string& 密码) const {
    auto 字节 = 加密(分区, 密码);
    // Empty means failure here, because even empty plaintext seals to 61 bytes.
    if (字节.empty()) return -1;
    return 路径::原子写入(路径, 字节);
}

bool 加密键值文件::加载(const std::filesystem::path& 路径, const std::string& 密码) {
    分区 = 空字典();
    auto 字节 = 路径::读取文件(路径);
    if (!字节) return false;
    字典 v;
    if (!解密(*字节, 密码, v)) return false;
    分区 = std::move(v);
    return true;
}
