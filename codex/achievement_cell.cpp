// The achievement cell: its texts and bar from the achievement service.
#include "codex/achievement_cell.h"

#include <algorithm>

#include "codex/achievements.h"
#include "engine/format.h"

// Copies one achievement's definition and progress into display fields, then raises 显示变化 so that a
// view can redraw.
成就格子::成就格子() : 控件("成就格子") {
    设置尺寸({最小宽度, 最小高度});
}

void 成就格子::设置成就(const std::string& achievement_id) {
    成就ID = achievement_id;
    更新显示();
}

void 成就格子::更新显示() {
    const 字典* 定义 = 记录::找(L成就类::成就定义表(), 成就ID);
    // An unknown id keeps the previous texts and raises no signal.
    if (!定义) return;
    名称文本 = 记录::取文本(*定义, "名称");
    描述文本 = 记录::取文本(*定义, "描述");
    const 字典 进度 = L成就.获取进度(成就ID);
    const std::int64_t 当前 = 记录::取整数(进度, "当前"), 目标 = 记录::取整数(进度, "目标");
    if (目标 > 0) {
        进度最大 = 目标;
        // Capped so that the bar can't run past its end.
        进度值 = std::min(当前, 目标);
    } else {
        进度值 = 0;
    }
    数值文本 = 格式化数量(std::min(当前, 目标)) + "/" + 格式化数量(目标);
    已解锁 = 进度.value("已解锁", false);
    显示变化();
}

std::string 成就格子::格式化数量(std::int64_t 数值) {
    if (数值 >= 100000000) return 格式("%.1f亿", static_cast<double>(数值) / 100000000.0);
    // For example, 123456 / 10000 = 12.3456, shown as 12.3万.
    if (数值 >= 10000) return 格式("%.1f万", static_cast<double>(数值) / 10000.0);
    return std::to_string(数值);
}
