// The lottery's prize table, seeded pick and spin plan.
#include "town/lottery_rules.h"

#include <algorithm>

#include "core/seeded_random.h"

namespace 抽奖规则 {

// Prize rows come from a seeded weighted pick, and the way to the winning cell becomes a list of
// step delays. 预抽 builds a fresh generator for each counter value, so the same table, save ID and
// counter give the same rows. Nothing here advances the counter: a caller may draw ahead to check
// a result, and has to move the counter on once the picks count. The result of 总步数 is the input of
// 步数间隔计划.
std::vector<字典> 默认奖品配置() {
    static const char* const 物品[边框格子数] = {"修为丹",   "小灵石袋", "宝石箱子", "小钱袋",     "化灵丹",
                                                 "幻天宝录", "灵犀玉露", "方寸问心", "大灵石袋",   "小钱袋",
                                                 "小灵石袋", "幸运符",   "巨型钱袋", "爆率丹",     "保护符",
                                                 "小钱袋",   "小灵石袋", "幻天宝录", "九转灵兽丹", "大钱袋"};
    std::vector<字典> 表;
    for (auto* 名 : 物品) 表.push_back(字典{{"物品", 名}, {"概率", 0.2}});
    return 表;
}

double 行权重(const 字典& 行) {
    if (!行.is_object() || !行.contains("概率")) return 默认权重;
    const auto& p = 行["概率"];
    if (!p.is_number()) return 0;
    return std::max(0.0, p.get<double>());
}

int 抽取中奖位置(const std::vector<字典>& 奖品配置, 随机数生成器& 生成器) {
    double 总权重 = 0;
    for (auto& 行 : 奖品配置) 总权重 += 行权重(行);
    if (总权重 <= 0) return -1;
    const double r = 生成器.随机浮点() * 总权重;  // in [0, W)
    double 累计 = 0;
    int 最后有效 = -1;
    for (std::size_t i = 0; i < 奖品配置.size(); ++i) {
        const double w = 行权重(奖品配置[i]);
        // Skipping here also keeps a weightless row from becoming 最后有效, the fallback returned
        // after the loop.
        if (w <= 0) continue;
        累计 += w;
        最后有效 = static_cast<int>(i);
        // The comparison is strict. Weights 1, 0, 3 give W = 4; a random 0.25 gives r = 1, the
        // first row's sum 1 does not pass it, and row 2 wins with sum 4.
        if (累计 > r) return 最后有效;
    }
    return 最后有效;  // rounding left r just above the sum
}

随机数生成器 抽奖生成器(const std::string& 存档唯一ID, std::int64_t 次数) {
    const auto 文本 = 存档唯一ID + "_" + std::to_string(次数);
    return 随机数生成器(static_cast<std::uint64_t>(确定性随机数生成器::创建种子(文本)));
}

std::vector<int> 预抽(const std::vector<字典>& 奖品配置, const std::string& 存档唯一ID, std::int64_t 次数,
                      int 数量) {
    std::vector<int> 结果;
    for (int k = 0; k < 数量; ++k) {
        // Counter 7 with three picks uses the values 7, 8 and 9, the same rows that three single
        // picks in turn would give.
        auto 生成器 = 抽奖生成器(存档唯一ID, 次数 + k);
        结果.push_back(抽取中奖位置(奖品配置, 生成器));
    }
    return 结果;
}

int 总步数(int 指针, int 目标) {
    // The C++ remainder keeps the sign, hence the added 20: from 18 to 3 is -15, which becomes 5,
    // so 45 steps. Equal positions give 40.
    const int d = ((目标 - 指针) % 边框格子数 + 边框格子数) % 边框格子数;
    return 最小圈数 * 边框格子数 + d;
}

std::vector<double> 步数间隔计划(int 总步数) {
    std::vector<double> 计划;
    // Of 59 steps 53 are fast, 40 of them constant and 13 eased, and 6 form the tail. Of 45 steps
    // the 39 fast ones are all constant.
    const int 快 = std::max(总步数 - 尾部匀速格数, 0);
    const int 尾 = 总步数 - 快;
    const int 匀速 = 最小圈数 * 边框格子数;
    for (int i = 0; i < 快; ++i) {
        if (i < 匀速) {
            计划.push_back(最小间隔);
            continue;
        }
        const double t = double(i - 匀速) / std::max(快 - 匀速 - 1, 1);
        // A quadratic ease-out: t = 0.5 gives e = 0.75 and a delay of 0.2925. The max above
        // prevents a division by zero when a single step is eased.
        const double e = 1 - (1 - t) * (1 - t);
        计划.push_back(最小间隔 + (尾部匀速间隔 - 最小间隔) * e);
    }
    for (int j = 0; j < 尾; ++j) {
        const double t = double(j) / std::max(尾 - 1, 1);
        计划.push_back(尾部匀速间隔 + (最大间隔 - 尾部匀速间隔) * t);
    }
    return 计划;
}
}  // namespace 抽奖规则
