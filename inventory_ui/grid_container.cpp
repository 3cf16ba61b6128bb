// The grid's arrangement: left to right, then top to bottom.
#include "inventory_ui/grid_container.h"

#include <algorithm>

格子容器::格子容器(std::string 名称, int 列数, double 格子边长, double 间距)
    : 控件(std::move(名称)), 列数(列数), 格子边长(格子边长), 间距(间距) {}

void 格子容器::排列() {
    int i = 0;
    for (auto& c : 子节点()) {
        auto* k = dynamic_cast<控件*>(c.get());
        if (!k || !k->可见()) continue;
        const double 步 = 格子边长 + 间距;
        // With 4 columns, i = 5 lands in column 1, row 1.
        k->设置位置({(i % 列数) * 步, (i / 列数) * 步});
        ++i;
    }
    // Rounds up: 5 children in 4 columns take 2 rows. An empty grid still gets one row's height.
    const int 行数 = (i + 列数 - 1) / 列数;
    设置尺寸({列数 * (格子边长 + 间距) - 间距, std::max(1, 行数) * (格子边长 + 间距) - 间距});
}
