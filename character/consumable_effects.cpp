// The effects of consumables on the character: healing and mana, timed statuses, skill books (one
// and a batch) and random gold and spirit stones.
#include "character/consumable_effects.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/consumables.h"
#include "character/skills.h"
#include "character/statuses.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/random.h"

namespace {
constexpr std::int64_t 技能书经验 = 50;

消耗品使用结果 配置无效(const std::string& 物品名, const char* 缘由) {
    日志::警告(格式("[L消耗品] ⚠️ %s的效果配置无效: %s", 物品名, 缘由));
    return {false, "无效的效果配置"};
}

// ---- life and mana ----

// 按比例: the amount is that share of the maximum; else a fixed amount. Full means the effective
// maximum, the same one the healing fills up to.
消耗品使用结果 回复(const std::string& 物品名, const 字典& 配置, bool 生命, bool 按比例) {
    const double 数值 = 记录::取浮点(配置, "数值");
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(数值 > 0)) return 配置无效(物品名, "数值");
    const int 当前 = 生命 ? L属性.当前生命 : L属性.当前法力;
    const int 上限 = 生命 ? L属性.获取有效最大生命() : L属性.获取有效最大法力();
    if (当前 >= 上限) return {false, 生命 ? "生命值已满" : "法力值已满", false, true};
    // The share is taken of the plain maximum, while the check above uses the effective one. With
    // 最大生命 at 1000 and 数值 at 0.25 the amount is 250 and the text says 25%. The text gives the
    // configured share or amount, not what the character actually gained.
    const int 最大 = 生命 ? L属性.最大生命 : L属性.最大法力;
    const int 量 = 按比例 ? static_cast<int>(最大 * 数值) : static_cast<int>(数值);
    if (生命)
        L属性.增加血量(量);
    else
        L属性.增加法力(量);
    const char* 名 = 生命 ? "生命值" : "法力值";
    if (按比例) return {true, 格式("恢复%d%%%s", static_cast<int>(数值 * 100), 名)};
    return {true, 格式("恢复%d点%s", 量, 名)};
}

// ---- statuses ----

std::string 取属性名(const 字典& 配置) {
    // 属性名 is preferred; 属性 is read only when it is empty.
    auto 名 = 记录::取文本(配置, "属性名");
    return 名.empty() ? 记录::取文本(配置, "属性") : 名;
}

// 持续时间 counts first, and 持续秒数 only when that is zero, negative or missing. The clamp to
// 1,000,000,000 keeps the cast within a 32-bit int.
int 取持续时间(const 字典& 配置) {
    auto 秒 = 记录::取整数(配置, "持续时间");
    if (秒 <= 0) 秒 = 记录::取整数(配置, "持续秒数");
    return static_cast<int>(std::clamp<std::int64_t>(秒, 0, 1'000'000'000));
}

消耗品使用结果 固定状态(const std::string& 物品名, const 字典& 配置, const std::string& 图标) {
    const auto 属性 = 取属性名(配置);
    if (属性.empty()) return 配置无效(物品名, "属性名");
    // The fraction is cut off: 12.9 becomes 12, in the status and in the text alike.
    const int 数值 = static_cast<int>(记录::取浮点(配置, "数值"));
    // The status is filed under the item's name, which the text below uses to ask for the
    // remaining time, so it has to be added first.
    L状态.添加固定状态(物品名, 属性, 数值, 取持续时间(配置), "", true, 图标);
    return {true, 格式("%s+%d，持续%s", 属性, 数值, L状态.获取剩余时间文本(物品名))};
}

消耗品使用结果 百分比状态(const std::string& 物品名, const 字典& 配置, const std::string& 图标) {
    const auto 属性 = 取属性名(配置);
    if (属性.empty()) return 配置无效(物品名, "属性名");
    // Kept as a share and multiplied by 100 for the text only: 0.25 reads as 25%.
    const double 数值 = 记录::取浮点(配置, "数值");
    L状态.添加百分比状态(物品名, 属性, 数值, 取持续时间(配置), "", true, 图标);
    return {true, 格式("%s+%.0f%%，持续%s", 属性, 数值 * 100, L状态.获取剩余时间文本(物品名))};
}

消耗品使用结果 固定增益(const std::string& 物品名, const 字典& 配置, const std::string& 图标) {
    const auto 属性 = 取属性名(配置);
    const double 数值 = 记录::取浮点(配置, "数值");
    // A % in the name settles it whatever the value. A name with 加成 or 率 counts as a percentage
    // only for values above 0 and up to 1: 暴击率 with 0.05 gives a 5% status, with 5 a fixed +5.
    const bool 百分比 = 属性.find('%') != std::string::npos ||
                        ((属性.find("加成") != std::string::npos || 属性.find("率") != std::string::npos) &&
                         数值 > 0 && 数值 <= 1.0);
    return 百分比 ? 百分比状态(物品名, 配置, 图标) : 固定状态(物品名, 配置, 图标);
}

// The attribute is always 掉率加成, so the configuration supplies just 数值 and 持续秒数; 持续时间 is not read
// here.
消耗品使用结果 掉率加成(const std::string& 物品名, const 字典& 配置, const std::string& 图标) {
    const double 数值 = 记录::取浮点(配置, "数值");
    const auto 秒 =
        static_cast<int>(std::clamp<std::int64_t>(记录::取整数(配置, "持续秒数"), 0, 1'000'000'000));
    L状态.添加百分比状态(物品名, "掉率加成", 数值, 秒, "", true, 图标);
    return {true, 格式("掉落率+%.0f%%，持续%ds", 数值 * 100, 秒)};
}

// ---- skill books ----

bool 已满级(const std::string& 技能) {
    return L技能.是否已学习(技能) && L技能.获取技能等级(技能) >= L技能类::最大等级;
}

// The first book teaches the skill and gives no experience; each later one adds 技能书经验 until the
// maximum level, where the book is refused.
消耗品使用结果 技能书(const std::string&, const 字典& 配置, const std::string&) {
    const auto 技能 = 记录::取文本(配置, "技能ID");
    if (技能.empty()) return {false, "无效的技能书"};
    if (已满级(技能)) return {false, 格式("%s已满级", 技能), true, true};
    if (L技能.是否已学习(技能)) {
        L技能.增加技能经验(技能, 技能书经验);
        return {true, 格式("%s经验+%d", 技能, 技能书经验), true};
    }
    if (!L技能.学习技能(技能)) return {false, "学习技能失败"};
    return {true, 格式("学习技能：%s", 技能), true};
}

// Books are read one by one and only while the skill is below its maximum level: the books a batch
// does not need stay in the bag.
批量使用结果 技能书批量(const std::string&, const 字典& 配置, std::int64_t 数量) {
    // Expects 数量 of at least 1, which 批量使用消耗品 ensures: learning counts one book as used without
    // comparing it with 数量.
    const auto 技能 = 记录::取文本(配置, "技能ID");
    if (技能.empty()) return {0, false, "无效的技能书"};
    if (已满级(技能)) return {0, true, 格式("%s已满级", 技能)};
    std::int64_t 已用 = 0;
    const bool 新学 = !L技能.是否已学习(技能);
    if (新学) {
        if (!L技能.学习技能(技能)) return {0, false, "学习技能失败"};
        已用 = 1;
    }
    std::int64_t 经验 = 0;
    // The level is checked again before each book because the last one may have reached the
    // maximum. Five books for an unknown skill use one to learn it and four for 200 experience, if
    // the maximum is not reached on the way.
    while (已用 < 数量 && !已满级(技能)) {
        L技能.增加技能经验(技能, 技能书经验);
        经验 += 技能书经验;
        ++已用;
    }
    const bool 满 = 已满级(技能);
    if (新学) return {已用, 满, 格式("学习技能：%s，经验+%d", 技能, 经验)};
    return {已用, 满, 格式("%s经验+%d", 技能, 经验)};
}

// ---- currencies ----

std::int64_t 随机数额(const std::string& 物品名, const 字典& 配置) {
    // Missing bounds default to 500 and 1000, and the draw puts them in order. With only 最小值 set,
    // to 5000, the range is therefore 1000 to 5000.
    const auto 最小 = 记录::取整数(配置, "最小值", 500);
    const auto 最大 = 记录::取整数(配置, "最大值", 1000);
    const auto 数额 = 全局随机.随机整数(std::min(最小, 最大), std::max(最小, 最大));
    // The amount is returned even when it is not positive; both callers then refuse before
    // touching the currency.
    if (数额 <= 0)
        日志::警告(格式("[L消耗品] ⚠️ %s的效果配置无效: 最小值/最大值", 物品名));
    return 数额;
}

消耗品使用结果 随机金币(const std::string& 物品名, const 字典& 配置, const std::string&) {
    const auto 数额 = 随机数额(物品名, 配置);
    if (数额 <= 0) return {false, "无效的效果配置"};
    L属性.设置金币(L属性.金币() + 数额);
    return {true, 格式("获得 %d 金币", 数额), true};
}

消耗品使用结果 随机灵石(const std::string& 物品名, const 字典& 配置, const std::string&) {
    const auto 数额 = 随机数额(物品名, 配置);
    if (数额 <= 0) return {false, "无效的效果配置"};
    L属性.增加灵石(数额);
    return {true, 格式("获得 %d 灵石", 数额), true};
}
}  // namespace

void 注册基础效果(L消耗品类& 服务) {
    // The two flags choose life over mana and share over fixed amount.
    服务.注册效果处理器("比例回血", [](auto& 名, auto& 配置, auto&) { return 回复(名, 配置, true, true); });
    服务.注册效果处理器("固定回血", [](auto& 名, auto& 配置, auto&) { return 回复(名, 配置, true, false); });
    服务.注册效果处理器("比例回蓝", [](auto& 名, auto& 配置, auto&) { return 回复(名, 配置, false, true); });
    服务.注册效果处理器("固定回蓝", [](auto& 名, auto& 配置, auto&) { return 回复(名, 配置, false, false); });
    服务.注册效果处理器("固定", 固定状态);
    服务.注册效果处理器("百分比", 百分比状态);
    服务.注册效果处理器("固定增益", 固定增益);
    服务.注册效果处理器("掉率加成", 掉率加成);
    服务.注册效果处理器("技能书", 技能书);
    // Batch handlers have a registry of their own, so 技能书 is entered in both: single use never
    // looks at this one.
    服务.注册批量处理器("技能书", 技能书批量);
    服务.注册效果处理器("随机金币", 随机金币);
    服务.注册效果处理器("随机灵石", 随机灵石);
}
