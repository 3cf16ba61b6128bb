// The pet type (灵宠模板, resources/cw/) and the pet skill (灵宠技能, resources/cwjn/): one JSON
// object per file, unknown keys ignored, a missing key or a value of another kind takes the default.
//
// 灵宠模板 keys [default]: "灵宠ID" [""], "名称" [""] (a file without it is skipped), "图标" (picture
// path) [""], "描述" [""], "固定资质" [false], "攻击资质最小" … "法力资质最大" (whole numbers) [700],
// "攻速" [3.0], "暴击率" [0.05], "暴击伤害" [1.5], "穿透" [0], "减伤" [0], "生命恢复" [0.01],
// "法力恢复" [0.01], "天生技能1" … "天生技能5" [""], "天生技能1概率" … "天生技能5概率" [0].
// 灵宠技能 keys: "名称", "ID", "类型" (0 被动, 1 主动, 2 光环, or the name) [被动], "图标", "描述",
// "品质" ["低级"], "效果类型", "效果数值", "伤害系数", "消耗", "是否群体", "CD回合", "优先级" [1].
// Either file may carry "类" naming its class; a file naming another class is not of this kind.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/record.h"

struct 灵宠模板 {
    static constexpr const char* 类名 = "灵宠模板";
    std::string 灵宠ID, 名称, 图标, 描述;
    bool 固定资质 = false;
    std::int64_t 攻击资质最小 = 700, 攻击资质最大 = 700, 防御资质最小 = 700, 防御资质最大 = 700;
    std::int64_t 生命资质最小 = 700, 生命资质最大 = 700, 法力资质最小 = 700, 法力资质最大 = 700;
    double 攻速 = 3.0, 暴击率 = 0.05, 暴击伤害 = 1.5, 穿透 = 0.0, 减伤 = 0.0, 生命恢复 = 0.01,
           法力恢复 = 0.01;
    std::array<std::string, 5> 天生技能;
    std::array<double, 5> 天生技能概率{};

    static 灵宠模板 从字典(const 字典& d);
    字典 获取天生技能池() const;
    字典 获取资质范围() const;
    字典 获取默认属性() const;
    字典 类型记录() const;  // the row of 灵宠类型配置
};

enum class 技能类型 { 被动 = 0, 主动 = 1, 光环 = 2 };

struct 灵宠技能 {
    static constexpr const char* 类名 = "灵宠技能";
    std::string 名称, ID, 图标, 描述, 品质 = "低级", 效果类型;
    技能类型 类型 = 技能类型::被动;
    double 效果数值 = 0.0, 伤害系数 = 0.0;
    std::int64_t 消耗 = 0, CD回合 = 0, 优先级 = 1;
    bool 是否群体 = false;

    static 灵宠技能 从字典(const 字典& d);
    static const char* 类型名(技能类型 t);
    字典 技能记录() const;  // the row of 技能配置: only the keys that are set
};
