// Creature pictures: every enemy of the data folder by its family, and the player's default portrait.
#pragma once

namespace 生灵图 {
void 全部绘制();
}
