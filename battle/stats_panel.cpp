// The statistics panel: counters fed by the battle window and the gold signal, redrawn each second.
#include "battle/stats_panel.h"

#include <cmath>

#include "character/attributes.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "engine/format.h"
#include "engine/timer.h"

namespace {
// Registers the panel's factory during static initialisation. The comma expression discards the
// call's result and yields true, which gives the constant a value to hold.
[[maybe_unused]] const bool 已登记 =
    (主场景::注册节点("展示窗口/展示容器", "统计窗口", [] { return std::make_unique<统计窗口>(); }), true);
}

统计窗口::统计窗口() : 控件("统计窗口") {
    设置尺寸({260, 220});
    _计时器 = 创建子节点<计时器>(1.0, false, "统计计时器");
    _连接 += _计时器->timeout.连接到([this] {
        统计时间 += 1;
        刷新显示();
    });
}

void 统计窗口::_进入树() {
    _连接 += L属性.金币获取信号.连接到([this](std::int64_t 数值) { 增加金币(数值); });
    _计时器->开始();
    刷新显示();
}

void 统计窗口::_离开树() {
    // Only the clock stops. The counters stay, so time goes on from the old value when the panel
    // enters the tree again.
    _计时器->停止();
}

std::string 统计窗口::时间文本(double 秒) {
    // Drops the fraction of a second. 3725 gives 01:02:05: 3725 % 3600 is 125, and 125 / 60 is 2.
    auto t = static_cast<std::int64_t>(std::floor(秒));
    return 格式("%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60);
}

// The add methods only change counters, so a new value shows up at the next tick of the clock.
void 统计窗口::刷新显示() {
    _文本 = 格式("[color=#FFD54F]⏱ 统计时间：[/color]%s\n\n", 时间文本(统计时间)) +
            格式("[color=#4FC3F7]获取修为：%d[/color]\n", 修为获取) +
            格式("[color=#FFD700]获取金币：%d[/color]\n", 金币获取) +
            格式("[color=#FF5252]击杀数量：%d[/color]\n", 击杀数量) +
            格式("[color=#FF8A80]战败次数：%d[/color]\n\n", 战败次数) +
            格式("[color=#AED581]掉落物品：%d件[/color]\n", 掉落非装备数量) +
            格式("[color=#CE93D8]掉落装备：%d件[/color]", 掉落装备数量);
    显示变化();
}

void 统计窗口::_on_重置统计_pressed() {
    统计时间 = 0;
    修为获取 = 金币获取 = 击杀数量 = 战败次数 = 掉落非装备数量 = 掉落装备数量 = 0;
    刷新显示();
    L消息.添加系统("[color=#4FC3F7]统计数据已重置[/color]");
}
