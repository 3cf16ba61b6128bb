// What both fuzz targets share: a private user folder and a silent log.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"

inline void 准备模糊测试环境() {
    char 模板[] = "/tmp/quorvel_fuzz_XXXXXX";
    const char* 目录 = ::mkdtemp(模板);
    if (!目录) std::abort();
    const auto 用户 = std::filesystem::path(目录) / "user";
    std::filesystem::create_directories(用户);
    ::setenv("QUORVEL_USER_DIR", 用户.c_str(), 1);
    日志::设置静默(true);
}
