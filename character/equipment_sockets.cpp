// Sockets of worn pieces: inlaying a gem from the gem store, taking it out again, and paid punching
// of a new socket by a seeded roll whose counter travels with the piece.
#include "character/attributes.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "core/seeded_random.h"
#include "engine/format.h"
#include "engine/log.h"

namespace {
// Changes the sockets of worn pieces in place, through the pointer that _找槽位 gives into 装备槽位. A
// piece holds a socket count, 镶嵌孔数, and a list, 镶嵌槽位, in which {} is an open socket; punching
// raises the first and extends the second. Gems move between L宝石 and that list, and gold is taken
// from L属性. Each completed change ends by emitting 装备物品变化.
std::int64_t 孔数(const 字典& 实例) {
    return 记录::取整数(实例, "镶嵌孔数");
}
}  // namespace

// Returns the lowest open index: with three sockets, the first filled and the second {}, the
// answer is 1.
int L装备类::获取空孔位(const 字典& 物品实例) {
    const auto 槽 = 记录::取数组(物品实例, "镶嵌槽位");
    for (std::int64_t i = 0; i < 孔数(物品实例); ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (u >= 槽.size() || !槽[u].is_object() || 槽[u].empty()) return static_cast<int>(i);
    }
    return -1;
}

bool L装备类::装备有镶嵌宝石(const 字典& 物品实例) {
    for (auto& 孔 : 记录::取数组(物品实例, "镶嵌槽位"))
        if (孔.is_object() && !孔.empty()) return true;
    return false;
}

bool L装备类::镶嵌宝石到孔位(const std::string& 槽位, const std::string& 宝石模板, int 孔位索引) {
    auto* 实例 = _找槽位(槽位);
    if (!实例) return false;
    auto* 槽 = 记录::找(*实例, "镶嵌槽位");
    // The index must lie within both the socket count and the stored list, since the list is
    // indexed directly below.
    if (!槽 || !槽->is_array() || 孔位索引 < 0 || 孔位索引 >= 孔数(*实例) ||
        static_cast<std::size_t>(孔位索引) >= 槽->size())
        return false;
    const std::string 属性名 = L宝石类::获取宝石属性名(宝石模板);
    if (属性名.empty()) return false;
    // Every check has passed: only now does the gem leave the store.
    if (!L宝石.移除宝石(宝石模板, 1)) return false;

    auto& 孔 = (*槽)[static_cast<std::size_t>(孔位索引)];
    // The old gem's name is read before the socket is overwritten, otherwise the replaced gem
    // would be lost.
    if (const std::string 旧模板 = 记录::取文本(孔, "模板"); !旧模板.empty()) L宝石.添加宝石(旧模板, 1);
    // The value is stored in the socket, and the worn total reads it from there instead of looking
    // up the gem table.
    孔 = 字典{{"属性名", 属性名}, {"属性值", L宝石类::获取宝石属性值(宝石模板)}, {"模板", 宝石模板}};
    装备物品变化.发出();
    return true;
}

bool L装备类::拆卸宝石(const std::string& 槽位, int 孔位索引) {
    auto* 实例 = _找槽位(槽位);
    if (!实例) return false;
    auto* 槽 = 记录::找(*实例, "镶嵌槽位");
    if (!槽 || !槽->is_array() || 孔位索引 < 0 || static_cast<std::size_t>(孔位索引) >= 槽->size())
        return false;
    auto& 孔 = (*槽)[static_cast<std::size_t>(孔位索引)];
    if (!孔.is_object() || 孔.empty()) return false;
    if (const std::string 模板 = 记录::取文本(孔, "模板"); !模板.empty()) L宝石.添加宝石(模板, 1);
    // The entry is emptied and not erased, so the gems behind it keep their socket indexes.
    孔 = 空字典();
    装备物品变化.发出();
    return true;
}

// ---- punching ----

double L装备类::打孔价格倍率(std::int64_t 关卡ID) {
    if (关卡ID >= 1 && 关卡ID <= 3) return 1.0;
    if (关卡ID >= 4 && 关卡ID <= 5) return 2.0;
    if (关卡ID >= 6 && 关卡ID <= 7) return 5.0;
    if (关卡ID == 8) return 10.0;
    if (关卡ID >= 9 && 关卡ID <= 10) return 20.0;
    // Stages outside 1 to 10 use the plain price.
    return 1.0;
}

// A piece with one socket from stage 6 costs 2000 * 5 = 10000; without a stage it counts as stage
// 1. A result of 0 means there is no next socket, not a free one.
std::int64_t L装备类::获取打孔价格(const 字典& 物品实例) {
    const auto n = 孔数(物品实例);
    if (n < 0 || n >= 最大孔数) return 0;
    const double 倍率 = 打孔价格倍率(记录::取整数(物品实例, "关卡ID", 1));
    return static_cast<std::int64_t>(static_cast<double>(打孔基础价格[static_cast<std::size_t>(n)]) * 倍率);
}

double L装备类::获取打孔成功率(const 字典& 物品实例) {
    const auto n = 孔数(物品实例);
    return n < 0 || n >= 最大孔数 ? 0.0 : 打孔成功率[static_cast<std::size_t>(n)];
}

// Payment comes after all checks on the piece and before the roll, so a failed roll still costs
// the gold.
装备结果 L装备类::打孔(const std::string& 槽位) {
    if (!是有效槽位(槽位)) return {false, "无效槽位"};
    auto* 实例 = _找槽位(槽位);
    if (!实例) return {false, "槽位为空"};
    const auto n = 孔数(*实例);
    if (n >= 最大孔数) return {false, "孔位已满"};
    const std::string id = 记录::取文本(*实例, "唯一ID");
    // A negative count is refused as well, because it would index the rate table out of range.
    if (id.empty() || n < 0) {
        // Without an id every such piece would share one fixed sequence of rolls.
        日志::警告(
            格式("[L装备] ⚠️ 无法打孔，装备记录无效: %s", 记录::取文本(*实例, "物品模板")));
        return {false, "装备记录无效"};
    }
    const auto 价格 = 获取打孔价格(*实例);
    if (L属性.金币() < 价格 || !L属性.减少金币(价格)) return {false, "金币不足"};

    // Stored before the roll and kept on failure, so the next try at the same socket count has a
    // new seed text.
    const auto 序列 = 记录::取整数(*实例, "打孔序列") + 1;
    (*实例)["打孔序列"] = 序列;
    const double 掷值 = 确定性随机数生成器::Randf(格式("%s_%d_%d", id, n, 序列), 打孔种子索引);
    // With one socket the rate is 0.5: a roll of 0.49 succeeds and 0.5 fails.
    const bool 成功 = 掷值 < 打孔成功率[static_cast<std::size_t>(n)];
    if (成功) {
        (*实例)["镶嵌孔数"] = n + 1;
        // A list shorter than the old count is first padded with {}, so the new socket lands at
        // index n. With n = 2 and an empty list, two entries are padded and the third is the new
        // one.
        auto& 槽 = (*实例)["镶嵌槽位"];
        if (!槽.is_array()) 槽 = 空数组();
        while (槽.size() < static_cast<std::size_t>(n)) 槽.push_back(空字典());
        槽.push_back(空字典());
    }
    // Emitted after a failure too, since the counter in the worn record has changed.
    装备物品变化.发出();
    return 成功 ? 装备结果{true, "打孔成功！"} : 装备结果{false, "打孔失败，金币已消耗"};
}
