// The shop file config/shop_items.json: four tabs of products, read defensively. A product the
// shop cannot sell safely (no id, a price that is not a whole number of 0 or more) is left out.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/record.h"

enum class 商品分类 { 金币 = 0, 灵石 = 1, 灵韵结晶 = 2, 妖魂玉 = 3 };
inline constexpr int 分类数量 = 4;
// The tabs' currencies, in tab order; each tab's member in the file is the name plus "商品".
inline constexpr std::array<const char*, 分类数量> 分类名称 = {"金币", "灵石", "灵韵结晶", "妖魂玉"};

namespace 仙坊文件 {
inline constexpr int 默认排序 = 999;
inline constexpr const char* 相对路径 = "config/shop_items.json";  // below a data folder
std::filesystem::path 默认路径();                                  // in the game's data folder
// Per tab: the products sorted by "排序", or nullopt where the file has no member for that tab.
using 内容 = std::array<std::optional<std::vector<字典>>, 分类数量>;
// nullopt (with an error line) when the file is missing, unreadable, not JSON or not an object.
std::optional<内容> 读取(const std::filesystem::path& 路径);
std::optional<内容> 解析(const std::string& 文本);
}  // namespace 仙坊文件
