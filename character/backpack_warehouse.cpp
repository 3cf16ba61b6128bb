// The bag's warehouse: three pages of 120 records, and moving records between the bag and the
// current page, merging stacks of stackable templates.
#include <algorithm>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/message_log.h"

void L背包类::切换仓库页(int 页码) {
    if (页码 < 0 || 页码 >= 仓库页数) return;
    当前仓库页 = 页码;
    背包物品变化.发出();
}

namespace {
// The stack size a record may be merged up to: its template's, when that template stacks; 0 when it
// must not be merged at all (equipment, single items, unknown templates).
std::int64_t 合并上限(const 字典& 记录) {
    if (记录::取整数(记录, "物品类型") == static_cast<int>(物品类型::装备)) return 0;
    auto* t = L物品数据中心.获取物品资源(记录::取文本(记录, "物品模板"));
    return t && t->可堆叠() ? t->最大数量 : 0;
}

// Tops up the target's stacks of the source's template; returns what is left over.
std::int64_t 合并到(std::vector<字典>& 目标, const 字典& 源, std::int64_t 数量) {
    const auto 上限 = 合并上限(源);
    if (上限 <= 0) return 数量;
    const auto 模板 = 记录::取文本(源, "物品模板");
    for (auto& r : 目标) {
        if (数量 == 0) break;
        if (记录::取文本(r, "物品模板") != 模板) continue;
        const auto 已有 = L背包类::_取数量(r);
        if (已有 >= 上限) continue;
        const auto 放入 = std::min(数量, 上限 - 已有);
        L背包类::_设数量(r, 已有 + 放入);
        数量 -= 放入;
    }
    return 数量;
}
}  // namespace

bool L背包类::移入仓库(const std::string& 唯一ID, std::int64_t 数量) {
    const int i = 查找物品索引(唯一ID);
    if (i < 0) return false;
    auto& 目标 = 仓库物品列表();
    const auto 现有 = _取数量(物品列表[static_cast<std::size_t>(i)]);
    if (数量 != -1 && 数量 <= 0) return false;
    const auto 移动量 = 数量 == -1 ? 现有 : std::min(数量, 现有);
    if (移动量 <= 0) return false;
    if (目标.size() >= 仓库容量) {
        L消息.添加系统("仓库已满");
        return false;
    }
    auto& 源 = 物品列表[static_cast<std::size_t>(i)];
    const auto 剩余 = 合并到(目标, 源, 移动量);
    const bool 整体 = 移动量 == 现有;
    if (剩余 > 0 && 整体) {
        字典 记录 = _索引移除(static_cast<std::size_t>(i));
        _设数量(记录, 剩余);
        目标.push_back(std::move(记录));
    } else if (剩余 > 0) {
        字典 副本 = 源;
        副本["唯一ID"] = 物品实例工具.生成唯一ID();
        _设数量(副本, 剩余);
        _设数量(源, 现有 - 移动量);
        目标.push_back(std::move(副本));
    } else if (整体) {
        _索引移除(static_cast<std::size_t>(i));
    } else {
        _设数量(源, 现有 - 移动量);
    }
    背包物品变化.发出();
    return true;
}

bool L背包类::从仓库取回(const std::string& 唯一ID, std::int64_t 数量) {
    auto& 源列表 = 仓库物品列表();
    auto it = std::find_if(源列表.begin(), 源列表.end(),
                           [&](const 字典& r) { return 记录::取文本(r, "唯一ID") == 唯一ID; });
    if (it == 源列表.end()) return false;
    if (数量 != -1 && 数量 <= 0) return false;
    const auto 现有 = _取数量(*it);
    const auto 移动量 = 数量 == -1 ? 现有 : std::min(数量, 现有);
    if (移动量 <= 0) return false;
    if (背包是否已满()) {
        L消息.添加系统("背包已满");
        return false;
    }
    const auto 剩余 = 合并到(物品列表, *it, 移动量);
    const bool 整体 = 移动量 == 现有;
    if (剩余 > 0 && 整体) {
        字典 记录 = std::move(*it);
        源列表.erase(it);
        _设数量(记录, 剩余);
        _追加(std::move(记录));
    } else if (剩余 > 0) {
        字典 副本 = *it;
        副本["唯一ID"] = 物品实例工具.生成唯一ID();
        _设数量(副本, 剩余);
        _设数量(*it, 现有 - 移动量);
        _追加(std::move(副本));
    } else if (整体) {
        源列表.erase(it);
    } else {
        _设数量(*it, 现有 - 移动量);
    }
    背包物品变化.发出();
    return true;
}
