// The hidden item: its hints, and the find that completes only once the item is in the bag.
#include "codex/hidden_item.h"

#include "character/backpack.h"
#include "codex/achievements.h"
#include "core/toast.h"
#include "engine/format.h"

const std::array<const char*, 3> 隐藏物品::进度提示 = {"💧 水里好像隐藏着什么...", "🔍 你感觉到了水下的波动...",
                                                       "✨ 水面泛起涟漪，有什么东西要浮出来了！"};

隐藏物品::隐藏物品() : 控件("隐藏物品") {
    设置尺寸(尺寸);
}

bool 隐藏物品::已发现() {
    return L成就.是否已解锁(成就ID);
}

void 隐藏物品::_进入树() {
    if (!已发现()) return;
    _设置禁用(true);
    点击次数 = 需要点击次数;
}

void 隐藏物品::_设置禁用(bool v) {
    if (_禁用 == v) return;
    _禁用 = v;
    禁用变化(v);
}

void 隐藏物品::_on_pressed() {
    if (_禁用) return;
    if (已发现()) {
        L提示::弹出("这里已经没有什么了", 2);
        return;
    }
    if (点击次数 + 1 < 需要点击次数) {
        L提示::弹出(进度提示[static_cast<std::size_t>(点击次数)], 2);
        ++点击次数;
        return;
    }
    // The find completes only with the item in the bag; a full bag leaves the count where it is.
    if (auto 放入 = L背包.检查可放入({{奖励物品名, 1}}); !放入) {
        L提示::弹出(放入.消息, 2);
        return;
    }
    点击次数 = 需要点击次数;
    L背包.添加物品(奖励物品名, 1);
    L提示::弹出(格式("🎁 你发现了隐藏物品：【%s】！", 奖励物品名), 4);
    L成就.发现隐藏物品();
    _设置禁用(true);
}
