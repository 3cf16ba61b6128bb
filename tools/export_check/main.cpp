// quorvel-export-check: checks a build before it is packaged. Run it with no argument to check the
// build folder it was built in, or name another build folder; the exit status is the number of
// problems found. It changes nothing and is never shipped with the game.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/paths.h"
#include "tools/export_check.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "用法: quorvel-export-check [构建目录]\n";
        return 1;
    }
    std::error_code ec;
    导出前检查::检查对象 对象{argc == 2 ? 路径::从UTF8(argv[1]) : 路径::从UTF8(QUORVEL_BUILD_DIR),
                              std::filesystem::read_symlink("/proc/self/exe", ec)};
    const int 问题 = 导出前检查(对象, std::cout).运行();
    return 问题 > 255 ? 255 : 问题;
}
