// The achievement window: its cells, their redraws, and the achievement points it pushes.
#include "codex/achievement_window.h"

#include "character/attributes.h"
#include "codex/achievement_cell.h"
#include "codex/achievements.h"
#include "core/main_scene.h"
#include "engine/format.h"

// Keeps one cell for each achievement and mirrors the number of unlocked ones into the attribute
// service. The constructor creates the cells, then subscribes to unlock, statistics and attribute
// signals, which refresh the cells or the points. The window starts hidden and is refreshed again
// when opened.
成就窗口::成就窗口() : 控件("成就窗口") {
    设置尺寸({宽度, 高度});
    // Half of the leftover space on each axis centres the window.
    设置位置({(游戏场景::宽度 - 宽度) / 2, (游戏场景::高度 - 高度) / 2});
    // Dragged by its 背景, which covers the whole window.
    创建子节点<控件>("背景")->设置尺寸({宽度, 高度});
    _成就容器 = 创建子节点<控件>("成就容器");
    初始化();
    _连接 += L成就.成就解锁.连接到([this](const std::string&, const std::string&) {
        刷新显示();
        更新成就点数();
    });
    _连接 += L成就.统计数据变化.连接到([this] { 刷新显示(); });
    _连接 += L属性.属性变更信号.连接到([this] { 更新成就点数(); });
    _连接 += L属性.成就点数变更信号.连接到([this](std::int64_t) { 更新成就点数(); });
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (可见) 更新成就点数();
    });
    隐藏();
}

void 成就窗口::初始化() {
    for (const auto& id : L成就.获取全部成就ID()) _成就容器->创建子节点<成就格子>()->设置成就(id);
    更新成就点数();
}

std::vector<成就格子*> 成就窗口::格子() const {
    std::vector<成就格子*> v;
    for (auto& c : _成就容器->子节点())
        if (auto* g = dynamic_cast<成就格子*>(c.get())) v.push_back(g);
    return v;
}

void 成就窗口::刷新显示() {
    for (auto* g : 格子()) g->更新显示();
}

void 成就窗口::更新成就点数() {
    const auto 点数 = static_cast<std::int64_t>(L成就.已解锁成就.size());
    // Setting the points can raise the signals that lead back here; the comparison ends that loop
    // once the values agree.
    if (L属性.成就点数() != 点数) L属性.设置成就点数(点数);
    成就点数文本 = 格式("成就点数: %d", 点数);
    点数变化();
}

void 成就窗口::打开窗口() {
    刷新显示();
    更新成就点数();
    显示();
}
