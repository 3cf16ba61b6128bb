// What an item instance is worth: base attributes, final stats with enhancement and affixes, the
// display name; and the stage loot table with its drop chances.
#include <cmath>

#include "character/item_data_center.h"
#include "engine/format.h"

namespace {
// A value as the stat dictionaries keep it: a real for a percent attribute, else a whole number.
字典 规整(const std::string& 属性名, double 值) {
    // The stages below each pass their result through here, so a fraction is lost at every stage
    // and not once at the end. Truncation goes toward zero: 12.9 becomes 12 and -3.7 becomes -3. A
    // percent attribute keeps its fraction.
    if (Item::是百分比属性(属性名)) return 值;
    return static_cast<std::int64_t>(std::trunc(值));
}

关卡数据 行(const char* 套装名, std::vector<std::string> 部件, const char* 材料, const char* 技能书,
            std::optional<灵宠掉落信息> 灵宠, std::int64_t 修为, double 掉率, int 回收) {
    return 关卡数据{套装名, std::move(部件), 材料, 技能书, std::move(灵宠), 修为, 掉率, 回收};
}
}  // namespace

// The lambda runs once, during static initialization, so a static object in another source file
// must not read the table while it is being built. The order of the parts differs between rows:
// stages 8 to 10 list the boots before the armour, the others the armour first. A position in the
// list therefore does not tell the slot.
const std::map<int, 关卡数据> L物品数据中心类::关卡装备表 = [] {
    const std::vector<std::string> 啸月 = {"啸月棍",   "啸月兜帽", "啸月战袍",
                                           "啸月战靴", "啸月吊坠", "啸月指环"};
    const std::vector<std::string> 怒涛 = {"怒涛棍",   "怒涛战盔", "怒涛战甲",
                                           "怒涛战靴", "怒涛项链", "怒涛指环"};
    const std::vector<std::string> 葵水 = {"葵水棍",   "葵水战盔", "葵水战袍",
                                           "葵水战靴", "葵水吊坠", "葵水指环"};
    const std::vector<std::string> 苍獠 = {"苍獠破阵棍", "苍獠破阵盔", "苍獠破阵铠",
                                           "苍獠破阵靴", "苍獠破阵坠", "苍獠破阵戒"};
    std::map<int, 关卡数据> 表;
    表[1] = 行("玄兔套装", {"玄兔棍", "玄兔帽子", "玄兔马甲", "玄兔鞋子", "玄兔项链", "玄兔戒指"}, "兔骨",
               "破天一棍", 灵宠掉落信息{"月茸", 0.1}, 100, 0.54, 1);
    表[2] = 行("建木套装", {"建木分天棍", "建木战盔", "建木铠甲", "建木战靴", "建木项链", "建木戒指"},
               "木之髓", "横扫千军", 灵宠掉落信息{"芽芽", 0.08}, 200, 0.4158, 2);
    表[3] = 行("青铜套装", {"青铜棍", "青铜盔", "青铜甲", "青铜靴", "青铜项链", "青铜戒指"}, "青铜碎块",
               "灵蛇出洞", 灵宠掉落信息{"黄小霸", 0.06}, 350, 0.3204, 3);
    表[4] = 行("啸月套装", 啸月, "狼牙", "力劈华山", 灵宠掉落信息{"裂云牙", 0.04}, 550, 0.2466, 4);
    表[5] = 行("怒涛套装", 怒涛, "虾钳", "风卷残云", 灵宠掉落信息{"浪里红", 0.03}, 800, 0.1908, 5);
    表[6] = 行("葵水套装", 葵水, "蟹螯", "蛟龙出海", 灵宠掉落信息{"无肠君", 0.02}, 1100, 0.1458, 6);
    表[7] = 行("苍獠破阵套装", 苍獠, "铁鬃兽皮", "泰山压顶", 灵宠掉落信息{"乌刚鬣", 0.01}, 1450, 0.1134, 7);
    表[8] = 行("铁蹄踏阵套装",
               {"铁蹄踏阵棍", "铁蹄踏阵盔", "铁蹄踏阵靴", "铁蹄踏阵铠", "铁蹄踏阵坠", "铁蹄踏阵戒"}, "蛮牛角",
               "裂地擎天", 灵宠掉落信息{"撼山儿", 0.008}, 1800, 0.099, 8);
    表[9] = 行("碎风逐影套装",
               {"碎风逐影棍", "碎风逐影帽", "碎风逐影靴", "碎风逐影甲", "碎风逐影链", "碎风逐影戒"}, "碎风爪",
               "", 灵宠掉落信息{"花点点", 0.006}, 2200, 0.09, 9);
    表[10] = 行("金瞳裂云套装",
                {"金瞳裂云棍", "金瞳裂云盔", "金瞳裂云靴", "金瞳裂云甲", "金瞳裂云链", "金瞳裂云戒"}, "虎皮",
                "", 灵宠掉落信息{"寅拂衣", 0.004}, 2600, 0.0828, 10);
    // Stages 11 to 14 share the part lists and materials of stages 4 to 7, which is why those
    // lists are named above. They have no pet, so a reader must test the optional before using it.
    表[11] = 行("啸月套装", 啸月, "狼牙", "", std::nullopt, 3000, 0.0774, 11);
    表[12] = 行("怒涛套装", 怒涛, "虾钳", "", std::nullopt, 3500, 0.072, 12);
    表[13] = 行("葵水套装", 葵水, "蟹螯", "", std::nullopt, 4000, 0.0684, 13);
    表[14] = 行("苍獠破阵套装", 苍獠, "铁鬃兽皮", "", std::nullopt, 4500, 0.0648, 14);
    return 表;
}();

// Only equipment depends on the stage: stage 3 gives 0.3204, and a stage outside the table falls
// back to 默认装备掉率. Materials and skill books have one chance for every stage, and a type value not
// handled here never drops.
double L物品数据中心类::获取野外掉率(int 关卡ID, int 物品类型值) {
    switch (static_cast<物品类型>(物品类型值)) {
        case 物品类型::装备: {
            auto it = 关卡装备表.find(关卡ID);
            return it == 关卡装备表.end() ? 默认装备掉率 : it->second.装备掉率;
        }
        case 物品类型::材料:
            return 材料掉率;
        case 物品类型::技能书:
            return 技能书掉率;
        default:
            return 0.0;
    }
}

std::string L物品数据中心类::获取物品显示名称(const 字典& 物品实例) {
    if (!物品实例.is_object() || 物品实例.empty()) return "";
    const auto 名 = 记录::取文本(物品实例, "物品模板");
    const auto 等级 = 记录::取整数(物品实例, "强化等级");
    // Level 5 gives "啸月棍 +5"; zero or a negative level gives the bare name.
    return 等级 > 0 ? 格式("%s +%d", 名, 等级) : 名;
}

字典 L物品数据中心类::获取基础属性(const 字典& 物品实例) {
    if (!物品实例.is_object() || 物品实例.empty()) return 空字典();
    auto* t = 获取物品资源(记录::取文本(物品实例, "物品模板"));
    if (!t) return 空字典();
    const auto 实例属性 = 记录::取字典(物品实例, "基础属性");
    字典 r = 空字典();
    // The template decides which keys appear and in which order. A value in the record replaces
    // the template's and is not added to it: template 10 with record 12 gives 12.
    for (auto& [k, v] : t->属性.items()) {
        auto* 实例值 = 记录::找(实例属性, k);
        记录::追加新键(r, k, 规整(k, 记录::转浮点(实例值 ? *实例值 : v)));
    }
    return r;
}

字典 L物品数据中心类::计算最终属性(const 字典& 物品实例) {
    if (!物品实例.is_object() || 物品实例.empty()) return 空字典();
    auto* t = 获取物品资源(记录::取文本(物品实例, "物品模板"));
    if (!t) return 空字典();

    // Base: the template's keys in order, then the record's own extra keys.
    字典 r = 获取基础属性(物品实例);
    const auto 实例属性 = 记录::取字典(物品实例, "基础属性");
    // Keys already taken from the template are skipped, as their record value is in place. The
    // extra keys go in before the enhancement step, so they are enhanced too.
    for (auto& [k, v] : 实例属性.items())
        if (!r.contains(k)) r[k] = 规整(k, 记录::转浮点(v));

    // Enhancement: the same rule as every preview.
    const auto 等级 = static_cast<int>(记录::取整数(物品实例, "强化等级"));
    if (等级 > 0)
        for (auto& [k, v] : r.items()) {
            // The bonus is worked out from the base value already rounded. Only values change
            // during this loop, no keys, so the iteration stays valid.
            const double 值 = 记录::转浮点(v);
            v = 规整(k, 值 + Item::计算属性强化加成(k, 值, 等级));
        }

    // Affixes in order.
    for (auto& 词条 : 记录::取数组(物品实例, "额外属性")) {
        const auto 名 = 记录::取文本(词条, "属性名");
        if (名.empty()) continue;
        // Affixes come after enhancement and are not multiplied by it: base 100, a bonus of 20 and
        // an affix of 15 give 135. An attribute the piece lacks starts at 0, and two affixes of
        // one name add up.
        const double 当前 = 记录::取浮点(r, 名, 0.0);
        r[名] = 规整(名, 当前 + 记录::取浮点(词条, "属性值"));
    }
    return r;
}
