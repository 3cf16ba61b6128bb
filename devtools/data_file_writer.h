// The writer of the game's plain JSON data files (item templates, shop and quest records): one tab
// per level, keys sorted, and the whole file replaced through the atomic write, so that a write
// that fails leaves the old file as it was.
#pragma once

#include <filesystem>
#include <string>

#include "engine/record.h"

namespace 数据文件 {
// The text as written: keys of every object sorted by code point, one tab per level, a final line
// feed. Whole numbers and reals keep their kinds (30 stays 30, 30.0 stays 30.0).
std::string 格式化JSON(const 字典& 数据);
// Writes the whole file; 0 on success, else the errno of the failing step (the old file is kept).
int 写入JSON(const std::filesystem::path& 文件, const 字典& 数据);
}  // namespace 数据文件
