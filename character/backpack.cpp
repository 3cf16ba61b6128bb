// The bag: adding, removing, checking room, queries, order, the index by id and the save record.
// Staging and the warehouse are in backpack_staging.cpp and backpack_warehouse.cpp.
#include "character/backpack.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "character/gem_store.h"
#include "character/hooks.h"
#include "character/item_data_center.h"
#include "character/item_record.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/value_guard.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/services.h"

// Keeps the bag's records in 物品列表, finds them by id and tells listeners of changes through 背包物品变化.
// Beside the list runs _序号列, one rising number per slot, and _索引 maps an id to that number. Both
// must change together with the list, so single records enter through _追加 and leave through _索引移除,
// and code that reorders or replaces the list calls _重建索引. Gems are passed on to L宝石 and take no
// slot. Loading fills the lists directly, settles the ids and then builds the index.
L背包类 L背包;
QUORVEL_登记服务(L背包, 250);

namespace {
// Points into the record, so the result lasts only until the record is moved or its id is
// replaced. Null stands for a missing id and for one that is not text.
const std::string* 取ID(const 字典& 记录) {
    auto* p = 记录::找(记录, "唯一ID");
    return p && p->is_string() ? &p->get_ref<const std::string&>() : nullptr;
}

bool 是装备记录(const 字典& 记录) {
    return 记录::取整数(记录, "物品类型") == static_cast<int>(物品类型::装备);
}
}  // namespace

void L背包类::启动() {
    L存档.注册存档记录(
        "背包数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    L存档.注册新游戏步骤(5, [this] { 重置(); });
}

void L背包类::重置() {
    物品列表.clear();
    for (auto& 页 : 仓库所有页) 页.clear();
    暂存物品列表.clear();
    _索引.clear();
    _序号列.clear();
}

// ---- counts ----

std::int64_t L背包类::_取数量(const 字典& 记录) {
    auto* n = 记录::找(记录, "数量");
    // _xe tells a masked count from a plain one. Without it the number is taken as it stands, and
    // a missing or non-integer count reads as 1.
    if (记录::取布尔(记录, "_xe")) {
        if (!n) return 1;
        return n->is_number_integer() ? 防作弊工具::解密数量(n->get<std::int64_t>()) : 1;
    }
    return n && n->is_number_integer() ? n->get<std::int64_t>() : 1;
}

void L背包类::_设数量(字典& 记录, std::int64_t 数量) {
    // Count and flag are written together: a masked number without _xe would be read as a plain
    // count.
    记录["数量"] = 防作弊工具::加密数量(数量);
    记录["_xe"] = true;
}

// ---- index by id ----

void L背包类::_重建索引() {
    // The map holds slot numbers, not positions, so a removal leaves the other entries valid: from
    // slots 7, 8, 9 the removal of 8 leaves 7, 9, and a search for 9 finds position 1.
    _索引.clear();
    _序号列.clear();
    for (auto& r : 物品列表) {
        _序号列.push_back(_下一序号);
        if (auto* id = 取ID(r)) _索引.emplace(*id, _下一序号);  // the first match wins
        ++_下一序号;
    }
}

int L背包类::查找物品索引(const std::string& 唯一ID) {
    // Gives the position, -1 for an id absent from the map, or -2 when the map's entry no longer
    // fits the list. Only -2 or a changed slot count leads to the rebuild and second search.
    auto 试找 = [&]() -> int {
        auto it = _索引.find(唯一ID);
        if (it == _索引.end()) return -1;
        auto pos = std::lower_bound(_序号列.begin(), _序号列.end(), it->second);
        if (pos == _序号列.end() || *pos != it->second) return -2;
        const auto i = static_cast<std::size_t>(pos - _序号列.begin());
        auto* id = 取ID(物品列表[i]);
        return id && *id == 唯一ID ? static_cast<int>(i) : -2;
    };
    if (_序号列.size() == 物品列表.size()) {
        const int i = 试找();
        // Absent from the map with the slot count unchanged: not in the bag. A window may reorder
        // the list but adds and removes records only through this service.
        if (i >= -1) return i;
    }
    _重建索引();
    return std::max(试找(), -1);
}

字典 L背包类::_索引移除(std::size_t 位置) {
    if (_序号列.size() != 物品列表.size()) _重建索引();
    if (auto* id = 取ID(物品列表[位置])) {
        auto it = _索引.find(*id);
        // Where two records share an id, the entry belongs to the first; removing the second must
        // not take it.
        if (it != _索引.end() && it->second == _序号列[位置]) _索引.erase(it);
    }
    _序号列.erase(_序号列.begin() + static_cast<std::ptrdiff_t>(位置));
    字典 记录 = std::move(物品列表[位置]);
    物品列表.erase(物品列表.begin() + static_cast<std::ptrdiff_t>(位置));
    return 记录;
}

void L背包类::_追加(字典 记录) {
    // Done before the push: afterwards the rebuild would number the new record and the lines below
    // would number it again.
    if (_序号列.size() != 物品列表.size()) _重建索引();
    物品列表.push_back(std::move(记录));
    _序号列.push_back(_下一序号);
    if (auto* id = 取ID(物品列表.back())) _索引.emplace(*id, _下一序号);
    ++_下一序号;
}

bool L背包类::_已持有ID(const std::string& id) {
    if (查找物品索引(id) >= 0) return true;
    auto 含有 = [&](const std::vector<字典>& 列表) {
        return std::any_of(列表.begin(), 列表.end(), [&](const 字典& r) {
            auto* p = 取ID(r);
            return p && *p == id;
        });
    };
    if (含有(暂存物品列表)) return true;
    return std::any_of(仓库所有页.begin(), 仓库所有页.end(), 含有);
}

// A missing, empty or already held id is replaced; a usable one is registered with the generator
// so that it is not given out again.
void L背包类::_确保唯一ID(字典& 记录) {
    auto* id = 取ID(记录);
    if (!id || id->empty() || _已持有ID(*id))
        记录["唯一ID"] = 物品实例工具.生成唯一ID();
    else
        物品实例工具.登记ID(*id);
}

// ---- adding and removing ----

bool L背包类::添加物品(const std::string& 物品模板, std::int64_t 数量) {
    if (数量 <= 0) return false;
    if (L宝石类::是宝石模板(物品模板)) return L宝石.添加宝石(物品模板, 数量);
    auto* t = L物品数据中心.获取物品资源(物品模板);
    if (!t) return false;

    std::int64_t 剩余 = 数量;
    bool 有变化 = false;
    if (t->可堆叠()) {
        // Stacks are topped up before new slots open, even in a full bag. With a limit of 99,
        // adding 30 to a stack of 90 puts 9 there and 21 in a new slot.
        for (auto& 记录 : 物品列表) {
            if (剩余 == 0) break;
            if (记录::取文本(记录, "物品模板") != 物品模板) continue;
            const auto 上限 = 记录::取整数(记录, "最大堆叠", t->最大数量);
            const auto 现有 = _取数量(记录);
            if (现有 >= 上限) continue;
            const auto 放入 = std::min(剩余, 上限 - 现有);
            _设数量(记录, 现有 + 放入);
            剩余 -= 放入;
            有变化 = true;
        }
        while (剩余 > 0 && !背包是否已满()) {
            auto 记录 = L物品数据中心.创建物品实例(物品模板);
            const auto 放入 = std::min<std::int64_t>(剩余, t->最大数量);
            _设数量(记录, 放入);
            // Later top-ups read the limit from the record first and fall back on the template.
            记录["最大堆叠"] = t->最大数量;
            _追加(std::move(记录));
            剩余 -= 放入;
            有变化 = true;
        }
    } else {
        if (背包是否已满()) {
            L消息.添加系统("背包已满");
            return false;
        }
        const bool 装备 = t->类型 == 物品类型::装备;
        while (剩余 > 0 && !背包是否已满()) {
            auto 记录 = L物品数据中心.创建物品实例(物品模板);
            _设数量(记录, 1);
            // Reported before the append, because _追加 takes the record over.
            if (装备) L角色挂钩.报告装备获得(记录);
            _追加(std::move(记录));
            --剩余;
            有变化 = true;
        }
    }
    if (剩余 > 0) L消息.添加系统(格式("背包已满，%d 个 %s 无法放入", 剩余, 物品模板));
    if (有变化) 背包物品变化.发出();
    // False can also mean a partial add: what fitted stays in the bag and the rest is not stored.
    return 剩余 == 0;
}

bool L背包类::添加物品实例(字典 物品实例) {
    if (!物品实例.is_object() || 物品实例.empty()) return false;
    if (_取数量(物品实例) <= 0) return false;
    if (L宝石类::是宝石(物品实例))
        return L宝石.添加宝石(记录::取文本(物品实例, "物品模板"), _取数量(物品实例));
    if (背包是否已满()) {
        L消息.添加系统("背包已满");
        return false;
    }
    if (是装备记录(物品实例) && _取数量(物品实例) > 1) {
        日志::警告(格式("[L背包] 修复装备数量字段: %s (原数量=%d)",
                        记录::取文本(物品实例, "物品模板", "未知"), _取数量(物品实例)));
        _设数量(物品实例, 1);
    }
    if (物品实例.contains("数量") && !记录::取布尔(物品实例, "_xe")) _设数量(物品实例, _取数量(物品实例));
    _确保唯一ID(物品实例);
    if (是装备记录(物品实例)) L角色挂钩.报告装备获得(物品实例);
    _追加(std::move(物品实例));
    背包物品变化.发出();
    return true;
}

bool L背包类::移除物品(const std::string& 唯一ID, std::int64_t 数量) {
    if (数量 <= 0) return false;
    const int i = 查找物品索引(唯一ID);
    if (i < 0) return false;
    auto& 记录 = 物品列表[static_cast<std::size_t>(i)];
    const auto 现有 = _取数量(记录);
    // A stack no larger than the amount leaves whole, so asking for 5 of a stack of 3 takes 3 and
    // returns true.
    if (现有 > 数量)
        _设数量(记录, 现有 - 数量);
    else
        _索引移除(static_cast<std::size_t>(i));
    背包物品变化.发出();
    return true;
}

bool L背包类::移除物品By模板(const std::string& 物品模板, std::int64_t 数量) {
    // The total is tested first, so the call takes the full amount or nothing.
    if (数量 <= 0 || 获取物品数量(物品模板) < 数量) return false;
    std::int64_t 欠 = 数量;
    std::vector<字典> 保留;
    保留.reserve(物品列表.size());
    for (auto& 记录 : 物品列表) {
        // Taking 7 from stacks of 5 and 4 empties the first, leaves 2 owed and cuts the second to
        // 2.
        if (欠 > 0 && 记录::取文本(记录, "物品模板") == 物品模板) {
            const auto 现有 = _取数量(记录);
            if (现有 > 欠) {
                _设数量(记录, 现有 - 欠);
                欠 = 0;
            } else {
                欠 -= 现有;
                continue;  // emptied: leaves the bag
            }
        }
        保留.push_back(std::move(记录));
    }
    物品列表 = std::move(保留);
    _重建索引();
    背包物品变化.发出();
    return true;
}

// A trial run that counts the new slots needed and changes nothing. Its rules must follow 添加物品 and
// 添加物品实例, or it would promise room that the add does not find.
放入检查结果 L背包类::检查可放入(const std::vector<模板数量>& 模板, const std::vector<字典>& 实例) {
    const 放入检查结果 已满{false, "背包已满"};
    std::int64_t 需要格数 = 0;
    // Counts of one template are summed first: a later add tops up the stack an earlier one began.
    std::vector<std::pair<std::string, std::int64_t>> 合计;
    for (auto& [名, n] : 模板) {
        if (n <= 0) return {false, "数量无效"};
        if (L宝石类::是宝石模板(名)) continue;
        auto it = std::find_if(合计.begin(), 合计.end(), [&名 = 名](auto& p) { return p.first == 名; });
        if (it == 合计.end())
            合计.emplace_back(名, n);
        else
            it->second += n;
    }
    for (auto& [名, n] : 合计) {
        auto* t = L物品数据中心.获取物品资源(名);
        if (!t) return {false, "物品不存在"};
        if (!t->可堆叠()) {
            需要格数 += n;
            continue;
        }
        std::int64_t 空间 = 0;
        for (auto& 记录 : 物品列表)
            if (记录::取文本(记录, "物品模板") == 名)
                空间 +=
                    std::max<std::int64_t>(0, 记录::取整数(记录, "最大堆叠", t->最大数量) - _取数量(记录));
        // Division rounded up: 120 pieces with room for 9 and a limit of 99 leave 111, and (111 +
        // 98) / 99 = 2 slots.
        if (n > 空间) 需要格数 += (n - 空间 + t->最大数量 - 1) / t->最大数量;
    }
    for (auto& r : 实例) {
        if (!r.is_object() || r.empty() || _取数量(r) <= 0) return {false, "数量无效"};
        // Instances do not merge with stacks, so each one that is no gem costs a slot.
        if (!L宝石类::是宝石(r)) ++需要格数;
    }
    return 需要格数 <= 获取空位数() ? 放入检查结果{} : 已满;
}

// ---- queries ----

字典 L背包类::获取物品实例(const std::string& 唯一ID) {
    auto* r = 查找物品实例(唯一ID);
    return r ? *r : 空字典();
}

// The pointer goes into 物品列表 and is lost once records are added, removed or moved; 获取物品实例 returns
// a copy instead.
字典* L背包类::查找物品实例(const std::string& 唯一ID) {
    const int i = 查找物品索引(唯一ID);
    return i < 0 ? nullptr : &物品列表[static_cast<std::size_t>(i)];
}

namespace {
std::int64_t 合计数量(const std::vector<字典>& 列表, const std::string& 物品模板) {
    std::int64_t n = 0;
    for (auto& r : 列表)
        if (记录::取文本(r, "物品模板") == 物品模板) n += L背包类::_取数量(r);
    return n;
}
}  // namespace

std::int64_t L背包类::获取物品数量(const std::string& 物品模板) const {
    return 合计数量(物品列表, 物品模板);
}

bool L背包类::存在物品(const std::string& 物品模板) const {
    return std::any_of(物品列表.begin(), 物品列表.end(),
                       [&](const 字典& r) { return 记录::取文本(r, "物品模板") == 物品模板; });
}

字典 L背包类::获取仓库物品实例(const std::string& 唯一ID) const {
    for (auto& r : 仓库物品列表())
        if (auto* id = 取ID(r); id && *id == 唯一ID) return r;
    return 空字典();
}

std::int64_t L背包类::获取仓库物品数量(const std::string& 物品模板) const {
    return 合计数量(仓库物品列表(), 物品模板);
}

// ---- order ----

namespace {
struct 排序键 {
    int 类别;
    std::int64_t 品质;
    int 部位;
    std::string 模板;
};

int 类别(const Item* t) {
    if (!t) return 99;
    switch (t->类型) {
        case 物品类型::装备:
            return 1;
        case 物品类型::消耗品:
        case 物品类型::回血丹药:
        case 物品类型::回蓝丹药:
        case 物品类型::技能书:
        case 物品类型::换装:
            return 2;
        case 物品类型::材料:
            return 3;
        case 物品类型::宝石:
            return 4;
        case 物品类型::法宝:
            return 5;
        case 物品类型::灵宠技能:
            return 6;
        case 物品类型::信物:
            return 7;
        case 物品类型::礼物:
            return 8;
        default:
            return 9;
    }
}

排序键 键(const 字典& r) {
    const auto 名 = 记录::取文本(r, "物品模板");
    const Item* t = 名.empty() ? nullptr : L物品数据中心.获取物品资源(名);
    const std::int64_t 缺省品质 = t ? t->品质值() : 999;
    return {类别(t), 记录::取整数(r, "品质", 缺省品质), t ? t->部位值() : 0, 名};
}

bool 先于(const 排序键& a, const 排序键& b) {
    if (a.类别 != b.类别) return a.类别 < b.类别;
    // Higher quality comes first, while category and equipment part run upwards.
    if (a.品质 != b.品质) return a.品质 > b.品质;
    if (a.类别 == 1 && a.部位 != b.部位) return a.部位 < b.部位;
    return a.模板 < b.模板;  // byte order of UTF-8 is code-point order
}
}  // namespace

void L背包类::整理背包() {
    std::vector<std::pair<排序键, 字典>> 项;
    项.reserve(物品列表.size());
    // std::move is just a cast; the record is emptied inside emplace_back, after 键(r) has read it.
    for (auto& r : 物品列表) 项.emplace_back(键(r), std::move(r));
    std::stable_sort(项.begin(), 项.end(), [](auto& a, auto& b) { return 先于(a.first, b.first); });
    物品列表.clear();
    for (auto& [k, r] : 项) 物品列表.push_back(std::move(r));
    // Needed although the length is unchanged: the numbers in _序号列 no longer belong to the same
    // records.
    _重建索引();
    背包物品变化.发出();
}

bool L背包类::交换物品位置(int 索引A, int 索引B) {
    const int n = static_cast<int>(物品列表.size());
    if (索引A < 0 || 索引B < 0 || 索引A >= n || 索引B >= n) return false;
    if (索引A != 索引B) {
        std::swap(物品列表[static_cast<std::size_t>(索引A)], 物品列表[static_cast<std::size_t>(索引B)]);
        _重建索引();
    }
    背包物品变化.发出();
    return true;
}

int L背包类::拆卸物品宝石(const std::string& 唯一ID, int 孔位索引) {
    auto* 实例 = 查找物品实例(唯一ID);
    auto* 槽 = 实例 ? 记录::找(*实例, "镶嵌槽位") : nullptr;
    if (!槽 || !槽->is_array()) return 0;
    int 拆下 = 0;
    for (std::size_t i = 0; i < 槽->size(); ++i) {
        // A negative index clears the whole row; otherwise just the one hole.
        if (孔位索引 >= 0 && i != static_cast<std::size_t>(孔位索引)) continue;
        auto& 孔 = (*槽)[i];
        if (!孔.is_object() || 孔.empty()) continue;
        if (const auto 模板 = 记录::取文本(孔, "模板"); !模板.empty()) L宝石.添加宝石(模板, 1);
        // The hole stays as an empty object, so the later holes keep their indexes.
        孔 = 空字典();
        ++拆下;
    }
    if (拆下 > 0) 背包物品变化.发出();
    return 拆下;
}

// ---- save record ----

namespace {
数组 转数组(const std::vector<字典>& 列表) {
    数组 a = 空数组();
    for (auto& r : 列表) a.push_back(r);
    return a;
}

void 修复装备数量(字典& 记录) {
    if (!是装备记录(记录)) return;
    const auto n = L背包类::_取数量(记录);
    if (n <= 1) return;
    日志::警告(格式("[L背包] 修复装备数量字段: %s (原数量=%d)", 记录::取文本(记录, "物品模板", "未知"), n));
    L背包类::_设数量(记录, 1);
}

// One saved list of records, held to its capacity; entries that are no item records are skipped.
std::vector<字典> 读列表(const 字典& 值, const char* 列表名, 记录校验& 查) {
    std::vector<字典> out;
    if (!值.is_array()) {
        查.记下(列表名);
        return out;
    }
    out.reserve(std::min<std::size_t>(值.size(), L背包类::容量));
    for (auto& r : 值) {
        // Measured by the records kept so far, so entries rejected below do not use up capacity.
        if (!查.容得下(列表名, out.size(), L背包类::容量)) break;
        auto 记录 = 物品记录::校验(r, 查);
        if (!记录) continue;
        修复装备数量(*记录);
        out.push_back(std::move(*记录));
    }
    return out;
}
}  // namespace

字典 L背包类::保存数据() const {
    数组 页 = 空数组();
    for (auto& p : 仓库所有页) 页.push_back(转数组(p));
    return 字典{{"物品列表", 转数组(物品列表)}, {"暂存物品列表", 转数组(暂存物品列表)}, {"仓库所有页", 页}};
}

void L背包类::加载数据(const 字典& data) {
    // Clearing first leaves a list empty when the save has no entry for it.
    重置();
    当前仓库页 = 0;
    记录校验 查("[L背包]", "背包数据");
    if (auto* v = 记录::找(data, "物品列表")) 物品列表 = 读列表(*v, "物品列表", 查);
    if (auto* v = 记录::找(data, "暂存物品列表")) 暂存物品列表 = 读列表(*v, "暂存物品列表", 查);
    auto* 页 = 记录::找(data, "仓库所有页");
    if (页 && 页->is_array() && !页->empty()) {
        if (页->size() > 仓库页数) 查.记下("仓库页数超出3页");
        for (std::size_t i = 0; i < 仓库页数 && i < 页->size(); ++i)
            仓库所有页[i] = 读列表((*页)[i], "仓库物品列表", 查);
    } else if (auto* 旧 = 记录::找(data, "仓库物品列表")) {
        仓库所有页[0] = 读列表(*旧, "仓库物品列表", 查);
    }
    // Every id held by the save is entered, so that no new id repeats one; a record without an id,
    // or with one already held by an earlier record, gets a fresh one.
    // The set looks at the ids inside the records themselves: the lists do not change meanwhile.
    std::unordered_set<std::string_view> 已见;
    auto 登记 = [&](std::vector<字典>& 列表) {
        for (auto& r : 列表) {
            auto* id = 取ID(r);
            if (id && !id->empty() && 已见.insert(*id).second) {
                物品实例工具.登记ID(*id);
                continue;
            }
            auto& 新 = r["唯一ID"] = 物品实例工具.生成唯一ID();
            // The view must refer to the text stored in the record; one of the temporary id would
            // dangle.
            已见.insert(新.get_ref<const std::string&>());
        }
    };
    // The order decides who keeps a shared id: bag, then staging, then warehouse.
    登记(物品列表);
    登记(暂存物品列表);
    for (auto& p : 仓库所有页) 登记(p);
    查.结束();
    // Comes after the ids are settled, since the index is keyed by them.
    _重建索引();
    背包物品变化.发出();
}
