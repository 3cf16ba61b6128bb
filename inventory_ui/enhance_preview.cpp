// The strengthen page's preview: the help text of the empty slot, the full-level text, and the next
// level's attributes, materials, success rate and penalty.
#include <algorithm>
#include <cmath>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/enhancement.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "engine/format.h"
#include "inventory_ui/enhance_window.h"
#include "inventory_ui/percent_text.h"

namespace {
// An empty object stands for "no piece" here, so being an object is not enough.
bool 有记录(const 字典& d) {
    return d.is_object() && !d.empty();
}

std::string 空槽说明() {
    std::string s = "[color=#FFD700]═══ 装备强化系统 ═══[/color]\n\n";
    s += "[color=#AAAAAA]【操作说明】[/color]\n";
    s += "[color=#FFFFFF]• 右键点击背包中的装备可快速放入[/color]\n";
    s += "[color=#AAAAAA]【强化规则】[/color]\n";
    s += 格式("[color=#FFFFFF]• 最大强化等级：[color=#00FF00]+%d[/color][/color]\n", 强化窗口::满级);
    s += 格式("[color=#FFFFFF]• 大圣遗风、灵明石魄：[color=#00FF00]+%d[/color]（玩家等级）[/color]\n",
              L属性.等级);
    s += "[color=#FFFFFF]• 每级提升基础属性加成[/color]\n";
    s += "[color=#FFFFFF]• 高等级强化成功率会降低[/color]\n\n";
    s += "[color=gray]─────────────────────[/color]\n";
    s += "[color=gray]请放入需要强化的装备...[/color]";
    return s;
}

// One attribute line at a level, by the rule the final stats use: a percent attribute as a
// percentage with its real bonus, any other as a whole number.
std::string 属性行(const std::string& 键, double 基础, int 等级, bool 总显示加成) {
    const double 加成 = Item::计算属性强化加成(键, 基础, 等级);
    // The full-level page asks for the bonus in every line, even when it is zero; the normal page
    // shows it from +1 on and only when it is positive.
    const bool 显示加成 = 总显示加成 || (等级 > 0 && 加成 > 0);
    if (Item::是百分比属性(键)) {
        if (!显示加成) return 格式("  %s: %s\n", 键, 百分比文本(基础, 1));
        return 格式("  %s: %s [color=#00FF00](+%s)[/color]\n", 键, 百分比文本(基础 + 加成, 1),
                    百分比文本(加成, 1));
    }
    // Base and bonus are cut to whole numbers separately and then added, so the line adds up as
    // shown: 100.7 with a bonus of 12.9 reads 112 (+12), not 113.
    const auto 整数 = static_cast<std::int64_t>(std::trunc(基础));
    const auto 整加成 = static_cast<std::int64_t>(加成);
    if (!显示加成) return 格式("  %s: %d\n", 键, 整数);
    return 格式("  %s: %d [color=#00FF00](+%d)[/color]\n", 键, 整数 + 整加成, 整加成);
}

std::string 属性段(const 字典& 属性, int 等级, bool 总显示加成) {
    std::string s;
    for (auto& [键, 值] : 属性.items()) s += 属性行(键, 记录::转浮点(值), 等级, 总显示加成);
    return s;
}

// The colour follows the rate as shown: 1 - 12 × 0.05 lands a hair below 0.4 in binary and is still 40.0%.
std::string 成功率行(double r) {
    // Rounds to one decimal before choosing the colour, so text and colour agree: 0.6996 becomes
    // 70.0 and is green, 0.9996 becomes 100 and takes the short form, 0.9994 stays at 99.9.
    const double 百分 = std::round(r * 1000) / 10;
    if (百分 >= 100) return "[color=#00FF00]成功率：100%[/color]";
    const char* 色 = 百分 >= 70 ? "#00FF00" : 百分 >= 40 ? "#FFD700" : "#FF4444";
    return 格式("[color=%s]成功率：%.1f%%[/color]", 色, 百分);
}
}  // namespace

void 强化窗口::_刷新强化信息() {
    // 当前装备 is a copy, so it is renewed from staging by its ID before anything is read from it. If
    // the piece is no longer staged, the old copy is kept.
    if (有记录(当前装备)) {
        auto 新 = L背包.获取暂存物品(记录::取文本(当前装备, "唯一ID"));
        if (有记录(新)) 当前装备 = std::move(新);
    }
    // This and the other early exits pass false, which leaves the page's button disabled.
    if (!有记录(当前装备)) return _强化页->设置信息(空槽说明(), false);

    const auto 模板 = 记录::取文本(当前装备, "物品模板");
    const int 等级 = static_cast<int>(记录::取整数(当前装备, "强化等级"));
    const bool 特殊 = L强化类::是特殊装备(模板);
    const auto 记录属性 = 记录::取字典(当前装备, "基础属性");

    // Checked before the template lookup, so the full-level text needs no item resource. The cap
    // depends on the template: a special piece at +30 is full for a level 30 player and can go on
    // once the player reaches 31.
    if (等级 >= 强化上限(模板)) {
        std::string s = 格式("[color=#FFD700]%s (+%d)[/color]\n", 模板, 等级);
        s += "─────────────\n";
        s += "[color=#00FF00]★ 已达最高等级 ★[/color]\n\n";
        if (!记录属性.empty()) s += "[color=#AAAAAA]当前属性:[/color]\n" + 属性段(记录属性, 等级, true);
        s += "\n[color=#FFD700]该装备已强化至满级，无法继续强化[/color]";
        return _强化页->设置信息(s, false);
    }
    const auto* t = L物品数据中心.获取物品资源(模板);
    if (!t) return _强化页->设置信息("[color=red]物品数据异常[/color]", false);
    const int 下级 = 等级 + 1;
    // Materials and rate are asked for the level to be reached, not the present one: a +4 piece
    // looks up 5. An empty answer means the piece cannot be strengthened to that level.
    const auto 需求 = L强化类::获取强化需求(模板, 下级);
    if (需求.empty()) return _强化页->设置信息(格式("%s\n[color=gray]该装备无法强化[/color]", 模板), false);

    std::string s = 等级 > 0 ? 格式("[color=#FFD700]%s (+%d)[/color]\n", 模板, 等级)
                             : 格式("[color=#FFFFFF]%s[/color]\n", 模板);
    if (特殊) s += 格式("[color=#CE93D8]品质: %s[/color]\n", L强化类::获取品质等级(模板, 等级));
    s += "─────────────\n";
    s += "[color=#AAAAAA]当前属性:[/color]\n";
    // A record without attributes of its own falls back on those of its template.
    s += 属性段(记录属性.empty() ? t->属性 : 记录属性, 等级, false);

    const auto 下级加成 = L强化.获取下一级加成描述(当前装备);
    if (!下级加成.empty()) {
        s += 格式("\n[color=#AAAAAA]强化到 +%d 后加成:[/color]\n", 下级);
        // Values come in two kinds: a string is already formatted and is printed as it stands,
        // while a number is formatted by whether its key is a percent attribute.
        for (auto& [键, 值] : 下级加成.items()) {
            if (值.is_string())
                s += 格式("  [color=#00FF00]%s %s[/color]\n", 值.get<std::string>(), 键);
            else if (Item::是百分比属性(键))
                s += 格式("  [color=#00FF00]+%s %s[/color]\n", 百分比文本(记录::转浮点(值), 1), 键);
            else
                s += 格式("  [color=#00FF00]+%d %s[/color]\n", 记录::转整数(值), 键);
        }
    }
    s += "─────────────\n";
    s += 格式("[color=#AAAAAA]强化 +%d 需要:[/color]\n", 下级);
    const auto 拥有 = L强化.获取材料拥有量(需求);
    for (auto& [材料, 需要] : 需求.items()) {
        // Red marks a material that falls short: 3 owned of 5 needed is red, 5 of 5 is white.
        const auto 有 = 记录::取整数(拥有, 材料);
        const auto 要 = 记录::转整数(需要);
        s += 格式("  [color=%s]%s: %d/%d[/color]\n", 有 >= 要 ? "#FFFFFF" : "#FF4444", 材料, 有, 要);
    }

    // A staged luck charm counts as soon as its stack holds at least one. The sum is capped at
    // 1.0, so a base of 0.98 with a player bonus of 0.05 shows 100%, not 103%.
    const bool 幸运 = L背包.获取暂存物品数量By类型(L背包类::槽位_幸运符) > 0;
    const double r = std::min(
        L强化类::获取强化成功率(模板, 下级) + (幸运 ? L强化类::幸运符加成 : 0.0) + L属性.强化加成, 1.0);
    s += "\n";
    if (幸运) s += "[color=#00FFFF](幸运符+5%)[/color] ";
    if (L属性.强化加成 > 0) s += 格式("[color=#FF69B4](强化加成+%.1f%%)[/color] ", L属性.强化加成 * 100);
    s += 成功率行(r);
    // Special pieces show their level cap in place of a penalty line. For the others the level
    // aimed at is compared with the threshold, so the warning appears before the first attempt
    // that goes beyond it.
    if (特殊)
        s += 格式("\n[color=#AAAAAA]等级上限: +%d（当前玩家等级: %d）[/color]", L属性.等级, L属性.等级);
    else if (下级 > L强化类::降级阈值)
        s += "\n[color=#FF4444]⚠ 失败将降1级（可使用保护符防止降级）[/color]";
    else
        s += "\n[color=#00FF00]✓ 失败无惩罚（+11起才会降级）[/color]";
    // The button depends on the materials alone; the charms and the success rate have no say in
    // it.
    _强化页->设置信息(s, L强化.检查材料是否足够(需求));
}
