// The link filter and the calls to the desktop's handlers.
#include "engine/qt/links.h"

#include <QDesktopServices>
#include <QUrl>

#include "engine/log.h"
#include "engine/paths.h"

bool 是网页链接(std::string_view 地址) {
    // The view may lack a terminating zero, so the length goes along with the pointer. Strict
    // parsing leaves a malformed address invalid instead of repairing it.
    QUrl url(QString::fromUtf8(地址.data(), static_cast<qsizetype>(地址.size())), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    auto 协议 = url.scheme().toLower();
    return 协议 == "http" || 协议 == "https";
}

bool 打开链接(const std::string& 地址) {
    if (!是网页链接(地址)) {
        日志::警告(格式("[链接] ⚠️ 只打开 http 与 https 地址，已拒绝: %s", 地址));
        return false;
    }
    // Parsed in the same strict mode as the filter above, so both read the address alike.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(地址), QUrl::StrictMode));
}

bool 打开文件夹(const std::filesystem::path& 目录) {
    std::error_code ec;
    // With the error code argument a failed lookup answers false instead of throwing.
    if (!std::filesystem::is_directory(目录, ec)) {
        日志::警告(格式("[链接] ⚠️ 文件夹不存在: %s", 路径::转UTF8(目录)));
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(路径::转UTF8(目录))));
}
