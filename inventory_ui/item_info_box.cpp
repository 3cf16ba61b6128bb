// The info box's texts: the item layout, the worn-item layout with its closing line, and the gems'.
#include "inventory_ui/item_info_box.h"

#include <algorithm>

#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "character/skills.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/utf8.h"
#include "inventory_ui/percent_text.h"

namespace {
constexpr const char* 灰 = "#808080";
constexpr const char* 绿 = "#00FF00";
constexpr const char* 紫 = "#C39BD3";
constexpr const char* 蓝 = "#00BFFF";

// "攻击力: +12" for whole numbers; percent attributes keep their real value ("暴击率: +5.5%").
std::string 属性文本(const std::string& 名, double 值) {
    if (Item::是百分比属性(名)) return 格式("%s: +%s", 名, 百分比文本(值, 1));
    // The fraction is cut off, not rounded: 12.9 shows as +12.
    return 格式("%s: +%d", 名, static_cast<std::int64_t>(值));
}
}  // namespace

物品信息框::物品信息框() : 控件("物品信息框") {
    隐藏();
}

物品信息框* 物品信息框::共享(const char* 名称) {
    auto& 根 = 场景树.根节点();
    // The node name is the key: a new box gets the name below, and the next call finds it here
    // instead of creating another.
    if (auto* b = dynamic_cast<物品信息框*>(根.获取子节点(名称))) return b;
    auto* b = 根.创建子节点<物品信息框>();
    b->设置名称(名称);
    return b;
}

std::function<二维(const 物品信息框&)>& 物品信息框::尺寸测量() {
    // Empty until a measure is installed; _完成 then uses 默认尺寸.
    static std::function<二维(const 物品信息框&)> 测量;
    return 测量;
}

二维 物品信息框::默认尺寸(const 物品信息框& 框) {
    // Counts code points, not bytes: a Chinese character takes three bytes in UTF-8 and would make
    // the box far too wide.
    std::size_t 最长 = std::max(utf8::码点(框.名称文本).size(), utf8::码点(框.类型文本).size());
    for (auto& l : 框.属性行) 最长 = std::max(最长, utf8::码点(l.文本).size());
    // Up to 13 characters give the minimum of 200; 20 characters give 13 * 20 + 24 = 284.
    const double 宽 = std::max(200.0, 13.0 * static_cast<double>(最长) + 24);
    const double 描述行 =
        框.描述文本.empty() ? 0 : 1 + static_cast<double>(utf8::码点(框.描述文本).size()) * 13 / 宽;
    // Name and type are the fixed 2 lines. Without a description, 3 rows give 24 + 20 * 5 = 124.
    return {宽, 24 + 20 * (2 + 描述行 + static_cast<double>(框.属性行.size()))};
}

std::string 物品信息框::全文() const {
    std::string t = 名称文本 + "\n" + 类型文本 + "\n" + 描述文本;
    for (auto& l : 属性行) t += "\n" + l.文本;
    return t;
}

void 物品信息框::_加(std::string 文本, std::string 颜色, int 字号) {
    属性行.push_back({std::move(文本), std::move(颜色), 字号});
}

void 物品信息框::_分隔() {
    _加(分隔线, 灰);
}

void 物品信息框::隐藏信息框() {
    名称流光 = false;
    隐藏();
}

// The last step of each layout. The size is measured from the finished texts, so nothing may be
// added after this call.
void 物品信息框::_完成() {
    设置尺寸(尺寸测量() ? 尺寸测量()(*this) : 默认尺寸(*this));
    内容变化();
    显示();
}

void 物品信息框::显示物品实例(const 字典& 物品实例, const std::string&, const std::string&) {
    if (!物品实例.is_object() || 物品实例.empty()) return 隐藏信息框();
    // Gems branch off before the header, because their layout fills the name and type itself.
    if (L宝石类::是宝石(物品实例)) return _宝石布局(记录::取文本(物品实例, "物品模板"));
    // The header must come first: it clears the rows of the previous item, and the sections below
    // only append.
    if (!_填写头部(物品实例)) return 隐藏信息框();
    _属性部分(物品实例);
    _镶嵌部分(物品实例);
    _价格部分(记录::取文本(物品实例, "物品模板"));
    _完成();
}

void 物品信息框::显示当前装备(const std::string& 槽位名称) {
    const auto 实例 = L装备.获取装备实例(槽位名称);
    if (实例.empty() || !_填写头部(实例)) return 隐藏信息框();
    _属性部分(实例);
    _镶嵌部分(实例);
    _分隔();
    _加("已装备", "");
    _价格部分(记录::取文本(实例, "物品模板"));
    _完成();
}

// Without a known template it returns false before touching any text; both callers then hide the
// box, so the old content is not shown.
bool 物品信息框::_填写头部(const 字典& 实例) {
    const auto* t = L物品数据中心.获取物品资源(记录::取文本(实例, "物品模板"));
    if (!t) return false;
    属性行.clear();
    // A record without a quality reads as -1 and takes the template's; a stored 0 counts as a
    // quality.
    const auto 记录品质 = 记录::取整数(实例, "品质", -1);
    const int 品质 = 记录品质 >= 0 ? static_cast<int>(记录品质) : t->品质值();
    名称颜色 = 类型颜色 = Item::获取品质颜色(品质);
    名称文本 = L物品数据中心类::获取物品显示名称(实例);
    名称流光 = 品质 == static_cast<int>(物品品质::仙器);
    const auto 部位名 = Item::获取部位名称(t->部位值());
    const std::string 品质名 = 品质 >= 0 && 品质 <= 6 ? Item::获取品质名称(品质) : "普通";
    // The body part names the type when there is one; other items show their kind.
    类型文本 = 格式("%s [%s]", 部位名.empty() ? Item::获取类型名称(t->类型值()) : 部位名, 品质名);

    // An item whose name is also a skill's gets a line about that skill in place of its own
    // description: its level once learned, else what it teaches.
    if (t->名字.empty() || !L技能.技能资源字典.contains(t->名字)) {
        描述文本 = t->描述;
    } else if (L技能.是否已学习(t->名字)) {
        const auto 数据 = L技能.获取技能数据(t->名字);
        描述文本 = 格式("%s Lv.%d（使用+50经验）", t->名字, 记录::取整数(数据, "等级", 1));
    } else {
        描述文本 = 格式("学习技能：%s", t->名字);
    }
    return true;
}

void 物品信息框::_属性部分(const 字典& 实例) {
    const int 等级 = static_cast<int>(记录::取整数(实例, "强化等级"));
    const auto 基础 = L物品数据中心.获取基础属性(实例);
    if (!基础.empty()) _分隔();
    for (auto& [名, v] : 基础.items()) {
        const double 值 = 记录::转浮点(v);
        // A base attribute of 0 gets no row.
        if (值 == 0) continue;
        // The same rule as the final stats, so the box shows what wearing the piece gives.
        _加(属性文本(名, 值 + Item::计算属性强化加成(名, 值, 等级)), 绿);
    }
    if (等级 > 0) {
        _分隔();
        _加(格式("[强化 +%d]", 等级), "#FFFF00", 12);
    }
    const auto 词条 = 记录::取数组(实例, "额外属性");
    if (!词条.empty()) {
        _分隔();
        for (auto& e : 词条) {
            const auto 名 = 记录::取文本(e, "属性名");
            // Affix values are shown as stored; the enhancement bonus above goes to base
            // attributes only.
            const double 值 = 记录::取浮点(e, "属性值");
            if (Item::是百分比属性(名))
                _加(格式("%s:+%s", 名, 百分比文本(值, 1)), 紫);
            else
                _加(格式("%s: +%d", 名, static_cast<std::int64_t>(值)), 紫);
        }
    }
    const auto 加成 = 记录::取字典(实例, "仙器技能加成");
    const auto 技能名 = 记录::取文本(加成, "技能名");
    if (!技能名.empty() && 记录::取整数(加成, "等级加成") > 0) {
        _分隔();
        _加(格式("[仙器] %s +%d级", 技能名, 记录::取整数(加成, "等级加成")), "#FF6B6B");
    }
}

void 物品信息框::_镶嵌部分(const 字典& 实例) {
    const auto 孔数 = 记录::取整数(实例, "镶嵌孔数");
    if (孔数 <= 0) return;
    _分隔();
    const auto 槽 = 记录::取数组(实例, "镶嵌槽位");
    // The hole count sets the number of entries, and a list shorter than that is filled up with
    // empty ones: 3 holes with one gem stored give the gem, then 孔位2 and 孔位3 as empty.
    for (std::int64_t i = 0; i < 孔数; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const bool 有宝石 = u < 槽.size() && 槽[u].is_object() && !槽[u].empty();
        if (!有宝石) {
            _加(格式("孔位%d: [空]", i + 1), 灰);
            continue;
        }
        _加(格式("◆ %s", L宝石类::获取显示名称(记录::取文本(槽[u], "模板"))), 蓝);
        const auto 名 = 记录::取文本(槽[u], "属性名");
        const double 值 = 记录::取浮点(槽[u], "属性值");
        // A gem without an attribute or a positive value keeps its name row alone. Written as a
        // negation, the test also skips a NaN.
        if (名.empty() || !(值 > 0)) continue;
        if (Item::是百分比属性(名))
            _加(格式("  %s:+%s", 名, 百分比文本(值, 0)), 绿);
        else
            _加(属性文本(名, 值), 绿);
    }
}

void 物品信息框::_价格部分(const std::string& 模板) {
    const auto* t = L物品数据中心.获取物品资源(模板);
    if (!t || t->价格 <= 0) return;
    _分隔();
    _加(格式("售价: %d ", t->价格), "#FFD700");
}

void 物品信息框::_宝石布局(const std::string& 模板) {
    属性行.clear();
    // The shared box may have shown a shimmering name just before, so the flag is reset here.
    名称流光 = false;
    名称文本 = L宝石类::获取显示名称(模板);
    名称颜色 = 类型颜色 = 蓝;
    类型文本 = "宝石";
    const auto* t = L物品数据中心.获取物品资源(模板);
    // An unknown template still gets a box, only without description and price.
    描述文本 = t ? t->描述 : "";
    const auto 名 = L宝石类::获取宝石属性名(模板);
    if (!名.empty()) {
        _分隔();
        const double 值 = L宝石类::获取宝石属性值(模板);
        if (Item::是百分比属性(名))
            _加(格式("%s:+%s", 名, 百分比文本(值, 0)), 紫);
        else
            _加(格式("%s: +%d", 名, static_cast<std::int64_t>(值)), 紫);
    }
    if (t) _价格部分(模板);
    _完成();
}
