// The numbers of an encounter: reward factors and elite chances by difficulty, the dungeons'
// strength levels, and the stat records of wild, dungeon-wave and challenge-layer enemies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/record.h"

struct DiRen;
class 随机数生成器;

namespace 遭遇数值 {
inline constexpr int 实力等级基准 = 100;
inline const std::vector<std::string> 难度列表 = {"简单", "普通", "困难", "噩梦", "地狱"};

// 关卡难度配置 and 副本难度配置 share their values: 1.0 .. 1.6; an unknown name gives 1.0 and an
// empty one counts as 简单.
double 奖励系数(const std::string& 难度);
// Chance of a wild group's third enemy being the roster's strongest: 0, 0, 0.1, 0.2, 0.3.
double 精英怪出现概率(const std::string& 难度);
// Interpolation toward the hell numbers: 0, 0.25, 0.5, 0.75, 1 (0 for an unknown name).
double 地狱插值(const std::string& 难度);
// 副本实力等级配置: the five wave levels of a dungeon at a difficulty; empty when it has none.
std::vector<int> 副本实力等级(int 副本ID, const std::string& 难度);
bool 副本有实力等级(int 副本ID);

// The stat record of one enemy (combatant keys). Wild: the difficulty's interpolation, attack speed
// spread by [0.8, 1.2]. Dungeon: the wave's strength level (falling back to the wild numbers at 简单
// with a warning), speed spread [0.9, 1.1]. Challenge: the layer's numbers, the record's name and
// picture only; the elite has 1.5 times life, attack and defence and the prefix "精英·".
字典 野外敌人属性(const DiRen& 敌人, const std::string& 难度, 随机数生成器& 随机);
字典 副本敌人属性(const DiRen& 敌人, int 副本ID, const std::string& 难度, int 波, 随机数生成器& 随机);
字典 挑战敌人属性(const DiRen& 敌人, int 挑战ID, std::int64_t 层数, bool 精英);
}  // namespace 遭遇数值
