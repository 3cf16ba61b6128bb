// The shared reading rules of saved values.
#include "core/save_values.h"

#include <algorithm>
#include <string>

#include "core/value_guard.h"

namespace 存档值规则 {

std::optional<int> 等级(const 字典& 角色属性) {
    if (!记录::有键(角色属性, "等级")) return std::nullopt;
    return static_cast<int>(std::clamp<std::int64_t>(记录::取整数(角色属性, "等级", 1), 1, 满级等级));
}

std::optional<std::int64_t> 原始货币(const 字典& 角色属性, std::string_view 名) {
    std::string 掩码键(1, '_');
    掩码键.append(名);
    if (auto* v = 记录::找(角色属性, 掩码键); v && 记录::是数字(*v))
        return 防作弊工具::xor_decode(记录::转整数(*v));
    if (auto* v = 记录::找(角色属性, 名); v && 记录::是数字(*v)) return 记录::转整数(*v);
    return std::nullopt;
}

std::optional<std::int64_t> 货币(const 字典& 角色属性, std::string_view 名) {
    auto v = 原始货币(角色属性, 名);
    if (!v) return std::nullopt;
    return 记录::夹取计数(*v);
}

bool 是玩家形象路径(std::string_view 路径) {
    if (!路径.starts_with(玩家形象目录)) return false;
    const auto 文件名 = 路径.substr(玩家形象目录.size());
    constexpr std::string_view 后缀 = ".png";
    // One plain file name: no folder part, so nothing can lead out of the portraits folder.
    return 文件名.size() > 后缀.size() && 文件名.ends_with(后缀) &&
           文件名.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace 存档值规则
