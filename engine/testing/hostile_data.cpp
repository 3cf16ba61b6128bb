// Builders of deeply nested inputs; iterative, so that building one needs no deep stack.
#include "engine/testing/hostile_data.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log.h"
#include "engine/record_check.h"

namespace {
// Builds nested JSON text, CBOR bytes and odd values for reader tests, and judges outcomes by
// counting captured warnings or walking a record. The nested builders write the openings outermost
// first, then a zero; JSON also needs closings, while a CBOR header already states how many items
// follow.
void 写文本(std::vector<std::uint8_t>& 出, const std::string& 文本) {
    // Major type 3 (text) with a one-byte length: enough for the keys of the tests.
    if (文本.size() < 24) {
        // Lengths 0 to 23 fit in the first byte itself: "a" gives 0x61.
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
    // An object level takes five characters to open and one to close, and the extra one is the
    // zero.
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
    // The closing 有 ends the name, so a count for 甲 does not take in lines about 甲乙.
    const std::string 片段 = "存档记录" + std::string(记录名) + "有";
    std::size_t n = 0;
    for (auto& 行 : 日志::已捕获())
        if (行.级别 == 日志级别::警告 && 行.文本.find(片段) != std::string::npos) ++n;
    return n;
}

std::string 不可写回之处(const 字典& 记录, std::size_t 最长字节, std::size_t 列表上限) {
    // Walked without recursion: a hostile record may nest deep.
    std::vector<std::pair<const 字典*, std::string>> 待查{{&记录, ""}};
    // The last entry queued is checked first, so [null, null] reports "/1: null".
    while (!待查.empty()) {
        // The entry is moved out before pop_back destroys it; the pointer refers into the record,
        // so growing the queue leaves it valid.
        auto [v, 在] = std::move(待查.back());
        待查.pop_back();
        if (v->is_null()) return 在 + ": null";
        if (v->is_number_float() && !std::isfinite(v->get<double>())) return 在 + ": 不是有限数";
        if (v->is_string() && !记录校验::是合格文本(*v, 最长字节)) return 在 + ": 文本无效或过长";
        if (v->is_object())
            for (auto& [k, 子] : v->items()) {
                // The message gives the enclosing object's place, leaving the rejected key out of
                // the text.
                if (!记录校验::是合格键(k, 最长字节)) return 在 + ": 键无效或过长";
                待查.emplace_back(&子, 在 + "/" + k);
            }
        // Checked before queuing elements, so an overlong list adds none.
        if (v->is_array() && v->size() > 列表上限) return 在 + ": 列表过长";
        if (v->is_array())
            for (std::size_t i = 0; i < v->size(); ++i)
                待查.emplace_back(&(*v)[i], 在 + "/" + std::to_string(i));
    }
    return "";
}
