// Artifact: the artifact template read from one file of resources/fb/ — its name, description, icon,
// highest stage, advancement material and bonuses per stage — and its three bonus tables at a stage.
#pragma once

#include <string>

#include "engine/record.h"

struct Artifact {
    static constexpr int 阶数上限 = 1000;  // no file or save goes past it

    std::string 名字;
    std::string 描述;
    std::string 图标;  // picture path relative to the game data folder, "" for none
    int 最大阶数 = 10;
    std::string 进阶材料 = "翠灵晶";
    // Per stage; a share is a fraction (0.05 is 5 %).
    double 攻击力加成 = 0.0;
    double 防御力加成 = 0.0;
    double 最大生命加成 = 0.0;
    double 暴击率加成 = 0.0;
    double 暴击伤害加成 = 0.0;
    double 攻速加成 = 0.0;
    double 掉落率加成 = 0.0;
    double 经验获取倍率 = 0.0;
    double 技能经验倍率 = 0.0;  // points of skill experience per gain
    double 金币获取倍率 = 0.0;
    double 强化加成 = 0.0;
    double 悟性加成 = 0.0;

    // Missing keys take the defaults; a bonus that is not a finite number reads as 0 and a highest
    // stage below 1 as 1.
    static Artifact 从字典(const 字典& d);

    // Only the keys whose per-stage value is above 0, each times the stage.
    字典 获取百分比属性加成(int 当前阶数) const;  // 攻击力, 防御力, 最大生命
    字典 获取固定属性加成(int 当前阶数) const;    // 暴击率, 暴击伤害, 攻击速度
    字典 获取效率加成(int 当前阶数) const;  // 掉落率, 经验倍率, 技能经验倍率, 金币倍率, 强化加成, 悟性加成
};
