// Pieces the GM pages' views share: text between the pages and Qt, and the editor column that
// scrolls over the panel's dark background (development build only).
#pragma once

#if QUORVEL_DEV_BUILD

#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <string>

namespace GM视图 {
inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
inline std::string S(const QString& s) {
    return s.toStdString();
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
