// Log lines go to stderr with the level's prefix; the capture keeps them for tests.
#include "engine/log.h"

#include <iostream>

namespace {
bool 捕获中 = false;
bool 静默 = false;
std::vector<日志行> 捕获;
}  // namespace

namespace 日志 {

void 写(日志级别 级别, std::string_view 文本) {
    if (捕获中) 捕获.push_back({级别, std::string(文本)});
    if (静默) return;
    switch (级别) {
        case 日志级别::信息:
            std::cerr << 文本 << '\n';
            break;
        case 日志级别::警告:
            std::cerr << "WARNING: " << 文本 << '\n';
            break;
        case 日志级别::错误:
            std::cerr << "ERROR: " << 文本 << '\n';
            break;
    }
}

void 开始捕获() {
    捕获中 = true;
}
void 停止捕获() {
    捕获中 = false;
}
const std::vector<日志行>& 已捕获() {
    return 捕获;
}
void 清空捕获() {
    捕获.clear();
}
bool 含有(std::string_view 片段) {
    for (auto& l : 捕获)
        if (l.文本.find(片段) != std::string::npos) return true;
    return false;
}
void 设置静默(bool s) {
    静默 = s;
}

}  // namespace 日志
