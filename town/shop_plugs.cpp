// The shop's plugs: one global object, empty until the codex and the looks fill it.
#include "town/shop_plugs.h"

#include "engine/services.h"

L仙坊挂钩类 L仙坊挂钩;
QUORVEL_登记服务(L仙坊挂钩, 740);
