// The codex over a large data set (300 equipment templates, 300 enemies in two folders): one page of
// the monster and equipment listings, which read the enemy files and sort the whole category each
// time, and the load of a full codex record (rescan, merge, recomputation).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "character/item_data_center.h"
#include "codex/codex.h"
#include "engine/format.h"
#include "engine/services.h"

namespace {
namespace fs = std::filesystem;

void 写(const fs::path& p, const std::string& 内容) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << 内容;
}

// A fresh world whose codex scans a generated data folder, every entry obtained.
void 准备世界() {
    static const fs::path 根 = fs::temp_directory_path() / "quorvel_bench_codex";
    static const bool 已写 = [] {
        const char* 档[] = {"玄兔", "青铜", "怒涛", "金瞳裂云", "无档"};
        for (int i = 0; i < 300; ++i) {
            写(根 / "resources/zb" / 格式("e%03d.json", i),
               格式(R"({"名字": "%s装备%d", "类型": 1})", 档[i % 5], i));
            const char* 目录 = i % 3 ? "resources/gw" : "resources/gw/fb";
            写(根 / 目录 / 格式("m%03d.json", i),
               格式(R"({"名字": "妖%d", "ID": "%d", "显示图标": "resources/gw/pic/%d.png"})", i,
                    (i * 37) % 300, i));
        }
        return true;
    }();
    (void)已写;
    ::setenv("QUORVEL_USER_DIR", (根 / "user").c_str(), 1);
    服务表::全部重建();
    服务表::全部启动();
    L物品数据中心.扫描物品目录(根);  // the generated templates, so icon look-ups never rescan
    L图鉴.数据根 = 根;
    L图鉴.初始化图鉴系统();
    L图鉴.扫描并注册所有条目();
    for (int i = 0; i < 300; ++i) {
        const char* 档[] = {"玄兔", "青铜", "怒涛", "金瞳裂云", "无档"};
        L图鉴.处理装备获得(
            字典{{"物品模板", 格式("%s装备%d", 档[i % 5], i)}, {"品质", 1 + i % 5}, {"强化等级", i % 21}});
        L图鉴.记录怪物击杀(格式("妖%d", i));
    }
}

void 怪物列表一页(benchmark::State& state) {
    准备世界();
    for (auto _ : state) benchmark::DoNotOptimize(L图鉴.获取分类条目列表("怪物", 3));
}
BENCHMARK(怪物列表一页)->Unit(benchmark::kMillisecond);

void 装备列表一页(benchmark::State& state) {
    准备世界();
    for (auto _ : state) benchmark::DoNotOptimize(L图鉴.获取分类条目列表("装备", 3));
}
BENCHMARK(装备列表一页)->Unit(benchmark::kMillisecond);

void 读档(benchmark::State& state) {
    准备世界();
    const 字典 记录 = L图鉴.保存图鉴数据();
    for (auto _ : state) L图鉴.从存档恢复(记录);
}
BENCHMARK(读档)->Unit(benchmark::kMillisecond);
}  // namespace
