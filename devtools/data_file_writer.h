// The GM editors' reader and writer of the game's plain JSON data files (item templates, shop and
// quest records): the root object read with a log line for each way it can fail; written with one
// tab per level, keys sorted, and the whole file replaced through the atomic write, so that a write
// that fails leaves the old file as it was.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/record.h"

namespace 数据文件 {
// The error lines of a read, one per way it fails.
struct 读取错误文本 {
    std::string 不存在, 无法打开, 不是JSON, 不是对象;
    bool 附上解析原因 = false;  // the parser's message follows 不是JSON
};
// The file's root object, or nullopt after logging the matching error line.
std::optional<字典> 读取JSON对象(const std::filesystem::path& 文件, const 读取错误文本& 错误);
// The text as written: keys of every object sorted by code point, one tab per level, a final line
// feed. Whole numbers and reals keep their kinds (30 stays 30, 30.0 stays 30.0).
std::string 格式化JSON(const 字典& 数据);
// Writes the whole file; 0 on success, else the errno of the failing step (the old file is kept).
int 写入JSON(const std::filesystem::path& 文件, const 字典& 数据);
}  // namespace 数据文件
