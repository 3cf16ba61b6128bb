// Reward factors, elite chances, dungeon strength levels and the enemy stat records.
#include "battle/encounter_tables.h"

#include <algorithm>
#include <map>

#include "battle/enemy_template.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/random.h"

namespace 遭遇数值 {
namespace {
// Gives the position in 难度列表, or -1 for an unknown name, with an empty name read as 简单. The
// five-entry arrays below are indexed with it, so their order and length must follow that list;
// 地狱, for example, is index 4.
int 难度序号(const std::string& 难度) {
    auto it = std::find(难度列表.begin(), 难度列表.end(), 难度.empty() ? "简单" : 难度);
    return it == 难度列表.end() ? -1 : static_cast<int>(it - 难度列表.begin());
}

// Both dungeons share these rows, and a row's position is the 0-based wave. The table is built on
// the first call and lives until the program ends, so the returned reference and its iterators
// stay valid.
const std::map<std::string, std::vector<int>>& 实力等级行() {
    static const std::map<std::string, std::vector<int>> 行 = {
        {"简单", {120, 140, 160, 180, 200}},      {"普通", {320, 340, 360, 380, 400}},
        {"困难", {900, 1000, 1100, 1200, 1300}},  {"噩梦", {2000, 2100, 2200, 2300, 2400}},
        {"地狱", {3100, 3200, 3300, 3400, 3500}},
    };
    return 行;
}

// Drops the fraction instead of rounding, so 1030.9 becomes 1030. The value must fit a 64-bit
// integer, because the cast is undefined beyond that.
std::int64_t 截断(double v) {
    return static_cast<std::int64_t>(v);
}

// Life, attack and defence of a challenge layer before the elite's factor and before they are cut
// to whole numbers (once, after the factor), and the rest.
struct 挑战层 {
    // The results below are filled in by position, so reordering these members would silently
    // shift the numbers. Values left off the end of a list keep the defaults given here.
    double 生命, 攻击, 防御, 暴击率, 暴击伤害 = 1.5, 穿透 = 0, 减伤 = 0;
};

// Picks a formula by challenge id, and for 2001 also by layer band. The layer is turned into a
// double first, so the divisions and fractional steps lose nothing.
挑战层 挑战层数值(int 挑战ID, std::int64_t 层数) {
    const double L = static_cast<double>(层数);
    if (挑战ID == 2001) {
        // Layer 25 ends this band at 1460 life, 330 attack and 210 - 6 = 204 defence; layer 26
        // starts the next one at 1700, 390 and 240.
        if (层数 <= 25) return {500 + (L - 1) * 40, 90 + (L - 1) * 10, 60 + (L - 1) * 6, 0};
        if (层数 <= 50)
            return {1500 + (L - 25) * 200,
                    340 + (L - 25) * 50,
                    210 + (L - 25) * 30,
                    L * 0.002,
                    1.5,
                    L * 0.001,
                    L * 0.0006};
        // The bases equal what the previous band reaches at layer 50: 1500 + 25 * 200 = 6500 life
        // and 50 * 0.002 = 0.1 critical rate. A change to either band needs the same change in the
        // other to keep the curve joined.
        if (层数 <= 75)
            return {6500 + (L - 50) * 1000,
                    1590 + (L - 50) * 150,
                    960 + (L - 50) * 90,
                    0.1 + (L - 50) * 0.004,
                    1.5,
                    0.05 + (L - 50) * 0.002,
                    0.03 + (L - 50) * 0.0012};
        // Joined to the band before at layer 75 (6500 + 25 * 1000 = 31500 life) and open-ended, so
        // layer 100 has 156500 life.
        return {31500 + (L - 75) * 5000,
                5340 + (L - 75) * 400,
                3210 + (L - 75) * 240,
                0.2 + (L - 75) * 0.004,
                1.5,
                0.1 + (L - 75) * 0.002,
                0.06 + (L - 75) * 0.0012};
    }
    if (挑战ID == 2002) {
        // Runs from 0 at layer 1 to 1 at layer 100, and each number below is a straight line
        // between its two ends. Life goes from 250000 to 100000000; layers past 100 continue the
        // same line.
        const double f = (L - 1) / 99;
        return {250000 + f * (100000000 - 250000),
                12000 + f * (120000 - 12000),
                8000 + f * (80000 - 8000),
                0.5 + 0.5 * f,
                2.0 + f,
                0.1 + 0.4 * f,
                0.1 + 0.3 * f};
    }
    // Any other challenge id lands here. The critical rate starts at 0.05 and meets its cap of 1.0
    // at about layer 96.
    return {500 + (L - 1) * 500, 200 + (L - 1) * 200, 150 + (L - 1) * 100,
            std::min(0.05 + (L - 1) * 0.01, 1.0)};
}
}  // namespace

double 奖励系数(const std::string& 难度) {
    static const double 系数[] = {1.0, 1.15, 1.3, 1.45, 1.6};
    int i = 难度序号(难度);
    return i < 0 ? 1.0 : 系数[i];
}

double 精英怪出现概率(const std::string& 难度) {
    static const double 概率[] = {0.0, 0.0, 0.1, 0.2, 0.3};
    int i = 难度序号(难度);
    return i < 0 ? 0.0 : 概率[i];
}

double 地狱插值(const std::string& 难度) {
    int i = 难度序号(难度);
    return i < 0 ? 0.0 : i * 0.25;
}

// A dungeon id missing here gets the fallback numbers even if the difficulty has a row.
bool 副本有实力等级(int 副本ID) {
    return 副本ID == 1001 || 副本ID == 1002;
}

std::vector<int> 副本实力等级(int 副本ID, const std::string& 难度) {
    if (!副本有实力等级(副本ID)) return {};
    auto it = 实力等级行().find(难度.empty() ? "简单" : 难度);
    return it == 实力等级行().end() ? std::vector<int>{} : it->second;
}

字典 野外敌人属性(const DiRen& 敌人, const std::string& 难度, 随机数生成器& 随机) {
    const double t = 地狱插值(难度);
    auto 插值 = [t](std::int64_t a, std::int64_t 地狱) {
        // With life 600 and hell life 60000, 普通 (t = 0.25) gives 600 + 59400 * 0.25 = 15450.
        return 截断(static_cast<double>(a) + static_cast<double>(地狱 - a) * t);
    };
    const std::int64_t 生命 = 插值(敌人.最大生命, 敌人.地狱_最大生命);
    return 字典{{"名称", 敌人.名字},
                {"最大生命", 生命},
                {"当前生命", 生命},
                {"最大法力", 100},
                {"当前法力", 100},
                {"攻击力", 插值(敌人.攻击力, 敌人.地狱_攻击力)},
                {"防御力", 插值(敌人.防御力, 敌人.地狱_防御力)},
                {"攻击速度", 敌人.攻击速度 * 随机.随机范围(0.8, 1.2)},
                {"暴击率", 敌人.暴击率},
                {"暴击伤害", 敌人.暴击伤害},
                {"穿透", 敌人.穿透},
                {"减伤", 敌人.减伤},
                {"生命恢复", 敌人.生命恢复},
                {"法力恢复", 敌人.法力恢复},
                {"阵营", "敌人"},
                {"图标", 敌人.显示图标}};
}

字典 副本敌人属性(const DiRen& 敌人, int 副本ID, const std::string& 难度, int 波, 随机数生成器& 随机) {
    const std::string 难度名 = 难度.empty() ? "简单" : 难度;
    if (!副本有实力等级(副本ID)) {
        日志::警告(格式("副本 %d 没有配置实力等级，使用原始属性", 副本ID));
        // 简单 makes the interpolation 0, which leaves the template's own numbers unscaled; only the
        // attack speed is still spread.
        return 野外敌人属性(敌人, "简单", 随机);
    }
    auto 行 = 副本实力等级(副本ID, 难度名);
    if (行.empty()) {
        日志::警告(格式("副本 %d 的 %s 难度没有配置，使用原始属性", 副本ID, 难度名));
        return 野外敌人属性(敌人, "简单", 随机);
    }
    // A wave outside the row takes the nearest end, so wave 7 uses the fifth level. The empty
    // check above must come first, as the clamp needs a valid range.
    const int 等级 = 行[static_cast<std::size_t>(std::clamp(波, 0, static_cast<int>(行.size()) - 1))];
    const double m = static_cast<double>(等级) / 实力等级基准;
    // 困难 at wave 2 has level 1100, so m is 11 and 600 life becomes 6600. The floor of 1 keeps a
    // weak template from starting dead.
    const std::int64_t 生命 = std::max<std::int64_t>(截断(static_cast<double>(敌人.最大生命) * m), 1);
    // The regeneration stays a fraction of the (already scaled) maximum life.
    return 字典{{"名称", 敌人.名字},
                {"最大生命", 生命},
                {"当前生命", 生命},
                {"最大法力", 100},
                {"当前法力", 100},
                {"攻击力", std::max<std::int64_t>(截断(static_cast<double>(敌人.攻击力) * m), 1)},
                {"防御力", std::max<std::int64_t>(截断(static_cast<double>(敌人.防御力) * m), 0)},
                {"攻击速度", 敌人.攻击速度 * 随机.随机范围(0.9, 1.1)},
                {"暴击率", 敌人.暴击率},
                {"暴击伤害", 敌人.暴击伤害},
                {"穿透", 敌人.穿透},
                {"减伤", 敌人.减伤},
                {"生命恢复", 敌人.生命恢复},
                {"法力恢复", 敌人.法力恢复},
                {"阵营", "敌人"},
                {"图标", 敌人.显示图标}};
}

字典 挑战敌人属性(const DiRen& 敌人, int 挑战ID, std::int64_t 层数, bool 精英) {
    if (层数 < 1) {
        日志::警告(格式("[战斗窗口] ⚠️ 挑战层数 %d 无效，按第1层计算", 层数));
        // Layer 0 would make L - 1 negative and pull the numbers below those of the first layer.
        层数 = 1;
    }
    const 挑战层 n = 挑战层数值(挑战ID, 层数);
    const double 倍率 = 精英 ? 1.5 : 1.0;
    // The factor comes before the cut: at layer 2 of challenge 2002 an elite's attack is 13090.9 *
    // 1.5, cut to 19636, while cutting first would give 19635.
    const std::int64_t 生命 = 截断(n.生命 * 倍率);
    // The integer division makes steps of ten layers: 1 to 10 act every 3.0 seconds, 11 to 20
    // every 2.9, and from layer 201 the floor of 1.0 holds.
    const double 速度 = std::max(3.0 - static_cast<double>((层数 - 1) / 10) * 0.1, 1.0);
    return 字典{{"名称", (精英 ? "精英·" : "") + 敌人.名字},
                {"最大生命", 生命},
                {"当前生命", 生命},
                {"最大法力", 100},
                {"当前法力", 100},
                {"攻击力", 截断(n.攻击 * 倍率)},
                {"防御力", 截断(n.防御 * 倍率)},
                {"攻击速度", 速度},
                {"暴击率", n.暴击率},
                {"暴击伤害", n.暴击伤害},
                {"穿透", n.穿透},
                {"减伤", n.减伤},
                {"生命恢复", 0.01},
                {"法力恢复", 0.01},
                {"阵营", "敌人"},
                {"图标", 敌人.显示图标}};
}
}  // namespace 遭遇数值
