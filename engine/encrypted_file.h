// The encrypted key-value file: sections of typed values written and read as a whole with one
// password. Values keep their kinds (int, float, text, bool, array, dictionary).
//
// Layout: magic "QVKV", a format version byte, a 16-byte salt, a 24-byte nonce, then the
// XChaCha20-Poly1305 ciphertext of the sections (CBOR). The header is authenticated with it, so a
// wrong password, a truncated file or any changed byte reads as "cannot be read".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/record.h"

class 加密键值文件 {
  public:
    // Section name -> dictionary of its keys.
    字典 分区 = 空字典();

    void 设值(const std::string& 分区名, const std::string& 键, 字典 值);
    字典 取值(const std::string& 分区名, const std::string& 键, 字典 默认值 = nullptr) const;
    bool 有分区(const std::string& 分区名) const;
    字典 取分区(const std::string& 分区名) const;  // {} when absent

    // 0 on success, else an error code (errno of the failing file step, or -1 for encryption).
    // The file is replaced atomically: a failed or interrupted write leaves the old file whole.
    int 保存(const std::filesystem::path& 路径, const std::string& 密码) const;
    // true when the whole file was read and authenticated; on false the sections are left empty.
    bool 加载(const std::filesystem::path& 路径, const std::string& 密码);

    // The same, on bytes in memory (fuzzing, tests).
    static std::string 加密(const 字典& 分区, const std::string& 密码);
    static bool 解密(const std::string& 字节, const std::string& 密码, 字典& 输出);
    // Seals any plaintext in the file's layout (encoded sections are CBOR); fuzzing and tests feed
    // it contents that 加密 would never produce.
    static std::string 加密明文(const std::vector<std::uint8_t>& 明文, const std::string& 密码);
};
