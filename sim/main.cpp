// quorvel-sim: the battle loop run headless for a number of simulated minutes.
#include <iostream>
#include <string>
#include <vector>

#include "sim/options.h"
#include "sim/run.h"

int main(int argc, char** argv) {
    std::vector<std::string> 参数(argv + 1, argv + argc);
    auto r = 解析命令行(参数);
    if (!r.错误.empty()) {
        std::cerr << "quorvel-sim: " << r.错误 << "\n(see quorvel-sim --help)\n";
        return 2;
    }
    if (r.选项.帮助) {
        std::cout << 用法();
        return 0;
    }
    return 运行模拟(r.选项, std::cout, std::cerr);
}
