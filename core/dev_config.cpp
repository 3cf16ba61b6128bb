// The development switch: its flags, the banner of development mode, the report and the emergency
// stop, and the guard against a GM panel in a release build.
#include "core/dev_config.h"

#include "engine/format.h"
#include "engine/log.h"
#include "engine/services.h"

L开发配置类 L开发配置;
QUORVEL_登记服务(L开发配置, 800);

void L开发配置类::启动() {
    是否调试构建 = 开发构建();
    是否开发模式 = 是否调试构建;
    GM面板启用 = 调试日志启用 = 性能监控启用 = 作弊码启用 = 是否开发模式;
#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
    if (!是否开发模式) return;
    const std::string 分隔线(60, '=');
    const auto 开关 = [](bool b) { return b ? "true" : "false"; };
    日志::信息("\n" + 分隔线);
    日志::信息("⚠️  [L开发配置] 开发模式已启用");
    日志::信息(分隔线);
    日志::信息(格式("✅ GM面板: %s", 开关(GM面板启用)));
    日志::信息(格式("✅ 调试日志: %s", 开关(调试日志启用)));
    日志::信息(格式("✅ 性能监控: %s", 开关(性能监控启用)));
    日志::信息(格式("✅ 作弊码: %s", 开关(作弊码启用)));
    日志::信息("⚠️  警告：此模式不应出现在正式版中！");
    日志::信息(分隔线 + "\n");
#endif
}

#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
字典 L开发配置类::获取状态报告() const {
    return 字典{{"开发模式", 是否开发模式}, {"调试构建", 是否调试构建}, {"GM面板", GM面板启用},
                {"调试日志", 调试日志启用}, {"性能监控", 性能监控启用}, {"作弊码", 作弊码启用}};
}

void L开发配置类::紧急禁用所有调试() {
    GM面板启用 = 调试日志启用 = 性能监控启用 = 作弊码启用 = false;
    日志::警告("[L开发配置] ⚠️ 所有调试功能已被紧急禁用！");
    调试已禁用.发出();
}

bool L开发配置类::可以使用GM面板() const {
    if (GM面板启用) return true;
    日志::错误("[安全警告] 尝试在生产环境中初始化GM面板！");
    日志::错误("[安全警告] 此操作已被阻止。");
    return false;
}
#endif
