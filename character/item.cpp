// Reading and writing item templates, the item tables and the enhancement-bonus rule.
#include "character/item.h"

#include <algorithm>
#include <cmath>

const std::array<const char*, 7> Item::品质名称 = {"未知", "普通", "稀有", "完美", "传说", "神话", "仙器"};
const std::array<const char*, 13> Item::物品类型名称 = {"未知",     "装备", "消耗品", "回血丹药", "回蓝丹药",
                                                        "技能书",   "换装", "材料",   "宝石",     "法宝",
                                                        "灵宠技能", "信物", "礼物"};
const std::array<const char*, 9> Item::装备部位名称 = {"",     "武器", "头盔", "鞋子", "衣服",
                                                       "项链", "戒指", "披风", "宝物"};
const std::array<const char*, 7> Item::品质颜色 = {"#E0E0E0", "#E0E0E0", "#26A69A", "#5C6BC0",
                                                   "#FFB300", "#D32F2F", "#E040FB"};
const std::array<int, 9> Item::消耗品类型集合 = {2, 3, 4, 5, 6, 9, 10, 11, 12};
const std::array<const char*, 7> Item::百分比属性 = {"攻击速度", "暴击率",   "暴击伤害", "穿透",
                                                     "减伤",     "生命恢复", "法力恢复"};

namespace {
int 取整型(const 字典& d, std::string_view 键, int 默认值) {
    return static_cast<int>(记录::取整数(d, 键, 默认值));
}

template <std::size_t N>
std::string 查表(const std::array<const char*, N>& 表, int 值, const char* 缺省) {
    // The sign test comes first: a negative number cast to size_t would become huge, and together
    // the two tests keep every index inside the table.
    return 值 >= 0 && static_cast<std::size_t>(值) < N ? 表[static_cast<std::size_t>(值)] : 缺省;
}
}  // namespace

Item Item::从字典(const 字典& d) {
    Item t;
    t.名字 = 记录::取文本(d, "名字", t.名字);
    t.描述 = 记录::取文本(d, "描述", t.描述);
    // The three enum numbers are cast without a range check, so a template can carry a value
    // outside the enum; code that indexes by them needs its own fallback, as 查表 has.
    t.类型 = static_cast<物品类型>(取整型(d, "类型", 0));
    t.品质 = static_cast<物品品质>(取整型(d, "品质", 1));
    t.部位 = static_cast<装备类型>(取整型(d, "部位", 0));
    t.图标 = 记录::取文本(d, "图标");
    t.最大数量 = 取整型(d, "最大数量", 1);
    t.价格 = 取整型(d, "价格", 10);
    t.强化 = 取整型(d, "强化", 0);
    t.数量 = 取整型(d, "数量", 1);
    // Attributes keep only numbers: a damaged entry must not reach the stat sums.
    const auto 属性 = 记录::取字典(d, "属性");
    for (auto& [k, v] : 属性.items())
        if (记录::是数字(v) && !v.is_boolean()) 记录::追加新键(t.属性, k, v);  // the file's keys are distinct
    t.效果配置 = 记录::取字典(d, "效果配置");
    return t;
}

字典 Item::转字典() const {
    return 字典{{"名字", 名字},     {"描述", 描述}, {"类型", 类型值()},     {"品质", 品质值()},
                {"部位", 部位值()}, {"图标", 图标}, {"最大数量", 最大数量}, {"价格", 价格},
                {"强化", 强化},     {"数量", 数量}, {"属性", 属性},         {"效果配置", 效果配置}};
}

std::string Item::获取品质名称(int 品质) {
    return 查表(品质名称, 品质, "未知");
}

std::string Item::获取类型名称(int 类型) {
    return 查表(物品类型名称, 类型, "未知");
}

std::string Item::获取部位名称(int 部位) {
    return 查表(装备部位名称, 部位, "");
}

std::string Item::获取品质颜色(int 品质) {
    return 查表(品质颜色, 品质, 品质颜色[1]);
}

颜色 Item::获取品质边框颜色(int 品质) {
    // A quality above 6 also enters this branch and gets the light colour of 普通, not the grey
    // below.
    if (品质 > 1) return 颜色::从十六进制(获取品质颜色(品质));
    return 颜色{128 / 255.0, 128 / 255.0, 128 / 255.0, 139 / 255.0};
}

std::string Item::类型保存目录(int 类型) {
    // Types 2 to 4 share one folder. It is also 默认保存目录, so type 0 and unknown numbers end up there
    // too.
    switch (类型) {
        case 1:
            return "resources/zb/";
        case 2:
        case 3:
        case 4:
            return "resources/wp/xhp/";
        case 5:
            return "resources/wp/jns/";
        case 6:
            return "resources/wp/hz/";
        case 7:
            return "resources/wp/cl/";
        case 8:
            return "resources/wp/bs/";
        case 9:
            return "resources/wp/fb/";
        case 10:
            return "resources/wp/cwjn/";
        case 11:
            return "resources/wp/xw/";
        case 12:
            return "resources/wp/lw/";
        default:
            return 默认保存目录;
    }
}

bool Item::是消耗品(int 类型值) {
    return std::find(消耗品类型集合.begin(), 消耗品类型集合.end(), 类型值) != 消耗品类型集合.end();
}

bool Item::是百分比属性(std::string_view 属性名) {
    // 属性名 is a string_view, so find compares characters, not the addresses of the table's
    // literals.
    return std::find(百分比属性.begin(), 百分比属性.end(), 属性名) != 百分比属性.end();
}

std::int64_t Item::计算强化加成(double 基础值, int 强化等级) {
    // Written as !(x > 0) so that NaN is refused along with 0 and negative values.
    if (强化等级 <= 0 || !(基础值 > 0)) return 0;
    // Small values gain one point per level, since truncation would swallow the bonus: 5 at level
    // 3 gives 3 where trunc(1.5) would give 1. From 10 upwards the product is used: 25 at level 3
    // gives trunc(7.5) = 7.
    if (基础值 * 0.1 < 1) return 强化等级;
    return static_cast<std::int64_t>(std::trunc(基础值 * 强化等级 * 0.1));
}

double Item::计算属性强化加成(std::string_view 属性名, double 基础值, int 强化等级) {
    // Percent attributes must not reach 计算强化加成: 0.05 at level 4 would gain 4, which is 400 %,
    // while the real product below gives 0.02.
    if (!是百分比属性(属性名)) return static_cast<double>(计算强化加成(基础值, 强化等级));
    if (强化等级 <= 0 || !(基础值 > 0)) return 0.0;
    return 基础值 * 强化等级 * 0.1;
}
