// Fuzzes the settings loader: the input is config.json; it is loaded, every key is validated again
// and read back through the typed readers; then a setting is changed, and the file the game writes
// must be one it reads back.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "core/settings.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    准备模糊测试环境();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    清空用户目录();
    std::ofstream(L配置类::文件路径(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(数据), static_cast<std::streamsize>(长度));
    L配置.加载配置();
    const 字典 记录 = L配置._数据;
    static const 字典 默认 = L配置类::默认配置();
    // Every value through every rule; the typed readers on the known keys and the first others (each
    // read looks its key up, so reading every key of a wide file would cost the square of its size).
    std::size_t 已读 = 0;
    for (auto& [键, 值] : 记录.items()) {
        for (auto& [已知键, 默认值] : 默认.items()) L配置类::校验(已知键, 值);
        if (!默认.contains(键) && ++已读 > 64) continue;
        L配置.取值(键, 0);
        L配置.取整数(键, 0);
        L配置.取浮点(键, 0.0);
        L配置.取文本(键, "");
    }
    L配置.设值("sfx音量", 0.5);
    std::error_code ec;
    if (std::filesystem::file_size(L配置类::文件路径(), ec) > L配置类::最大文件字节) std::abort();
    L配置.加载配置();
    if (L配置._旧文件待保留 || L配置.取浮点("sfx音量", 0.0) != 0.5) std::abort();
    return 0;
}
