// Widgets that the GM pages' views build alike: number fields, choices from a table of labels, and
// the scrolling editor area that lets the panel's dark background show through.
#pragma once

#if QUORVEL_DEV_BUILD

#include <QComboBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QWidget>

#include <array>
#include <cstddef>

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

// A scroll area holding 编辑, a fresh widget for the editor's rows.
inline QScrollArea* 编辑滚动区(QWidget* 父, QWidget*& 编辑) {
    auto* 滚动 = new QScrollArea(父);
    滚动->setWidgetResizable(true);
    编辑 = new QWidget;
    // The panel's dark background shows through, so its light labels stay readable.
    编辑->setObjectName("编辑区");
    滚动->setStyleSheet(
        "QScrollArea { background: transparent; border: none; } #编辑区 { background: transparent; }");
    滚动->viewport()->setAutoFillBackground(false);
    滚动->setWidget(编辑);
    return 滚动;
}

#endif
