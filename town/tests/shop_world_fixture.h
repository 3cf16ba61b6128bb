// A fresh world for the town's tests: the Steam bridge on a backend whose server time is the fake
// clock's (or a fixed one), a UI layer, and looks at the toasts shown.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character/attributes.h"
#include "core/steam.h"
#include "core/testing/toast_probe.h"
#include "core/toast.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

class 测试Steam客户端 : public 本地Steam客户端 {
  public:
    std::optional<std::int64_t> 时间;  // instead of the clock's time
    std::int64_t 服务器时间() override { return 时间 ? *时间 : 本地Steam客户端::服务器时间(); }
};

class 仙坊世界测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L属性.重置属性(1);
        // Where the main scene keeps its windows: the save finds the shop window there.
        UI层 = 场景树.根节点().创建子节点<控件>("游戏场景")->创建子节点<控件>("UI层");
    }

    // The bridge on the local backend (or the given one), initialised.
    template <class T = 测试Steam客户端>
    T* 启用Steam(std::unique_ptr<T> c = std::make_unique<T>()) {
        auto* p = c.get();
        Lsteam.客户端 = std::move(c);
        // The bridge starts its client once, one frame after start; the client swapped in starts
        // here, whichever client the bridge started with (a release build's bridge has none running).
        场景树.推进(0.016);
        Lsteam.is_initialized = Lsteam.客户端->初始化(Lsteam类::应用ID) == 0;
        return p;
    }

    // Sets the clock to a UTC+8 wall time given as Unix seconds of that zone; the game's running
    // clock moves on far enough that any cached server time has expired.
    void 设东八区时间(std::int64_t 东八区秒) {
        时钟->unix值 = static_cast<double>(东八区秒 - 8 * 3600);
        时钟->毫秒值 += 60'000;
    }

    static std::vector<std::pair<std::string, int>> 提示() { return 测试提示::屏上(); }
    static bool 有提示(const std::string& 文本, int 样式) { return 测试提示::有(文本, 样式); }

    控件* UI层 = nullptr;
};

// 2026-03-10 00:00:00 at UTC+8, as Unix seconds of that zone.
inline constexpr std::int64_t 某日零点 = 1773100800;
inline constexpr std::int64_t 时 = 3600, 分 = 60, 天 = 86400;
