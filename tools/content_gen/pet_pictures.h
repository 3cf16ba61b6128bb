// Pet pictures: every pet type as a creature silhouette on a medallion, and every pet skill's icon.
#pragma once

namespace 灵宠图 {
void 全部绘制();
}
