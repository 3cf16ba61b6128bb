// The codex's plug service: rebuilt empty in every fresh world, filled by the partner service.
#include "codex/codex_hooks.h"

#include "engine/services.h"

L图鉴挂钩类 L图鉴挂钩;
QUORVEL_登记服务(L图鉴挂钩, 600);
