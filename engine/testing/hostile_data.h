// Hostile inputs shared by the tests of every reader: values nested far deeper than any real file,
// as JSON text and as CBOR bytes (the encrypted file's contents).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
