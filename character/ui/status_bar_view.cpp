// The status bar's widgets: a transparent strip with a help button, and each icon's picture and
// remaining time on a dark tile.
#include <QLabel>
#include <QPushButton>

#include "character/status_icon.h"
#include "character/status_window.h"
#include "character/ui/character_views.h"
#include "character/ui/hover_frame.h"
#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "engine/qt/pictures.h"

QWidget* 创建状态图标视图(状态图标& 图标, QWidget* 父控件) {
    auto* 框 = new 悬停框(
        父控件, 图标.存活标记(), [&图标] { 图标._on_mouse_entered(); }, [&图标] { 图标._on_mouse_exited(); });
    框->setObjectName("状态图标");
    auto* 图片 = new QLabel(框);
    图片->setObjectName("图标");
    图片->setGeometry(4, 0, 40, 40);
    图片->setScaledContents(true);
    auto* 文本 = new QLabel(框);
    文本->setObjectName("数值标签");
    文本->setGeometry(0, 44, qRound(状态图标::宽度), 18);
    文本->setAlignment(Qt::AlignCenter);
    文本->setStyleSheet(主题::文字样式(主题::颜色::白, 11) + " background: transparent;");
    auto 重绘 = [&图标, 图片, 文本] {
        图片->setVisible(!图标.图标路径().empty());
        if (!图标.图标路径().empty()) 图片->setPixmap(加载图片(图标.图标路径(), "", 40));
        文本->setText(QString::fromStdString(图标.显示文本()));
    };
    重绘();
    保持连接(框, 图标.内容变化.连接到(重绘));
    return 框;
}

QWidget* 创建状态窗口视图(状态窗口& 窗口, QWidget* 父控件) {
    auto* 面板 = new QWidget(父控件);
    面板->setObjectName("状态窗口");
    面板->setAttribute(Qt::WA_TranslucentBackground);
    // Each icon on a dark tile like the currency panel's, its time readable over the sky.
    面板->setStyleSheet(
        QStringLiteral("#状态图标 { background: %1; border-radius: 8px; }").arg(主题::颜色::深底));
    auto* 帮助 = new QPushButton("?", 面板);
    帮助->setObjectName("帮助按钮");
    帮助->setToolTip("帮助");
    帮助->setStyleSheet(主题::小按钮样式() + "QPushButton { padding: 0; font-weight: bold; }");
    帮助->setFixedSize(24, 24);
    帮助->move(qRound(窗口.尺寸().x) - 24, 2);
    QObject::connect(帮助, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_帮助按钮_pressed(); });
    return 面板;
}
