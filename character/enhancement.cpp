// The enhancement rules: needs, rates, the seeded attempt with its charms and downgrade, the quality
// of the special pieces and the bonus previews.
#include "character/enhancement.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/hooks.h"
#include "character/item.h"
#include "core/seeded_random.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/services.h"

// Raises a piece's level by one seeded roll and works out what an attempt costs, how likely it is
// and what a level gives. 执行强化 ties the rules together: it checks the id, the level cap and the
// materials, rolls against 获取最终成功率, writes the outcome to the caller's record and to the staged
// item in L背包, and then spends materials and charms. The two pieces in 披风宝物配方 follow their own
// rules for cost, rate, cap and quality. The preview methods read a record without changing it.
L强化类 L强化;
QUORVEL_登记服务(L强化, 260);

const std::array<L强化类::套装配方, 10> L强化类::套装配方映射 = {{{"玄兔", "兔骨", 1},
                                                                  {"建木", "木之髓", 2},
                                                                  {"青铜", "青铜碎块", 3},
                                                                  {"啸月", "狼牙", 4},
                                                                  {"怒涛", "虾钳", 5},
                                                                  {"葵水", "蟹螯", 6},
                                                                  {"苍獠", "铁鬃兽皮", 7},
                                                                  {"铁蹄踏阵", "蛮牛角", 10},
                                                                  {"碎风逐影", "碎风爪", 15},
                                                                  {"金瞳裂云", "虎皮", 20}}};
const std::array<const char*, 2> L强化类::披风宝物配方 = {"大圣遗风", "灵明石魄"};

namespace {
// One entry per ten levels: 45 / 10 gives index 4, 完美. Each name must also occur in Item::品质名称,
// because 获取品质数值 turns it into a number by searching there.
constexpr const char* 品质表[10] = {"普通", "普通", "稀有", "稀有", "完美",
                                    "完美", "传说", "传说", "神话", "仙器"};

// The search starts at index 1, so a name found only at index 0 gives -1, as an unknown name does.
int 品质名数值(const std::string& 名) {
    for (int q = 1; q < static_cast<int>(Item::品质名称.size()); ++q)
        if (名 == Item::品质名称[static_cast<std::size_t>(q)]) return q;
    return -1;
}
}  // namespace

bool L强化类::是特殊装备(const std::string& 装备模板) {
    return std::find(披风宝物配方.begin(), 披风宝物配方.end(), 装备模板) != 披风宝物配方.end();
}

// A special piece costs 2 * level - 1, so +10 takes 19. A set piece costs its count per level
// times the target level: 铁蹄踏阵 at +3 takes 10 * 3 = 30. The special test comes first, and {} tells
// 执行强化 to refuse.
字典 L强化类::获取强化需求(const std::string& 装备模板, int 目标等级) {
    if (是特殊装备(装备模板)) return 字典{{特殊材料, 2 * 目标等级 - 1}};
    for (auto& 配方 : 套装配方映射)
        if (装备模板.starts_with(配方.前缀)) return 字典{{配方.材料, 配方.每级数量 * 目标等级}};
    return 空字典();
}

// The base rate drops 5 points per level for ordinary pieces and 1 point for special ones. An
// ordinary piece has 1 - 10 * 0.05 = 0.5 at +11 and meets the 0.05 floor at +20; a special piece
// meets its 0.01 floor at +100.
double L强化类::获取强化成功率(const std::string& 装备模板, int 目标等级) {
    if (目标等级 <= 1) return 1.0;
    if (是特殊装备(装备模板)) return std::max(1.0 - (目标等级 - 1) * 0.01, 0.01);
    return std::max(1.0 - (目标等级 - 1) * 0.05, 0.05);
}

// The floor is already in the base rate and the cap of 1 comes after the bonuses: 0.5 with a luck
// charm becomes 0.55 before L属性.强化加成. The charm is looked up in the bag here, so it must still be
// staged when the rate is asked for.
double L强化类::获取最终成功率(const std::string& 装备模板, int 目标等级) const {
    const bool 有幸运符 = !L背包.获取暂存物品By类型(L背包类::槽位_幸运符).empty();
    return std::min(获取强化成功率(装备模板, 目标等级) + (有幸运符 ? 幸运符加成 : 0.0) + L属性.强化加成, 1.0);
}

// An empty need passes as affordable, which is why 执行强化 tests for {} before calling this.
bool L强化类::检查材料是否足够(const 字典& 需求) const {
    for (auto& [材料, 数量] : 需求.items())
        if (L背包.获取物品数量(材料) < 记录::转整数(数量)) return false;
    return true;
}

字典 L强化类::获取材料拥有量(const 字典& 需求) const {
    字典 拥有 = 空字典();
    for (auto& [材料, 数量] : 需求.items()) 拥有[材料] = L背包.获取物品数量(材料);
    return 拥有;
}

// Integer division picks the table row and the clamp keeps it in range, so 仙器 holds from level 90
// upwards.
std::string L强化类::获取品质等级(const std::string& 装备模板, int 强化等级) {
    if (!是特殊装备(装备模板)) return "";
    return 品质表[std::clamp(强化等级 / 10, 0, 9)];
}

int L强化类::获取品质数值(const std::string& 装备模板, int 强化等级) {
    const auto 名 = 获取品质等级(装备模板, 强化等级);
    return 名.empty() ? -1 : 品质名数值(名);
}

// ---- the attempt ----

bool L强化类::执行强化(字典& 物品实例) {
    auto 拒绝 = [this](const std::string& 原因) {
        强化失败.发出(原因);
        return false;
    };
    if (!物品实例.is_object() || 物品实例.empty()) return 拒绝("没有装备");
    const std::string id = 记录::取文本(物品实例, "唯一ID");
    const std::string 模板 = 记录::取文本(物品实例, "物品模板");
    if (id.empty()) {
        // Without an id there is no seed of its own to roll on.
        日志::警告(格式("[L强化] ⚠️ 装备记录缺少唯一ID，拒绝强化: %s", 模板));
        return 拒绝("装备记录无效");
    }
    const bool 特殊 = 是特殊装备(模板);
    const int 当前等级 = static_cast<int>(记录::取整数(物品实例, "强化等级"));
    const int 目标等级 = 当前等级 + 1;
    // A special piece is capped by the player's level instead of 最大强化等级: at player level 30 an
    // attempt for +31 is refused.
    const int 上限 = 特殊 ? L属性.等级 : 最大强化等级;
    if (目标等级 > 上限) return 拒绝(特殊 ? "强化等级不可超过玩家等级" : "已达到最大强化等级");
    const auto 需求 = 获取强化需求(模板, 目标等级);
    if (需求.empty()) return 拒绝("该装备不支持强化");
    if (!检查材料是否足够(需求)) return 拒绝("材料不足");

    const auto 幸运符 = L背包.获取暂存物品By类型(L背包类::槽位_幸运符);
    const auto 保护符 = L背包.获取暂存物品By类型(L背包类::槽位_保护符);
    // The counter moves on with every attempt, failed ones included, so a retry at the same level
    // rolls on a different seed text. It wraps from 999999 to 0.
    const auto 序列 = (记录::取整数(物品实例, "强化序列") + 1) % 序列模数;
    物品实例["强化序列"] = 序列;

    const double 成功率 = 获取最终成功率(模板, 目标等级);
    // The roll depends on id, target level and counter alone, for example "id_11_4", so the same
    // three values give the same roll. The rate does not influence the roll, only the comparison
    // after it.
    const double 掷值 = 确定性随机数生成器::Randf(格式("%s_%d_%d", id, 目标等级, 序列), 强化种子索引);
    // A roll equal to the rate still succeeds.
    const bool 成功 = !(掷值 > 成功率);

    // Collects just the fields this attempt changed, for the staged item.
    字典 暂存更新{{"强化序列", 序列}};
    std::string 提示, 原因 = "强化失败！等级保持不变";
    int 提示类型 = 2;
    if (成功) {
        物品实例["强化等级"] = 目标等级;
        暂存更新["强化等级"] = 目标等级;
        提示 = 格式("✅ 强化成功！当前等级 +%d", 目标等级);
        // The threshold is compared with the level before the attempt: failing from +10 gives +9,
        // while failing from +9 stays at +9. A staged protection charm skips this branch.
        提示类型 = 1;
    } else if (当前等级 >= 降级阈值 && 保护符.empty()) {
        物品实例["强化等级"] = 当前等级 - 1;
        暂存更新["强化等级"] = 当前等级 - 1;
        原因 = 格式("强化失败！等级降至 +%d", 当前等级 - 1);
        提示 = " " + 原因;
    } else if (!保护符.empty()) {
        提示 = "🛡️ 保护符生效！强化失败但等级未降低";
        提示类型 = 1;
    } else {
        提示 = "❌ 强化失败！等级保持不变";
    }
    // A special piece's quality follows its level, up and down alike.
    if (特殊) {
        // Reads the level back from the record, so it must run after the branches above have
        // written it.
        const int 品质 = 获取品质数值(模板, static_cast<int>(记录::取整数(物品实例, "强化等级")));
        物品实例["品质"] = 品质;
        暂存更新["品质"] = 品质;
    }
    L背包.更新暂存物品属性(id, 暂存更新);

    // The attempt is complete: the materials and one of each staged charm are spent either way.
    for (auto& [材料, 数量] : 需求.items()) L背包.移除物品By模板(材料, 记录::转整数(数量));
    if (!幸运符.empty()) L背包.消耗暂存物品(记录::取文本(幸运符, "唯一ID"));
    if (!保护符.empty()) L背包.消耗暂存物品(记录::取文本(保护符, "唯一ID"));

    // Reported after level and quality are final, so the hook receives the finished record.
    if (成功) L角色挂钩.报告装备获得(物品实例);
    L提示::弹出(提示, 提示类型);
    if (成功)
        强化成功.发出(模板, 目标等级);
    else
        强化失败.发出(原因);
    return 成功;
}

// ---- previews ----

namespace {
// The bonuses a piece has at a level.
字典 加成描述(const 字典& 物品实例, int 等级) {
    const std::string 模板 = 记录::取文本(物品实例, "物品模板");
    if (模板 == "大圣遗风") return 字典{{"气运", 等级}};
    if (模板 == "灵明石魄") {
        const auto 文本 = 格式("+%.0f%%", static_cast<double>(1 + 等级));
        return 字典{{"攻击力", 文本}, {"防御力", 文本}, {"生命值", 文本}, {"法力值", 文本}};
    }
    字典 结果 = 空字典();
    const auto 基础 = 记录::取字典(物品实例, "基础属性");
    for (auto& [键, 值] : 基础.items()) {
        const double 加成 = Item::计算属性强化加成(键, 记录::转浮点(值), 等级);
        // Percentage stats keep their fraction; other stats are cut to whole numbers, so 3.9 shows
        // as 3.
        if (Item::是百分比属性(键))
            结果[键] = 加成;
        else
            结果[键] = static_cast<std::int64_t>(加成);
    }
    return 结果;
}
}  // namespace

字典 L强化类::获取下一级加成描述(const 字典& 物品实例) {
    return 加成描述(物品实例, static_cast<int>(记录::取整数(物品实例, "强化等级")) + 1);
}

字典 L强化类::获取强化加成描述(const 字典& 物品实例) {
    const int 等级 = static_cast<int>(记录::取整数(物品实例, "强化等级"));
    // Without this check 灵明石魄 would show +1% at level 0.
    if (等级 <= 0) return 空字典();
    字典 结果 = 空字典();
    const auto 全部 = 加成描述(物品实例, 等级);
    // Text values pass unchecked, since they cannot be compared with 0. Numeric bonuses of 0, such
    // as a small one cut to a whole number, are left out.
    for (auto& [键, 值] : 全部.items())
        if (!记录::是数字(值) || 记录::转浮点(值) > 0) 结果[键] = 值;
    return 结果;
}
