// The looks' portraits: the monkey hero standing, in each look's clothes, headgear and weapon.
#pragma once

namespace 形象图 {
void 全部绘制();
}
