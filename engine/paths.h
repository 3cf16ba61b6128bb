// Where files live: the user data folder (saves, settings) and the game's data folder (config/,
// resources/, music/). File names are UTF-8 throughout.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace 路径 {
// $QUORVEL_USER_DIR, else $XDG_DATA_HOME/quorvel, else ~/.local/share/quorvel. Created on demand.
std::filesystem::path 用户数据目录();
// $QUORVEL_DATA_DIR, else the folder beside the executable holding resources/, else the source tree.
std::filesystem::path 游戏数据目录();
std::filesystem::path 用户文件(const std::string& 相对路径);
std::filesystem::path 数据文件(const std::string& 相对路径);  // "resources/ui/金币.png" and the like

std::filesystem::path 从UTF8(const std::string& s);
std::string 转UTF8(const std::filesystem::path& p);

// Whole-file helpers; nullopt / false on any failure, never an exception.
std::optional<std::string> 读取文件(const std::filesystem::path& p);
bool 文件存在(const std::filesystem::path& p);
// Whether the file can be read and holds a PNG picture (its signature), which is all a headless
// core can check of a picture.
bool 是PNG图片(const std::filesystem::path& p);
// Writes through a temporary file in the same folder, flushed to disk, then renamed over the target.
// The temporary has a fresh random name and is created exclusively, so a link planted beside the
// target is never followed and two writers never share one; it is removed on every failure.
// Returns 0 on success, else the errno of the failing step.
int 原子写入(const std::filesystem::path& p, const std::string& 内容);
// Whether a file name is one 原子写入 gives its temporaries: "<target>.<16 lowercase hex>.tmp".
bool 是临时文件名(std::string_view 文件名);
// Removes the temporaries that writes killed midway left directly in 目录: regular files of such a
// name only, never a link, a folder or anything below the folder. Only safe while no other process
// writes there (the user folder's lock). The number removed; failures are skipped.
std::size_t 清除残留临时文件(const std::filesystem::path& 目录);
// Moves a file that cannot be used out of the way, to "<name>.damaged-<local date-time>" (with "-1",
// "-2", ... when that is taken), so that the next write does not replace it. The new path, or
// nullopt with the error in 错误 when it could not be moved.
std::optional<std::filesystem::path> 移到一旁(const std::filesystem::path& p, std::error_code& 错误);
}  // namespace 路径
