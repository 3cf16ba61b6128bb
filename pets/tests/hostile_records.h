// Hand-made save records in the tests: the hostile values put in one place of a good record, and
// what the record holds once loaded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/record.h"
#include "engine/testing/hostile_data.h"

namespace 敌意记录 {
// What a record holds after a hand-made save was loaded: it prints, and every value is one the
// game can write.
inline void 期望可写回(const 字典& d) {
    EXPECT_NO_THROW((void)d.dump());
    EXPECT_EQ(不可写回之处(d), "") << 记录::日志文本(d);
}
// Whether the record holds the value at that place as it was given: of the same kind and equal
// (NaN is never taken as it was).
inline bool 原样(const 字典& 记录, const std::string& 位置, const 字典& 值) {
    const auto 指针 = 字典::json_pointer(位置);
    return 记录.contains(指针) && 记录[指针].type() == 值.type() && 记录[指针] == 值;
}
// The hostile values in turn at one place of a good record (a JSON pointer such as "/资质/攻击资质").
template <class 读>
void 逐个敌意值(const 字典& 好, const std::string& 位置, 读 f) {
    for (auto& v : 敌意值()) {
        字典 坏 = 好;
        坏[字典::json_pointer(位置)] = v;
        日志::清空捕获();
        SCOPED_TRACE(位置 + " = " + 记录::日志文本(v, 40));
        f(坏, v);
    }
}
}  // namespace 敌意记录
