// Fuzzes loading a save as the game does, through every record the whole game registers. The first
// byte picks the mode: odd, the rest is a file opened as the save; even, the rest is the decrypted
// contents (CBOR), sealed with the build's password, so that the decoder and every record's loader
// behind the authentication are reached too. Each input starts a fresh world, summarises the save
// and loads it as the title screen does, builds the main scene (whose windows read their records),
// runs a few seconds of frames, saves again and diagnoses the save.
#include <cstdint>
#include <fstream>

#include "character/attributes.h"
#include "core/game_start.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/encrypted_file.h"
#include "engine/scene_tree.h"
#include "fuzz/fuzz_world.h"

namespace {
void 写入(const std::filesystem::path& p, const std::string& 字节) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << 字节;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    准备模糊测试环境();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    if (长度 == 0) return 0;
    const std::string 字节(reinterpret_cast<const char*>(数据) + 1, 长度 - 1);
    清空用户目录();
    启动全新世界(1);
    const auto 存档 = L存档类::存档路径();
    if (数据[0] & 1) {
        写入(存档, 字节);
    } else {
        写入(存档, 加密键值文件::加密明文(std::vector<std::uint8_t>(字节.begin(), 字节.end()),
                                          L存档类::_存档密码()));
    }
    L存档.获取存档信息();
    开始游戏存档();
    L属性.属性变更();
    场景树.根节点().添加子节点(主场景::立即构建());
    for (int 帧 = 0; 帧 < 20; ++帧) 场景树.推进(0.25);
    L存档.保存游戏();
    L存档.诊断存档();
    return 0;
}
