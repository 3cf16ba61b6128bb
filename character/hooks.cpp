// The character's plug service: rebuilt empty in every fresh world, filled by later services.
#include "character/hooks.h"

#include "engine/services.h"

L角色挂钩类 L角色挂钩;
QUORVEL_登记服务(L角色挂钩, 200);
