// Records: the game's dictionaries are ordered JSON objects, keyed by the game's strings. Readers
// take a key with a default and never throw on a value of the wrong kind.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

using 字典 = nlohmann::ordered_json;
using 数组 = nlohmann::ordered_json;

inline 字典 空字典() {
    return 字典::object();
}
inline 数组 空数组() {
    return 数组::array();
}

namespace 记录 {
// A number read as a whole number: ints as they are, floats truncated toward zero, booleans as 0/1.
bool 是数字(const 字典& v);
std::int64_t 转整数(const 字典& v, std::int64_t 默认值 = 0);
double 转浮点(const 字典& v, double 默认值 = 0.0);
std::string 转文本(const 字典& v, std::string 默认值 = "");
bool 转布尔(const 字典& v, bool 默认值 = false);

// Key readers: the default when the record is not an object, the key is absent or of another kind.
std::int64_t 取整数(const 字典& d, std::string_view 键, std::int64_t 默认值 = 0);
double 取浮点(const 字典& d, std::string_view 键, double 默认值 = 0.0);
std::string 取文本(const 字典& d, std::string_view 键, std::string 默认值 = "");
bool 取布尔(const 字典& d, std::string_view 键, bool 默认值 = false);
字典 取字典(const 字典& d, std::string_view 键);  // a copy; {} when absent or not an object
数组 取数组(const 字典& d, std::string_view 键);  // a copy; [] when absent or not an array
bool 有键(const 字典& d, std::string_view 键);
const 字典* 找(const 字典& d, std::string_view 键);  // nullptr when absent
字典* 找(字典& d, std::string_view 键);

// A float with no fraction becomes an int (as the settings store numbers); other values unchanged.
字典 整化(const 字典& v);
// Reads a JSON text; a discarded value (is_discarded) when it is not valid JSON.
字典 解析JSON(std::string_view 文本);
}  // namespace 记录
