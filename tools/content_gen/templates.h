// Reads the item and enemy templates of the data folder, so that every picture they name is drawn.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace 模板 {

// Every JSON record of the folders (relative to the data folder), in file-name order.
std::vector<nlohmann::ordered_json> 读取(const std::vector<std::string>& 目录);

std::string 文本(const nlohmann::ordered_json& 记录, const char* 键);
int 整数(const nlohmann::ordered_json& 记录, const char* 键, int 默认 = 0);

}  // namespace 模板
