// The formatter behind 格式(): each conversion is handed to snprintf with the argument's real type.
#include "engine/format.h"

#include <cstdio>

namespace detail {

namespace {
// Expands a printf-style template from a list of typed arguments. The scanner copies literal text,
// cuts out each specification and passes it with the next argument to the converter, which picks
// the C type from the value actually held and not from the letter alone. A mismatch is therefore
// converted or printed as text, and snprintf does not read an argument of the wrong size.
std::string 单项(const std::string& 规格, char 转换, const 格式参数& 值) {
    char buf[512];
    std::string f = 规格;
    switch (转换) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X': {
            long long n = 0;
            if (auto p = std::get_if<long long>(&值))
                n = *p;
            else if (auto q = std::get_if<double>(&值))
                n = static_cast<long long>(*q);
            else
                return std::get<std::string>(值);
            // The value is a long long, so the length modifier is required: "%02" with 'd' becomes
            // "%02lld", and 7 prints as 07.
            f += "ll";
            f += (转换 == 'i' || 转换 == 'u') ? 'd' : 转换;
            std::snprintf(buf, sizeof buf, f.c_str(), n);
            return buf;
        }
        case 'f':
        case 'e':
        case 'g': {
            double d = 0;
            if (auto p = std::get_if<double>(&值))
                d = *p;
            else if (auto q = std::get_if<long long>(&值))
                d = static_cast<double>(*q);
            else
                return std::get<std::string>(值);
            f += 转换;
            std::snprintf(buf, sizeof buf, f.c_str(), d);
            return buf;
        }
        default: {  // 's' and anything unknown: the value as text
            if (auto p = std::get_if<std::string>(&值)) return *p;
            if (auto q = std::get_if<long long>(&值)) return std::to_string(*q);
            std::snprintf(buf, sizeof buf, "%g", std::get<double>(值));
            return buf;
        }
    }
}
}  // namespace

std::string 格式实现(std::string_view 模板, const std::vector<格式参数>& 参数) {
    std::string out;
    out.reserve(模板.size() + 16);
    std::size_t 下一个 = 0;
    for (std::size_t i = 0; i < 模板.size(); ++i) {
        char c = 模板[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < 模板.size() && 模板[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < 模板.size() && std::string_view("-+ #0123456789.").find(模板[j]) != std::string_view::npos)
            ++j;
        // The template ended before a conversion letter; the unfinished piece is copied as it
        // stands, so "50%" stays "50%".
        if (j >= 模板.size()) {
            out.append(模板.substr(i));
            break;
        }
        std::string 规格(模板.substr(i, j - i));
        char 转换 = 模板[j];
        if (下一个 < 参数.size()) out += 单项(规格, 转换, 参数[下一个]);
        // Advances even when the argument was missing, so later specifications also print nothing.
        ++下一个;
        i = j;
    }
    return out;
}

}  // namespace detail
