// Test support for views: a shown root widget attached to the scene tree, flushing the deferred
// deletes that removed views wait for, and the root drawn the way the game window shows it.
#pragma once

#include <algorithm>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "engine/log.h"
#include "engine/qt/view_registry.h"

inline void 挂接根控件(QWidget& 根, int 宽, int 高) {
    根.resize(宽, 高);
    根.show();
    视图注册表::挂接(&根);
}

// Whether a view asked for a picture with no path at all: the fallback's warning then names none.
inline bool 请求过空路径图片() {
    return std::any_of(日志::已捕获().begin(), 日志::已捕获().end(),
                       [](const 日志行& 行) { return 行.文本.ends_with("使用替代图标: "); });
}

inline void 处理延迟删除() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The root drawn through a graphics scene, as the game window draws its canvas, at the root's own
// size. Whatever draws out of place there (a graphics effect does) differs from the root's grab().
inline QImage 经画布绘制(QWidget& 根) {
    QGraphicsScene 场景;
    const bool 可见 = 根.isVisible();
    auto* 代理 = 场景.addWidget(&根);
    QImage 图(根.size(), QImage::Format_ARGB32_Premultiplied);
    图.fill(Qt::black);
    {
        QPainter p(&图);
        场景.render(&p, QRectF(图.rect()), 代理->mapRectToScene(代理->rect()));
    }
    代理->setWidget(nullptr);  // the root stays the test's own
    根.setVisible(可见);
    return 图;
}

// The 8×8 blocks of two pictures of one size whose mean colours differ by more than a little:
// the edges of text and lines, drawn a shade apart on two paths, do not count; a piece drawn
// somewhere else does.
inline int 不同的块(const QImage& 甲, const QImage& 乙) {
    constexpr int 边 = 8, 容差 = 16;
    const QImage a = 甲.convertToFormat(QImage::Format_ARGB32), b = 乙.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) return -1;
    int 块数 = 0;
    for (int y0 = 0; y0 < a.height(); y0 += 边)
        for (int x0 = 0; x0 < a.width(); x0 += 边) {
            int 和[2][3] = {}, n = 0;
            for (int y = y0; y < std::min(y0 + 边, a.height()); ++y)
                for (int x = x0; x < std::min(x0 + 边, a.width()); ++x, ++n)
                    for (int i = 0; i < 2; ++i) {
                        const QRgb c = (i ? b : a).pixel(x, y);
                        和[i][0] += qRed(c), 和[i][1] += qGreen(c), 和[i][2] += qBlue(c);
                    }
            for (int k = 0; k < 3; ++k)
                if (std::abs(和[0][k] - 和[1][k]) > 容差 * n) {
                    ++块数;
                    break;
                }
        }
    return 块数;
}
