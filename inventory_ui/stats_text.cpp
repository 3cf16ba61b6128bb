// The stats columns: every line from the character's rebuilt stats, with the worn treasure's share
// marked after the values it raises.
#include "inventory_ui/stats_text.h"

#include "character/attributes.h"
#include "engine/format.h"
#include "inventory_ui/percent_text.h"

namespace {
// Turns the treasure's share of one stat into a coloured suffix, which 属性显示更新 feeds to the
// trailing %s of the life, mana, attack and defence lines. A share of 12 gives " (+12)" with its
// leading space; zero or less gives an empty string, so those lines need no branch of their own.
std::string 加成标记(const char* 键) {
    const auto b = 记录::取整数(L属性.灵明石魄加成, 键);
    return b > 0 ? 格式(" [color=#4FC3F7](+%d)[/color]", b) : "";
}
}  // namespace

属性展示文本::属性展示文本() : 控件("属性展示文本") {
    // The generic lambda accepts whatever a signal passes and ignores it, since the rebuild reads
    // everything from L属性. It holds a raw this, so the connections must not outlive this object
    // and are kept in its own _连接.
    auto 更新 = [this](auto&&...) { 属性显示更新(); };
    _连接 += L属性.生命变更信号.连接到(更新);
    _连接 += L属性.等级变更信号.连接到(更新);
    _连接 += L属性.修为变更信号.连接到(更新);
    _连接 += L属性.金币变更信号.连接到(更新);
    _连接 += L属性.属性变更信号.连接到(更新);
}

void 属性展示文本::_进入树() {
    // The constructor only subscribes, so without this call both columns would stay empty until
    // the first change.
    属性显示更新();
}

std::string 属性展示文本::格式化数值(std::int64_t 数值) {
    // The larger unit is tested first, or the second test would catch these values too. Negative
    // numbers pass both tests and print as plain digits.
    if (数值 >= 100000000) return 格式("%.1f亿", static_cast<double>(数值) / 100000000.0);
    if (数值 >= 10000) return 格式("%.1f万", static_cast<double>(数值) / 10000.0);
    return std::to_string(数值);
}

void 属性展示文本::属性显示更新() {
    auto& a = L属性;
    std::string s = "[color=#4FC3F7]【基础信息】[/color]\n";
    s += 格式("[color=#AAAAAA]境界:[/color] [color=#E0E0E0]%s[/color]\n", a.获取境界显示());
    s += 格式("[color=#AAAAAA]修为:[/color] [color=#E0E0E0]%s[/color]/[color=#E0E0E0]%s[/color]\n",
              格式化数值(a.当前修为), 格式化数值(a.升境修为));
    s += 格式("[color=#AAAAAA]生命:[/color] [color=#FF6B6B]%d/%d[/color]%s\n", a.当前生命,
              a.获取有效最大生命(), 加成标记("最大生命"));
    s += 格式("[color=#AAAAAA]法力:[/color] [color=#6BB5FF]%d/%d[/color]%s\n", a.当前法力,
              a.获取有效最大法力(), 加成标记("最大法力"));
    s += 格式("[color=#AAAAAA]攻击:[/color] [color=#FFD54F]%d[/color]%s\n", a.攻击力, 加成标记("攻击力"));
    s += 格式("[color=#AAAAAA]防御:[/color] [color=#81C784]%d[/color]%s\n", a.防御力, 加成标记("防御力"));
    s += 格式("[color=#AAAAAA]暴击:[/color] [color=#FF8A65]%.1f%%[/color]\n", a.暴击率 * 100);
    s += 格式("[color=#AAAAAA]暴伤:[/color] [color=#FF8A65]%.1f%%[/color]\n", a.暴击伤害 * 100);
    s += 格式("[color=#AAAAAA]攻速:[/color] [color=#CE93D8]%.1f秒/次[/color]\n", a.攻击速度);
    s += 格式("[color=#AAAAAA]穿透:[/color] [color=#4DD0E1]%.1f%%[/color]\n", a.穿透 * 100);
    s += 格式("[color=#AAAAAA]减伤:[/color] [color=#A5D6A7]%.1f%%[/color]", a.减伤 * 100);
    _基础 = std::move(s);

    std::string g = "[color=#4FC3F7]【增益属性】[/color]\n";
    g += 格式("[color=#AAAAAA]生命恢复:[/color] [color=#FF6B6B]%.1f%%[/color]/秒\n", a.生命恢复 * 100);
    g += 格式("[color=#AAAAAA]法力恢复:[/color] [color=#6BB5FF]%.1f%%[/color]/秒\n", a.法力恢复 * 100);
    // Cut to a whole percent: 0.057 shows 5%, while the gold bonus below, with one decimal, shows
    // 5.7% for the same rate.
    g += 格式("[color=#AAAAAA]掉率加成:[/color] [color=#FFD54F]%d%%[/color]\n", 整百分(a.掉率加成));
    g += 格式("[color=#AAAAAA]修为加成:[/color] [color=#CE93D8]%d%%[/color]\n", 整百分(a.修为加成));
    g += 格式("[color=#AAAAAA]金币加成:[/color] [color=#FFD54F]%.1f%%[/color]\n", a.金币加成 * 100);
    g += 格式("[color=#AAAAAA]强化加成:[/color] [color=#FF8A65]%.1f%%[/color]\n", a.强化加成 * 100);
    g += 格式("[color=#AAAAAA]悟性加成:[/color] [color=#CE93D8]%d%%[/color]\n", 整百分(a.悟性加成));
    g += 格式("[color=#AAAAAA]气运:[/color] [color=#4DD0E1]%d[/color]", a.气运);
    _增益 = std::move(g);
    // Comes after both columns are stored, so a listener that reads them here gets the new pair.
    内容变化();
}
