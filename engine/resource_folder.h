// Resource folders: the data templates of the game are one JSON file per record. A folder is
// listed by name; a template file is read into a typed struct whose `从字典` takes defaults for
// missing keys and ignores unknown ones. A broken file is skipped with a warning.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/record.h"

namespace 资源 {
// Regular files of a folder whose names end with the given ending ("" for all), sorted by name.
// Empty (no error) when the folder does not exist.
std::vector<std::filesystem::path> 列出文件(const std::filesystem::path& 目录,
                                            const std::string& 后缀 = ".json");
bool 目录存在(const std::filesystem::path& 目录);
// The file's JSON object; nullopt with the warning "<tag> ⚠️ 资源文件无法读取: <path>" when the
// file is missing, broken or not an object.
std::optional<字典> 读取JSON对象(const std::filesystem::path& 文件, const std::string& 标签 = "[资源]");

template <class T>
std::optional<T> 读取模板(const std::filesystem::path& 文件, const std::string& 标签 = "[资源]") {
    auto d = 读取JSON对象(文件, 标签);
    if (!d) return std::nullopt;
    return T::从字典(*d);
}

// Every template of a folder, in name order; broken files are skipped.
template <class T>
std::vector<T> 读取目录模板(const std::filesystem::path& 目录, const std::string& 标签 = "[资源]") {
    std::vector<T> out;
    for (auto& f : 列出文件(目录))
        if (auto t = 读取模板<T>(f, 标签)) out.push_back(std::move(*t));
    return out;
}
}  // namespace 资源
