// Keeps a node signal's connection alive exactly as long as a Qt object: a view listens to its node
// until the view is deleted.
#pragma once

#include <QObject>

#include <memory>

#include "engine/signal.h"

inline void 随对象保持(QObject* 拥有者, 连接 c) {
    auto 持有 = std::make_shared<连接>(std::move(c));
    QObject::connect(拥有者, &QObject::destroyed, [持有] { 持有->断开(); });
}
