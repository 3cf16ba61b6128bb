// The shop's plugs: the one global object and its start order.
#include "town/shop_plugs.h"

#include "engine/services.h"

L仙坊挂钩类 L仙坊挂钩;
QUORVEL_登记服务(L仙坊挂钩, 740);
