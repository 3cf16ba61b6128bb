// The registry of service objects, kept sorted by start order.
#include "engine/services.h"

#include <algorithm>

namespace {
// Holds the entries in a function-local static, built on first use, so static initialisers in
// other source files can register in whatever order they run.
std::vector<服务表::条目>& 表() {
    static std::vector<服务表::条目> t;
    return t;
}
}  // namespace

void 服务表::_登记(条目 e) {
    auto& t = 表();
    // Equal orders go by name; for equal names too, the earlier registration stays first.
    auto it = std::upper_bound(t.begin(), t.end(), e, [](const 条目& a, const 条目& b) {
        return a.顺序 != b.顺序 ? a.顺序 < b.顺序 : a.名称 < b.名称;
    });
    t.insert(it, std::move(e));
}

void 服务表::全部启动() {
    for (auto& e : 表()) e.启动();
}

void 服务表::全部重建() {
    auto& t = 表();
    for (auto it = t.rbegin(); it != t.rend(); ++it) it->重建();
}

std::vector<std::string> 服务表::名单() {
    std::vector<std::string> out;
    for (auto& e : 表()) out.push_back(e.名称);
    return out;
}

bool 服务表::已登记(const std::string& 名称) {
    for (auto& e : 表())
        if (e.名称 == 名称) return true;
    return false;
}
