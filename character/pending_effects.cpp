// Stand-ins for the consumable effects of services that are not in the game yet (pets, fate
// partners): the item is refused with the missing system's name and is
// not used up. Each of those services registers its real handlers from its own start-up.
#include <string>

#include "character/consumable_effects.h"
#include "character/consumables.h"

void 注册待接入效果(L消耗品类& 服务) {
    static const std::pair<const char*, const char*> 表[] = {
        {"灵宠技能书", "灵宠系统未就绪"}, {"灵犀玉露", "灵宠系统未就绪"}, {"九转灵兽丹", "灵宠系统未就绪"},
        {"召唤灵宠", "灵宠系统未就绪"},   {"信物", "仙缘系统未就绪"},     {"礼物", "仙缘系统未就绪"}};
    for (auto& [类型, 原因] : 表) {
        const std::string 描述 = 原因;
        服务.注册效果处理器(类型, [描述](const std::string&, const 字典&, const std::string&) {
            return 消耗品使用结果{false, 描述};
        });
    }
}
