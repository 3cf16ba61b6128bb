// A small UTF-8 decoder.
#include "engine/utf8.h"

namespace utf8 {

// Lenient decoding: it checks only the lead and continuation bit patterns and never fails.
// Overlong forms and surrogates are decoded as they stand; 有效 is the strict check.
std::vector<char32_t> 码点(std::string_view s) {
    std::vector<char32_t> out;
    // Each step consumes at least one byte and adds one code point, so the byte count is an upper
    // bound.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length test also keeps the loop below from reading past the end of the view.
        if (n == 0 || i + n > s.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E7 8C B4 goes 0x7, 0x1CC, 0x7334, which is 猴.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(c);
            // Only the lead byte is skipped, so what follows is decoded afresh: E7 41 42 gives
            // 0xE7, then A and B.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::size_t 字符数(std::string_view s) {
    return 码点(s).size();
}

std::string 编码(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

bool 有效(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int n = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        char32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by sequence length; n is 2 to 4 here, so the first two entries only fill places.
        // C0 AF decodes to 0x2F, below 0x80, and is refused as overlong.
        constexpr char32_t 最小值[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < 最小值[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

std::string 前缀(std::string_view s, std::size_t n) {
    std::string out;
    auto cps = 码点(s);
    // Characters are encoded anew, not copied, so a stray byte FF comes out as the two bytes C3
    // BF.
    for (std::size_t i = 0; i < cps.size() && i < n; ++i) out += 编码(cps[i]);
    return out;
}

std::string 去首尾空白(std::string_view s) {
    constexpr std::string_view 空白 = " \t\r\n\v\f";
    const auto a = s.find_first_not_of(空白);
    // For an empty or all-blank text, substr would throw if given npos as its start.
    if (a == std::string_view::npos) return "";
    // Searching by bytes cannot split a character, since every byte of a multi-byte sequence is
    // 0x80 or above and matches no ASCII blank.
    return std::string(s.substr(a, s.find_last_not_of(空白) - a + 1));
}

}  // namespace utf8
