// The shop's rules that the window and its cells share: price texts, balances, purchase conditions,
// what a product grants, its display data, and the two-step purchase (check, then do).
#pragma once

#include <cstdint>
#include <string>

#include "engine/record.h"

namespace 仙坊规则 {
inline constexpr std::int64_t 无限数量 = 9999;  // the dialog's limit where neither price nor stock limits

// 20000 → "2万", 35000 → "3.5万", below 10000 the plain number.
std::string 格式化价格(std::int64_t 价格);
// 金币 and 灵石 of the character, 灵韵结晶 and 妖魂玉 in the bag; 0 for any other currency.
std::int64_t 货币余额(const std::string& 货币类型);
// The currency's own name for the currencies the game knows, else "".
std::string 货币名称(const std::string& 货币类型);
// The tooltip colour of a currency's price.
std::string 价格颜色(const std::string& 货币类型);

struct 条件结果 {
    bool 满足 = true;
    std::string 描述;  // one coloured line per condition
};
条件结果 检查购买条件(const 字典& 购买条件);

// The codex level the shop asks for: whole hundreds of the codex's total merit.
std::int64_t 图鉴等级();

// The look a special product unlocks, "" for any other product.
std::string 解锁形象(const std::string& 商品ID);
// Why buying the product would grant nothing ("" when it grants something): the title product, a
// look already unlocked (or no look service), an item template that does not exist or is missing.
std::string 无法获得原因(const 字典& 商品);

// What a cell shows of a product, given the purchase records {ID: count}.
字典 显示数据(const 字典& 商品, const 字典& 已购买记录);

// The remaining stock: -1 unlimited, else the file's stock less what was bought, at least 0.
std::int64_t 剩余库存(const 字典& 商品, const 字典& 已购买记录);
bool 已买过(const 字典& 商品, const 字典& 已购买记录);  // a one-time product bought

struct 购买检查结果 {
    bool 成功 = false;
    std::string 消息;  // the refusal, as the toast shows it
    std::int64_t 总价 = 0;
    explicit operator bool() const { return 成功; }
};
// Could the purchase of 数量 units complete? Asks every service involved and changes nothing.
购买检查结果 检查购买(const 字典& 商品, std::int64_t 数量, const 字典& 已购买记录);
// Charges the currency and grants the goods; only after 检查购买 passed for the same inputs.
bool 执行购买(const 字典& 商品, std::int64_t 数量, std::int64_t 总价);
}  // namespace 仙坊规则
