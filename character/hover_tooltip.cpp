// Creating and dropping the hover tooltip.
#include "character/hover_tooltip.h"

#include "core/tooltip.h"
#include "engine/scene_tree.h"

LTooltip* 悬停提示::提示() const {
    return _存活.expired() ? nullptr : _提示;
}

void 悬停提示::显示(const std::string& 内容) {
    if (内容.empty()) return;
    // A tooltip that the scene has already freed reads as null here, so a new one is built and the
    // stale pointer is never used.
    if (!提示()) {
        _提示 = 场景树.根节点().创建子节点<LTooltip>();
        _存活 = _提示->存活标记();
    }
    _提示->显示(内容);
}

void 悬停提示::移除() {
    if (auto* t = 提示()) {
        t->隐藏();
        t->队列释放();
    }
    _提示 = nullptr;
    _存活.reset();
}
