// The shop's shared rules: prices, balances, conditions, grants, display data and the purchase.
#include "town/shop_rules.h"

#include <cmath>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/ui_resources.h"
#include "engine/format.h"
#include "engine/paths.h"
#include "town/shop_plugs.h"

namespace 仙坊规则 {

namespace {
// Supplies the rules shared by the shop's display and its sale. 显示数据 extends a product record with
// the fields a cell shows, 检查购买 runs the refusals without changing anything and returns the total
// price, and 执行购买 takes the payment and grants the goods. Nothing is stored here: balances and
// conditions come from the services, and the purchase history is the 已购买记录 passed in. Call 检查购买
// directly before 执行购买, which does not repeat its tests.
constexpr const char* 默认图标 = "resources/items/默认图标.png";
constexpr const char* 称号商品ID = "ach_item_003";

// These two currencies are items in the bag, so they are counted and deducted through L背包 instead
// of L属性.
bool 是背包货币(const std::string& 货币) {
    return 货币 == "灵韵结晶" || 货币 == "妖魂玉";
}

// a × b for amounts of 0 and more, held at the largest count instead of overflowing.
std::int64_t 安全乘(std::int64_t a, std::int64_t b) {
    if (a <= 0 || b <= 0) return 0;
    // Divides instead of multiplying, so the test itself cannot overflow. If the limit were 100,
    // 30 × 4 would be caught because 30 is above 100 / 4 = 25.
    return a > 记录::计数上限 / b ? 记录::计数上限 : a * b;
}
}  // namespace

std::string 格式化价格(std::int64_t 价格) {
    // 9999 stays "9999", 20000 becomes "2万" and 15000 becomes "1.5万".
    if (价格 < 10000) return std::to_string(价格);
    if (价格 % 10000 == 0) return 格式("%d万", 价格 / 10000);
    return 格式("%.1f万", static_cast<double>(价格) / 10000.0);
}

std::int64_t 货币余额(const std::string& 货币类型) {
    if (货币类型 == "金币") return L属性.金币();
    if (货币类型 == "灵石") return L属性.灵石();
    if (是背包货币(货币类型)) return L背包.获取物品数量(货币类型);
    return 0;
}

std::string 货币名称(const std::string& 货币类型) {
    return LUI资源.获取货币图标文本(货币类型);
}

std::string 价格颜色(const std::string& 货币类型) {
    if (货币类型 == "金币") return "#FFD700";
    if (货币类型 == "灵石") return "#00BFFF";
    if (货币类型 == "灵韵结晶") return "#008B8B";
    if (货币类型 == "妖魂玉") return "#9370DB";
    return "#FFFFFF";
}

std::int64_t 图鉴等级() {
    const auto 功德 = L仙坊挂钩.图鉴总功德();
    // Integer division: 250 merit gives level 2, and zero or negative merit gives level 0.
    return 功德 > 0 ? 功德 / 100 : 0;
}

条件结果 检查购买条件(const 字典& 购买条件) {
    条件结果 r;
    // Tests one condition and appends its line; a key absent from the record adds nothing. There
    // is no early exit after a failure, so the description lists the met and the unmet conditions
    // together.
    auto 条件 = [&](const char* 键, std::int64_t 当前, const char* 文本) {
        const auto* v = 记录::找(购买条件, 键);
        if (!v) return;
        const auto 要求 = 记录::转整数(*v);
        const bool 满足 = 当前 >= 要求;
        r.满足 = r.满足 && 满足;
        if (!r.描述.empty()) r.描述 += "\n";
        r.描述 +=
            格式(满足 ? "[color=#00FF00]✓ %s[/color]" : "[color=#FF6347]✗ %s[/color]", 格式(文本, 要求));
    };
    if (!购买条件.is_object()) return r;
    条件("等级", L属性.等级, "等级达到%d级");
    条件("图鉴等级", 图鉴等级(), "图鉴等级达到%d级");
    条件("成就点数", L属性.获取成就点数(), "成就点数达到%d点");
    return r;
}

std::string 解锁形象(const std::string& 商品ID) {
    if (商品ID == "ach_item_001") return "花果之星";
    if (商品ID == "ach_item_002") return "兼职鬼差";
    return "";
}

// Returns "" when the purchase would grant something. The special IDs are handled before the
// template test because they are not granted as bag items, and a look already owned counts as
// nothing to gain.
std::string 无法获得原因(const 字典& 商品) {
    const std::string id = 记录::取文本(商品, "ID");
    if (id == 称号商品ID) return "称号系统尚未开放，购买不会获得任何物品";
    if (const auto 形象 = 解锁形象(id); !形象.empty()) {
        if (!L仙坊挂钩.有换装服务()) return "形象系统不可用";
        return L仙坊挂钩.是否已解锁(形象) ? 格式("已拥有形象「%s」", 形象) : "";
    }
    const std::string 模板 = 记录::取文本(商品, "物品模板");
    if (模板.empty()) return "商品没有可发放的物品";
    if (!L物品数据中心.获取物品资源(模板)) return 格式("商品物品不存在: %s", 模板);
    return "";
}

bool 已买过(const 字典& 商品, const 字典& 已购买记录) {
    // For a one-time product the presence of its ID in the history decides, whatever count is
    // stored there.
    return 记录::取布尔(商品, "一次性") && 记录::有键(已购买记录, 记录::取文本(商品, "ID"));
}

std::int64_t 剩余库存(const 字典& 商品, const 字典& 已购买记录) {
    if (已买过(商品, 已购买记录)) return 0;
    const auto 库存 = 记录::取整数(商品, "库存", -1);
    if (库存 < 0) return -1;
    if (库存 == 0 || 记录::取布尔(商品, "一次性")) return 库存;
    // Stock 10 with 3 bought leaves 7, and 12 bought gives 0 instead of a negative number, which
    // would read as unlimited.
    return std::max<std::int64_t>(0, 库存 - 记录::取整数(已购买记录, 记录::取文本(商品, "ID")));
}

字典 显示数据(const 字典& 商品, const 字典& 已购买记录) {
    字典 d = 商品;
    const std::string 模板 = 记录::取文本(商品, "物品模板");
    std::string 图标 = 模板.empty() ? "" : L物品数据中心.获取物品图标(模板);
    if (图标.empty() && 路径::文件存在(路径::数据文件(默认图标))) 图标 = 默认图标;
    if (!图标.empty()) d["图标"] = 图标;
    d["已购买"] = 已买过(商品, 已购买记录);
    // Without a configured stock the key is left out unless the product is bought, and the cell
    // then falls back to its own default of -1.
    if (记录::有键(商品, "库存") || d["已购买"].get<bool>()) d["库存"] = 剩余库存(商品, 已购买记录);
    const 字典 条件 = 记录::取字典(商品, "购买条件");
    const auto r = 条件.empty() ? 条件结果{} : 检查购买条件(条件);
    d["满足条件"] = r.满足;
    d["条件描述"] = r.描述;
    d["不可购买原因"] = 无法获得原因(商品);
    return d;
}

购买检查结果 检查购买(const 字典& 商品, std::int64_t 数量, const 字典& 已购买记录) {
    auto 拒绝 = [](std::string 消息) { return 购买检查结果{false, std::move(消息), 0}; };
    const bool 一次性 = 记录::取布尔(商品, "一次性");
    if (数量 <= 0 || (一次性 && 数量 > 1)) return 拒绝("❌ 购买数量无效");
    if (已买过(商品, 已购买记录)) return 拒绝("该商品已购买过！");
    const auto 库存 = 剩余库存(商品, 已购买记录);
    if (库存 == 0) return 拒绝("该商品已售罄！");
    if (库存 > 0 && 数量 > 库存) return 拒绝(格式("❌ 库存不足！剩余: %d", 库存));
    if (!记录::取布尔(商品, "已解锁", true)) return 拒绝("该商品尚未解锁！完成对应条件后可购买");
    if (!检查购买条件(记录::取字典(商品, "购买条件")).满足) return 拒绝(" 未满足购买条件！请查看商品详情");
    if (const auto 原因 = 无法获得原因(商品); !原因.empty()) return 拒绝("❌ " + 原因);

    const std::string 货币 = 记录::取文本(商品, "货币类型", "金币");
    const auto 单价 = 记录::取整数(商品, "售价");
    if (单价 < 0) return 拒绝("❌ 购买失败！货币不足或扣除失败");
    const auto 余额 = 货币余额(货币);
    if (单价 > 0) {
        const bool 已知货币 = 货币 == "金币" || 货币 == "灵石" || 是背包货币(货币);
        if (!已知货币) return 拒绝("❌ 购买失败！货币不足或扣除失败");
        // Dividing the balance avoids an overflowing product: 250 held at price 100 allows 2, so 3
        // is refused. Passing this test also bounds 单价 * 数量 by the balance, which keeps the
        // returned total in range.
        if (数量 > 余额 / 单价)
            return 拒绝(格式("❌ %s不足！需要: %d, 当前: %d", 货币名称(货币), 安全乘(数量, 单价), 余额));
    }
    // A look takes no bag space, so only products granted as items are tested for room.
    if (解锁形象(记录::取文本(商品, "ID")).empty()) {
        if (auto 放入 = L背包.检查可放入({{记录::取文本(商品, "物品模板"), 数量}}); !放入)
            return 拒绝("❌ 背包空间不足，无法购买");
    }
    return {true, "", 单价 * 数量};
}

bool 执行购买(const 字典& 商品, std::int64_t 数量, std::int64_t 总价) {
    const std::string 货币 = 记录::取文本(商品, "货币类型", "金币");
    // Payment comes before the grant, and a failed deduction returns false with nothing granted. A
    // total of 0 skips the deduction; an unknown currency with a positive total leaves 已扣 false.
    if (总价 > 0) {
        bool 已扣 = false;
        if (货币 == "金币")
            已扣 = L属性.减少金币(总价);
        else if (货币 == "灵石")
            已扣 = L属性.减少灵石(总价);
        else if (是背包货币(货币))
            已扣 = L背包.移除物品By模板(货币, 总价);
        if (!已扣) return false;
    }
    if (const auto 形象 = 解锁形象(记录::取文本(商品, "ID")); !形象.empty())
        L仙坊挂钩.解锁形象(形象);
    else
        L背包.添加物品(记录::取文本(商品, "物品模板"), 数量);
    return true;
}

}  // namespace 仙坊规则
