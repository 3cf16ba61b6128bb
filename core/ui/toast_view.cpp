// The toast's panel: style colours, border 1 px, radius 4, margins 16/8, text size 14, centred.
#include "core/ui/toast_view.h"

#include <QFontMetricsF>

#include <QLabel>
#include <cmath>

#include "core/toast.h"
#include "core/ui/view_support.h"

namespace {
QFont 提示字体() {
    QFont f;
    f.setPixelSize(14);
    return f;
}
}  // namespace

double 提示面板宽度(const std::string& 文字) {
    // Margins of 16 and the 1 px border on each side.
    return std::ceil(QFontMetricsF(提示字体()).horizontalAdvance(QString::fromStdString(文字))) + 34.0;
}

QWidget* 创建提示视图(L提示& 提示, QWidget* 父控件) {
    auto* 面板 = new QLabel(父控件);
    面板->setObjectName("L提示");
    面板->setAttribute(Qt::WA_TransparentForMouseEvents);
    面板->setTextFormat(Qt::PlainText);
    面板->setText(QString::fromStdString(提示.文本()));
    面板->setFont(提示字体());
    面板->setAlignment(Qt::AlignCenter);
    // The fade goes into the colours' alpha: an opacity effect would paint through an offscreen
    // bitmap, blurred and misplaced once the canvas is scaled.
    auto 上色 = [面板, 样式 = 提示.外观()](double 不透明度) {
        auto 淡 = [不透明度](颜色 c) {
            c.a *= 不透明度;
            return 颜色CSS(c);
        };
        面板->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 4px;"
                           " padding: 8px 16px; color: %3; }")
                .arg(淡(样式.背景), 淡(样式.边框), 淡(样式.文字)));
    };
    上色(提示.不透明度());
    保持在最上(面板, 提示);
    保持连接(面板, 提示.不透明度变化.连接到(上色));
    return 面板;
}
