// Placement of the hover boxes: above the pointer in the lower half, else below; pulled inside the
// right and bottom edges with a margin of 5.
#include "inventory_ui/info_box_placement.h"

#include <algorithm>

信息框位置 计算信息框位置(二维 P, 二维 屏幕, 二维 新框尺寸, std::optional<二维> 对比框尺寸) {
    const double 间隔 = 2, 边距 = 5;
    const double 宽 = 对比框尺寸 ? 新框尺寸.x + 对比框尺寸->x + 间隔 : 新框尺寸.x;
    const double 高 = 对比框尺寸 ? std::max(新框尺寸.y, 对比框尺寸->y) : 新框尺寸.y;
    double x = P.x;
    if (x + 宽 > 屏幕.x) x = 屏幕.x - 宽 - 边距;
    double y = P.y > 屏幕.y / 2 ? P.y - 高 - 20 : P.y + 20;
    if (y < 0) y = 0;
    if (y + 高 > 屏幕.y) y = 屏幕.y - 高 - 边距;
    // A box wider than the screen still starts at its left edge.
    x = std::max(0.0, x);
    信息框位置 r{{x, y}, {}};
    if (!对比框尺寸) return r;
    r.对比框 = {x + 新框尺寸.x + 间隔, y};
    if (r.对比框.x + 对比框尺寸->x > 屏幕.x) {
        r.对比框.x = 屏幕.x - 对比框尺寸->x - 边距;
        const double 新x = r.对比框.x - 间隔 - 新框尺寸.x;
        if (新x >= 0) r.新框.x = 新x;
    }
    return r;
}
