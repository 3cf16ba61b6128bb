// The engine-level test fixture.
#include "engine/testing/test_world.h"

#include <cstdlib>
#include <random>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

namespace fs = std::filesystem;

// Prepares and clears the state a test runs in. The world fixture starts services after the engine
// set-up, so they see the temporary user folder, and rebuilds them before the engine tear-down
// removes it. The constructor here tries up to 100 random names, because create_directory returns
// false for an existing folder.
临时目录::临时目录() {
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        auto p = fs::temp_directory_path() / ("quorvel_test_" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) {
            _路径 = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

临时目录::~临时目录() {
    std::error_code ec;
    fs::remove_all(_路径, ec);
}

文件大小限额::文件大小限额(rlim_t 字节) {
    ::getrlimit(RLIMIT_FSIZE, &_旧限);
    _旧信号 = std::signal(SIGXFSZ, SIG_IGN);
    rlimit 限 = _旧限;
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again in the destructor.
    限.rlim_cur = 字节;
    ::setrlimit(RLIMIT_FSIZE, &限);
}

文件大小限额::~文件大小限额() {
    ::setrlimit(RLIMIT_FSIZE, &_旧限);
    std::signal(SIGXFSZ, _旧信号);
}

std::vector<fs::path> 残留临时文件(const fs::path& 目录) {
    std::vector<fs::path> 结果;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(目录, ec))
        if (e.path().extension() == ".tmp") 结果.push_back(e.path());
    return 结果;
}

void 引擎测试::SetUp() {
    用户目录 = std::make_unique<临时目录>();
    // One level down, so that folders kept beside the user folder (the backups) stay inside too.
    ::setenv("QUORVEL_USER_DIR", (用户目录->路径() / "user").c_str(), 1);
    时钟 = std::make_shared<假时钟>();
    时钟::替换(时钟);
    全局随机.设置种子(12345);
    场景树.重置();
    日志::设置静默(std::getenv("QUORVEL_TEST_LOG") == nullptr);
    日志::清空捕获();
    日志::开始捕获();
}

void 引擎测试::TearDown() {
    场景树.重置();
    日志::停止捕获();
    日志::清空捕获();
    时钟::替换(nullptr);
    用户目录.reset();
}

void 引擎测试::推进秒(double 总秒数, double 每帧) {
    double 已过 = 0;
    while (已过 + 1e-9 < 总秒数) {
        // The last frame is cut to what remains: 0.25 at 0.1 runs 0.1, 0.1 and 0.05. The loop's
        // tolerance avoids an extra sliver frame from rounding.
        double d = std::min(每帧, 总秒数 - 已过);
        场景树.推进(d);
        已过 += d;
    }
}

void 世界测试::SetUp() {
    引擎测试::SetUp();
    服务表::全部重建();
    服务表::全部启动();
}

void 世界测试::TearDown() {
    服务表::全部重建();
    引擎测试::TearDown();
}
