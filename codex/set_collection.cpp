// The set collection: deposits and withdrawals through the bag, the reward tiers, the save record.
#include "codex/set_collection.h"

#include <algorithm>
#include <unordered_set>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/item_data_center.h"
#include "character/item_record.h"
#include "core/save.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/services.h"

// Moves pieces between the bag and a list per set, and derives reward tiers and the permanent
// bonus from those lists. Deposits, withdrawals and loads all finish in _重算加成, which rebuilds the
// totals from nothing, so a tier lost by a withdrawal takes its bonus with it. The deposited
// pieces are therefore the real state; the stored tier indices are only a result of them.
L收集类 L收集;
QUORVEL_登记服务(L收集, 620);

namespace {
constexpr int 新游戏步骤序号 = 11;

std::string 模板(const 字典& 实例) {
    return 记录::取文本(实例, "物品模板");
}

// The index of the first deposited piece of the template, -1 for none.
int 找收录(const 数组& 列表, const std::string& 物品名) {
    for (std::size_t i = 0; i < 列表.size(); ++i)
        if (模板(列表[i]) == 物品名) return static_cast<int>(i);
    return -1;
}
}  // namespace

void L收集类::启动() {
    L存档.注册存档记录(
        "收集数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    // A new game loads an empty record, which clears the deposits and the bonus of the previous
    // one.
    L存档.注册新游戏步骤(新游戏步骤序号, [this] { 加载数据(空字典()); });
}

std::string L收集类::所属套装(const std::string& 物品模板) {
    for (auto& [名, 定义] : 套装定义().items())
        for (auto& p : 定义["装备列表"])
            if (p == 物品模板) return 名;
    return "";
}

bool L收集类::收录装备(const 字典& 物品实例) {
    if (!物品实例.is_object() || 物品实例.empty()) return false;
    const std::string 套装 = 所属套装(模板(物品实例));
    if (套装.empty()) return false;
    const std::string id = 记录::取文本(物品实例, "唯一ID");

    // Check: the piece is in the bag, and a piece of the same template already deposited has room
    // in the bag to go back to.
    const 字典 新件 = L背包.获取物品实例(id);
    if (id.empty() || 新件.empty() || 模板(新件) != 模板(物品实例)) return false;
    const 数组 列表 = 获取收录列表(套装);
    const int 旧位 = 找收录(列表, 模板(物品实例));
    字典 旧件;
    if (旧位 >= 0) {
        旧件 = 列表[static_cast<std::size_t>(旧位)];
        旧件["唯一ID"] = 物品实例工具.生成唯一ID();
        // Tested while the new piece is still in the bag, so the place it would free isn't counted
        // and a swap needs room for the old piece beforehand.
        if (!L背包.检查可放入({}, {旧件})) return false;
    }

    // Do.
    if (!L背包.移除物品(id, 1)) return false;
    auto& 记录项 = 收录数据[套装];
    if (!记录项.is_object()) 记录项 = {{"已收录", 空数组()}, {"已解锁奖励", 空数组()}};
    if (旧位 >= 0) {
        if (!L背包.添加物品实例(旧件)) {
            日志::错误(格式("[L收集] ❌ 无法取回旧件: %s", 模板(旧件)));
            // The new piece is handed back to the bag. The old one is still in the collection,
            // because its entry is erased only after the bag has accepted it.
            L背包.添加物品实例(新件);
            return false;
        }
        记录项["已收录"].erase(static_cast<std::size_t>(旧位));
    }
    记录项["已收录"].push_back(新件);
    收录变化(套装);
    _重算加成();
    L提示::弹出(格式("✓ %s 已收录到 %s", 模板(物品实例), 套装), 1);
    return true;
}

bool L收集类::取回装备(const std::string& 套装名, const std::string& 物品名) {
    auto* 记录项 = 记录::找(收录数据, 套装名);
    if (!记录项) return false;
    auto& 列表 = (*记录项)["已收录"];
    const int 位 = 找收录(列表, 物品名);
    if (位 < 0) return false;
    字典 件 = 列表[static_cast<std::size_t>(位)];
    件["唯一ID"] = 物品实例工具.生成唯一ID();
    // The bag takes the piece before the entry is erased, so a refusal leaves the deposit in
    // place. 件 is a copy, so the fresh ID doesn't reach the collection either.
    if (!L背包.添加物品实例(件)) return false;
    列表.erase(static_cast<std::size_t>(位));
    收录变化(套装名);
    _重算加成();
    L提示::弹出(格式("✓ %s 已从 %s 取回", 物品名, 套装名), 0);
    return true;
}

// Returns a copy, empty for a set without a record, so callers can keep reading it while 收录数据
// changes.
数组 L收集类::获取收录列表(const std::string& 套装名) const {
    auto* r = 记录::找(收录数据, 套装名);
    auto* 列表 = r ? 记录::找(*r, "已收录") : nullptr;
    return 列表 && 列表->is_array() ? *列表 : 空数组();
}

int L收集类::获取收录数量(const std::string& 套装名) const {
    return static_cast<int>(获取收录列表(套装名).size());
}

数组 L收集类::获取奖励阶梯(const std::string& 套装名) const {
    auto* 定义 = 记录::找(套装定义(), 套装名);
    return 定义 ? (*定义)["奖励阶梯"] : 空数组();
}

数组 L收集类::获取已解锁奖励(const std::string& 套装名) const {
    auto* r = 记录::找(收录数据, 套装名);
    auto* 列表 = r ? 记录::找(*r, "已解锁奖励") : nullptr;
    return 列表 && 列表->is_array() ? *列表 : 空数组();
}

bool L收集类::是否已收录(const std::string& 套装名, const std::string& 物品名) const {
    return 找收录(获取收录列表(套装名), 物品名) >= 0;
}

// A count tier compares the number of deposits. An enhancement tier needs every part present and
// each piece at the required level: with a requirement of 10, five pieces at 10 and one at 9 fail.
// An unknown condition type is never met.
bool L收集类::_阶梯达成(const std::string& 套装名, const 字典& 阶梯) const {
    const 数组 列表 = 获取收录列表(套装名);
    const std::int64_t n = 记录::取整数(阶梯, "条件数值");
    const std::string 类型 = 记录::取文本(阶梯, "条件类型");
    if (类型 == "收录数量") return static_cast<std::int64_t>(列表.size()) >= n;
    if (类型 != "全部强化") return false;
    const 数组& 部件 = 套装定义()[套装名]["装备列表"];
    // Presence is settled before the levels, since all_of is true for an empty list.
    if (列表.size() < 部件.size()) return false;
    for (auto& p : 部件)
        if (找收录(列表, p) < 0) return false;
    return std::all_of(列表.begin(), 列表.end(),
                       [&](const 字典& e) { return 记录::取整数(e, "强化等级") >= n; });
}

void L收集类::_重算加成() {
    永久加成 = 空字典();
    for (auto& [名, 定义] : 套装定义().items()) {
        auto* 记录项 = 记录::找(收录数据, 名);
        // Sets without a record are skipped, so recalculating doesn't create empty entries in the
        // save.
        if (!记录项) continue;
        数组 达成 = 空数组();
        const 数组& 阶梯 = 定义["奖励阶梯"];
        for (std::size_t i = 0; i < 阶梯.size(); ++i) {
            if (!_阶梯达成(名, 阶梯[i])) continue;
            达成.push_back(i);
            // Tiers stack: two met tiers granting 10 and 20 of one attribute add 30, and sets
            // sharing an attribute add to the same total.
            for (auto& [属性, 值] : 阶梯[i]["奖励"].items())
                永久加成[属性] = 记录::取整数(永久加成, 属性) + 值.get<std::int64_t>();
        }
        (*记录项)["已解锁奖励"] = 达成;
    }
    // Sent once the totals are complete, so listeners don't read a half-built bonus.
    L属性.属性变更();
}

字典 L收集类::保存数据() const {
    return {{"收录数据", 收录数据}};
}

void L收集类::加载数据(const 字典& data) {
    收录数据 = 空字典();
    永久加成 = 空字典();
    记录校验 查("[L收集]", "收集数据");
    const 字典* 表 = data.is_object() ? 记录::找(data, "收录数据") : nullptr;
    if (表 && !表->is_object()) 查.记下("收录数据不是字典");
    if (表 && 表->is_object()) {
        for (auto& [名, 项] : 表->items()) {
            const auto* 列表 = 记录::找(项, "已收录");
            if (!套装定义().contains(名) || !列表 || !列表->is_array()) {
                查.记下("无效的收录记录");
                continue;
            }
            // The saved tier indices are not read; _重算加成 below fills them from the pieces that
            // were kept.
            收录数据[名] = {{"已收录", _读收录列表(名, *列表, 查)}, {"已解锁奖励", 空数组()}};
        }
    }
    _重算加成();
}

// At most one piece of each part, as deposits keep it: a piece of another set, a second piece of
// one part or a record no item could be is dropped; a kept one is checked as the bag checks its items.
数组 L收集类::_读收录列表(const std::string& 套装名, const 数组& 列表, 记录校验& 查) {
    const 数组& 部件 = 套装定义()[套装名]["装备列表"];
    std::unordered_set<std::string> 已收;
    数组 结果 = 空数组();
    for (auto& 件 : 列表) {
        // The limit counts pieces kept, not entries read, so dropped entries don't use up a part's
        // place.
        if (!查.容得下(套装名, 结果.size(), 部件.size())) break;
        const auto* 名 = 记录::找(件, "物品模板");
        // Compared as JSON values, so a template that isn't text matches no part and the string
        // conversions below are reached only with text.
        const bool 是部件 = 名 && std::find(部件.begin(), 部件.end(), *名) != 部件.end();
        if (是部件 && 已收.count(名->get<std::string>())) {
            查.记下("重复收录的部件");
            continue;
        }
        auto e = 是部件 ? 物品记录::校验(件, 查) : std::nullopt;
        if (!e) {
            查.记下("无效的收录装备");
            continue;
        }
        已收.insert(名->get<std::string>());
        结果.push_back(std::move(*e));
    }
    return 结果;
}
