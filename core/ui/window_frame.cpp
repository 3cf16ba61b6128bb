// The shell windows' shared frame.
#include "core/ui/window_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

窗口框架 创建窗口框架(QWidget* 父控件, const QString& 标题, std::function<void()> 关闭) {
    auto* 框 = new QFrame(父控件);
    框->setObjectName("窗口框架");
    框->setAttribute(Qt::WA_StyledBackground);
    框->setStyleSheet(
        "#窗口框架 { background: rgb(28, 36, 48); border: 2px solid #8FA3A0; border-radius: 10px; }"
        "QLabel { color: #E8E2D0; font-size: 15px; }"
        "QPushButton { color: #F0E6C8; background: #3A4A5C; border: 1px solid #6E8296; border-radius: 6px;"
        " padding: 6px 12px; font-size: 15px; }"
        "QPushButton:hover { background: #4A5E74; }"
        "QPushButton:checked { background: #2E6B6B; border-color: #7FD1C8; }"
        "QComboBox { color: #F0E6C8; background: #3A4A5C; padding: 4px 8px; font-size: 15px; }"
        "QComboBox QAbstractItemView { color: #F0E6C8; background: #2A3644;"
        " selection-background-color: #2E6B6B; }"
        "QTextBrowser { background: rgba(12, 18, 26, 200); border: 1px solid #4A5A6A; color: #E8E2D0;"
        " font-size: 15px; }");
    auto* 竖 = new QVBoxLayout(框);
    竖->setContentsMargins(16, 10, 16, 16);
    auto* 标题行 = new QHBoxLayout;
    auto* 标题标签 = new QLabel(标题, 框);
    标题标签->setStyleSheet("color: #FFD700; font-size: 20px; font-weight: bold;");
    标题行->addWidget(标题标签);
    标题行->addStretch();
    auto* 关闭按钮 = new QPushButton("✕", 框);
    关闭按钮->setObjectName("关闭按钮");
    关闭按钮->setFixedSize(32, 32);
    关闭按钮->setStyleSheet("padding: 0;");
    QObject::connect(关闭按钮, &QPushButton::clicked, 框, [f = std::move(关闭)] { f(); });
    标题行->addWidget(关闭按钮);
    竖->addLayout(标题行);
    auto* 内容 = new QVBoxLayout;
    竖->addLayout(内容, 1);
    return {框, 内容};
}

QLabel* 创建小节标题(const QString& 文本, QWidget* 父控件) {
    auto* l = new QLabel(文本, 父控件);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("color: #9FC5E8; font-size: 16px; margin-top: 8px;");
    return l;
}
