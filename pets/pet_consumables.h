// The pet items' effects in the consumables registry: skill books, 灵犀玉露 (one or many),
// 九转灵兽丹 and the summoning charm.
#pragma once

void 注册灵宠消耗品();
