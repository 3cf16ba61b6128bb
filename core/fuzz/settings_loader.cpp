// Fuzzes the settings loader: the input is config.json; it is loaded, every key is validated again
// and read back through the typed readers.
#include <cstdint>
#include <fstream>

#include "core/fuzz/fuzz_world.h"
#include "core/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    准备模糊测试环境();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 数据, std::size_t 长度) {
    std::ofstream(L配置类::文件路径(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(数据), static_cast<std::streamsize>(长度));
    L配置.加载配置();
    const 字典 记录 = L配置._数据;
    static const 字典 默认 = L配置类::默认配置();
    for (auto& [键, 值] : 记录.items()) {
        for (auto& [已知键, 默认值] : 默认.items()) L配置类::校验(已知键, 值);
        L配置.取值(键, 0);
        L配置.取整数(键, 0);
        L配置.取浮点(键, 0.0);
        L配置.取文本(键, "");
    }
    return 0;
}
