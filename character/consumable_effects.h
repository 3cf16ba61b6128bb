// The consumable effect handlers that the consumables service registers at its start: the effects on
// the character, its statuses, skills and currencies; the chests and gem boxes; and the stand-ins
// for effects whose service is not in the game yet.
#pragma once

class L消耗品类;

void 注册基础效果(L消耗品类& 服务);
void 注册宝箱效果(L消耗品类& 服务);
// Pets and fate partners: until their services register real handlers, an
// item of these types is refused with a toast naming the missing system, and is not used up.
void 注册待接入效果(L消耗品类& 服务);
