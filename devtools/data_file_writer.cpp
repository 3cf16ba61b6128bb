// The shared JSON writer of the data files.
#include "devtools/data_file_writer.h"

#include "engine/log.h"
#include "engine/paths.h"

namespace {
// nlohmann's plain json keeps its objects in a std::map: byte order of UTF-8 is code-point order.
nlohmann::json 排序(const 字典& v) {
    if (v.is_object()) {
        auto out = nlohmann::json::object();
        for (auto& [k, x] : v.items()) out[k] = 排序(x);
        return out;
    }
    if (v.is_array()) {
        auto out = nlohmann::json::array();
        for (auto& x : v) out.push_back(排序(x));
        return out;
    }
    return nlohmann::json(v);
}
}  // namespace

namespace 数据文件 {
std::optional<字典> 读取JSON对象(const std::filesystem::path& 文件, const 读取错误文本& 错误) {
    if (!路径::文件存在(文件)) {
        日志::错误(错误.不存在);
        return std::nullopt;
    }
    const auto 文本 = 路径::读取文件(文件);
    if (!文本) {
        日志::错误(错误.无法打开);
        return std::nullopt;
    }
    std::string 原因;
    字典 根 = 记录::解析JSON(*文本, 原因);
    if (根.is_discarded()) {
        日志::错误(错误.附上解析原因 ? 错误.不是JSON + 原因 : 错误.不是JSON);
        return std::nullopt;
    }
    if (!根.is_object()) {
        日志::错误(错误.不是对象);
        return std::nullopt;
    }
    return 根;
}

std::string 格式化JSON(const 字典& 数据) {
    return 排序(数据).dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

int 写入JSON(const std::filesystem::path& 文件, const 字典& 数据) {
    return 路径::原子写入(文件, 格式化JSON(数据));
}
}  // namespace 数据文件
