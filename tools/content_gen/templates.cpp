// Reading the templates in a fixed order: file names sorted, so each run draws the same files.
#include "templates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "paint_kit.h"

namespace 模板 {

std::vector<nlohmann::ordered_json> 读取(const std::vector<std::string>& 目录) {
    std::vector<nlohmann::ordered_json> 结果;
    for (const auto& 相对 : 目录) {
        const auto 路径 = 画具::数据目录() / 相对;
        // A folder that does not exist adds no records and raises no error, while a malformed file
        // makes the parse throw and ends the whole read.
        if (!std::filesystem::is_directory(路径)) continue;
        std::vector<std::filesystem::path> 文件;
        for (const auto& e : std::filesystem::directory_iterator(路径))
            if (e.is_regular_file() && e.path().extension() == ".json") 文件.push_back(e.path());
        // Directory iteration has no set order. The sort works within one folder, so the folders
        // keep the order the caller gave: {"b", "a"} yields b's files first.
        std::sort(文件.begin(), 文件.end());
        for (const auto& f : 文件) {
            std::ifstream in(f);
            结果.push_back(nlohmann::ordered_json::parse(in));
        }
    }
    return 结果;
}

std::string 文本(const nlohmann::ordered_json& 记录, const char* 键) {
    auto it = 记录.find(键);
    // A missing key and a value of another type both give an empty string.
    return it != 记录.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int 整数(const nlohmann::ordered_json& 记录, const char* 键, int 默认) {
    auto it = 记录.find(键);
    // Fractions are cut: 2.7 gives 2, while the string "3" gives the default.
    return it != 记录.end() && it->is_number() ? it->get<int>() : 默认;
}

}  // namespace 模板
