// Small widget makers the GM pages share: a button that runs an action, a tinted section header
// and a separator line.
#pragma once

#if QUORVEL_DEV_BUILD

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace GM控件 {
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
}  // namespace GM控件

#endif
