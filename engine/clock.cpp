// Real clocks from the C++ library, and the fake used by tests.
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/format.h"
#include "engine/scene_tree.h"

namespace {
// Gives the program one replaceable source of time. The free functions forward to a shared current
// clock, by default the real one, and a test can put another in its place. Elapsed milliseconds
// come from the steady clock, so changes to the system time do not disturb them.
const auto 启动时刻 = std::chrono::steady_clock::now();

class 真实时钟 : public 时钟接口 {
  public:
    std::int64_t 毫秒() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     启动时刻)
            .count();
    }
    double unix时间() const override {
        auto d = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration<double>(d).count();
    }
    本地时间 当前本地时间() const override {
        return 时钟::unix转本地(static_cast<std::int64_t>(std::floor(unix时间())));
    }
};

// Returns a reference so that 替换 can assign through it; the real clock is built on first use.
std::shared_ptr<时钟接口>& 当前() {
    static std::shared_ptr<时钟接口> c = std::make_shared<真实时钟>();
    return c;
}

本地时间 从tm(const std::tm& t) {
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}
}  // namespace

namespace 时钟 {
std::int64_t 毫秒() {
    return 当前()->毫秒();
}
double unix时间() {
    return 当前()->unix时间();
}
本地时间 当前本地时间() {
    return 当前()->当前本地时间();
}
std::string 本地时间文本() {
    auto t = 当前本地时间();
    return 格式("%04d-%02d-%02dT%02d:%02d:%02d", t.年, t.月, t.日, t.时, t.分, t.秒);
}
本地时间 unix转本地(std::int64_t 秒) {
    std::time_t tt = static_cast<std::time_t>(秒);
    std::tm out{};
    localtime_r(&tt, &out);
    return 从tm(out);
}
本地时间 unix转UTC(std::int64_t 秒) {
    std::time_t tt = static_cast<std::time_t>(秒);
    std::tm out{};
    gmtime_r(&tt, &out);
    return 从tm(out);
}
void 替换(std::shared_ptr<时钟接口> c) {
    // A null pointer brings the real clock back.
    当前() = c ? std::move(c) : std::make_shared<真实时钟>();
}
}  // namespace 时钟

std::int64_t 假时钟::毫秒() const {
    if (跟随场景树) return 毫秒值 + static_cast<std::int64_t>(std::llround(场景树.已运行秒数() * 1000.0));
    return 毫秒值;
}

void 假时钟::前进秒(double 秒) {
    // Each step is rounded to whole milliseconds: 0.0004 s adds 0 here but still counts in unix值.
    毫秒值 += static_cast<std::int64_t>(std::llround(秒 * 1000.0));
    unix值 += 秒;
    // UTC keeps the result independent of the machine's time zone.
    本地值 = 时钟::unix转UTC(static_cast<std::int64_t>(std::floor(unix值)));
}
