// printf-style formatting of the game's own texts ("%d", "%s", "%.1f", "%02d", "%%"), safe for any
// argument: whole numbers are 64-bit, strings are UTF-8, and a missing argument prints nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace detail {
using 格式参数 = std::variant<long long, double, std::string>;
std::string 格式实现(std::string_view 模板, const std::vector<格式参数>& 参数);

template <class T>
格式参数 转格式参数(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return static_cast<long long>(v ? 1 : 0);
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return static_cast<long long>(v);
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<double>(v);
    else
        return std::string(std::forward<T>(v));
}
}  // namespace detail

template <class... A>
std::string 格式(std::string_view 模板, A&&... a) {
    return detail::格式实现(模板, {detail::转格式参数(std::forward<A>(a))...});
}
