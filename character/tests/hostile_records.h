// What a hand-made save leaves behind: the record the game collects back again holds only finite
// numbers, texts it could have written and lists within their capacity; and the warning lines the
// load wrote under one tag.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/record.h"
#include "engine/record_check.h"

// Walks the whole value: no NaN or infinity (they come back as null), no null, every text and key
// valid UTF-8 of at most the long-text length, no list longer than 列表上限.
inline void 检查收回的记录(const 字典& v, std::size_t 列表上限, const std::string& 路径 = "") {
    if (v.is_number_float()) {
        EXPECT_TRUE(std::isfinite(v.get<double>())) << 路径;
    } else if (v.is_null()) {
        ADD_FAILURE() << "null at " << 路径;
    } else if (v.is_string()) {
        EXPECT_TRUE(记录校验::是合格文本(v, 记录校验::长文本上限)) << 路径;
    } else if (v.is_array()) {
        EXPECT_LE(v.size(), 列表上限) << 路径;
        for (std::size_t i = 0; i < v.size(); ++i)
            检查收回的记录(v[i], 列表上限, 路径 + "/" + std::to_string(i));
    } else if (v.is_object()) {
        for (auto& [k, x] : v.items()) {
            EXPECT_TRUE(记录校验::是合格键(k, 记录校验::长文本上限))
                << 路径 << " key of " << k.size() << " bytes";
            if (记录校验::是合格键(k, 记录校验::长文本上限)) 检查收回的记录(x, 列表上限, 路径 + "/" + k);
        }
    }
}

// Warning lines captured since the last clear that begin with the tag.
inline std::size_t 警告行数(std::string_view 标签) {
    std::size_t n = 0;
    for (auto& 行 : 日志::已捕获())
        if (行.级别 == 日志级别::警告 && 行.文本.starts_with(标签)) ++n;
    return n;
}
