// Record readers that fall back to the default instead of throwing.
#include "engine/record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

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

void 追加新键(字典& 对象, std::string 键, 字典 值) {
    if (对象.is_null()) 对象 = 空字典();
    auto* 项 = 对象.get_ptr<字典::object_t*>();
    if (!项) {
        对象[std::move(键)] = std::move(值);  // not an object: the library's own refusal
        return;
    }
    项->字典::object_t::Container::emplace_back(std::move(键), std::move(值));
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
// Builds the value from the parser's events, as nlohmann's own builder does, in linear time: an
// object's entries gather in a list of their own and become the ordered object when it closes, and
// once an object has more than a few keys a hash index finds a repeated key (nlohmann's ordered
// object searches its keys one by one, so one wide object cost the square of its key count). A
// repeated key keeps its first place and takes its last value, as before. The builder also stops at
// the first container that would go deeper than the limit: both parsers ask for a container's start
// before reading what is inside, so the CBOR reader's recursion never goes past the limit either.
class 限深构建器 {
  public:
    using number_integer_t = 字典::number_integer_t;
    using number_unsigned_t = 字典::number_unsigned_t;
    using number_float_t = 字典::number_float_t;
    using string_t = 字典::string_t;
    using binary_t = 字典::binary_t;

    explicit 限深构建器(字典& 结果) : _结果(结果) {}

    bool null() { return 放入(字典(nullptr)); }
    bool boolean(bool v) { return 放入(字典(v)); }
    bool number_integer(number_integer_t v) { return 放入(字典(v)); }
    bool number_unsigned(number_unsigned_t v) { return 放入(字典(v)); }
    bool number_float(number_float_t v, const string_t&) { return 放入(字典(v)); }
    bool string(string_t& v) { return 放入(字典(v)); }
    bool binary(binary_t& v) { return 放入(字典(std::move(v))); }
    bool key(string_t& 键);
    bool start_object(std::size_t) { return 进入(字典::value_t::object); }
    bool start_array(std::size_t) { return 进入(字典::value_t::array); }
    bool end_object();
    bool end_array() {
        _栈.pop_back();
        return true;
    }
    template <class 异常>
    bool parse_error(std::size_t, const std::string&, const 异常& e) {
        _错误 = e.what();
        _出错 = true;
        return false;
    }
    bool 失败() const { return _过深 || _出错; }
    std::string 错误() const { return _过深 ? 格式("嵌套超过%d层", 最大嵌套深度) : _错误; }

  private:
    // An object holds up to this many keys before it is given a hash index.
    static constexpr std::size_t 线性查找键数 = 16;

    struct 层 {
        字典* 值;  // the open container, in its parent's place
        // An object's entries so far, and their places by key once there are many.
        std::vector<std::pair<std::string, 字典>> 项;
        std::unordered_map<std::string, std::size_t> 位置;
    };

    字典* 安放(字典&& v);
    bool 放入(字典&& v) {
        安放(std::move(v));
        return true;
    }
    bool 进入(字典::value_t 类型) {
        if (_栈.size() >= 最大嵌套深度) {
            _过深 = true;
            return false;
        }
        字典* 值 = 安放(字典(类型));
        _栈.push_back(层{值, {}, {}});
        return true;
    }

    字典& _结果;
    std::vector<层> _栈;
    字典* _待填 = nullptr;  // the entry of the key just read, in the innermost open object
    bool _过深 = false;
    bool _出错 = false;
    std::string _错误;
};

// Where the next value goes: the root, the end of the innermost array, or the entry of the key just
// read. Entries and array elements do not move while a container inside them is open.
字典* 限深构建器::安放(字典&& v) {
    if (_栈.empty()) {
        _结果 = std::move(v);
        return &_结果;
    }
    auto& 顶 = _栈.back();
    if (顶.值->is_array()) {
        auto& 元素 = *顶.值->get_ptr<数组::array_t*>();
        元素.push_back(std::move(v));
        return &元素.back();
    }
    *_待填 = std::move(v);
    return _待填;
}

bool 限深构建器::key(string_t& 键) {
    auto& 顶 = _栈.back();
    auto& 项 = 顶.项;
    std::size_t 处 = 项.size();
    if (项.size() <= 线性查找键数) {
        for (std::size_t i = 0; i < 项.size(); ++i)
            if (项[i].first == 键) {
                处 = i;
                break;
            }
    } else {
        if (顶.位置.empty())
            for (std::size_t i = 0; i < 项.size(); ++i) 顶.位置.emplace(项[i].first, i);
        if (auto it = 顶.位置.find(键); it != 顶.位置.end()) 处 = it->second;
    }
    if (处 == 项.size()) {
        if (!顶.位置.empty()) 顶.位置.emplace(键, 处);
        项.emplace_back(键, 字典());
    }
    _待填 = &项[处].second;
    return true;
}

bool 限深构建器::end_object() {
    auto& 顶 = _栈.back();
    顶.值->get_ptr<字典::object_t*>()->reserve(顶.项.size());
    // Moved in, keys and values: a copy of every entry would double the cost of a large record.
    for (auto& [键, 值] : 顶.项) 追加新键(*顶.值, std::move(键), std::move(值));
    _栈.pop_back();
    return true;
}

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
