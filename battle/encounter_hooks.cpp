// The encounter loop's plug service: rebuilt empty in every fresh world, filled by later services.
#include "battle/encounter_hooks.h"

#include "engine/services.h"

L遭遇挂钩类 L遭遇挂钩;
QUORVEL_登记服务(L遭遇挂钩, 390);
