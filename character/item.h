// Item: the template of one item and the shared item enums, name tables, quality colours, template
// folders and the enhancement-bonus rule.
//
// Template file format: one JSON object per file, in the folder of its kind (类型保存目录), e.g.
//   {"名字": "玄兔棍", "描述": "...", "类型": 1, "品质": 1, "部位": 1,
//    "图标": "resources/zb/icons/玄兔棍.png", "最大数量": 1, "价格": 100,
//    "属性": {"攻击力": 20, "暴击率": 0.02}, "效果配置": {"类型": "固定回血", "数值": 100}}
// 类型, 品质 and 部位 are the enum values as whole numbers; 图标 is a path relative to the game data
// folder ("" for none); whole-number attributes are written as integers, the seven percent attributes
// as fractions (0.05 = 5 %). Every key is optional (defaults below) and unknown keys are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ui_resources.h"
#include "engine/record.h"

enum class 物品品质 : int { 未知 = 0, 普通 = 1, 稀有 = 2, 完美 = 3, 传说 = 4, 神话 = 5, 仙器 = 6 };
enum class 装备类型 : int {
    未知 = 0,
    武器 = 1,
    头盔 = 2,
    鞋子 = 3,
    衣服 = 4,
    项链 = 5,
    戒指 = 6,
    披风 = 7,
    宝物 = 8
};
enum class 物品类型 : int {
    未知 = 0,
    装备 = 1,
    消耗品 = 2,
    回血丹药 = 3,
    回蓝丹药 = 4,
    技能书 = 5,
    换装 = 6,
    材料 = 7,
    宝石 = 8,
    法宝 = 9,
    灵宠技能 = 10,
    信物 = 11,
    礼物 = 12,
};

struct Item {
    std::string 名字 = "物品名称";
    std::string 描述 = "物品描述";
    物品类型 类型 = 物品类型::未知;
    物品品质 品质 = 物品品质::普通;
    装备类型 部位 = 装备类型::未知;
    std::string 图标;  // picture path relative to the game data folder, "" for none
    int 最大数量 = 1;  // stack size in the bag; above 1 the item stacks
    int 价格 = 10;     // unit selling price in gold
    int 强化 = 0;      // kept for the item editor
    int 数量 = 1;      // kept for the item editor
    字典 属性 = 空字典();
    字典 效果配置 = 空字典();

    static Item 从字典(const 字典& d);
    字典 转字典() const;  // the file format above, for the item editor

    int 类型值() const { return static_cast<int>(类型); }
    int 品质值() const { return static_cast<int>(品质); }
    int 部位值() const { return static_cast<int>(部位); }
    bool 可堆叠() const { return 最大数量 > 1; }

    // Value-ordered name tables: the index is the enum value. 装备部位名称[0] is "".
    static const std::array<const char*, 7> 品质名称;
    static const std::array<const char*, 13> 物品类型名称;
    static const std::array<const char*, 9> 装备部位名称;
    static const std::array<const char*, 7> 品质颜色;  // "#RRGGBB" by quality
    static constexpr const char* 默认保存目录 = "resources/wp/xhp/";

    // Names by value; "未知" (parts: "") outside the table.
    static std::string 获取品质名称(int 品质);
    static std::string 获取类型名称(int 类型);
    static std::string 获取部位名称(int 部位);
    // The quality's colour text; an unknown quality takes the colour of 普通.
    static std::string 获取品质颜色(int 品质);
    // The border of an item cell: the quality colour above 普通, a dim grey for 未知 and 普通.
    static 颜色 获取品质边框颜色(int 品质);
    // Folder of the template files of a type, ending in "/".
    static std::string 类型保存目录(int 类型);
    // The kinds used from the bag: 2-6 and 9-12.
    static const std::array<int, 9> 消耗品类型集合;
    static bool 是消耗品(int 类型值);

    // The seven attributes kept as reals (0.05 = 5 %): 攻击速度, 暴击率, 暴击伤害, 穿透, 减伤, 生命恢复,
    // 法力恢复.
    static const std::array<const char*, 7> 百分比属性;
    static bool 是百分比属性(std::string_view 属性名);

    // Enhancement bonus of one whole-number base value: 0 for a level or a value of 0 or less; the
    // level itself while a tenth of the value is below 1; else trunc(value × level × 0.1).
    static std::int64_t 计算强化加成(double 基础值, int 强化等级);
    // The one rule for every attribute, used by the final stats and by every preview: a percent
    // attribute gains value × level × 0.1 as a real, any other attribute 计算强化加成; a value of 0
    // or below gains nothing.
    static double 计算属性强化加成(std::string_view 属性名, double 基础值, int 强化等级);
};
