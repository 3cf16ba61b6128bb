// Records: the game's dictionaries are ordered JSON objects, keyed by the game's strings. Readers
// take a key with a default and never throw on a value of the wrong kind.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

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

// Appends a key that the object does not hold yet, without the search 对象[键] makes: an ordered
// object looks its keys up one by one, so a loop that inserts every key of a wide object that way
// costs the square of its size. A null 对象 becomes an object; on any other kind it throws, as [] does.
void 追加新键(字典& 对象, std::string 键, 字典 值);

// Counters and amounts read from outside (draw counts, currencies, cultivation) are held to
// 0 ... 计数上限: adding to one cannot overflow, and a real number still holds it exactly.
inline constexpr std::int64_t 计数上限 = (std::int64_t{1} << 53) - 1;
std::int64_t 夹取计数(std::int64_t 值);
// A counter grown by 增量 (which may be negative) and held to 0 ... 计数上限 as it grows.
std::int64_t 加计数(std::int64_t 计数, std::int64_t 增量);
std::int64_t 转计数(const 字典& v, std::int64_t 默认值 = 0);
// A real amount (a gain times its bonus) as a counter: truncated, NaN as 0, held to 0 ... 计数上限.
std::int64_t 实数转计数(double 值);

// A value as JSON text for a log line: never throws (bytes that are not UTF-8 are replaced) and
// stops after 最长字节 bytes with "…", so that a hostile value cannot flood the log.
std::string 日志文本(const 字典& v, std::size_t 最长字节 = 200);

// A float with no fraction becomes an int (as the settings store numbers); other values unchanged.
字典 整化(const 字典& v);

// No file of the game nests this deep. Every reader of outside data (settings, saves, resource,
// quest and shop files) goes through the two parsers below, which refuse anything deeper without
// recursing, so that a hostile file cannot exhaust the stack in the parser or in later copies.
inline constexpr std::size_t 最大嵌套深度 = 256;
// Reads a JSON text; a discarded value (is_discarded) when it is not valid JSON or nests too deep.
字典 解析JSON(std::string_view 文本);
// The same, and on failure why: the parser's message, or the nesting limit.
字典 解析JSON(std::string_view 文本, std::string& 错误);
// Reads CBOR bytes (the encrypted file's sections) by the same rules.
字典 解析CBOR(const std::vector<std::uint8_t>& 字节);
}  // namespace 记录
