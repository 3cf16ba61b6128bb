// Pieces the GM pages' views share: text between the pages and Qt, a button that runs an action, a
// tinted section header, a separator line, the editor page's row with its list column, and the editor
// column that scrolls over the panel's dark background (development build only).
#pragma once

#if QUORVEL_DEV_BUILD

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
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

// An editor page of the panel: a row whose left is the list column (300 wide, under its title when
// one is given) and whose rest the page fills with its editor.
struct 编辑页布局 {
    QWidget* 根;
    QHBoxLayout* 横;
    QWidget* 左框;
    QVBoxLayout* 左;
};
inline 编辑页布局 编辑页(QWidget* 父控件, const QString& 标题 = {}) {
    auto* 根 = new QWidget(父控件);
    根->resize(780, 750);
    auto* 横 = new QHBoxLayout(根);
    auto* 左框 = new QWidget(根);
    左框->setFixedWidth(300);
    auto* 左 = new QVBoxLayout(左框);
    if (!标题.isEmpty()) 左->addWidget(new QLabel(标题, 左框));
    横->addWidget(左框);
    return {根, 横, 左框, 左};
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
