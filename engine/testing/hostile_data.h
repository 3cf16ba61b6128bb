// Hostile inputs shared by the tests of every reader: values nested far deeper than any real file,
// as JSON text and as CBOR bytes (the encrypted file's contents).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record.h"

// [[[...0...]]] or {"a":{"a":...0}} with the given number of containers.
std::string 嵌套JSON(std::size_t 层数, bool 用对象);
std::vector<std::uint8_t> 嵌套CBOR(std::size_t 层数, bool 用对象);
// The CBOR of {键: 值}, the value given as CBOR bytes.
std::vector<std::uint8_t> CBOR单键对象(const std::string& 键, const std::vector<std::uint8_t>& 值);

// What a hand-made save may hold where the game writes a number, a text or a list: the wrong
// kinds, NaN, the infinities, the extremes of reals and of 64-bit whole numbers, a text of 300 KB
// and one that is not UTF-8.
std::vector<字典> 敌意值();

// Appends 个数 members {键, 值} = 生成(i) to an object in linear time, as a file of that many keys
// is read. The keys must be new to the object.
template <class 生成器>
void 大对象追加(字典& 对象, int 个数, 生成器 生成) {
    for (int i = 0; i < 个数; ++i) {
        auto [键, 值] = 生成(i);
        记录::追加新键(对象, std::move(键), std::move(值));
    }
}

// The first place of a record that the game cannot have written there, as "/place: why" (a null,
// a real that is not finite, a text or key that is not UTF-8 or longer than 最长字节, a list longer
// than 列表上限); "" for none.
std::string 不可写回之处(const 字典& 记录, std::size_t 最长字节 = 32 * 1024,
                         std::size_t 列表上限 = std::numeric_limits<std::size_t>::max());

// How many captured warning lines the checked reading of the save record 记录名 wrote.
std::size_t 记录警告数(std::string_view 记录名);
