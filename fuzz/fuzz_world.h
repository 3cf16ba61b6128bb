// What the fuzz programs share: a private user folder, emptied before each input, a silent log, and
// a fresh world started as at program start.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

inline void 准备模糊测试环境() {
    char 模板[] = "/tmp/quorvel_fuzz_XXXXXX";
    const char* 目录 = ::mkdtemp(模板);
    if (!目录) std::abort();
    const auto 用户 = std::filesystem::path(目录) / "user";
    std::filesystem::create_directories(用户);
    ::setenv("QUORVEL_USER_DIR", 用户.c_str(), 1);
    日志::设置静默(true);
}

// What an input left (a save kept aside, backups, settings) must not pile up over a run, nor reach
// the next input.
inline void 清空用户目录() {
    const auto 用户 = 路径::用户数据目录();
    std::error_code ec;
    std::filesystem::remove_all(用户.parent_path(), ec);
    std::filesystem::create_directories(用户, ec);
}

// Every registered service rebuilt and started as at program start, on a clock that moves only with
// the frames and a seeded generator: one input, one run.
inline void 启动全新世界(std::uint64_t 种子) {
    场景树.重置();
    auto 钟 = std::make_shared<假时钟>();
    钟->跟随场景树 = true;
    时钟::替换(钟);
    全局随机.设置种子(种子);
    服务表::全部重建();
    服务表::全部启动();
}
