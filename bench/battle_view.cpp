// One frame of the battle view on the offscreen platform: three fighters of the party and five
// enemies, with a screen of floating numbers kept alive — the game frame, the animations' events
// and a full repaint of the battle area.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

#include "battle/combatant.h"
#include "battle/ui/fighter_view.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

namespace {

constexpr int 飘字数量 = 60;

QApplication& 应用() {
    static int argc = 1;
    static char 名[] = "bench_battle_view";
    static char* argv[] = {名, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own globals are gone by the time static objects are torn down.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

int 存活飘字(const QWidget& 根) {
    return static_cast<int>(根.findChildren<QWidget*>("飘字", Qt::FindDirectChildrenOnly).size());
}

void 战斗画面一帧(benchmark::State& s) {
    应用();
    static const auto 用户目录 = std::filesystem::temp_directory_path() / "quorvel_bench_view";
    ::setenv("QUORVEL_USER_DIR", 用户目录.c_str(), 1);
    服务表::全部重建();
    服务表::全部启动();
    场景树.重置();
    注册战斗者视图();
    QWidget 根;
    根.resize(1280, 720);
    根.show();
    视图注册表::挂接(&根);

    std::vector<角色场景*> 敌人;
    for (int i = 0; i < 8; ++i) {
        bool 敌方 = i >= 3;
        auto* n = 场景树.根节点().创建子节点<角色场景>();
        n->设置位置({敌方 ? 700.0 + (i % 2) * 260 : 80.0, 敌方 ? 40.0 + (i - 3) * 130 : 120.0 + i * 160});
        n->设置属性字典({{"名称", 敌方 ? "兔天师" : "悟空"},
                         {"阵营", 敌方 ? "敌人" : "玩家"},
                         {"是否灵宠", i == 1 || i == 2},
                         {"最大生命", 1'000'000'000},
                         {"当前生命", 1'000'000'000},
                         {"攻击力", 5000},
                         {"攻击速度", 0.8 + i * 0.1}});
        if (敌方) 敌人.push_back(n);
        if (敌方) n->添加战斗持续效果("灼烧", "扣血", 10);
    }
    QImage 画面(根.size(), QImage::Format_ARGB32_Premultiplied);
    int 序号 = 0;
    for (auto _ : s) {
        while (存活飘字(根) < 飘字数量) {
            auto* n = 敌人[static_cast<std::size_t>(序号 % 5)];
            int 类型 = 序号 % 3;
            n->显示飘字(
                飘字请求{123456 + 序号 * 37, 类型 ? 飘字颜色::暴击 : 飘字颜色::普通, {100, -20}, 类型});
            ++序号;
        }
        场景树.推进(1.0 / 60);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        根.render(&画面);
        benchmark::DoNotOptimize(画面.constBits());
    }
    s.counters["飘字"] = 存活飘字(根);
    视图注册表::解除挂接();
}
BENCHMARK(战斗画面一帧)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    应用();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
