// Pictures of the interface: currency and feature icons, quest marks, map pictures, digits, status
// icons, skill icons, the shimmer strips of the item cell, and the title and town backdrops.
#pragma once

#include "scenery.h"

namespace 界面图 {
void 全部绘制();
// The landscape of the title backdrop, also the title video's.
山水参数 标题山水();
}  // namespace 界面图
