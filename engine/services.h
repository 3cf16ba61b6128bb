// The always-present service objects. Each service's source file registers its global object here
// with a start order; start-up runs every registered `启动()` in that order before the title
// screen, and tests reset every service to a freshly constructed one and start them again.
//
// Start orders by subsystem: engine-level 0-99, shell 100-199, character and items 200-299,
// battle 300-399, item windows 400-499, pets 500-599, codex 600-699, town 700-799, tools 800-899.
#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

class 服务表 {
  public:
    struct 条目 {
        std::string 名称;
        int 顺序;
        std::function<void()> 重建;  // destroy and construct again in place
        std::function<void()> 启动;
    };

    template <class T>
    static bool 登记(std::string 名称, int 顺序, T& 对象) {
        _登记(条目{std::move(名称), 顺序,
                   [&对象] {
                       对象.~T();
                       new (&对象) T();
                   },
                   [&对象] { 对象.启动(); }});
        return true;
    }

    static void 全部启动();
    static void 全部重建();                  // reverse start order
    static std::vector<std::string> 名单();  // in start order
    static bool 已登记(const std::string& 名称);

  private:
    static void _登记(条目 e);
};

// Put beside the definition of the global object: QUORVEL_登记服务(L配置, 100);
#define QUORVEL_登记服务(对象, 顺序) \
    [[maybe_unused]] static const bool 对象##_已登记 = 服务表::登记(#对象, 顺序, 对象)
