// The engine's log: info, warning and error lines to stderr, and a capture that tests read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/format.h"

enum class 日志级别 { 信息, 警告, 错误 };

struct 日志行 {
    日志级别 级别;
    std::string 文本;
};

namespace 日志 {
void 写(日志级别 级别, std::string_view 文本);
inline void 信息(std::string_view t) {
    写(日志级别::信息, t);
}
inline void 警告(std::string_view t) {
    写(日志级别::警告, t);
}
inline void 错误(std::string_view t) {
    写(日志级别::错误, t);
}

// Capture for tests: every line written while capturing is kept in order.
void 开始捕获();
void 停止捕获();
const std::vector<日志行>& 已捕获();
void 清空捕获();
bool 含有(std::string_view 片段);  // any captured line contains the fragment
void 设置静默(bool 静默);          // tests silence stderr; the capture still records
}  // namespace 日志
