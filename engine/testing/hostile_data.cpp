// Builders of deeply nested inputs; iterative, so that building one needs no deep stack.
#include "engine/testing/hostile_data.h"

#include <cstdint>
#include <limits>

#include "engine/log.h"

namespace {
void 写文本(std::vector<std::uint8_t>& 出, const std::string& 文本) {
    // Major type 3 (text) with a one-byte length: enough for the keys of the tests.
    if (文本.size() < 24) {
        出.push_back(static_cast<std::uint8_t>(0x60 + 文本.size()));
    } else {
        出.push_back(0x78);
        出.push_back(static_cast<std::uint8_t>(文本.size()));
    }
    出.insert(出.end(), 文本.begin(), 文本.end());
}
}  // namespace

std::string 嵌套JSON(std::size_t 层数, bool 用对象) {
    std::string 文本;
    文本.reserve(层数 * 6 + 1);
    for (std::size_t i = 0; i < 层数; ++i) 文本 += 用对象 ? "{\"a\":" : "[";
    文本 += "0";
    for (std::size_t i = 0; i < 层数; ++i) 文本 += 用对象 ? "}" : "]";
    return 文本;
}

std::vector<std::uint8_t> 嵌套CBOR(std::size_t 层数, bool 用对象) {
    std::vector<std::uint8_t> 出;
    for (std::size_t i = 0; i < 层数; ++i) {
        if (用对象) {
            出.push_back(0xA1);  // a map of one pair
            写文本(出, "a");
        } else {
            出.push_back(0x81);  // an array of one element
        }
    }
    出.push_back(0x00);
    return 出;
}

std::vector<std::uint8_t> CBOR单键对象(const std::string& 键, const std::vector<std::uint8_t>& 值) {
    std::vector<std::uint8_t> 出{0xA1};
    写文本(出, 键);
    出.insert(出.end(), 值.begin(), 值.end());
    return 出;
}

std::vector<字典> 敌意值() {
    using 整 = std::numeric_limits<std::int64_t>;
    return {字典(std::numeric_limits<double>::quiet_NaN()),
            字典(std::numeric_limits<double>::infinity()),
            字典(-std::numeric_limits<double>::infinity()),
            字典(1e308),
            字典(-1e308),
            字典(整::min()),
            字典(整::max()),
            字典(std::numeric_limits<std::uint64_t>::max()),
            字典(-1),
            字典("猴"),
            字典(std::string(300 * 1024, 'x')),
            字典("\xff\xfe"),
            字典(true),
            字典(nullptr),
            字典::array({1, 2}),
            字典::object({{"a", 1}})};
}

std::size_t 记录警告数(std::string_view 记录名) {
    const std::string 片段 = "存档记录" + std::string(记录名) + "有";
    std::size_t n = 0;
    for (auto& 行 : 日志::已捕获())
        if (行.级别 == 日志级别::警告 && 行.文本.find(片段) != std::string::npos) ++n;
    return n;
}
