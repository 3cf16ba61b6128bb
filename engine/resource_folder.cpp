// Listing resource folders and reading their JSON files.
#include "engine/resource_folder.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace 资源 {

bool 目录存在(const fs::path& 目录) {
    // The error_code overload returns false on failure instead of throwing.
    std::error_code ec;
    return fs::is_directory(目录, ec);
}

std::vector<fs::path> 列出文件(const fs::path& 目录, const std::string& 后缀) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(目录, ec)) return out;
    // An error while advancing ends the loop, and the files gathered so far are returned.
    for (fs::directory_iterator it(目录, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto name = 路径::转UTF8(it->path().filename());
        if (后缀.empty() ||
            (name.size() >= 后缀.size() && name.compare(name.size() - 后缀.size(), 后缀.size(), 后缀) == 0))
            out.push_back(it->path());
    }
    // Directory iteration has no specified order. Comparison is by bytes, so "10.json" comes
    // before "2.json".
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return 路径::转UTF8(a) < 路径::转UTF8(b); });
    return out;
}

std::optional<字典> 读取JSON对象(const fs::path& 文件, const std::string& 标签) {
    auto text = 路径::读取文件(文件);
    if (text) {
        auto d = 记录::解析JSON(*text);
        // Text that fails to parse and valid JSON of another kind both reach the warning below.
        if (!d.is_discarded() && d.is_object()) return d;
    }
    日志::警告(格式("%s ⚠️ 资源文件无法读取: %s", 标签, 路径::转UTF8(文件)));
    return std::nullopt;
}

}  // namespace 资源
