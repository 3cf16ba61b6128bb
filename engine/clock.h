// The three clocks the game reads: milliseconds since start, Unix time with fraction, and local
// date-time text. Tests replace them with a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct 本地时间 {
    int 年 = 1970, 月 = 1, 日 = 1, 时 = 0, 分 = 0, 秒 = 0;
    int 星期 = 4;  // 0 = Sunday
};

class 时钟接口 {
  public:
    virtual ~时钟接口() = default;
    virtual std::int64_t 毫秒() const = 0;  // since the program started
    virtual double unix时间() const = 0;    // seconds since 1970, UTC, with fraction
    virtual 本地时间 当前本地时间() const = 0;
};

namespace 时钟 {
std::int64_t 毫秒();
double unix时间();
本地时间 当前本地时间();
// "YYYY-MM-DDTHH:MM:SS", local, no zone, no fraction.
std::string 本地时间文本();
本地时间 unix转本地(std::int64_t 秒);
本地时间 unix转UTC(std::int64_t 秒);

// Installs a replacement (nullptr restores the real clocks).
void 替换(std::shared_ptr<时钟接口> 新时钟);
}  // namespace 时钟

// A settable clock for tests. Its milliseconds may follow the scene tree's elapsed time, so that an
// hour of simulated frames is also an hour of game time.
class 假时钟 : public 时钟接口 {
  public:
    std::int64_t 毫秒值 = 0;
    double unix值 = 1767225600.0;  // 2026-01-01T00:00:00Z
    本地时间 本地值{2026, 1, 1, 0, 0, 0, 4};
    bool 跟随场景树 = false;

    std::int64_t 毫秒() const override;
    double unix时间() const override { return unix值; }
    本地时间 当前本地时间() const override { return 本地值; }
    void 前进秒(double 秒);  // moves milliseconds, Unix time and the local time together
};
