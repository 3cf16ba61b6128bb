// The item data centre's registry and scan, instance creation and the quality roll; and unique ids.
#include "character/item_data_center.h"

#include <algorithm>
#include <cmath>

#include "character/hooks.h"
#include "character/skills.h"
#include "core/save.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resource_folder.h"
#include "engine/services.h"

L物品数据中心类 L物品数据中心;
QUORVEL_登记服务(L物品数据中心, 205);
物品实例工具类 物品实例工具;
QUORVEL_登记服务(物品实例工具, 204);

const std::array<const char*, 10> L物品数据中心类::物品资源目录 = {
    "resources/zb/",     "resources/wp/xhp/", "resources/wp/cl/",   "resources/wp/bs/", "resources/wp/hz/",
    "resources/wp/jns/", "resources/wp/fb/",  "resources/wp/cwjn/", "resources/wp/xw/", "resources/wp/lw/"};
const std::array<double, 5> L物品数据中心类::基础品质权重 = {80, 50, 20, 5, 2};
// The first factor is 0, so luck never raises the weight of quality 1; its share shrinks only
// because the other weights grow.
const std::array<double, 5> L物品数据中心类::品质乘数 = {0.0, 0.001, 0.003, 0.005, 0.01};
const std::array<const char*, 5> L物品数据中心类::攻击词条池 = {"攻击力", "暴击率", "暴击伤害", "攻击速度",
                                                                "穿透"};
const std::array<const char*, 6> L物品数据中心类::防御词条池 = {"防御力",   "生命值",   "法力值",
                                                                "生命恢复", "法力恢复", "减伤"};

namespace {
// Fractions (whole-number affixes) or values (real affixes) by quality 2..6.
struct 词条范围 {
    const char* 属性名;
    std::array<std::pair<double, double>, 5> 范围;
};
const 词条范围 词条范围表[] = {
    {"攻击力", {{{0.03, 0.06}, {0.04, 0.08}, {0.05, 0.10}, {0.06, 0.12}, {0.08, 0.15}}}},
    {"防御力", {{{0.03, 0.06}, {0.04, 0.08}, {0.05, 0.10}, {0.06, 0.12}, {0.08, 0.15}}}},
    {"生命值", {{{0.02, 0.04}, {0.03, 0.06}, {0.04, 0.08}, {0.05, 0.10}, {0.06, 0.12}}}},
    {"法力值", {{{0.01, 0.02}, {0.015, 0.03}, {0.02, 0.04}, {0.025, 0.05}, {0.03, 0.06}}}},
    {"暴击率", {{{0.01, 0.03}, {0.03, 0.05}, {0.05, 0.07}, {0.07, 0.10}, {0.10, 0.14}}}},
    {"暴击伤害", {{{0.03, 0.06}, {0.06, 0.10}, {0.10, 0.14}, {0.14, 0.20}, {0.20, 0.28}}}},
    {"攻击速度", {{{0.01, 0.03}, {0.03, 0.05}, {0.05, 0.07}, {0.07, 0.10}, {0.10, 0.14}}}},
    {"穿透", {{{0.01, 0.03}, {0.03, 0.05}, {0.05, 0.07}, {0.07, 0.10}, {0.10, 0.14}}}},
    {"减伤", {{{0.01, 0.02}, {0.02, 0.03}, {0.03, 0.04}, {0.04, 0.05}, {0.05, 0.07}}}},
    {"生命恢复", {{{0.002, 0.004}, {0.004, 0.006}, {0.006, 0.008}, {0.008, 0.012}, {0.010, 0.016}}}},
    {"法力恢复", {{{0.002, 0.004}, {0.004, 0.006}, {0.006, 0.008}, {0.008, 0.012}, {0.010, 0.016}}}},
};

const std::array<std::int64_t, 14> 关卡基准值表 = {350,  700,  1100, 1600, 2200, 2900,  3700,
                                                   4600, 5600, 6700, 7900, 9200, 10600, 12100};

double 品质倍率(int 品质) {
    switch (品质) {
        case 2:
            return 1.1;
        case 3:
            return 1.2;
        case 4:
            return 1.3;
        case 5:
            return 1.5;
        case 6:
            return 1.8;
        default:
            return 1.0;
    }
}

bool 是攻击部位(装备类型 部位) {
    return 部位 == 装备类型::武器 || 部位 == 装备类型::项链 || 部位 == 装备类型::戒指;
}

bool 是防御部位(装备类型 部位) {
    return 部位 == 装备类型::头盔 || 部位 == 装备类型::鞋子 || 部位 == 装备类型::衣服;
}

// An attribute value as the stat dictionaries keep it: a real for the percent attributes, else a
// whole number truncated toward zero.
字典 规整属性值(const std::string& 属性名, double 值) {
    if (Item::是百分比属性(属性名)) return 值;
    return static_cast<std::int64_t>(std::trunc(值));
}

// The key-value list of a record being built, with room for n keys; new keys are appended without
// the search for an existing one.
字典::object_t& 对象(字典& d, std::size_t n) {
    // The reference points into d, so d must already be an object and must outlive it. Callers
    // that append have to supply distinct keys themselves, because nothing checks for a repeat.
    auto& o = d.get_ref<字典::object_t&>();
    o.reserve(n);
    return o;
}

double 词条值(随机数生成器& 随机, const std::string& 属性名, int 品质, double 主值, double 关卡基准) {
    const 词条范围* 行 = nullptr;
    for (auto& r : 词条范围表)
        if (属性名 == r.属性名) 行 = &r;
    // A name without a row yields 0, so a new entry in either affix pool also needs a row in
    // 词条范围表.
    if (!行) return 0;
    auto [低, 高] = 行->范围[static_cast<std::size_t>(std::clamp(品质, 2, 6) - 2)];
    if (Item::是百分比属性(属性名)) return 随机.随机范围(低, 高);
    // Attack and defence affixes scale with the piece's own main value, life and mana with the
    // stage. Life at quality 2 on stage 1 rolls between 350 × 0.02 = 7 and 350 × 0.04 = 14.
    const double 参考 = (属性名 == "攻击力" || 属性名 == "防御力") ? 主值 : 关卡基准;
    const auto 下 = static_cast<std::int64_t>(std::trunc(参考 * 低));
    const auto 上 = static_cast<std::int64_t>(std::trunc(参考 * 高));
    // The bounds are raised so that a weak piece still gains at least 1 and the upper bound does
    // not drop below the lower. Attack 20 at quality 2 truncates to 0 and 1, and the roll is then
    // made from 1 to 1.
    return static_cast<double>(随机.随机整数(std::max<std::int64_t>(下, 1), std::max(上, 下 + 1)));
}
}  // namespace

int 掷镶嵌孔数(随机数生成器& 生成器) {
    static constexpr double 镶嵌孔概率[] = {0.55, 0.30, 0.12, 0.03};
    const double r = 生成器.随机浮点();
    double 累计 = 0;
    for (int i = 0; i < 4; ++i) {
        累计 += 镶嵌孔概率[i];
        // The first running sum above r decides: r = 0.6 passes 0.55 and stops at 0.85, giving one
        // socket. The return after the loop covers a sum that rounding leaves just short of r.
        if (累计 > r) return i;
    }
    return 0;
}

// ---- registry ----

void L物品数据中心类::启动() {
    初始化();
    L角色挂钩.物品图标 = [this](const std::string& 名字) { return 获取物品图标(名字); };
    // On a new game this scans again only if the registry has been emptied; otherwise the loaded
    // templates are kept.
    L存档.注册新游戏步骤(8, [this] { 初始化(); });
}

void L物品数据中心类::初始化() {
    if (物品资源字典.empty()) 加载所有装备资源();
}

void L物品数据中心类::加载所有装备资源() {
    if (!物品资源字典.empty()) return;
    扫描物品目录(路径::游戏数据目录());
}

// Adds to the registry without clearing it. A missing or empty folder is logged and an unreadable
// file skipped, so neither stops the rest of the scan.
void L物品数据中心类::扫描物品目录(const std::filesystem::path& 数据根) {
    int 数量 = 0;
    for (const char* 目录 : 物品资源目录) {
        const auto 文件列表 = 资源::列出文件(数据根 / 路径::从UTF8(目录));
        if (文件列表.empty()) {
            日志::警告(格式("无法扫描物品目录: %s", 目录));
            continue;
        }
        for (auto& 文件 : 文件列表) {
            auto d = 资源::读取JSON对象(文件, "[L物品数据中心]");
            if (!d) continue;
            auto t = Item::从字典(*d);
            // A file with no 名字 key keeps the default name from Item and is registered under it;
            // only an explicitly empty name is dropped.
            if (t.名字.empty()) continue;
            物品资源字典.insert_or_assign(t.名字, std::move(t));
            // Counts files, not names, so the logged number exceeds the registry size when a name
            // repeats.
            ++数量;
        }
    }
    日志::信息(格式("已加载 %d 个物品资源（自动扫描）", 数量));
}

const Item* L物品数据中心类::获取物品资源(const std::string& 名字) {
    if (物品资源字典.empty()) 加载所有装备资源();
    auto it = 物品资源字典.find(名字);
    // The pointer leads into the map and stays valid while other entries are added, but not after
    // the registry is emptied; don't keep it across calls that may do that.
    return it == 物品资源字典.end() ? nullptr : &it->second;
}

std::string L物品数据中心类::获取物品图标(const std::string& 名字) {
    auto* t = 获取物品资源(名字);
    return t ? t->图标 : "";
}

// ---- instances ----

字典 L物品数据中心类::创建物品实例(const std::string& 物品模板) {
    auto* t = 获取物品资源(物品模板);
    if (!t) return 空字典();
    return 字典{{"唯一ID", 物品实例工具.生成唯一ID()},
                {"物品模板", 物品模板},
                {"物品类型", t->类型值()},
                {"品质", t->品质值()},
                {"强化等级", 0},
                {"基础属性", t->属性},
                {"关卡ID", 0}};
}

// Builds a rolled piece in steps: scaled base attributes, affixes, the skill bonus of quality 6,
// then sockets. 品质 is stored as given, and all rolls draw from 全局随机.
字典 L物品数据中心类::创建品质装备实例(const std::string& 物品模板, int 品质, int 关卡) {
    auto* t = 获取物品资源(物品模板);
    if (!t) return 空字典();
    auto& 随机 = 全局随机;

    字典 基础 = 空字典();
    对象(基础, t->属性.size());
    const double 倍率 = 品质倍率(品质);
    for (auto& [k, v] : t->属性.items()) {
        const double 值 = 记录::转浮点(v);
        // Attributes of 0 or below are left out of the instance. Attack 15 at quality 2 becomes
        // trunc(16.5) = 16, while a crit rate of 0.02 stays a real, 0.022.
        if (值 > 0) 基础[k] = 规整属性值(k, 值 * 倍率);
    }

    数组 词条 = 空数组();
    词条.get_ref<数组::array_t&>().reserve(4);
    if (品质 > 1) {
        // Every slot that is not an attack slot, 披风 and 宝物 included, draws from the defence pool.
        const bool 攻击 = 是攻击部位(t->部位);
        // The pool's names not yet drawn for this piece.
        std::array<const char*, 防御词条池.size()> 池{};
        std::size_t 池大小 = 攻击 ? 攻击词条池.size() : 防御词条池.size();
        for (std::size_t i = 0; i < 池大小; ++i) 池[i] = 攻击 ? 攻击词条池[i] : 防御词条池[i];
        double 主值 = 10;
        // 披风 and 宝物 skip this and keep 10, so their defence affix does not depend on the
        // template's own 防御力.
        if (攻击 || 是防御部位(t->部位))
            主值 = std::trunc(记录::取浮点(t->属性, 攻击 ? "攻击力" : "防御力", 10));
        const auto 基准下标 = static_cast<std::size_t>(std::clamp(关卡, 1, 14) - 1);
        // Any stage outside 1 to 14, including 0 and negative ones, takes the last value, 12100;
        // the clamp above only keeps the unused index valid.
        const double 关卡基准 =
            static_cast<double>(关卡 >= 1 && 关卡 <= 14 ? 关卡基准值表[基准下标] : 关卡基准值表.back());
        // Quality 2 gives one affix and quality 5 four; quality 6 stays at four and differs by its
        // higher ranges.
        const int 词条数 = std::min(品质 - 1, 4);
        for (int i = 0; i < 词条数 && 池大小 > 0; ++i) {
            const auto j = static_cast<std::size_t>(随机.挑选下标(池大小));
            const std::string 名 = 池[j];
            // Closes the gap left by the drawn name, so the first 池大小 entries are the ones still
            // available and no affix appears twice on a piece.
            std::copy(池.begin() + static_cast<std::ptrdiff_t>(j) + 1,
                      池.begin() + static_cast<std::ptrdiff_t>(池大小),
                      池.begin() + static_cast<std::ptrdiff_t>(j));
            --池大小;
            字典 e = 字典::object();
            auto& 项 = 对象(e, 2);
            项.emplace_back("属性名", 名);
            项.emplace_back("属性值", 词条值(随机, 名, 品质, 主值, 关卡基准));
            词条.push_back(std::move(e));
        }
    }

    字典 技能加成 = 空字典();
    // Other qualities keep the empty object, which the record check accepts as no bonus.
    if (品质 == 6) {
        const auto& 顺序 = L技能类::技能显示顺序;
        const auto i = static_cast<std::size_t>(随机.挑选下标(顺序.size()));
        技能加成["技能名"] = 顺序[i];
        技能加成["等级加成"] = 随机.随机整数(3, 10);
    }

    const int 孔数 = 掷镶嵌孔数(随机);
    数组 槽位 = 空数组();
    // One empty object stands for one open socket, so the list length always equals 孔数.
    for (int i = 0; i < 孔数; ++i) 槽位.push_back(空字典());

    字典 r = 字典::object();
    // The keys are appended in the order of 字段表 in item_record.cpp, whose search resumes after the
    // last key found. Keep the two in step when adding a key, and raise the reserved 11.
    auto& 键值 = 对象(r, 11);
    键值.emplace_back("唯一ID", 物品实例工具.生成唯一ID());
    键值.emplace_back("物品模板", 物品模板);
    键值.emplace_back("物品类型", t->类型值());
    键值.emplace_back("品质", 品质);
    键值.emplace_back("强化等级", 0);
    键值.emplace_back("基础属性", std::move(基础));
    键值.emplace_back("关卡ID", 关卡);
    键值.emplace_back("额外属性", std::move(词条));
    键值.emplace_back("仙器技能加成", std::move(技能加成));
    键值.emplace_back("镶嵌孔数", 孔数);
    键值.emplace_back("镶嵌槽位", std::move(槽位));
    return r;
}

// ---- quality roll ----

std::array<double, 5> L物品数据中心类::品质权重(std::int64_t 气运值) {
    const double 气运 = static_cast<double>(std::max<std::int64_t>(气运值, 0));
    std::array<double, 5> w{};
    // With luck 100 the weights 80, 50, 20, 5, 2 become 80, 55, 26, 7.5, 4, so quality 5 doubles
    // while quality 1 stands still.
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = 基础品质权重[i] * (1 + 气运 * 品质乘数[i]);
    return w;
}

int L物品数据中心类::roll品质_气运(std::int64_t 气运值, 随机数生成器& 生成器) const {
    const auto w = 品质权重(气运值);
    double 总 = 0;
    for (double x : w) 总 += x;
    // Scaling the draw by the total lets the weights sum to anything.
    const double r = 生成器.随机浮点() * 总;
    double 累计 = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        累计 += w[i];
        if (累计 > r) {
            const int 品质 = static_cast<int>(i) + 1;
            // Quality 6 has no weight of its own: it replaces one in a hundred rolls of 5 once
            // luck reaches 50. The second random number is drawn only in that case.
            if (品质 == 5 && 气运值 >= 50 && 生成器.随机浮点() < 0.01) return 6;
            return 品质;
        }
    }
    return 1;
}

std::string L物品数据中心类::品质名(int 品质) {
    return Item::获取品质名称(品质);
}

std::string L物品数据中心类::获取气运品质概率文本(std::int64_t 气运值) {
    const auto w = 品质权重(气运值);
    double 总 = 0;
    for (double x : w) 总 += x;
    std::string 文本;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double 百分比 = 总 > 0 ? w[i] / 总 * 100.0 : 0.0;
        // Tiny shares are hidden rather than shown as 0.00%. The share of quality 5 includes the
        // rolls that turn into 6, which the text does not list.
        if (百分比 <= 0.001) continue;
        const int 品质 = static_cast<int>(i) + 1;
        if (!文本.empty()) 文本 += " ";
        文本 +=
            格式("[color=%s]%s%.2f%%[/color]", Item::获取品质颜色(品质), Item::获取品质名称(品质), 百分比);
    }
    return 文本;
}

// ---- unique ids ----

std::string 物品实例工具类::生成唯一ID() {
    const auto 秒 = static_cast<std::int64_t>(std::floor(时钟::unix时间()));
    std::string id;
    do {
        id = "item_" + std::to_string(秒) + "_" + std::to_string(全局随机.下一个32位() & 0x7FFFFFFFu);
    } while (!已使用ID集合.insert(id).second);
    return id;
}

bool 物品实例工具类::ID是否存在(const std::string& id) const {
    return 已使用ID集合.contains(id);
}

void 物品实例工具类::登记ID(const std::string& id) {
    // Loaded ids must be entered here, or 生成唯一ID could hand one out a second time.
    if (!id.empty()) 已使用ID集合.insert(id);
}
