// SHA-256 digests as lowercase hexadecimal text.
#pragma once

#include <string>
#include <string_view>

std::string sha256_hex(std::string_view 数据);
