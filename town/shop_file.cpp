// Reading the shop file: the root object, the four tab arrays, and each product's checks.
#include "town/shop_file.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace 仙坊文件 {

// Reads the shop file into one optional product list per tab. 读取 fetches the text and passes it to
// 解析, which takes each tab's array through 读取分类, where 可上架 filters the products before they are
// sorted.
std::filesystem::path 默认路径() {
    return 路径::数据文件(相对路径);
}

namespace {
// Whether the product can be offered; a data error is logged.
bool 可上架(const 字典& 商品) {
    const std::string id = 记录::取文本(商品, "ID");
    if (id.empty()) return false;
    // Only a price that is present is checked, so a product without one passes; a price of -5 is
    // logged and the product dropped.
    if (const auto* 价 = 记录::找(商品, "售价")) {
        if (!记录::是数字(*价) || 记录::转整数(*价) < 0) {
            日志::错误(格式("[仙坊] ❌ 商品售价无效，已下架: %s (%s)", id, 记录::日志文本(*价)));
            return false;
        }
    }
    return true;
}

std::vector<字典> 读取分类(const 字典& 成员) {
    std::vector<字典> 列表;
    // A member that is not an array gives an empty list, which differs from the nullopt of an
    // absent member.
    if (!成员.is_array()) return 列表;
    for (auto& 商品 : 成员)
        if (商品.is_object() && 可上架(商品)) 列表.push_back(商品);
    // The stable sort keeps file order among equal values. Products with 排序 2, none and 1 come out
    // as 1, 2, none, since a missing value counts as 默认排序.
    std::stable_sort(列表.begin(), 列表.end(), [](const 字典& a, const 字典& b) {
        return 记录::取整数(a, "排序", 默认排序) < 记录::取整数(b, "排序", 默认排序);
    });
    return 列表;
}
}  // namespace

std::optional<内容> 解析(const std::string& 文本) {
    std::string 原因;
    const 字典 根 = 记录::解析JSON(文本, 原因);
    if (根.is_discarded()) {
        日志::错误("[仙坊] ❌ JSON解析失败: " + 原因);
        return std::nullopt;
    }
    if (!根.is_object()) {
        日志::错误("[仙坊] ❌ 配置格式错误：根节点必须是对象");
        return std::nullopt;
    }
    内容 结果;
    for (std::size_t i = 0; i < 分类数量; ++i)
        if (const auto* 成员 = 记录::找(根, std::string(分类名称[i]) + "商品")) 结果[i] = 读取分类(*成员);
    return 结果;
}

std::optional<内容> 读取(const std::filesystem::path& 路径) {
    const std::string 显示路径 = 路径::转UTF8(路径);
    if (!路径::文件存在(路径)) {
        日志::错误(格式("[仙坊] ❌ 配置文件不存在: %s", 显示路径));
        return std::nullopt;
    }
    const auto 文本 = 路径::读取文件(路径);
    if (!文本) {
        日志::错误(格式("[仙坊] ❌ 无法打开配置文件: %s", 显示路径));
        return std::nullopt;
    }
    return 解析(*文本);
}

}  // namespace 仙坊文件
