// Writing and reading a 1 MB record through the encrypted key-value file, and reading one object of
// 100,000 keys, as a hand-made save or settings file may hold, through the file and as JSON text.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/encrypted_file.h"

namespace {
加密键值文件 一兆记录() {
    加密键值文件 f;
    数组 items = 空数组();
    for (int i = 0; items.dump().size() < 1'000'000; ++i)
        items.push_back(
            {{"唯一ID", "item_" + std::to_string(i)}, {"数量", i}, {"属性", {{"攻击力", i * 1.5}}}});
    f.设值("data", "背包数据", items);
    return f;
}

字典 宽对象(int 键数) {
    字典 对象 = 空字典();
    for (int i = 0; i < 键数; ++i) 记录::追加新键(对象, "键" + std::to_string(i), i);
    return 对象;
}

const auto 文件 = std::filesystem::temp_directory_path() / "quorvel_bench_save.json";
constexpr int 宽对象键数 = 100'000;
}  // namespace

static void 写入一兆(benchmark::State& s) {
    auto f = 一兆记录();
    for (auto _ : s) benchmark::DoNotOptimize(f.保存(文件, "bench"));
}
BENCHMARK(写入一兆)->Unit(benchmark::kMillisecond);

static void 读取一兆(benchmark::State& s) {
    一兆记录().保存(文件, "bench");
    for (auto _ : s) {
        加密键值文件 r;
        benchmark::DoNotOptimize(r.加载(文件, "bench"));
    }
}
BENCHMARK(读取一兆)->Unit(benchmark::kMillisecond);

static void 读取宽对象存档(benchmark::State& s) {
    加密键值文件 f;
    f.设值("data", "灵宠数据", 宽对象(宽对象键数));
    f.保存(文件, "bench");
    for (auto _ : s) {
        加密键值文件 r;
        benchmark::DoNotOptimize(r.加载(文件, "bench"));
    }
}
BENCHMARK(读取宽对象存档)->Unit(benchmark::kMillisecond);

static void 解析宽对象JSON(benchmark::State& s) {
    const std::string 文本 = 宽对象(宽对象键数).dump();
    for (auto _ : s) benchmark::DoNotOptimize(记录::解析JSON(文本));
    s.counters["bytes"] = static_cast<double>(文本.size());
}
BENCHMARK(解析宽对象JSON)->Unit(benchmark::kMillisecond);
