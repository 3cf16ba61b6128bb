// Small helpers of the shell views: a signal connection held as long as a widget lives, and CSS
// colours.
#pragma once

#include <QObject>
#include <QString>

#include "core/ui_resources.h"
#include "engine/signal.h"

inline void 保持连接(QObject* 拥有者, 连接 c) {
    auto* 持有 = new 连接(std::move(c));
    QObject::connect(拥有者, &QObject::destroyed, [持有] { delete 持有; });
}

inline QString 颜色CSS(const 颜色& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRound(c.r * 255))
        .arg(qRound(c.g * 255))
        .arg(qRound(c.b * 255))
        .arg(c.a);
}
