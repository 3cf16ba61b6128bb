// Pictures of the town's NPC figures (resources/ui/npc/), each a glowing emblem on a stone plinth.
#pragma once

namespace 城镇图 {
void 全部绘制();
}  // namespace 城镇图
