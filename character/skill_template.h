// Skill: the template of one active skill, read from a JSON file of resources/jn/: damage multiplier,
// MP cost, the optional extra effect and the passives per level.
#pragma once

#include <string>

#include "engine/record.h"

struct Skill {
    std::string 名字;
    std::string 描述;
    std::string 主动描述, 被动描述;
    std::string 图标;  // picture path relative to the game data folder, "" for none
    double 基础倍率 = 1.0, 每级倍率 = 0.05;
    int 基础经验 = 50;
    bool 是否群攻 = false;
    int 法力消耗 = 0;
    std::string 附加效果类型;  // "固定", "百分比", "持续效果", "攻击力百分比", "目标生命百分比" or ""
    std::string 附加状态名, 附加属性;
    double 附加数值 = 0;
    std::string 附加效果描述;
    int 被动攻击力 = 0, 被动防御力 = 0, 被动最大生命 = 0;
    double 被动暴击率 = 0, 被动暴击伤害 = 0;
    int 被动生命恢复 = 0;
    double 被动攻击速度 = 0;

    static Skill 从字典(const 字典& d);

    bool 有附加效果() const { return !附加效果类型.empty(); }
    double 获取伤害倍率(int 技能等级) const { return 基础倍率 + 每级倍率 * 技能等级; }
    字典 获取附加效果(int 技能等级) const;
    字典 获取被动加成(int 技能等级) const;
};
