// Artifact pictures: every artifact of the data folder on a tile of its realm's colour.
#pragma once

namespace 法宝图 {
void 全部绘制();
}
