// DiRen: the template of one enemy, read from one JSON file under resources/gw/ (wild enemies) or
// resources/gw/fb/ (dungeon enemies).
//
// File format (one object per file; unknown keys are ignored, a missing key or a value of another
// kind takes the default in brackets):
//   "名字"        text   the enemy's name, the key everywhere; a file without it is skipped   [""]
//   "ID"          text   enemy id; the codex orders by it read as a whole number               [""]
//   "描述"        text                                                                          [""]
//   "类型"        0 普通, 1 精英, 2 BOSS (the number, or the name as text)                      [0]
//   "攻击力", "防御力", "最大生命"              whole numbers at difficulty 简单             [0]
//   "地狱_攻击力", "地狱_防御力", "地狱_最大生命"  whole numbers at difficulty 地狱           [0]
//   "攻击速度"    real   seconds between two actions                                          [2.0]
//   "暴击率"      real   fraction                                                             [0.0]
//   "暴击伤害"    real   multiplier                                                           [1.5]
//   "穿透", "减伤"  real fractions                                                            [0.0]
//   "生命恢复", "法力恢复"  real, fraction of the maximum regained per second                 [0.01]
//   "显示图标"    text   picture path relative to the game data folder, "" for none          [""]
// Example: {"名字": "兔女王", "ID": "3", "类型": 2, "攻击力": 40, "防御力": 8, "最大生命": 600,
//           "地狱_攻击力": 4000, "地狱_防御力": 800, "地狱_最大生命": 60000, "攻击速度": 1.8,
//           "显示图标": "resources/gw/pic/兔女王.png"}
#pragma once

#include <cstdint>
#include <string>

#include "engine/record.h"

enum class 敌人类型 { 普通 = 0, 精英 = 1, BOSS = 2 };

struct DiRen {
    std::string 名字;
    std::string ID;
    std::string 描述;
    敌人类型 类型 = 敌人类型::普通;
    std::int64_t 攻击力 = 0;
    std::int64_t 防御力 = 0;
    std::int64_t 最大生命 = 0;
    double 攻击速度 = 2.0;
    double 暴击率 = 0.0;
    double 暴击伤害 = 1.5;
    double 穿透 = 0.0;
    double 减伤 = 0.0;
    double 生命恢复 = 0.01;
    double 法力恢复 = 0.01;
    std::int64_t 地狱_攻击力 = 0;
    std::int64_t 地狱_防御力 = 0;
    std::int64_t 地狱_最大生命 = 0;
    std::string 显示图标;

    static DiRen 从字典(const 字典& d);
};
