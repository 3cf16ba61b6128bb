// Writing and reading a 1 MB record through the encrypted key-value file.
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
const auto 文件 = std::filesystem::temp_directory_path() / "quorvel_bench_save.json";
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
