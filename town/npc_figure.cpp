// The town figure's hover state and its lookups in the main scene.
#include "town/npc_figure.h"

#include "engine/format.h"
#include "engine/log.h"

// Keeps a figure's hover state and announces it only when it changes, and opens windows by
// climbing to the root node and searching by name from there.
NPC基类::NPC基类(std::string 节点名, std::string 显示名称, std::string 图片, 二维 位置)
    : 控件(std::move(节点名)), _显示名称(std::move(显示名称)), _图片(std::move(图片)) {
    设置位置(位置);
    设置尺寸({140, 180});
}

void NPC基类::_on_按钮_mouse_entered() {
    _设置悬停(true);
}
void NPC基类::_on_按钮_mouse_exited() {
    _设置悬停(false);
}

void NPC基类::_设置悬停(bool 悬停) {
    // A repeated enter or exit event ends here, so listeners hear of each change once.
    if (_悬停中 == 悬停) return;
    _悬停中 = 悬停;
    悬停变化(悬停);
}

节点* NPC基类::场景节点(const std::string& 节点名) const {
    const 节点* 根 = this;
    while (根->父节点()) 根 = 根->父节点();
    return 根->查找节点(节点名);
}

void NPC基类::显示窗口(const std::string& 窗口名) const {
    auto* 窗口 = 场景节点(窗口名);
    if (!窗口) {
        日志::警告(格式("[%s] ⚠️ 找不到窗口: %s", 名称(), 窗口名));
        return;
    }
    窗口->显示();
    窗口->移到最后();
}
