// Test support for every subsystem's tests: the toasts on screen now, as text and style.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/toast.h"
#include "engine/scene_tree.h"

namespace 测试提示 {
inline std::vector<std::pair<std::string, int>> 屏上() {
    std::vector<std::pair<std::string, int>> out;
    for (auto& n : 场景树.根节点().子节点())
        if (auto* t = dynamic_cast<L提示*>(n.get())) out.emplace_back(t->文本(), t->提示类型());
    return out;
}
// How many toasts show this text in this style (any style for a negative one).
inline int 次数(const std::string& 文本, int 样式 = -1) {
    int n = 0;
    for (auto& [t, s] : 屏上()) n += t == 文本 && (样式 < 0 || s == 样式);
    return n;
}
inline bool 有(const std::string& 文本, int 样式 = -1) {
    return 次数(文本, 样式) > 0;
}
}  // namespace 测试提示
