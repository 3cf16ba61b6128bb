// Pieces the GM pages' views share: text between the pages and Qt, a button that runs an action, a
// tinted section header, a separator line, and the editor column that scrolls over the panel's dark
// background (development build only).
#pragma once

#if QUORVEL_DEV_BUILD

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace GM视图 {
inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string S(const QString& s) {
    return s.toStdString();
}

inline QPushButton* 按钮(const QString& 文本, QWidget* 父, std::function<void()> 动作) {
    auto* b = new QPushButton(文本, 父);
    QObject::connect(b, &QPushButton::clicked, 父, std::move(动作));
    return b;
}

inline QLabel* 小标题(const QString& 文本, const char* 颜色, QWidget* 父) {
    auto* l = new QLabel(文本, 父);
    l->setStyleSheet(QString("color: %1;").arg(颜色));
    return l;
}

inline QFrame* 分隔线(QWidget* 父) {
    auto* f = new QFrame(父);
    f->setFrameShape(QFrame::HLine);
    return f;
}

// A scroll area holding the returned editor widget. The panel's background shows through both, so
// its light labels stay readable.
inline QWidget* 透明编辑区(QScrollArea* 滚动) {
    滚动->setWidgetResizable(true);
    auto* 编辑 = new QWidget;
    编辑->setObjectName("编辑区");
    滚动->setStyleSheet(
        "QScrollArea { background: transparent; border: none; } #编辑区 { background: transparent; }");
    滚动->viewport()->setAutoFillBackground(false);
    return 编辑;
}
}  // namespace GM视图

#endif
