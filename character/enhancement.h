// L强化: the rules of +N enhancement — material and count per level, success rate, the seeded roll,
// the downgrade from +10, the luck and protection charms, level caps, the quality of the two special
// pieces by level, and the previews of the enhancement window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/record.h"
#include "engine/signal.h"

class L强化类 {
  public:
    static constexpr int 最大强化等级 = 20;
    static constexpr int 降级阈值 = 10;
    static constexpr double 幸运符加成 = 0.05;
    static constexpr std::int64_t 序列模数 = 1000000;
    static constexpr int 强化种子索引 = 1;
    static constexpr const char* 特殊材料 = "灵韵结晶";

    struct 套装配方 {
        const char* 前缀;
        const char* 材料;
        int 每级数量;
    };
    // Matched by the start of the template name; the first match wins.
    static const std::array<套装配方, 10> 套装配方映射;
    // The special pieces, capped at the player's level and paid in 灵韵结晶.
    static const std::array<const char*, 2> 披风宝物配方;
    static bool 是特殊装备(const std::string& 装备模板);

    信号<std::string, int> 强化成功;  // template, new level
    信号<std::string> 强化失败;       // reason

    void 启动() {}

    // {material: count} for reaching 目标等级; {} when the piece cannot be enhanced.
    static 字典 获取强化需求(const std::string& 装备模板, int 目标等级);
    static double 获取强化成功率(const std::string& 装备模板, int 目标等级);
    // The rate an attempt rolls against: the base rate, the staged luck charm and the character's
    // enhancement bonus, at most 1.
    double 获取最终成功率(const std::string& 装备模板, int 目标等级) const;
    bool 检查材料是否足够(const 字典& 需求) const;
    字典 获取材料拥有量(const 字典& 需求) const;

    // One attempt on the given record, which it changes (level, counter, quality of a special piece).
    bool 执行强化(字典& 物品实例);

    // The bonuses of the next level and of the current one, computed by the same rule as the final
    // stats, so the preview shows what wearing the piece will give.
    字典 获取下一级加成描述(const 字典& 物品实例);
    字典 获取强化加成描述(const 字典& 物品实例);

    // Quality of a special piece at a level ("" and -1 for any other piece).
    static std::string 获取品质等级(const std::string& 装备模板, int 强化等级);
    static int 获取品质数值(const std::string& 装备模板, int 强化等级);
};

extern L强化类 L强化;
