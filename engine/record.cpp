// Record readers that fall back to the default instead of throwing.
#include "engine/record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/format.h"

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

std::int64_t 夹取计数(std::int64_t 值) {
    return std::clamp<std::int64_t>(值, 0, 计数上限);
}

std::int64_t 加计数(std::int64_t 计数, std::int64_t 增量) {
    std::int64_t 和;
    if (__builtin_add_overflow(计数, 增量, &和)) return 增量 > 0 ? 计数上限 : 0;
    return 夹取计数(和);
}

std::int64_t 转计数(const 字典& v, std::int64_t 默认值) {
    return 夹取计数(转整数(v, 默认值));
}

std::int64_t 实数转计数(double 值) {
    if (!(值 > 0)) return 0;  // NaN too
    if (值 >= static_cast<double>(计数上限)) return 计数上限;
    return static_cast<std::int64_t>(值);
}

std::string 日志文本(const 字典& v, std::size_t 最长字节) {
    auto 文本 = v.dump(-1, ' ', false, 字典::error_handler_t::replace);
    if (文本.size() <= 最长字节) return 文本;
    std::size_t 长 = 最长字节;
    while (长 > 0 && (static_cast<unsigned char>(文本[长]) & 0xC0) == 0x80) --长;  // not inside a character
    return 文本.substr(0, 长) + "…";
}

namespace {
// Builds the value as nlohmann's own parser does and stops at the first container that would go
// deeper than the limit. Both parsers ask for a container's start before reading what is inside,
// so the CBOR reader's recursion never goes past the limit either.
class 限深构建器 {
  public:
    using 基础 = nlohmann::detail::json_sax_dom_parser<字典>;
    using number_integer_t = 字典::number_integer_t;
    using number_unsigned_t = 字典::number_unsigned_t;
    using number_float_t = 字典::number_float_t;
    using string_t = 字典::string_t;
    using binary_t = 字典::binary_t;

    explicit 限深构建器(字典& 结果) : _构建(结果, false) {}

    bool null() { return _构建.null(); }
    bool boolean(bool v) { return _构建.boolean(v); }
    bool number_integer(number_integer_t v) { return _构建.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return _构建.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return _构建.number_float(v, s); }
    bool string(string_t& v) { return _构建.string(v); }
    bool binary(binary_t& v) { return _构建.binary(v); }
    bool key(string_t& v) { return _构建.key(v); }
    bool start_object(std::size_t n) { return 进入() && _构建.start_object(n); }
    bool start_array(std::size_t n) { return 进入() && _构建.start_array(n); }
    bool end_object() { return 离开() && _构建.end_object(); }
    bool end_array() { return 离开() && _构建.end_array(); }
    template <class 异常>
    bool parse_error(std::size_t 位置, const std::string& 记号, const 异常& e) {
        _错误 = e.what();
        return _构建.parse_error(位置, 记号, e);
    }
    bool 失败() const { return _过深 || _构建.is_errored(); }
    std::string 错误() const { return _过深 ? 格式("嵌套超过%d层", 最大嵌套深度) : _错误; }

  private:
    bool 进入() {
        if (_深度 >= 最大嵌套深度) {
            _过深 = true;
            return false;
        }
        ++_深度;
        return true;
    }
    bool 离开() {
        --_深度;
        return true;
    }

    基础 _构建;
    std::size_t _深度 = 0;
    bool _过深 = false;
    std::string _错误;
};

template <class 输入>
字典 限深解析(输入&& 数据, 字典::input_format_t 输入格式, std::string* 错误 = nullptr) {
    字典 结果;
    限深构建器 构建器(结果);
    bool ok = false;
    std::string 异常说明;
    // Exceptions stay here: the CBOR reader throws on some malformed sizes even when asked not to.
    try {
        ok = 字典::sax_parse(std::forward<输入>(数据), &构建器, 输入格式, true);
    } catch (const 字典::exception& e) {
        ok = false;
        异常说明 = e.what();
    }
    if (!ok || 构建器.失败()) {
        if (错误) *错误 = 异常说明.empty() ? 构建器.错误() : 异常说明;
        return 字典(字典::value_t::discarded);
    }
    return 结果;
}
}  // namespace

字典 解析JSON(std::string_view 文本) {
    return 限深解析(文本, 字典::input_format_t::json);
}

字典 解析JSON(std::string_view 文本, std::string& 错误) {
    return 限深解析(文本, 字典::input_format_t::json, &错误);
}

字典 解析CBOR(const std::vector<std::uint8_t>& 字节) {
    return 限深解析(字节, 字典::input_format_t::cbor);
}

}  // namespace 记录
