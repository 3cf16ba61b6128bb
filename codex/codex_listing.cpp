// The codex's presentation: the display record of an entry, the order and paging of a category,
// the progress values and icons, the full entry record and the statistics.
#include <algorithm>
#include <limits>
#include <set>

#include "character/item_data_center.h"
#include "character/skills.h"
#include "codex/codex.h"
#include "codex/codex_hooks.h"
#include "engine/resource_folder.h"

namespace {
using 记录::取整数;

// Turns stored codex entries into records for display. 获取分类条目列表 builds a display record for each
// entry of a category, sorts them and cuts out one page; 获取条目详情 returns one entry's full record,
// and the statistics count over the same dictionaries. Progress is computed from the entry at each
// call, and icons are looked up in the data folders, item data or partner hooks. Monster files
// also supply the id used for sorting.
std::int64_t 文本转整数(const 字典& v) {
    if (记录::是数字(v)) return 记录::转整数(v);
    if (!v.is_string()) return 0;
    const std::string s = v.get<std::string>();
    std::int64_t n = 0;
    std::size_t i = 0;
    bool 负 = !s.empty() && s[0] == '-';
    if (负) i = 1;
    // Reads leading digits and stops at the first other character: "-12a" gives -12, and a text
    // without digits gives 0.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Stops before the next digit could overflow; up to this bound, n * 10 + 9 still fits in
        // 64 bits.
        if (n > (std::numeric_limits<std::int64_t>::max() - 9) / 10) break;
        n = n * 10 + (s[i] - '0');
    }
    return 负 ? -n : n;
}

// The enemy's id from the first record that has one; -1 when none has.
std::int64_t 怪物ID(const std::vector<字典>& 记录表) {
    for (auto& d : 记录表)
        if (d.contains("ID")) return 文本转整数(d["ID"]);
    return -1;
}

std::string 怪物图标(const std::vector<字典>& 记录表) {
    for (auto& d : 记录表) {
        // The first record with either key decides, even if its text is empty; later records are
        // then not consulted.
        if (d.contains("显示图标")) return 记录::取文本(d, "显示图标");
        if (d.contains("图标")) return 记录::取文本(d, "图标");
    }
    return "";
}

bool 是图片(const std::string& 路径) {
    return 路径.ends_with(".png") || 路径.ends_with(".jpg");
}
}  // namespace

// Equipment counts as unlocked through a quality or an enhancement above 0, a monster through one
// kill, and the other categories through level 1.
bool L图鉴类::条目已解锁(const std::string& 分类, const 字典& 条目) {
    if (分类 == "装备")
        return !记录::取数组(条目, "已获品质集合").empty() || 取整数(条目, "历史最高强化") > 0;
    if (分类 == "怪物") return 取整数(条目, "击杀总数") > 0;
    return 取整数(条目, "当前等级") > 0;
}

double L图鉴类::品质进度(const 字典& 条目) {
    std::set<std::int64_t> 集合;
    // A set, so a quality listed twice in the entry counts once. Progress is the merit of the
    // owned qualities over the merit of all rows; with five rows of equal merit, owning three
    // gives 3 / 5 = 0.6.
    for (auto& q : 记录::取数组(条目, "已获品质集合")) 集合.insert(记录::转整数(q));
    std::int64_t 已得 = 0, 全部 = 0;
    for (auto& 行 : 品质配置) {
        全部 += 取整数(行, "功德");
        if (集合.count(取整数(行, "品质"))) 已得 += 取整数(行, "功德");
    }
    return 全部 > 0 ? static_cast<double>(已得) / static_cast<double>(全部) : 0.0;
}

double L图鉴类::强化进度(std::int64_t h) {
    if (h <= 0) return 0.0;
    if (h >= 20) return 1.0;
    // Progress runs in straight lines between these points. For +8 the segment is 6 to 10, so the
    // result is 0.4 + 0.2 * 2 / 4 = 0.5.
    const double 点[][2] = {{0, 0.0}, {3, 0.2}, {6, 0.4}, {10, 0.6}, {15, 0.8}, {20, 1.0}};
    for (int i = 0; i + 1 < 6; ++i)
        if (h < 点[i + 1][0])
            return 点[i][1] + (点[i + 1][1] - 点[i][1]) * (static_cast<double>(h) - 点[i][0]) /
                                  (点[i + 1][0] - 点[i][0]);
    return 1.0;
}

double L图鉴类::怪物进度(std::int64_t k, std::int64_t 等级) {
    if (等级 <= 0 || k <= 0) return 0.0;
    const std::size_t n = 怪物击杀里程碑.size();
    // Also guards the table accesses: an empty table returns here before n - 1 is used, and a k
    // below the last threshold guarantees that row i + 1 exists after the search.
    if (等级 >= static_cast<std::int64_t>(n) || k >= 取整数(怪物击杀里程碑[n - 1], "击杀数")) return 1.0;
    std::size_t i = 0;
    while (i + 1 < n && 取整数(怪物击杀里程碑[i + 1], "击杀数") <= k) ++i;
    const double T = static_cast<double>(取整数(怪物击杀里程碑[i], "击杀数"));
    const double 下 = static_cast<double>(取整数(怪物击杀里程碑[i + 1], "击杀数"));
    // Each reached row is worth a tenth, plus a share of the next tenth for the kills since. If
    // rows 0 and 1 needed 1 and 11 kills, 6 kills would give 0.1 + 0.1 * 5 / 10 = 0.15.
    return static_cast<double>(i + 1) / 10.0 + 0.1 * (static_cast<double>(k) - T) / (下 - T);
}

double L图鉴类::等级进度(const std::string& 分类, std::int64_t 等级) {
    if (等级 <= 0) return 0.0;
    // 法宝 keeps this default of 20, the length of its milestone table. The result is not capped, so
    // a level above the limit gives more than 1.
    double 上限 = 20;
    if (分类 == "幻化") 上限 = 8;
    if (分类 == "技能") 上限 = L技能类::最大等级;
    if (分类 == "仙缘") 上限 = L图鉴挂钩.取亲密度上限();
    return 上限 > 0 ? static_cast<double>(等级) / 上限 : 0.0;
}

std::vector<std::filesystem::path> L图鉴类::_记录文件表(const std::string& 分类, const std::string& 名称,
                                                        std::initializer_list<const char*> 默认目录) const {
    // Scanned files come first, then the default places, so a file found by the scan takes
    // precedence. The list may hold paths that do not exist or repeat one, so callers test each
    // file before reading.
    std::vector<std::filesystem::path> 表;
    if (auto c = _记录文件.find(分类); c != _记录文件.end())
        if (auto f = c->second.find(名称); f != c->second.end()) 表 = f->second;
    for (const char* 目录 : 默认目录) 表.push_back(_目录(目录) / 路径::从UTF8(名称 + ".json"));
    return 表;
}

std::vector<字典> L图鉴类::_怪物记录(const std::string& 名称) const {
    std::vector<字典> 记录表;
    // A monster may have a record in both folders; all readable ones are returned in this order,
    // and the id and icon helpers take the first that has their key.
    for (auto& 文件 : _记录文件表("怪物", 名称, {"resources/gw", "resources/gw/fb"})) {
        if (!路径::文件存在(文件)) continue;
        if (auto d = 资源::读取JSON对象(文件, "[L图鉴]")) 记录表.push_back(std::move(*d));
    }
    return 记录表;
}

std::string L图鉴类::_图片(const std::string& 相对目录, const std::string& 名称) const {
    for (const char* 后缀 : {".png", ".jpg"}) {
        // Returns the path relative to the data root, not the one tested on disk; .png wins over
        // .jpg when both exist.
        const std::string 相对 = 相对目录 + "/" + 名称 + 后缀;
        if (路径::文件存在(_目录(相对))) return 相对;
    }
    return "";
}

std::string L图鉴类::_记录图标(const std::string& 分类, const std::string& 相对目录,
                               const std::string& 名称) const {
    for (auto& 文件 : _记录文件表(分类, 名称, {相对目录.c_str()})) {
        if (!路径::文件存在(文件)) continue;
        auto d = 资源::读取JSON对象(文件, "[L图鉴]");
        const std::string 图标 = d ? 记录::取文本(*d, "图标") : "";
        // A file that is unreadable or names no icon does not end the search; the next one is
        // tried.
        if (!图标.empty()) return 图标;
    }
    return "";
}

// For 幻化, 法宝 and 技能 a picture named after the entry wins, and the icon named in its record file is
// the fallback. An empty text means that no icon was found.
std::string L图鉴类::_图标(const std::string& 分类, const std::string& 名称) const {
    if (分类 == "装备") return L物品数据中心.获取物品图标(名称);
    if (分类 == "怪物") return 怪物图标(_怪物记录(名称));
    if (分类 == "幻化") {
        const std::string 图 = _图片("resources/js/hz", 名称);
        return 图.empty() ? _记录图标("", "resources/wp/hz", 名称) : 图;
    }
    for (auto [类, 目录] : {std::pair{"法宝", "resources/fb"}, std::pair{"技能", "resources/jn"}}) {
        if (分类 != 类) continue;
        const std::string 图 = _图片(目录, 名称);
        return 图.empty() ? _记录图标(类, 目录, 名称) : 图;
    }
    if (分类 == "仙缘" && L图鉴挂钩.伙伴图片) {
        const std::string 图片 = L图鉴挂钩.伙伴图片(名称);
        // The partner hook's path is used only if it ends in .png or .jpg and the file exists
        // under the data root.
        if (是图片(图片) && 路径::文件存在(_目录(图片))) return 图片;
    }
    return "";
}

// A null 图标 means the icon is looked up here. The monster listing passes its own, which saves
// reading the enemy files a second time.
字典 L图鉴类::_显示数据(const std::string& 分类, const std::string& 名称, const 字典& 条目,
                        const std::string* 图标) {
    字典 r{{"分类", 分类},
           {"条目名", 名称},
           {"已解锁", 条目已解锁(分类, 条目)},
           {"图标", 图标 ? *图标 : _图标(分类, 名称)}};
    if (分类 == "装备") {
        const double 品质 = 品质进度(条目);
        const std::int64_t 最高 = 取整数(条目, "历史最高强化");
        const double 强化 = 强化进度(最高);
        const 数组 集合 = 记录::取数组(条目, "已获品质集合");
        // The mean of the two bars: quality 0.6 and enhancement 0.5 give 0.55.
        r["进度"] = (品质 + 强化) / 2.0;
        r["等级"] = 0;
        r["累计功德"] = 取整数(条目, "条目总功德");
        // The cell and its tooltip read an equipment's name from 物品名, while the sort reads 条目名, so
        // both are set.
        r["物品名"] = 名称;
        r["品质进度"] = 品质;
        r["强化进度"] = 强化;
        r["综合进度"] = (品质 + 强化) / 2.0;
        r["已获品质集合"] = 集合;
        r["品质等级"] = static_cast<std::int64_t>(集合.size());
        r["历史最高强化"] = 最高;
        return r;
    }
    const std::int64_t 等级 = 取整数(条目, "当前等级");
    if (分类 == "怪物") {
        const std::int64_t 击杀 = 取整数(条目, "击杀总数");
        r["进度"] = 怪物进度(击杀, 等级);
        r["等级"] = 等级;
        r["累计功德"] = 取整数(条目, "累计功德");
        r["击杀总数"] = 击杀;
        r["已达成击杀里程碑"] = 记录::取数组(条目, "已达成击杀里程碑");
        return r;
    }
    r["进度"] = 等级进度(分类, 等级);
    r["等级"] = 等级;
    r["累计功德"] = 取整数(条目, "累计功德");
    return r;
}

// Carries the stored counters, milestones and times, but the two equipment progress values are
// computed afresh instead of taken from the entry's own fields.
字典 L图鉴类::_完整数据(const std::string& 分类, const std::string& 名称, const 字典& 条目) {
    const bool 解锁 = 条目已解锁(分类, 条目);
    const std::string 图标 = _图标(分类, 名称);
    if (分类 == "装备")
        return 字典{{"分类", "装备"},
                    {"物品名", 名称},
                    {"已解锁", 解锁},
                    {"图标", 图标},
                    {"已获品质集合", 记录::取数组(条目, "已获品质集合")},
                    {"品质获得次数", 记录::取字典(条目, "品质获得次数")},
                    {"品质当前进度", 品质进度(条目)},
                    {"品质累计功德", 取整数(条目, "品质累计功德")},
                    {"历史最高强化", 取整数(条目, "历史最高强化")},
                    {"已达成强化里程碑", 记录::取数组(条目, "已达成强化里程碑")},
                    {"强化当前进度", 强化进度(取整数(条目, "历史最高强化"))},
                    {"强化累计功德", 取整数(条目, "强化累计功德")},
                    {"条目总功德", 取整数(条目, "条目总功德")},
                    {"获得总次数", 取整数(条目, "获得总次数")},
                    {"首次获得时间", 取整数(条目, "首次获得时间")},
                    {"最后更新时间", 取整数(条目, "最后更新时间")}};
    if (分类 == "怪物")
        return 字典{{"分类", "怪物"},
                    {"条目名", 名称},
                    {"已解锁", 解锁},
                    {"图标", 图标},
                    {"击杀总数", 取整数(条目, "击杀总数")},
                    {"当前等级", 取整数(条目, "当前等级")},
                    {"已达成击杀里程碑", 记录::取数组(条目, "已达成击杀里程碑")},
                    {"累计功德", 取整数(条目, "累计功德")},
                    {"首次击杀时间", 取整数(条目, "首次击杀时间")}};
    return 字典{{"分类", 分类},
                {"条目名", 名称},
                {"已解锁", 解锁},
                {"图标", 图标},
                {"当前等级", 取整数(条目, "当前等级")},
                {"已达成等级里程碑", 记录::取数组(条目, "已达成等级里程碑")},
                {"累计功德", 取整数(条目, "累计功德")},
                {"解锁时间", 取整数(条目, "解锁时间")}};
}

数组 L图鉴类::获取分类条目列表(const std::string& 分类, std::int64_t 页码, std::int64_t 每页数量) {
    const 字典* 数据 = 分类数据(分类);
    // Page numbers start at 1. The test below compares 页码 - 1 with the page count rounded up: 45
    // entries at 21 a page make 3 pages, so page 4 is empty. It avoids multiplying the caller's
    // numbers, which could overflow.
    if (!数据 || 页码 < 1 || 每页数量 < 1) return 空数组();
    const std::int64_t 总数 = static_cast<std::int64_t>(数据->size());
    // Pages past the end (however large the numbers) are empty; nothing is counted from the end.
    if (页码 - 1 >= 总数 / 每页数量 + (总数 % 每页数量 != 0 ? 1 : 0)) return 空数组();

    std::vector<字典> 记录表;
    std::map<std::string, std::int64_t> ID;  // monsters: each enemy file is read once per listing
    // The whole category is turned into records, not just the wanted page, because the order is
    // known only after sorting.
    for (auto& [名, 条目] : 数据->items()) {
        if (分类 != "怪物") {
            记录表.push_back(_显示数据(分类, 名, 条目));
            continue;
        }
        const auto 敌人 = _怪物记录(名);
        const std::string 图标 = 怪物图标(敌人);
        ID[名] = 怪物ID(敌人);
        记录表.push_back(_显示数据(分类, 名, 条目, &图标));
    }
    if (分类 == "装备") {
        // Ranks an item by the first prefix in 装备等级顺序 that its name starts with; names without one
        // go last. The stable sort keeps dictionary order within a rank.
        auto 档 = [](const 字典& r) {
            const std::string 名 = 记录::取文本(r, "条目名");
            for (std::size_t i = 0; i < 装备等级顺序.size(); ++i)
                if (名.starts_with(装备等级顺序[i])) return static_cast<int>(i);
            return static_cast<int>(装备等级顺序.size());
        };
        std::stable_sort(记录表.begin(), 记录表.end(), [&](auto& a, auto& b) { return 档(a) < 档(b); });
    } else if (分类 == "怪物") {
        std::stable_sort(记录表.begin(), 记录表.end(), [&](auto& a, auto& b) {
            const std::string na = 记录::取文本(a, "条目名"), nb = 记录::取文本(b, "条目名");
            const std::int64_t ia = ID[na], ib = ID[nb];
            // Monsters with an id come first, in ascending order, and those without one (-1)
            // follow by name. Treating the two groups separately keeps the comparison consistent,
            // as the sort requires.
            if ((ia >= 0) != (ib >= 0)) return ia >= 0;
            if (ia >= 0) return ia < ib;
            return na < nb;
        });
    } else if (分类 == "法宝") {
        auto 位 = [](const std::string& 名) {
            auto it = std::find(法宝显示顺序.begin(), 法宝显示顺序.end(), 名);
            // A name missing from the table gets the table's size as its position, so it sorts
            // after all listed ones and then by name.
            return static_cast<std::size_t>(it - 法宝显示顺序.begin());
        };
        std::stable_sort(记录表.begin(), 记录表.end(), [&](auto& a, auto& b) {
            const std::string na = 记录::取文本(a, "条目名"), nb = 记录::取文本(b, "条目名");
            const std::size_t pa = 位(na), pb = 位(nb);
            if (pa != pb) return pa < pb;
            return na < nb;
        });
    }

    const std::int64_t 起 = (页码 - 1) * 每页数量;
    // The page test above keeps 起 below 总数, so the product cannot overflow and the last page is
    // just shorter: page 3 of 45 entries at 21 a page runs from 42 to 45.
    const std::int64_t 止 = 起 + std::min(每页数量, 总数 - 起);
    数组 页 = 空数组();
    for (std::int64_t i = 起; i < 止; ++i) 页.push_back(std::move(记录表[static_cast<std::size_t>(i)]));
    return 页;
}

字典 L图鉴类::获取条目详情(const std::string& 分类, const std::string& 条目名) {
    const 字典* 数据 = 分类数据(分类);
    const 字典* 条目 = 数据 ? 记录::找(*数据, 条目名) : nullptr;
    // An unknown category and an unknown name both give an empty dictionary.
    if (!条目) return 空字典();
    return _完整数据(分类, 条目名, *条目);
}

字典 L图鉴类::获取分类统计(const std::string& 分类) const {
    const 字典* 数据 = 分类数据(分类);
    std::int64_t 总数 = 0, 已解锁 = 0, 功德 = 0;
    if (数据)
        for (auto& [名, 条目] : 数据->items()) {
            ++总数;
            if (条目已解锁(分类, 条目)) ++已解锁;
            // Equipment keeps its merit under a different key. The sum saturates, so huge values
            // from a save cannot wrap it.
            功德 = 饱和加(功德, 取整数(条目, 分类 == "装备" ? "条目总功德" : "累计功德"));
        }
    // A percentage from 0 to 100, unlike the 0 to 1 progress values: 3 of 12 gives 25. An empty or
    // unknown category gives 0 instead of dividing by zero.
    const double 百分比 = 总数 > 0 ? static_cast<double>(已解锁) / static_cast<double>(总数) * 100.0 : 0.0;
    return 字典{
        {"分类", 分类}, {"总数", 总数}, {"已解锁数", 已解锁}, {"完成百分比", 百分比}, {"该分类功德", 功德}};
}

字典 L图鉴类::获取全局统计() const {
    std::int64_t 总数 = 0, 已解锁 = 0;
    字典 各分类 = 空字典();
    for (const char* 分类 : 分类列表) {
        字典 s = 获取分类统计(分类);
        总数 += 取整数(s, "总数");
        已解锁 += 取整数(s, "已解锁数");
        各分类[分类] = std::move(s);
    }
    // Weighted by entries, not the mean of the category percentages: 1 of 10 and 10 of 10 give 11
    // / 20 = 55.
    const double 完成 = 总数 > 0 ? static_cast<double>(已解锁) / static_cast<double>(总数) * 100.0 : 0.0;
    // 总功德 is the running total, not the sum of the categories' merit.
    return 字典{{"总功德", 当前总功德},
                {"总条目数", 总数},
                {"总解锁数", 已解锁},
                {"总体完成度", 完成},
                {"各分类统计", 各分类}};
}
