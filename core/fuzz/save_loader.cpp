// Fuzzes the save loader. The first byte picks the mode: odd, the rest is a file opened as a save
// or backup; even, the rest is the decrypted contents (CBOR), sealed with the build's password, so
// that the decoder behind the authentication is reached too. Then the file is summarised, loaded,
// collected again and diagnosed as the game would at start.
#include <cstdint>
#include <fstream>
#include <new>

#include "core/fuzz/fuzz_world.h"
#include "core/save.h"
#include "engine/encrypted_file.h"
#include "engine/paths.h"

namespace {
void 写入(const std::filesystem::path& p, const std::string& 字节) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << 字节;
}

void 重建存档服务() {
    L存档.~L存档类();
    new (&L存档) L存档类();
    L存档.启动();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    准备模糊测试环境();
    重建存档服务();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    if (长度 == 0) return 0;
    const std::string 字节(reinterpret_cast<const char*>(数据) + 1, 长度 - 1);
    const auto 存档 = L存档类::存档路径();
    if (数据[0] & 1) {
        写入(存档, 字节);
    } else {
        写入(存档, 加密键值文件::加密明文(std::vector<std::uint8_t>(字节.begin(), 字节.end()),
                                          L存档类::_存档密码()));
    }
    L存档._尝试加载存档(路径::转UTF8(存档));
    重建存档服务();
    L存档.获取存档信息();
    L存档.加载游戏();
    L存档.收集游戏数据();
    L存档.诊断存档();
    return 0;
}
