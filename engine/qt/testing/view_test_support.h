// Test support for views: a shown root widget attached to the scene tree, and flushing the
// deferred deletes that removed views wait for.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "engine/qt/view_registry.h"

inline void 挂接根控件(QWidget& 根, int 宽, int 高) {
    根.resize(宽, 高);
    根.show();
    视图注册表::挂接(&根);
}

inline void 处理延迟删除() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
