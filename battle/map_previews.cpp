// The map window's three preview texts, in the game's rich-text markup.
#include <cmath>

#include "battle/enemy_manager.h"
#include "battle/map_window.h"
#include "character/attributes.h"
#include "character/item_data_center.h"
#include "engine/format.h"

namespace {
// Passes the text as an argument and not as part of the format string, so a percent sign inside it
// stays literal.
std::string 色(const char* 颜色, const std::string& 文本) {
    return 格式("[color=%s]%s[/color]", 颜色, 文本);
}

// Boss chance in percent, matched by exact name. 简单, 普通 and unknown names all give 0, which the
// wild preview turns into its "will not appear" line.
int 首领概率(const std::string& 难度) {
    if (难度 == "困难") return 10;
    if (难度 == "噩梦") return 20;
    if (难度 == "地狱") return 30;
    return 0;
}

// The unlock line of a gated row, followed by a blank line; "" for a row without a gate.
std::string 解锁行(const std::string& 成就ID) {
    if (成就ID.empty()) return "";
    if (地图表::成就已达成(成就ID)) return 色("#4CAF50", "✓ 已解锁") + "\n\n";
    return 色("#FF5252", 格式("✗ 需要完成成就「%s」解锁", 地图表::成就名称(成就ID))) + "\n\n";
}
}  // namespace

std::string 地图窗口::生成野外预览(int 关卡ID, const std::string& 难度) const {
    auto it = 敌人管理器.关卡敌人配置.find(关卡ID);
    // The empty list is turned away here as well because 名单.back() below needs at least one entry.
    if (it == 敌人管理器.关卡敌人配置.end() || it->second.empty()) return 色("#FF5252", "该关卡暂无配置");
    const auto& 名单 = it->second;
    auto 名 = 地图表::关卡名称(关卡ID);
    std::string t = 格式("[b]%s - %s难度[/b]\n\n", 名.empty() ? "未知" : 名, 难度);
    t += 色("#4FC3F7", "可能出现怪物:") + "\n";
    // The last entry is the boss, which gets its own line below, so the loop stops one short. A
    // list of one entry prints no ordinary monsters.
    for (std::size_t i = 0; i + 1 < 名单.size(); ++i) t += "• " + 名单[i].名字 + "\n";
    const int 概率 = 首领概率(难度);
    const auto& 首领 = 名单.back().名字;
    if (概率 > 0) {
        t += "• " + 色("#FF6B6B", 首领) + 格式(" (出现概率: %d%%)", 概率) + "\n";
    } else {
        t += "• " + 色("#808080", 首领) + " (当前难度不会出现)\n";
    }
    // The bonus is a fraction. Rounding gives the nearest whole percent where a plain cast would
    // cut it off: 困难 has 0.3 and shows +30%.
    t += "\n" + 色("#FFAB91", "奖励加成:") +
         格式(" +%d%%", static_cast<std::int64_t>(std::lround(地图表::难度掉落加成(难度) * 100)));

    const std::int64_t 气运 = L属性.气运;
    if (auto 概率文本 = L物品数据中心类::获取气运品质概率文本(气运); !概率文本.empty())
        t += "\n\n" + 色("#FFD700", "装备品质概率(基于气运):") + "\n" + 概率文本;
    // Stands outside the test above, so it is shown even without a quality text. A 气运 of 49 leaves
    // it grey, 50 colours it.
    t += "\n" + 色(气运 >= 50 ? "#FF4500" : "#808080", "仙器(气运达到50有几率获得)");

    auto 行 = L物品数据中心类::关卡装备表.find(关卡ID);
    // An area without a loot row ends here and keeps the monster and quality parts already built.
    if (行 == L物品数据中心类::关卡装备表.end()) return t;
    const 关卡数据& 掉落 = 行->second;
    if (掉落.修为奖励 > 0) t += "\n\n" + 色("#FFD700", 格式("修为奖励: %d", 掉落.修为奖励));
    t += "\n\n" + 色("#A5D6A7", "掉落物品:");
    std::string 通用;
    // Joins the set name and the material, skipping empty ones. The separator goes in only when
    // something precedes it, so a material alone gets no leading comma.
    for (auto* 项 : {&掉落.套装名, &掉落.材料})
        if (!项->empty()) 通用 += (通用.empty() ? "" : ", ") + *项;
    if (!通用.empty()) t += "\n• 通用掉落: " + 通用;
    if (!掉落.技能书.empty()) t += 格式("\n• BOSS掉落技能: %s", 掉落.技能书);
    // The pet drop is optional and must be tested before it is read. Its rate is a fraction: 0.005
    // shows as 0.50%.
    if (掉落.灵宠掉落 && !掉落.灵宠掉落->名.empty())
        t += "\n• BOSS掉落灵宠: " + 色("#FF69B4", 掉落.灵宠掉落->名) +
             格式(" (%.2f%%)", 掉落.灵宠掉落->率 * 100);
    return t;
}

std::string 地图窗口::生成副本预览(int 副本ID, const std::string& 难度) const {
    auto it = 敌人管理器.副本配置.find(副本ID);
    if (it == 敌人管理器.副本配置.end()) return 色("#FF5252", "该副本暂无配置");
    const 字典& 副本 = it->second;
    std::string t = 格式("[b]%s[/b]\n\n", 记录::取文本(副本, "name", "未知"));
    // The gate comes from the map table, not from the dungeon's own record. A dungeon with no row
    // there gets no unlock line.
    if (auto* 行 = 地图表::查找(地图表::副本配置(), 副本ID)) t += 解锁行(行->解锁成就);
    t += 色("#FFD54F", "总波数:") + 格式(" %d波", 记录::取整数(副本, "波数", 5)) + "\n";
    t += 色("#FFD54F", "每次消耗:") + 格式(" %d灵气", 记录::取整数(副本, "消耗灵气", 20)) + "\n\n";
    t += 色("#FFD54F", "通关奖励:") + "\n";
    const 数组 奖励 = 记录::取数组(副本, "通关奖励");
    if (!奖励.empty()) {
        t += "• 物品: ";
        for (auto& r : 奖励) t += 格式("%s(%.0f%%) ", 记录::取文本(r, "物品"), 记录::取浮点(r, "概率") * 100);
        t += "\n";
    }
    const 字典 难度奖励 = 记录::取字典(记录::取字典(副本, "难度奖励"), 难度);
    if (!难度奖励.empty()) {
        // A reward without its own chance is shown with the default 0.01, which prints as 1%.
        if (auto 物品 = 记录::取文本(难度奖励, "物品"); !物品.empty())
            t += 格式("• 法宝: %s(%.0f%%)", 物品, 记录::取浮点(难度奖励, "概率", 0.01) * 100) + "\n";
        // At most one crystal line is written: the first key present wins, so 翠灵晶 hides 冥魂结晶 when
        // a record has both. The sizes are checked so that a missing bound prints as 0 instead of
        // reading past the end.
        for (const char* 晶石 : {"翠灵晶", "冥魂结晶"}) {
            const 数组 范围 = 记录::取数组(难度奖励, 晶石);
            if (记录::有键(难度奖励, 晶石)) {
                t += 格式("• %s: %d-%d", 晶石, 范围.size() > 0 ? 记录::转整数(范围[0]) : 0,
                          范围.size() > 1 ? 记录::转整数(范围[1]) : 0) +
                     "\n";
                break;
            }
        }
    }
    const 字典 灵宠 = 记录::取字典(副本, "灵宠掉落");
    if (auto 名 = 记录::取文本(灵宠, "名"); !名.empty())
        t += "• 掉落灵宠: " + 色("#FF69B4", 名) + 格式("(%.2f%%)", 记录::取浮点(灵宠, "率") * 100) + "\n";
    return t;
}

std::string 地图窗口::生成挑战预览() const {
    const auto 当前 = 获取当前挑战层数();
    const auto 最高 = 获取当前挑战最高层数();
    std::string t = 格式("[b]%s - 第%d层[/b]\n\n", 获取挑战地图名称(), 当前);
    t += 色("#FFD54F", "最高记录:") + 格式(" %d层", 最高) + "\n";
    t += 色("#FFD54F", "当前挑战:") + 格式(" 第%d层", 当前) + "\n";
    t += 色("#FFD54F", "最高限制:") + 格式(" %d层", 获取当前挑战最高限制()) + "\n\n";
    if (auto* 行 = 地图表::查找(地图表::挑战配置(), 当前选择的挑战ID)) t += 解锁行(行->解锁成就);
    t += 色("#FFAB91", "说明:") + "\n";
    t += "• 挑战成功后自动进入下一层\n• 失败后记录当前层数\n• 无法返回已通关的层数";
    if (当前选择的挑战ID == 2001 || 当前选择的挑战ID == 2002) {
        const double 间隔 = 当前选择的挑战ID == 2001 ? 万妖冢间隔() : 锁妖塔间隔();
        t += "\n\n" + 色("#CE93D8", "产出:") + " 灵石";
        // Nothing is listed until a layer has been recorded. The amount starts at 25 and grows by
        // one per layer: a record of 1 gives 25, a record of 10 gives 34.
        if (最高 > 0)
            t += "\n" + 色("#CE93D8", "灵石产出:") +
                 格式(" 每%d秒 +%d 个", static_cast<std::int64_t>(间隔), 25 + 最高 - 1);
        t += "\n" + 色("#CE93D8", "灵石总量:") + " " + L属性类::格式化数量(L属性.灵石());
    }
    return t;
}
