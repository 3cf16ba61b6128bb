// The codex plugs of appearances and artifacts: rebuilt empty in every fresh world.
#include "pets/codex_plugs.h"

#include "engine/services.h"

L换装法宝图鉴类 L换装法宝图鉴;
QUORVEL_登记服务(L换装法宝图鉴, 500);
