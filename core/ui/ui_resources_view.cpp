// Currency and feature pictures and colours applied to labels.
#include "core/ui/ui_resources_view.h"

#include <QLabel>

#include "core/ui_resources.h"
#include "engine/qt/pictures.h"

// Loads the pictures that LUI资源 names, fits them into a square of 边长 with their proportions kept,
// and puts currency pictures and colours on labels.
QPixmap 货币图片(const std::string& 货币, int 边长) {
    auto p = 加载图片(LUI资源.获取货币图标(货币), 货币, 边长);
    return p.isNull() ? p : p.scaled(边长, 边长, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap 功能图片(const std::string& 功能, int 边长) {
    auto 路径 = LUI资源.获取功能图标(功能);
    if (路径.empty()) return {};
    return 加载图片(路径, 功能, 边长).scaled(边长, 边长, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void 设置货币图标(QLabel* 图片控件, const std::string& 货币) {
    if (!图片控件) return;
    图片控件->setPixmap(货币图片(货币, 20));
    图片控件->show();
}

void 设置货币颜色(QLabel* 文本控件, const std::string& 货币) {
    if (!文本控件) return;
    // Changes a copy of the label's palette and sets it back, so only the text colour differs and
    // the other roles stay as they were.
    auto 调色板 = 文本控件->palette();
    auto c = LUI资源.获取货币颜色(货币);
    调色板.setColor(QPalette::WindowText, QColor::fromRgbF(c.r, c.g, c.b, c.a));
    文本控件->setPalette(调色板);
}
