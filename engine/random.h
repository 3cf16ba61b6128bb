// Random generators. One algorithm (PCG-XSH-RR 32 on 64-bit state) with our own distributions, so
// a seed gives the same draws on every platform and standard library. `全局随机` is the engine's
// global generator: seeded from the clock at start, by tests with a fixed seed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class 随机数生成器 {
  public:
    explicit 随机数生成器(std::uint64_t 种子 = 0) { 设置种子(种子); }

    void 设置种子(std::uint64_t 种子);
    std::uint32_t 下一个32位();
    double 随机浮点();                                      // uniform in [0, 1)
    std::int64_t 随机整数(std::int64_t a, std::int64_t b);  // both bounds included, in any order
    double 随机范围(double a, double b);                    // uniform between a and b, in any order

    template <class T>
    void 打乱(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(随机整数(0, static_cast<std::int64_t>(i) - 1));
            std::swap(v[i - 1], v[j]);
        }
    }
    // Index of a uniformly picked element; -1 for an empty range.
    std::int64_t 挑选下标(std::size_t 数量) {
        return 数量 == 0 ? -1 : 随机整数(0, static_cast<std::int64_t>(数量) - 1);
    }
    template <class T>
    const T* 挑选(const std::vector<T>& v) {
        auto i = 挑选下标(v.size());
        return i < 0 ? nullptr : &v[static_cast<std::size_t>(i)];
    }

  private:
    std::uint64_t _状态 = 0;
    std::uint64_t _增量 = 0;
};

extern 随机数生成器 全局随机;
