// The shared window frame.
#include "core/ui/window_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/theme.h"

// Builds a window as a column with the title row on top and an empty content column below, and
// hands both the frame and that column back for the caller to fill. The close button exists only
// when 关闭 holds a function, and a click merely calls it, so hiding or deleting the window is up to
// the caller.
窗口框架 创建窗口框架(QWidget* 父控件, const QString& 标题, std::function<void()> 关闭,
                      const QString& 对象名) {
    auto* 框 = new QFrame(父控件);
    框->setObjectName(对象名);
    // Opaque: nothing of the windows below shows through.
    框->setAttribute(Qt::WA_StyledBackground);
    框->setStyleSheet(主题::窗口样式(对象名));
    auto* 竖 = new QVBoxLayout(框);
    竖->setContentsMargins(16, 10, 16, 16);
    auto* 标题行 = new QHBoxLayout;
    auto* 标题标签 = new QLabel(标题, 框);
    标题标签->setObjectName("标题");
    标题标签->setStyleSheet(主题::文字样式(主题::颜色::标题, 20, true));
    标题行->addWidget(标题标签);
    标题行->addStretch();
    if (关闭) {
        auto* 关闭按钮 = new QPushButton("✕", 框);
        关闭按钮->setObjectName("关闭按钮");
        关闭按钮->setFixedSize(32, 32);
        关闭按钮->setStyleSheet("padding: 0;");
        QObject::connect(关闭按钮, &QPushButton::clicked, 框, [f = std::move(关闭)] { f(); });
        标题行->addWidget(关闭按钮);
    }
    竖->addLayout(标题行);
    auto* 内容 = new QVBoxLayout;
    // The stretch of 1 gives spare height to the content, so the title row doesn't grow with the
    // window.
    竖->addLayout(内容, 1);
    return {框, 内容};
}

QLabel* 创建小节标题(const QString& 文本, QWidget* 父控件) {
    auto* l = new QLabel(文本, 父控件);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(主题::文字样式(主题::颜色::小节标题, 16) + " margin-top: 8px;");
    return l;
}
