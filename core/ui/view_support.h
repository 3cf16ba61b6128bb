// Small helpers of the shell views: a signal connection held as long as a widget lives, overlays
// kept on top, emptying a layout that is rebuilt, and CSS colours.
#pragma once

#include <QLayout>
#include <QObject>
#include <QString>
#include <QWidget>

#include "core/ui_resources.h"
#include "engine/node.h"
#include "engine/signal.h"

inline void 保持连接(QObject* 拥有者, 连接 c) {
    auto* 持有 = new 连接(std::move(c));
    QObject::connect(拥有者, &QObject::destroyed, [持有] { delete 持有; });
}

// Overlays (toasts, tooltips) stay above the scenes that are added to the root after them: after
// every restack of the parent's views, the overlay is raised again.
inline void 保持在最上(QWidget* 视图, 节点& n) {
    视图->raise();
    if (auto* 父 = n.父节点()) 保持连接(视图, 父->子节点顺序变化.连接到([视图] { 视图->raise(); }));
}

// Takes every item out of a layout that is about to be filled again. Its widgets are hidden at once
// and deleted once control is back in the event loop: one of them may be the button whose own
// click asked for the rebuild, and Qt still delivers the rest of that click to it.
inline void 清空布局(QLayout* 布局) {
    while (auto* item = 布局->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

inline QString 颜色CSS(const 颜色& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRound(c.r * 255))
        .arg(qRound(c.g * 255))
        .arg(qRound(c.b * 255))
        .arg(c.a);
}
