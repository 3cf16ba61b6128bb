// UTF-8 helpers: code points, counted as the game counts characters, and texts cut of their outer
// blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {
// Code points of the text; an invalid byte counts as one code point of its own value.
std::vector<char32_t> 码点(std::string_view s);
std::size_t 字符数(std::string_view s);
std::string 编码(char32_t c);
// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing past U+10FFFF.
bool 有效(std::string_view s);
// The first n characters (code points).
std::string 前缀(std::string_view s, std::size_t n);
// The text without the ASCII blanks (space, tab, line breaks) at either end.
std::string 去首尾空白(std::string_view s);
}  // namespace utf8
