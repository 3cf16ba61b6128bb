// The pets' plugs for later services: the global object.
#include "pets/pet_hooks.h"

#include "engine/services.h"

L灵宠挂钩类 L灵宠挂钩;
QUORVEL_登记服务(L灵宠挂钩, 500);
