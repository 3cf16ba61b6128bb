// What a hand-made save leaves behind: the record the game collects back again holds only finite
// numbers, texts it could have written and lists within their capacity; and the warning lines the
// load wrote under one tag.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/record.h"
#include "engine/record_check.h"
#include "engine/testing/hostile_data.h"

// No NaN or infinity (they come back as null), no null, every text and key valid UTF-8 of at most
// the long-text length, no list longer than 列表上限.
inline void 检查收回的记录(const 字典& v, std::size_t 列表上限) {
    EXPECT_EQ(不可写回之处(v, 记录校验::长文本上限, 列表上限), "");
}

// Warning lines captured since the last clear that begin with the tag.
inline std::size_t 警告行数(std::string_view 标签) {
    std::size_t n = 0;
    for (auto& 行 : 日志::已捕获())
        if (行.级别 == 日志级别::警告 && 行.文本.starts_with(标签)) ++n;
    return n;
}
