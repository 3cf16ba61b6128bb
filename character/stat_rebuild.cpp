// The stat rebuild: every stat from the level, then the bonus sources in a fixed order (equipment,
// statuses, skill passives, appearances, artifacts), then the treasure 灵明石魄's share.
#include <cmath>
#include <map>
#include <string>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/skills.h"
#include "character/statuses.h"

namespace {
struct 累加器 {
    std::map<std::string, double> 固定{{"暴击伤害", 1.5}};
    std::map<std::string, double> 百分比;
    double 攻速减少 = 0;

    double 固(const std::string& k) const { return 取(固定, k); }
    double 百(const std::string& k) const { return 取(百分比, k); }
    static double 取(const std::map<std::string, double>& m, const std::string& k) {
        auto it = m.find(k);
        return it == m.end() ? 0.0 : it->second;
    }
};

// A source's value; one that is no number at all adds nothing.
double 取值(const 字典& 源, const char* 键) {
    const double v = 记录::取浮点(源, 键);
    return std::isnan(v) ? 0.0 : v;
}

// Adds the source's keys (源键) into the accumulator's keys (目标键) of one kind.
void 累加(std::map<std::string, double>& 到, const 字典& 源,
          std::initializer_list<std::pair<const char*, const char*>> 键) {
    for (auto& [源键, 目标键] : 键) 到[目标键] += 取值(源, 源键);
}

void 收集(累加器& a) {
    const auto 装备 = L角色挂钩.取装备属性();
    累加(a.固定, 装备,
         {{"生命值", "最大生命"},
          {"法力值", "最大法力"},
          {"攻击力", "攻击力"},
          {"防御力", "防御力"},
          {"气运", "气运"},
          {"暴击率", "暴击率"},
          {"暴击伤害", "暴击伤害"}});
    累加(a.百分比, 装备,
         {{"穿透", "穿透"}, {"减伤", "减伤"}, {"生命恢复", "生命恢复"}, {"法力恢复", "法力恢复"}});
    a.攻速减少 += 取值(装备, "攻击速度");

    for (auto* k : {"最大生命", "最大法力", "攻击力", "防御力", "暴击率", "暴击伤害", "修为加成"})
        a.固定[k] += L状态.获取固定加成(k);
    for (auto* k : {"攻击力", "防御力", "最大生命", "最大法力", "暴击率", "暴击伤害", "穿透", "减伤",
                    "生命恢复", "法力恢复", "修为加成", "掉率加成", "攻击速度"})
        a.百分比[k] += L状态.获取百分比加成(k);

    const auto 被动 = L技能.获取被动加成();
    累加(a.固定, 被动,
         {{"攻击力", "攻击力"},
          {"防御力", "防御力"},
          {"最大生命", "最大生命"},
          {"暴击率", "暴击率"},
          {"暴击伤害", "暴击伤害"}});
    a.攻速减少 += 取值(被动, "攻击速度");

    if (L角色挂钩.形象属性) {
        const auto 形象 = L角色挂钩.形象属性();
        累加(a.固定, 形象,
             {{"攻击力", "攻击力"},
              {"防御力", "防御力"},
              {"最大生命", "最大生命"},
              {"最大法力", "最大法力"},
              {"暴击率", "暴击率"},
              {"暴击伤害", "暴击伤害"},
              {"修为加成", "修为加成"}});
        累加(a.百分比, 形象, {{"生命恢复", "生命恢复"}, {"法力恢复", "法力恢复"}, {"掉率加成", "掉率加成"}});
    }

    if (L角色挂钩.法宝固定属性) {
        const auto 固定 = L角色挂钩.法宝固定属性();
        累加(a.固定, 固定, {{"暴击率", "暴击率"}, {"暴击伤害", "暴击伤害"}});
        a.攻速减少 += 取值(固定, "攻击速度");
    }
    if (L角色挂钩.法宝百分比属性)
        累加(
            a.百分比, L角色挂钩.法宝百分比属性(),
            {{"攻击力", "攻击力"}, {"防御力", "防御力"}, {"最大生命", "最大生命"}, {"最大法力", "最大法力"}});
    if (L角色挂钩.法宝效率属性)
        累加(a.百分比, L角色挂钩.法宝效率属性(),
             {{"经验倍率", "修为加成"},
              {"掉落率", "掉率加成"},
              {"强化加成", "强化加成"},
              {"金币倍率", "金币加成"},
              {"悟性加成", "悟性加成"}});
}

// A positive percent scales a whole-number stat, truncated; a negative one is ignored.
void 按百分比(int& 值, double 百分比) {
    if (百分比 > 0) 值 = L属性类::到整型(值 * (1.0 + 百分比));
}
void 按百分比(double& 值, double 百分比) {
    if (百分比 > 0) 值 *= 1.0 + 百分比;
}
}  // namespace

void L属性类::属性变更() {
    const double 生命比例 = 最大生命 <= 0 ? 1.0 : static_cast<double>(当前生命) / 最大生命;

    const int v = 获取等级攻击力(等级);
    最大生命 = 4 * v;
    最大法力 = 2 * v;
    攻击力 = v;
    防御力 = v / 3;
    气运 = 0;
    暴击率 = 暴击伤害 = 穿透 = 减伤 = 0;
    生命恢复 = 法力恢复 = 0.01;
    攻击速度 = 3.0;
    掉率加成 = 修为加成 = 强化加成 = 金币加成 = 悟性加成 = 0;
    升境修为 = 获取升级所需经验(等级);

    累加器 a;
    收集(a);

    // The sources are summed as reals and held to an int: no sum of them can overflow a stat.
    最大生命 = 到整型(最大生命 + std::trunc(a.固("最大生命")));
    最大法力 = 到整型(最大法力 + std::trunc(a.固("最大法力")));
    攻击力 = 到整型(攻击力 + std::trunc(a.固("攻击力")));
    防御力 = 到整型(防御力 + std::trunc(a.固("防御力")));
    气运 = 到整型(气运 + std::trunc(a.固("气运")));
    暴击率 += a.固("暴击率");
    暴击伤害 += a.固("暴击伤害");
    修为加成 = a.固("修为加成");

    按百分比(最大生命, a.百("最大生命"));
    按百分比(最大法力, a.百("最大法力"));
    按百分比(攻击力, a.百("攻击力"));
    按百分比(防御力, a.百("防御力"));
    按百分比(暴击率, a.百("暴击率"));
    按百分比(暴击伤害, a.百("暴击伤害"));
    if (a.百("修为加成") > 0) 修为加成 += a.百("修为加成");

    穿透 += a.百("穿透");
    减伤 += a.百("减伤");
    生命恢复 += a.百("生命恢复");
    法力恢复 += a.百("法力恢复");

    掉率加成 = a.百("掉率加成");
    强化加成 = a.百("强化加成");
    金币加成 = a.百("金币加成");
    悟性加成 = a.百("悟性加成");

    const double 状态攻速 = a.百("攻击速度");
    if (a.攻速减少 > 0 || 状态攻速 > 0) {
        const double 总计 = a.攻速减少 + 状态攻速;
        // A total at or below -1 would stop or reverse time; the base speed stands then.
        if (1.0 + 总计 > 0) 攻击速度 /= 1.0 + 总计;
    }

    灵明石魄加成 = 空字典();
    const auto 宝物 = L角色挂钩.取宝物槽物品();
    if (记录::取文本(宝物, "物品模板") == "灵明石魄") {
        const double p = (1.0 + static_cast<double>(记录::取整数(宝物, "强化等级"))) * 0.01;
        灵明石魄加成 = 字典{{"攻击力", 到整型(攻击力 * p)},
                            {"防御力", 到整型(防御力 * p)},
                            {"最大生命", 到整型(最大生命 * p)},
                            {"最大法力", 到整型(最大法力 * p)}};
    }

    当前生命 = 到整型(最大生命 * 生命比例);
    属性变更信号.发出();
}
