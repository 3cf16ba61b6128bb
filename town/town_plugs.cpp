// The starts of the town's plugs: the shop reads the codex's merit and the looks, the quests make
// reward pets through the pet service.
#include "codex/codex.h"
#include "pets/appearances.h"
#include "pets/pets.h"
#include "town/quest_hooks.h"
#include "town/shop_plugs.h"

void L仙坊挂钩类::启动() {
    当前总功德 = [] { return L图鉴.当前总功德; };
    是否已解锁 = [](const std::string& 形象名称) { return L换装.是否已解锁(形象名称); };
    解锁形象 = [](const std::string& 形象名称) { L换装.解锁形象(形象名称); };
}

void L任务挂钩类::启动() {
    检查可创建灵宠 = [](const std::string& 类型名) { return L灵宠.检查可创建灵宠(类型名); };
    创建灵宠 = [](const std::string& 类型名) { return L灵宠.创建灵宠(类型名); };
}
