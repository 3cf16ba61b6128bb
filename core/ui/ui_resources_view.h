// The pictures and colours of LUI资源 on Qt widgets: pictures come through the engine's loader, so a
// file not drawn yet shows the fallback icon.
#pragma once

#include <QPixmap>

#include <string>

class QLabel;

QPixmap 货币图片(const std::string& 货币类型, int 边长 = 20);
QPixmap 功能图片(const std::string& 功能名称, int 边长 = 64);  // null for an unknown feature
void 设置货币图标(QLabel* 图片控件, const std::string& 货币类型);
void 设置货币颜色(QLabel* 文本控件, const std::string& 货币类型);
