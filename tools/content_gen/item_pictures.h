// Item pictures: one icon for every item template of the data folder, drawn after its kind.
#pragma once

namespace 物品图 {
void 全部绘制();
}
