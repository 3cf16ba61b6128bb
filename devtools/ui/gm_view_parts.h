// Pieces the GM pages' views share: text between the pages and Qt, a button that runs an action, a
// tinted section header, a separator line, and the editor column that scrolls over the panel's dark
// background (development build only).
#pragma once

#if QUORVEL_DEV_BUILD

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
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

inline QSpinBox* 数字框(int 下, int 上, QWidget* 父) {
    auto* b = new QSpinBox(父);
    b->setRange(下, 上);
    return b;
}

// One entry per label, in table order; 空标签 stands in for the first one when given.
template <std::size_t N>
QComboBox* 选择框(const std::array<const char*, N>& 标签, QWidget* 父, const char* 空标签 = nullptr) {
    auto* c = new QComboBox(父);
    for (std::size_t i = 0; i < N; ++i)
        c->addItem(i == 0 && 空标签 ? QString::fromUtf8(空标签) : QString::fromUtf8(标签[i]));
    return c;
}

// A scroll area holding 编辑, a fresh widget for the editor's rows. The panel's dark background
// shows through both, so its light labels stay readable.
inline QScrollArea* 编辑滚动区(QWidget* 父, QWidget*& 编辑) {
    auto* 滚动 = new QScrollArea(父);
    滚动->setWidgetResizable(true);
    编辑 = new QWidget;
    编辑->setObjectName("编辑区");
    滚动->setStyleSheet(
        "QScrollArea { background: transparent; border: none; } #编辑区 { background: transparent; }");
    滚动->viewport()->setAutoFillBackground(false);
    滚动->setWidget(编辑);
    return 滚动;
}
}  // namespace GM视图

#endif
