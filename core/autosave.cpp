// The autosave and backup timers, the backup folder (copies, pruning, listing), restoring a backup
// and exporting the save.
#include <algorithm>
#include <filesystem>
#include <regex>

#include "core/save.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace fs = std::filesystem;

namespace {
// Runs timed saving and keeps a limited set of backup copies. A backup copies the main save under
// a time-stamped name and then deletes the oldest stamped copies over the limit; restoring checks
// a copy before putting it in place of the main save. Backup, restore and export share one copy
// routine, which reads the source whole and writes the target atomically. A restore also stops the
// timers and blocks later saving.
bool 以结尾(const std::string& s, const std::string& 尾) {
    return s.size() >= 尾.size() && s.compare(s.size() - 尾.size(), 尾.size(), 尾) == 0;
}

std::string 文件名(const std::string& 完整路径) {
    return 路径::转UTF8(路径::从UTF8(完整路径).filename());
}

// A name picked in a list, never a path: it must not lead out of the backup folder.
bool 是纯文件名(const std::string& 名) {
    return !名.empty() && 名 != "." && 名 != ".." && 名.find('/') == std::string::npos &&
           名.find('\\') == std::string::npos;
}
}  // namespace

// Anything else in the backup folder is left alone.
bool L存档类::是备份文件名(const std::string& 文件名) {
    static const std::regex 模式(R"(save_\d{4}-\d{2}-\d{2}T\d{2}-\d{2}-\d{2}\.(json|sav))");
    return std::regex_match(文件名, 模式);
}

void L存档类::开始自动存档() {
    // Does nothing when saving is blocked or the timer already runs, so a repeated call does not
    // restart the interval.
    if (_保存已阻止 || !_自动存档计时器.已停止()) return;
    _自动存档计时器.开始();
    _备份计时器.开始();
}

void L存档类::停止自动存档() {
    _自动存档计时器.停止();
    _备份计时器.停止();
}

void L存档类::_自动存档() {
    保存游戏();
    for (auto& 步骤 : _自动存档后步骤) 步骤();
}

std::vector<std::string> L存档类::_获取备份列表() {
    std::vector<std::string> 列表;
    std::error_code ec;
    // The error code keeps a missing folder from throwing; it simply gives an empty list.
    fs::directory_iterator it(路径::从UTF8(BACKUP_DIR), ec);
    if (ec) return 列表;
    for (const auto& e : it) {
        if (!e.is_regular_file(ec)) continue;
        auto 名 = 路径::转UTF8(e.path().filename());
        if (以结尾(名, ".sav") || 以结尾(名, ".json")) 列表.push_back(路径::转UTF8(e.path()));
    }
    std::sort(列表.begin(), 列表.end());
    return 列表;
}

void L存档类::_备份存档() {
    if (!存档是否存在()) return;
    auto 目标 = BACKUP_DIR + "save_" + _文件名时间() + ".json";
    if (路径::文件存在(路径::从UTF8(目标))) return;
    if (!_复制文件到(路径::转UTF8(存档路径()), 目标)) return;
    std::vector<std::string> 旧备份;
    // The list arrives sorted, and the stamps have fixed-width fields, so the oldest come first.
    for (auto& p : _获取备份列表())
        if (是备份文件名(文件名(p))) 旧备份.push_back(p);
    // With a limit of 5 and 7 stamped files, indexes 0 and 1 are removed and the loop ends at 7 -
    // 2 = 5.
    for (std::size_t i = 0; 旧备份.size() - i > static_cast<std::size_t>(MAX_BACKUPS); ++i) {
        std::error_code ec;
        fs::remove(路径::从UTF8(旧备份[i]), ec);
    }
}

bool L存档类::_复制文件到(const std::string& 源路径, const std::string& 目标路径) {
    auto 字节 = 路径::读取文件(路径::从UTF8(源路径));
    if (!字节) {
        日志::错误(格式("[L存档] ❌ 无法打开源文件: %s", 源路径));
        return false;
    }
    if (路径::原子写入(路径::从UTF8(目标路径), *字节) != 0) {
        日志::错误(格式("[L存档] ❌ 无法创建备份文件: %s", 目标路径));
        return false;
    }
    return true;
}

bool L存档类::从备份恢复(const std::string& 备份文件名) {
    if (!是纯文件名(备份文件名)) {
        日志::错误("[L存档] 备份文件名无效: " + 备份文件名);
        return false;
    }
    auto 备份路径 = BACKUP_DIR + 备份文件名;
    if (!路径::文件存在(路径::从UTF8(备份路径))) {
        日志::错误("[L存档] 备份文件不存在: " + 备份路径);
        return false;
    }
    日志::信息(格式("[L存档] 🔄 尝试从备份恢复: %s", 备份路径));
    // Loading the copy first means a broken one is refused while the main save is still in place.
    if (_尝试加载存档(备份路径).empty()) {
        日志::错误("[L存档] 备份文件无效: " + 备份文件名);
        return false;
    }
    if (_旧存档待保留 && !_保留无法读取的存档()) return false;
    if (!_复制文件到(备份路径, 路径::转UTF8(存档路径()))) return false;
    日志::信息("[L存档] ✅ 已从备份恢复，请重启游戏生效");
    // The running game must not write its state over the file the player just restored.
    停止自动存档();
    // 开始自动存档 tests this flag, so while it is set the timers cannot be started again.
    _保存已阻止 = true;
    return true;
}

bool L存档类::导出存档(const std::string& 目标路径) {
    if (!存档是否存在()) {
        日志::错误("[L存档] 主存档不存在，无法导出");
        return false;
    }
    if (!_复制文件到(路径::转UTF8(存档路径()), 目标路径)) return false;
    日志::信息(格式("[L存档] ✅ 存档已导出到: %s", 目标路径));
    return true;
}
