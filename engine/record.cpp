// Record readers that fall back to the default instead of throwing.
#include "engine/record.h"

#include <cmath>
#include <limits>

namespace 记录 {

bool 是数字(const 字典& v) {
    return v.is_number();
}

std::int64_t 转整数(const 字典& v, std::int64_t 默认值) {
    if (v.is_number_integer())
        return v.is_number_unsigned() ? static_cast<std::int64_t>(v.get<std::uint64_t>())
                                      : v.get<std::int64_t>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d)) return 默认值;
        if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return 默认值;
}

double 转浮点(const 字典& v, double 默认值) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    return 默认值;
}

std::string 转文本(const 字典& v, std::string 默认值) {
    if (v.is_string()) return v.get<std::string>();
    return 默认值;
}

bool 转布尔(const 字典& v, bool 默认值) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0.0;
    return 默认值;
}

const 字典* 找(const 字典& d, std::string_view 键) {
    if (!d.is_object()) return nullptr;
    auto it = d.find(键);
    return it == d.end() ? nullptr : &*it;
}

字典* 找(字典& d, std::string_view 键) {
    if (!d.is_object()) return nullptr;
    auto it = d.find(键);
    return it == d.end() ? nullptr : &*it;
}

bool 有键(const 字典& d, std::string_view 键) {
    return 找(d, 键) != nullptr;
}

std::int64_t 取整数(const 字典& d, std::string_view 键, std::int64_t 默认值) {
    auto* v = 找(d, 键);
    return v && (v->is_number() || v->is_boolean()) ? 转整数(*v, 默认值) : 默认值;
}

double 取浮点(const 字典& d, std::string_view 键, double 默认值) {
    auto* v = 找(d, 键);
    return v ? 转浮点(*v, 默认值) : 默认值;
}

std::string 取文本(const 字典& d, std::string_view 键, std::string 默认值) {
    auto* v = 找(d, 键);
    return v ? 转文本(*v, std::move(默认值)) : 默认值;
}

bool 取布尔(const 字典& d, std::string_view 键, bool 默认值) {
    auto* v = 找(d, 键);
    return v ? 转布尔(*v, 默认值) : 默认值;
}

字典 取字典(const 字典& d, std::string_view 键) {
    auto* v = 找(d, 键);
    return v && v->is_object() ? *v : 空字典();
}

数组 取数组(const 字典& d, std::string_view 键) {
    auto* v = 找(d, 键);
    return v && v->is_array() ? *v : 空数组();
}

字典 整化(const 字典& v) {
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
    }
    return v;
}

字典 解析JSON(std::string_view 文本) {
    return 字典::parse(文本, nullptr, false);
}

}  // namespace 记录
