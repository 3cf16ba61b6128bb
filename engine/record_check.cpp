// The checked reading of a save record and its one warning line.
#include "engine/record_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/utf8.h"

namespace {
// Caps the distinct notes kept for the warning line; mends past it still raise the count.
constexpr std::size_t 列出的说明数 = 6;
}

记录校验::记录校验(std::string 标签, std::string 记录名)
    : _标签(std::move(标签)), _记录名(std::move(记录名)) {}

记录校验::~记录校验() {
    结束();
}

void 记录校验::记下(std::string_view 说明) {
    // Counts every mend, also one whose note is a repeat or finds the list full, so the total can
    // exceed the notes listed.
    ++_次数;
    if (_说明.size() < 列出的说明数 && std::find(_说明.begin(), _说明.end(), 说明) == _说明.end())
        _说明.emplace_back(说明);
}

void 记录校验::结束() {
    if (_已结束) return;
    // Set even when nothing was mended, so the destructor's later call cannot log a second line.
    _已结束 = true;
    if (_次数 == 0) return;
    std::string 列表;
    for (auto& s : _说明) 列表 += (列表.empty() ? "" : "、") + s;
    // Three mends of one key leave one note and a count of 3, so the ellipsis marks repeats as
    // well as dropped notes.
    if (_次数 > _说明.size()) 列表 += "…";
    日志::警告(格式("%s ⚠️ 存档记录%s有%d处异常已修正: %s", _标签, _记录名,
                    static_cast<long long>(_次数), 列表));
}

std::int64_t 记录校验::整数值(const 字典& v, std::string_view 名, std::int64_t 默认值, std::int64_t 最小,
                              std::int64_t 最大) {
    // Must come before the signed branch: nlohmann also reports unsigned values as integers, and
    // one above the signed maximum would turn negative there.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // The sign test guards the cast: a negative 最大 would become a huge unsigned bound and let
        // everything through.
        if (最大 >= 0 && u <= static_cast<std::uint64_t>(最大)) {
            const auto i = static_cast<std::int64_t>(u);
            if (i >= 最小) return i;
            记下(名);
            return 最小;
        }
        记下(名);
        return 最大;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= 最小 && i <= 最大) return i;
        记下(名);
        return std::clamp(i, 最小, 最大);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d)) {
            记下(名);
            return 默认值;
        }
        // Compared as reals first: converting a real outside the 64-bit range is undefined.
        if (d < static_cast<double>(最小)) {
            记下(名);
            return 最小;
        }
        // The added 1.0 lets a fraction above the bound truncate onto it: with 最大 10, 10.7 gives
        // 10 unnoted, while 11.0 is noted and held to 10.
        if (d >= static_cast<double>(最大) + 1.0) {
            记下(名);
            return 最大;
        }
        return std::clamp(static_cast<std::int64_t>(std::trunc(d)), 最小, 最大);
    }
    记下(名);
    return 默认值;
}

std::int64_t 记录校验::整数(const 字典& d, std::string_view 键, std::int64_t 默认值, std::int64_t 最小,
                            std::int64_t 最大) {
    auto* v = 记录::找(d, 键);
    // The default for an absent key is returned as given, without being held to the range.
    return v ? 整数值(*v, 键, 默认值, 最小, 最大) : 默认值;
}

std::int64_t 记录校验::计数(const 字典& d, std::string_view 键, std::int64_t 默认值) {
    return 整数(d, 键, 默认值, 0, 记录::计数上限);
}

double 记录校验::浮点值(const 字典& v, std::string_view 名, double 默认值, double 最小, double 最大) {
    if (!v.is_number()) {
        记下(名);
        return 默认值;
    }
    const double d = v.get<double>();
    if (!std::isfinite(d)) {
        记下(名);
        return 默认值;
    }
    if (d < 最小 || d > 最大) {
        记下(名);
        return std::clamp(d, 最小, 最大);
    }
    return d;
}

double 记录校验::浮点(const 字典& d, std::string_view 键, double 默认值, double 最小, double 最大) {
    auto* v = 记录::找(d, 键);
    return v ? 浮点值(*v, 键, 默认值, 最小, 最大) : 默认值;
}

bool 记录校验::布尔(const 字典& d, std::string_view 键, bool 默认值) {
    auto* v = 记录::找(d, 键);
    if (!v) return 默认值;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) {
        const double x = v->get<double>();
        // NaN and infinity fall through to the note below.
        if (std::isfinite(x)) return x != 0.0;
    }
    记下(键);
    return 默认值;
}

bool 记录校验::是合格文本(const 字典& v, std::size_t 最长字节) {
    return v.is_string() && 是合格键(v.get_ref<const std::string&>(), 最长字节);
}

bool 记录校验::是合格键(std::string_view 键, std::size_t 最长字节) {
    // Length is tested first, so an overlong text is refused without scanning its bytes.
    return 键.size() <= 最长字节 && utf8::有效(键);
}

std::string 记录校验::文本值(const 字典& v, std::string_view 名, std::string 默认值, std::size_t 最长字节) {
    if (是合格文本(v, 最长字节)) return v.get<std::string>();
    记下(名);
    return 默认值;
}

std::string 记录校验::文本(const 字典& d, std::string_view 键, std::string 默认值, std::size_t 最长字节) {
    auto* v = 记录::找(d, 键);
    return v ? 文本值(*v, 键, std::move(默认值), 最长字节) : 默认值;
}

bool 记录校验::容得下(std::string_view 名, std::size_t 已有, std::size_t 容量) {
    if (已有 < 容量) return true;
    // 记下 would count every refusal, so a list is remembered by name: 150 refused entries of one
    // list add a single mend.
    if (std::find(_已截断.begin(), _已截断.end(), 名) == _已截断.end()) {
        _已截断.emplace_back(名);
        记下(格式("%s超出%d项", std::string(名), static_cast<long long>(容量)));
    }
    return false;
}
