// One pet record of a save read as outside input: every field the game writes held to what the
// game can reach, in the record's own key order; keys the game never writes are dropped.
#pragma once

#include "engine/record.h"
#include "engine/record_check.h"

// A record without "状态" takes it from the older flags, which are dropped. A bad or missing
// "唯一ID" comes back as "": the list's loader gives it a fresh one.
字典 检查灵宠记录(const 字典& 原, 记录校验& 查);
