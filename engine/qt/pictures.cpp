// Picture loading with a cache, and the generated fallback icon.
#include "engine/qt/pictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/utf8.h"

namespace {

// Never destroyed: pixmaps must not outlive the application object at exit.
std::unordered_map<std::string, QPixmap>& 已加载() {
    static auto* m = new std::unordered_map<std::string, QPixmap>;
    return *m;
}

std::unordered_map<std::string, QPixmap>& 已画() {
    static auto* m = new std::unordered_map<std::string, QPixmap>;
    return *m;
}

std::unordered_set<std::string>& 已警告() {
    static std::unordered_set<std::string> s;
    return s;
}

// FNV-1a: the same colour for the same name on every run and platform.
std::uint32_t 名称散列(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

QPixmap 替代图标(const std::string& 名称, int 边长) {
    边长 = std::max(边长, 1);
    // A bag full of missing icons redraws often: each name and size is drawn once.
    auto& 图 = 已画()[std::to_string(边长) + ":" + 名称];
    if (!图.isNull()) return 图;
    图 = QPixmap(边长, 边长);
    图.fill(QColor::fromHsv(static_cast<int>(名称散列(名称) % 360), 150, 190));
    auto 码点 = utf8::码点(名称);
    if (!码点.empty()) {
        QPainter p(&图);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f = p.font();
        f.setPixelSize(std::max(1, 边长 * 11 / 20));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(图.rect(), Qt::AlignCenter, QString::fromStdString(utf8::编码(码点.front())));
    }
    return 图;
}

bool 图片存在(const std::string& 相对路径) {
    if (相对路径.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(路径::数据文件(相对路径), ec);
}

QPixmap 加载图片(const std::string& 相对路径, const std::string& 名称, int 边长) {
    if (auto it = 已加载().find(相对路径); it != 已加载().end()) return it->second;
    if (!已警告().contains(相对路径)) {
        QPixmap 图;
        auto 数据 = 相对路径.empty() ? std::nullopt : 路径::读取文件(路径::数据文件(相对路径));
        if (数据 &&
            图.loadFromData(reinterpret_cast<const uchar*>(数据->data()), static_cast<uint>(数据->size())))
            return 已加载()[相对路径] = 图;
        已警告().insert(相对路径);
        日志::警告(格式("[图片] ⚠️ 图片缺失或无法读取，使用替代图标: %s", 相对路径));
    }
    std::string 显示名 = 名称.empty() ? 路径::转UTF8(路径::从UTF8(相对路径).stem()) : 名称;
    return 替代图标(显示名, 边长);
}

QPixmap 图片或替代图标(const std::string& 相对路径, const std::string& 名称, int 边长) {
    if (!相对路径.empty()) return 加载图片(相对路径, 名称, 边长);
    return 名称.empty() ? QPixmap() : 替代图标(名称, 边长);
}
