// Item instances and the bag: creating rolled equipment, adding it to the bag and removing it again,
// a save with a full bag and three full warehouse pages, and a template file of very many attributes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

namespace {
const char* const 部件[] = {"棍", "盔", "甲", "靴", "链", "戒"};

// A fresh world whose registry holds a set of six pieces and one stackable material.
void 准备世界() {
    static const auto 目录 = std::filesystem::temp_directory_path() / "quorvel_bench_items" / "user";
    std::filesystem::create_directories(目录);
    ::setenv("QUORVEL_USER_DIR", 目录.c_str(), 1);
    服务表::全部重建();
    服务表::全部启动();
    L物品数据中心.物品资源字典.clear();
    for (int i = 0; i < 6; ++i) {
        Item t;
        t.名字 = 格式("青铜%s", 部件[i]);
        t.类型 = 物品类型::装备;
        t.部位 = static_cast<装备类型>(i + 1);
        t.属性 = {{"攻击力", 120 + i}, {"防御力", 80}, {"生命值", 900}, {"暴击率", 0.03}};
        L物品数据中心.物品资源字典[t.名字] = t;
    }
    Item 材料;
    材料.名字 = "青铜碎块";
    材料.类型 = 物品类型::材料;
    材料.最大数量 = 999;
    L物品数据中心.物品资源字典[材料.名字] = 材料;
}

std::string 部件名(std::size_t i) {
    return 格式("青铜%s", 部件[i % 6]);
}
}  // namespace

static void 创建品质装备实例(benchmark::State& s) {
    准备世界();
    std::size_t i = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(L物品数据中心.创建品质装备实例(部件名(i), 2 + static_cast<int>(i % 5), 3));
        ++i;
    }
    s.SetItemsProcessed(static_cast<std::int64_t>(i));
}
BENCHMARK(创建品质装备实例)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// 100000 rolled pieces through the bag: each goes in and out again, the bag filled to N records
// before it is emptied. The time per piece must not grow with N.
static void 背包放入与移除(benchmark::State& s) {
    准备世界();
    const auto N = static_cast<std::size_t>(s.range(0));
    std::vector<字典> 装备;
    for (std::size_t i = 0; i < 100000; ++i)
        装备.push_back(L物品数据中心.创建品质装备实例(部件名(i), 1 + static_cast<int>(i % 6)));
    for (auto _ : s) {
        for (std::size_t 起 = 0; 起 < 装备.size(); 起 += N) {
            const auto 止 = std::min(起 + N, 装备.size());
            for (auto i = 起; i < 止; ++i) L背包.添加物品实例(装备[i]);
            for (auto i = 起; i < 止; ++i) L背包.移除物品(装备[i]["唯一ID"].get_ref<const std::string&>());
        }
    }
    s.SetItemsProcessed(static_cast<std::int64_t>(s.iterations() * 装备.size()));
}
BENCHMARK(背包放入与移除)->Arg(10)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);

namespace {
// A full bag and three full warehouse pages of rolled pieces and material stacks.
void 装满() {
    准备世界();
    L存档.新建游戏();
    auto 一页 = [](std::vector<字典>& 页) {
        for (std::size_t i = 0; i < L背包类::容量; ++i) {
            auto r = i % 3 == 0 ? L物品数据中心.创建物品实例("青铜碎块")
                                : L物品数据中心.创建品质装备实例(部件名(i), 1 + static_cast<int>(i % 6), 5);
            L背包类::_设数量(r, i % 3 == 0 ? 1 + static_cast<std::int64_t>(i) * 7 : 1);
            r["强化等级"] = static_cast<int>(i % 16);
            页.push_back(std::move(r));
        }
    };
    一页(L背包.物品列表);
    for (auto& 页 : L背包.仓库所有页) 一页(页);
}
}  // namespace

static void 满背包存档写入(benchmark::State& s) {
    装满();
    for (auto _ : s) {
        benchmark::DoNotOptimize(L存档.保存游戏());
        s.PauseTiming();
        场景树.重置();  // the "saved" notices would pile up
        s.ResumeTiming();
    }
    s.counters["bytes"] = static_cast<double>(std::filesystem::file_size(L存档类::存档路径()));
}
BENCHMARK(满背包存档写入)->Unit(benchmark::kMillisecond);

static void 满背包存档读取(benchmark::State& s) {
    装满();
    L存档.保存游戏();
    for (auto _ : s) {
        L存档.已加载数据 = false;
        L存档.加载游戏();
        benchmark::DoNotOptimize(L背包.物品列表.size());
    }
    if (L背包.物品列表.size() != L背包类::容量) s.SkipWithError("the bag did not load whole");
}
BENCHMARK(满背包存档读取)->Unit(benchmark::kMillisecond);

// A template file of 100,000 attributes, read and used for one piece's stats: linear in its size.
static void 读取宽物品模板(benchmark::State& s) {
    准备世界();
    字典 属性 = 空字典();
    for (int i = 0; i < 100000; ++i) 记录::追加新键(属性, 格式("属性%d", i), i);
    const std::string 文本 = 字典{{"名字", "宽模板"}, {"类型", 1}, {"部位", 1}, {"属性", 属性}}.dump();
    for (auto _ : s) {
        Item t = Item::从字典(记录::解析JSON(文本));
        L物品数据中心.物品资源字典[t.名字] = std::move(t);
        benchmark::DoNotOptimize(L物品数据中心.获取基础属性({{"物品模板", "宽模板"}}).size());
    }
}
BENCHMARK(读取宽物品模板)->Unit(benchmark::kMillisecond);
