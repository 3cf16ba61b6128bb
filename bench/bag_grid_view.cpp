// The bag window with a full bag of mixed pieces: redrawing every cell of its grid on the offscreen
// platform (goal: under 16 ms, one frame), and sorting the full bag with the window following
// (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "engine/format.h"
#include "engine/qt/view_registry.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/ui/item_views.h"

namespace {
// Builds the world both benchmarks run in. The window pointer is borrowed from the scene tree,
// while the root widget is a member and so outlives the destructor's body.
struct 背包场景 {
    QWidget 根;
    背包窗口* 窗口 = nullptr;

    背包场景() {
        static const auto 目录 = std::filesystem::temp_directory_path() / "quorvel_bench_bag" / "user";
        ::setenv("QUORVEL_USER_DIR", 目录.c_str(), 1);
        // The user directory is set first, so services that read it while starting get the
        // temporary one.
        服务表::全部重建();
        服务表::全部启动();
        for (int i = 0; i < 12; ++i) {
            Item t;
            t.名字 = 格式("裂空战刃%d", i);
            t.类型 = i < 8 ? 物品类型::装备 : 物品类型::材料;
            t.部位 = i < 8 ? static_cast<装备类型>(1 + i) : 装备类型::未知;
            t.最大数量 = i < 8 ? 1 : 999;
            t.属性 = 字典{{"攻击力", 100 + i}, {"暴击率", 0.05}};
            L物品数据中心.物品资源字典[t.名字] = t;
        }
        for (int i = 0; i < L背包类::容量; ++i) {
            // Every fifth record is a material: i = 9 gives template 8 + 9 % 4 = 9 with quantity
            // 10.
            if (i % 5 == 4) {
                字典 r = L物品数据中心.创建物品实例(格式("裂空战刃%d", 8 + i % 4));
                r["数量"] = 1 + i;
                L背包.添加物品实例(r);
            } else {
                L背包.添加物品实例(
                    L物品数据中心.创建品质装备实例(格式("裂空战刃%d", i % 8), 1 + i % 6, 1 + i % 14));
            }
        }
        注册物品视图();
        根.resize(1600, 900);
        根.show();
        视图注册表::挂接(&根);
        auto* 层 = 场景树.根节点().创建子节点<控件>("UI层");
        窗口 = 层->创建子节点<背包窗口>();
        窗口->显示();
        // Handles the events queued by showing the window before timing starts.
        QCoreApplication::processEvents();
    }
    ~背包场景() {
        // Detaches the views while the root widget still exists.
        视图注册表::解除挂接();
        场景树.重置();
    }
};

void 重绘满背包(benchmark::State& state) {
    背包场景 s;
    QWidget* 面板 = 视图注册表::视图(s.窗口->背景());
    for (auto _ : state) {
        s.窗口->刷新显示();
        // Unlike update(), repaint() paints before returning, so its cost falls inside the timed
        // iteration.
        面板->repaint();
    }
}
BENCHMARK(重绘满背包)->Unit(benchmark::kMillisecond);

void 整理满背包(benchmark::State& state) {
    背包场景 s;
    // The fixed seed repeats the same shuffles on each call.
    随机数生成器 乱序(7);
    for (auto _ : state) {
        // Without an untimed shuffle, later iterations would sort an already sorted bag.
        state.PauseTiming();
        乱序.打乱(L背包.物品列表);
        state.ResumeTiming();
        L背包.整理背包();  // the window refills its grid on the change
    }
}
BENCHMARK(整理满背包)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform on construction; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
