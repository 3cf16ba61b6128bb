// The battle's plug service: rebuilt empty in every fresh world, filled by later services.
#include "battle/combat_hooks.h"

#include "engine/services.h"

L战斗挂钩类 L战斗挂钩;
QUORVEL_登记服务(L战斗挂钩, 300);
