// Where the two hover boxes go beside the pointer so that both stay inside the visible area.
#pragma once

#include <optional>

#include "engine/node.h"

struct 信息框位置 {
    二维 新框;
    二维 对比框;
};

// P: the pointer; 屏幕: the visible area's size; the sizes of the shown boxes (the comparison box's
// only when it is shown).
信息框位置 计算信息框位置(二维 P, 二维 屏幕, 二维 新框尺寸, std::optional<二维> 对比框尺寸);
