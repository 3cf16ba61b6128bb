// The prayer hub's buttons and its opening.
#include "town/prayer_hub.h"

#include "core/main_scene.h"

namespace {
// Registers the hub with the main scene and lets it give way to a sibling window under the same
// parent.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "乞灵窗口", [] { return std::make_unique<乞灵窗口>(); }), true);
}  // namespace

乞灵窗口::乞灵窗口() : 控件("乞灵窗口") {
    设置尺寸({宽度, 高度});
    设置位置({650, 260});
    隐藏();
    创建子节点<控件>("背景")->设置尺寸({宽度, 高度});
}

void 乞灵窗口::打开() {
    显示();
    移到最后();
}

void 乞灵窗口::_换到(const char* 窗口名) {
    auto* 父 = 父节点();
    auto* 窗口 = 父 ? 父->获取子节点(窗口名) : nullptr;
    if (!窗口) return;
    窗口->显示();
    窗口->移到最后();
    隐藏();
}

乞灵窗口* 查找乞灵窗口(节点* UI层) {
    // The cast also yields nullptr when the node of that name is of another type.
    return UI层 ? dynamic_cast<乞灵窗口*>(UI层->获取子节点("乞灵窗口")) : nullptr;
}
