// The development switch and its guard against a GM panel in a release build.
#include "core/dev_config.h"

#include "engine/log.h"
#include "engine/services.h"

L开发配置类 L开发配置;
QUORVEL_登记服务(L开发配置, 800);

#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
bool L开发配置类::可以使用GM面板() const {
    if (GM面板启用) return true;
    日志::错误("[安全警告] 尝试在生产环境中初始化GM面板！");
    日志::错误("[安全警告] 此操作已被阻止。");
    return false;
}
#endif
