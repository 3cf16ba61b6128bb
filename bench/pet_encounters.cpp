// One simulated hour of the battle loop with two deployed pets: a level-60 character and two of the
// game's pets fighting wild area 1 of the battle tests' enemies at 60 frames a simulated second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "battle/battle_window.h"
#include "battle/encounter_hooks.h"
#include "battle/enemy_manager.h"
#include "character/attributes.h"
#include "core/main_scene.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "pets/pets.h"

namespace {
struct 带宠战场 {
    std::int64_t 遭遇 = 0;
    连接 计数;

    带宠战场() {
        static const auto 目录 = std::filesystem::temp_directory_path() / "quorvel_bench_pets" / "user";
        std::filesystem::create_directories(目录);
        ::setenv("QUORVEL_USER_DIR", 目录.c_str(), 1);
        ::setenv("QUORVEL_DATA_DIR", QUORVEL_SOURCE_DIR, 0);
        场景树.重置();
        服务表::全部重建();
        全局随机.设置种子(1);
        服务表::全部启动();
        敌人管理器 = 敌人管理器类{};
        敌人管理器.加载敌人资源(std::filesystem::path(QUORVEL_SOURCE_DIR) / "battle/tests/fixtures/gw");
        敌人管理器.构建关卡配置();
        敌人管理器.关卡ID = 1;
        L属性.重置属性(60);
        for (const char* 类型 : {"敖剑霜", "夜孤愁"}) {
            字典 p = L灵宠.创建灵宠(类型);
            if (!p.empty()) L灵宠.设置出战状态(p["唯一ID"], true);
        }
        auto 场景 = 主场景::立即构建();
        auto* 窗口 = 场景->查找<战斗窗口>("战斗窗口");
        场景树.根节点().添加子节点(std::move(场景));
        计数 = L遭遇挂钩.遭遇已结算.连接到([this](const 遭遇结算&) { ++遭遇; });
        窗口->_on_开始战斗按钮_pressed();
    }
};
}  // namespace

static void 带两只灵宠的一小时战斗(benchmark::State& s) {
    带宠战场 场;
    for (auto _ : s)
        for (int i = 0; i < 60 * 60 * 60; ++i) 场景树.推进(1.0 / 60);  // one simulated hour
    s.counters["出战灵宠"] = static_cast<double>(L灵宠.出战灵宠.size());
    s.counters["遭遇"] = static_cast<double>(场.遭遇) / static_cast<double>(s.iterations());
}
BENCHMARK(带两只灵宠的一小时战斗)->Unit(benchmark::kMillisecond);
