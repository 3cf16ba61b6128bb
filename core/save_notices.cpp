// The save's notices to the player: failure toast and lines in the message log.
#include "core/save_notices.h"

#include <cerrno>
#include <exception>

#include "core/message_log.h"
#include "core/save.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/paths.h"

namespace {
constexpr const char* 错误色 = "#FF5252";
constexpr const char* 警告色 = "#FFA726";
}  // namespace

// Only a text with the write-failure prefix followed by a number is translated; anything else
// comes back unchanged, so other failures keep their own wording.
std::string 存档失败原因(const std::string& 信息) {
    static const std::string 写入失败 = "存档加密保存失败: ";
    if (信息.rfind(写入失败, 0) != 0) return 信息;
    int 错误码 = 0;
    try {
        // stoi throws when no number follows or it exceeds int, and ignores what comes after the
        // digits: "13 x" reads as 13.
        错误码 = std::stoi(信息.substr(写入失败.size()));
    } catch (const std::exception&) {
        return 信息;
    }
    switch (错误码) {
        case EACCES:
        case EPERM:
            return "没有写入存档目录的权限";
        case EROFS:
            return "存档目录是只读的";
        case ENOSPC:
        case EDQUOT:
            return "磁盘空间不足";
        default:
            return 格式("无法写入存档文件（错误码 %d）", 错误码);
    }
}

void 告知存档失败(const std::string& 信息) {
    L提示::弹出("✗ 存档失败！", 2);
    auto 目录 = 路径::转UTF8(L存档类::存档路径().parent_path());
    // The reason can be the raw 信息 and the folder any path, so both are escaped before they enter
    // the log line.
    L消息.添加(格式("❌ 存档失败：%s。本次进度尚未保存（存档目录：%s）", 转义标记(存档失败原因(信息)),
                    转义标记(目录)),
               错误色, "系统");
}

void 告知存档无法读取(const std::string& 保留路径) {
    if (保留路径.empty()) {
        L消息.添加(
            "⚠️ "
            "存档无法读取，已开始新游戏；原存档文件无法另存，游戏不会覆盖它。"
            "设置窗口的“🔍 诊断存档状态”会列出可用的备份。",
            警告色, "系统");
        return;
    }
    // Only the file name goes into the message, without its folder.
    auto 名 = 路径::转UTF8(路径::从UTF8(保留路径).filename());
    L消息.添加(格式("⚠️ 存档无法读取，已另存为 %s 并开始新游戏。设置窗口的“🔍 "
                    "诊断存档状态”会列出可用的备份。",
                    转义标记(名)),
               警告色, "系统");
}
