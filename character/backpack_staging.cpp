// The bag's staging list: records the enhancement window holds in its slots, tagged by slot.
#include <algorithm>

#include "character/backpack.h"

namespace {
const char* const 槽位键 = "暂存槽位";

// Linear search in list order; gives end() when no staged record has the id.
std::vector<字典>::iterator 按ID(std::vector<字典>& 列表, const std::string& 唯一ID) {
    return std::find_if(列表.begin(), 列表.end(),
                        [&](const 字典& r) { return 记录::取文本(r, "唯一ID") == 唯一ID; });
}

// Finds the first match in list order, so among several records with one tag the one nearest the
// front wins. A null 物品模板 matches on the tag alone.
std::vector<字典>::const_iterator 按类型(const std::vector<字典>& 列表, const std::string& 槽位类型,
                                         const std::string* 物品模板 = nullptr) {
    return std::find_if(列表.begin(), 列表.end(), [&](const 字典& r) {
        return 记录::取文本(r, 槽位键) == 槽位类型 && (!物品模板 || 记录::取文本(r, "物品模板") == *物品模板);
    });
}
}  // namespace

字典* L背包类::移入暂存(const std::string& 唯一ID, const std::string& 槽位类型) {
    const int i = 查找物品索引(唯一ID);
    if (i < 0) return nullptr;
    // The record leaves through _索引移除 so that the id index stays in step with the bag; i no longer
    // names this record afterwards.
    字典 记录 = _索引移除(static_cast<std::size_t>(i));
    记录[槽位键] = 槽位类型;
    暂存物品列表.push_back(std::move(记录));
    背包物品变化.发出();
    return &暂存物品列表.back();
}

// With 3 already staged and a bag stack of 5, the staged record ends at 8 and 5 is returned, not
// the new total.
std::int64_t L背包类::移入暂存叠加(const std::string& 唯一ID, const std::string& 槽位类型) {
    const int i = 查找物品索引(唯一ID);
    if (i < 0) return 0;
    const auto 模板 = 记录::取文本(物品列表[static_cast<std::size_t>(i)], "物品模板");
    const auto 数量 = _取数量(物品列表[static_cast<std::size_t>(i)]);
    auto it = std::find_if(暂存物品列表.begin(), 暂存物品列表.end(), [&](const 字典& r) {
        return 记录::取文本(r, 槽位键) == 槽位类型 && 记录::取文本(r, "物品模板") == 模板;
    });
    // With no stack to join, 移入暂存 moves the whole record and emits by itself, so this path does
    // not emit a second time.
    if (it == 暂存物品列表.end()) return 移入暂存(唯一ID, 槽位类型) ? 数量 : 0;
    _设数量(*it, 记录::加计数(_取数量(*it), 数量));
    // i is still good here because only staging has changed since the lookup. The record taken out
    // is dropped: its count already sits in the staged one.
    _索引移除(static_cast<std::size_t>(i));
    背包物品变化.发出();
    return 数量;
}

// Stages a copy and leaves the caller's record as it was, so clearing the place it came from is up
// to the caller.
字典* L背包类::卸下装备到暂存(const 字典& 物品实例, const std::string& 槽位类型) {
    if (!物品实例.is_object() || 物品实例.empty()) return nullptr;
    字典 记录 = 物品实例;
    // The id is settled before the record joins the list, since staged records are later found by
    // it.
    _确保唯一ID(记录);
    记录[槽位键] = 槽位类型;
    暂存物品列表.push_back(std::move(记录));
    背包物品变化.发出();
    return &暂存物品列表.back();
}

字典 L背包类::从暂存取回(const std::string& 唯一ID) {
    auto it = 按ID(暂存物品列表, 唯一ID);
    // A full bag is refused before anything moves, so the record stays staged.
    if (it == 暂存物品列表.end() || 背包是否已满()) return 空字典();
    字典 记录 = std::move(*it);  // its 暂存槽位 stays; nothing reads it in the bag
    暂存物品列表.erase(it);
    // Passed as a copy because the record is also the return value.
    _追加(记录);
    背包物品变化.发出();
    return 记录;
}

字典 L背包类::从暂存取回By类型(const std::string& 槽位类型) {
    auto it = 按类型(暂存物品列表, 槽位类型);
    if (it == 暂存物品列表.end()) return 空字典();
    return 从暂存取回(记录::取文本(*it, "唯一ID"));
}

字典 L背包类::从暂存取出(const std::string& 唯一ID) {
    auto it = 按ID(暂存物品列表, 唯一ID);
    if (it == 暂存物品列表.end()) return 空字典();
    字典 记录 = std::move(*it);
    暂存物品列表.erase(it);
    return 记录;
}

字典 L背包类::获取暂存物品(const std::string& 唯一ID) const {
    auto it = std::find_if(暂存物品列表.begin(), 暂存物品列表.end(),
                           [&](const 字典& r) { return 记录::取文本(r, "唯一ID") == 唯一ID; });
    return it == 暂存物品列表.end() ? 空字典() : *it;
}

字典 L背包类::获取暂存物品By类型(const std::string& 槽位类型) const {
    auto it = 按类型(暂存物品列表, 槽位类型);
    return it == 暂存物品列表.end() ? 空字典() : *it;
}

字典 L背包类::获取暂存物品By类型和模板(const std::string& 槽位类型, const std::string& 物品模板) const {
    auto it = 按类型(暂存物品列表, 槽位类型, &物品模板);
    return it == 暂存物品列表.end() ? 空字典() : *it;
}

// The count of the first matching record, not a sum: records of 3 and 4 under one tag give 3.
std::int64_t L背包类::获取暂存物品数量By类型(const std::string& 槽位类型) const {
    auto it = 按类型(暂存物品列表, 槽位类型);
    return it == 暂存物品列表.end() ? 0 : _取数量(*it);
}

bool L背包类::消耗暂存物品(const std::string& 唯一ID, std::int64_t 数量) {
    if (数量 <= 0) return false;
    auto it = 按ID(暂存物品列表, 唯一ID);
    if (it == 暂存物品列表.end()) return false;
    const auto 现有 = _取数量(*it);
    // Asking for as many as the record holds, or more, removes it and still succeeds: 5 from a
    // stack of 3 uses up 3.
    if (现有 > 数量)
        _设数量(*it, 现有 - 数量);
    else
        暂存物品列表.erase(it);
    背包物品变化.发出();
    return true;
}

bool L背包类::叠加暂存物品数量(const std::string& 槽位类型, std::int64_t 新增数量) {
    if (新增数量 <= 0) return false;
    auto it = std::find_if(暂存物品列表.begin(), 暂存物品列表.end(),
                           [&](const 字典& r) { return 记录::取文本(r, 槽位键) == 槽位类型; });
    if (it == 暂存物品列表.end()) return false;
    _设数量(*it, 记录::加计数(_取数量(*it), 新增数量));
    背包物品变化.发出();
    return true;
}

bool L背包类::更新暂存物品属性(const std::string& 唯一ID, const 字典& 属性字典) {
    auto it = 按ID(暂存物品列表, 唯一ID);
    if (it == 暂存物品列表.end()) return false;
    // Given keys overwrite and the others stay. A value that is not an object changes nothing, yet
    // the signal is still sent and the answer is true.
    if (属性字典.is_object())
        for (auto& [k, v] : 属性字典.items()) (*it)[k] = v;
    背包物品变化.发出();
    return true;
}
