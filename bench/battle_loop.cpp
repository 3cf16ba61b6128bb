// The idle battle loop: a full party (the character and two pets) against a full enemy group, run
// frame by frame at 1/60 s. Reports simulated game seconds per wall-clock second and the heap
// allocations per frame, of the whole frame and of the combatants' own per-frame path.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "battle/combat_hooks.h"
#include "battle/combatant.h"
#include "character/attributes.h"
#include "character/skills.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

namespace {
std::atomic<std::uint64_t> 分配次数{0};
}

void* operator new(std::size_t n) {
    ++分配次数;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr double 每帧 = 1.0 / 60;
constexpr int 一小时帧数 = 216000;

const 字典& 灵宠技能表() {
    static const 字典 表 = {
        {"撕咬", {{"类型", "主动"}, {"伤害系数", 1.6}, {"CD回合", 3}, {"优先级", 3}}},
        {"灵光", {{"类型", "主动"}, {"伤害系数", 1.2}, {"是否群体", true}, {"消耗", 20}, {"CD回合", 2}}},
    };
    return 表;
}

// A fresh world with the character's four battle slots filled, and six fighters in the scene tree.
// Both sides live through the hour: the enemies' life is beyond reach, the party out-heals the hits.
std::vector<角色场景*> 建立战场() {
    static const auto 用户目录 = std::filesystem::temp_directory_path() / "quorvel_bench_battle";
    ::setenv("QUORVEL_USER_DIR", 用户目录.c_str(), 1);
    服务表::全部重建();
    服务表::全部启动();
    场景树.重置();
    全局随机.设置种子(7);
    L战斗挂钩.灵宠技能配置 = [] { return &灵宠技能表(); };
    for (int i = 0; i < 4; ++i) {
        L技能.学习技能(L技能类::技能显示顺序[static_cast<std::size_t>(i)]);
        L技能.设置出战技能(i, L技能类::技能显示顺序[static_cast<std::size_t>(i)]);
    }
    L属性.当前生命 = 2'000'000;
    L属性.当前法力 = 5000;

    auto& 根 = 场景树.根节点();
    std::vector<角色场景*> 全部;
    auto 加 = [&](const 字典& 数据) {
        auto* n = 根.创建子节点<角色场景>();
        n->设置属性字典(数据);
        全部.push_back(n);
        return n;
    };
    auto* 角色 = 加({{"名称", "悟空"},
                     {"最大生命", 2'000'000},
                     {"最大法力", 5000},
                     {"攻击力", 9000},
                     {"防御力", 3000},
                     {"攻击速度", 1.2},
                     {"暴击率", 0.35},
                     {"暴击伤害", 2.0},
                     {"穿透", 0.2},
                     {"减伤", 0.1},
                     {"生命恢复", 0.01},
                     {"法力恢复", 0.05},
                     {"阵营", "玩家"}});
    角色->出战技能列表.assign(L技能.出战技能.begin(), L技能.出战技能.end());
    for (int i = 0; i < 2; ++i) {
        auto* 宠 = 加({{"名称", i ? "小白" : "小黑"},
                       {"最大生命", 1'000'000},
                       {"当前生命", 1'000'000},
                       {"最大法力", 200},
                       {"当前法力", 200},
                       {"攻击力", 4000},
                       {"防御力", 2000},
                       {"攻击速度", 2.5 + i * 0.4},
                       {"暴击率", 0.1},
                       {"生命恢复", 0.02},
                       {"法力恢复", 0.05},
                       {"阵营", "玩家"},
                       {"是否灵宠", true},
                       {"灵宠唯一ID", i ? "pet_1" : "pet_0"}});
        宠->出战技能列表 = {"撕咬", "灵光"};
    }
    for (int i = 0; i < 3; ++i)
        加({{"名称", i == 2 ? "兔女王" : "兔天师"},
            {"最大生命", 4'000'000'000'000'000},
            {"当前生命", 4'000'000'000'000'000},
            {"攻击力", 3000},
            {"防御力", 1500},
            {"攻击速度", 1.8 + i * 0.3},
            {"暴击率", 0.2},
            {"暴击伤害", 1.8},
            {"穿透", 0.1},
            {"减伤", 0.05},
            {"阵营", "敌人"}});
    return 全部;
}

void 一小时挂机战斗(benchmark::State& s) {
    std::uint64_t 分配 = 0, 帧数 = 0;
    for (auto _ : s) {
        s.PauseTiming();
        auto 全部 = 建立战场();
        场景树.推进(每帧);  // the first frame settles the targets in
        auto 起 = 分配次数.load();
        s.ResumeTiming();
        for (int f = 0; f < 一小时帧数; ++f) 场景树.推进(每帧);
        s.PauseTiming();
        分配 += 分配次数.load() - 起;
        帧数 += 一小时帧数;
        for (auto* n : 全部) benchmark::DoNotOptimize(n->当前生命);
        s.ResumeTiming();
    }
    s.counters["模拟秒每秒"] =
        benchmark::Counter(static_cast<double>(帧数) * 每帧, benchmark::Counter::kIsRate);
    s.counters["每帧分配"] = static_cast<double>(分配) / static_cast<double>(帧数);
}
BENCHMARK(一小时挂机战斗)->Unit(benchmark::kMillisecond)->Iterations(3);

// The combatants' own per-frame work between two actions: no timer, no action, just the loop.
void 战斗者每帧路径(benchmark::State& s) {
    auto 全部 = 建立战场();
    for (auto* n : 全部) n->攻击速度 = 1e12;
    std::uint64_t 起 = 分配次数.load(), 帧数 = 0;
    for (auto _ : s) {
        for (auto* n : 全部) n->每帧回调(每帧);
        ++帧数;
    }
    s.counters["每帧分配"] = static_cast<double>(分配次数.load() - 起) / static_cast<double>(帧数);
}
BENCHMARK(战斗者每帧路径);

// The same frames through the scene tree, with nobody acting: what the engine's frame itself costs.
void 无行动的整帧(benchmark::State& s) {
    auto 全部 = 建立战场();
    for (auto* n : 全部) n->攻击速度 = 1e12;
    std::uint64_t 起 = 分配次数.load(), 帧数 = 0;
    for (auto _ : s) {
        场景树.推进(每帧);
        ++帧数;
    }
    s.counters["每帧分配"] = static_cast<double>(分配次数.load() - 起) / static_cast<double>(帧数);
}
BENCHMARK(无行动的整帧);

}  // namespace
