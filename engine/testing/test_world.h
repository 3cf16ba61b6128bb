// Test support shared by every test executable: a temporary user folder, a fake clock, a seeded
// global generator, an empty scene tree and a log capture. Subsystem fixtures derive from it and
// reset and start their own services on top.
#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"

class 临时目录 {
  public:
    临时目录();
    ~临时目录();
    const std::filesystem::path& 路径() const { return _路径; }

  private:
    std::filesystem::path _路径;
};

// While it lives, no file of this process grows past the given size: writes fail with EFBIG (the
// signal is ignored) as they would on a full disk.
class 文件大小限额 {
  public:
    explicit 文件大小限额(rlim_t 字节);
    ~文件大小限额();

  private:
    rlimit _旧限{};
    void (*_旧信号)(int) = nullptr;
};

// The atomic write's temporaries ("<name>.<random>.tmp") left in a folder.
std::vector<std::filesystem::path> 残留临时文件(const std::filesystem::path& 目录);

class 引擎测试 : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs frames of the given length until the total has passed.
    void 推进秒(double 总秒数, double 每帧 = 0.1);

    std::unique_ptr<临时目录> 用户目录;
    std::shared_ptr<假时钟> 时钟;
};

// A fresh world: every registered service rebuilt and started again, as at program start, against
// the temporary user folder and the game data of the source tree.
class 世界测试 : public 引擎测试 {
  protected:
    void SetUp() override;
    void TearDown() override;
};
