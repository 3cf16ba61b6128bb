// Landscapes in ink-wash colours: a sky, ridges of mountains fading into the distance and drifting
// clouds. The backdrops, the map pictures and the title video's frames are all drawn with it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <cstdint>

struct 山水参数 {
    QColor 天顶, 天底, 远山, 近山;
    int 山层 = 4;
    double 山高 = 0.45;      // highest ridge as a share of the height
    std::uint32_t 种子 = 1;  // shapes of ridges and clouds
    int 云数 = 7;
    QColor 云色 = QColor(255, 255, 255, 150);
    bool 日月 = true;
    QColor 日月色 = QColor(255, 236, 180);
};

// 相位 from 0 to 1 moves every cloud layer by a whole number of wraps: 0 and 1 give the same picture,
// so frames taken over one turn of the phase loop without a seam.
void 画山水(QPainter& p, const QRectF& 框, const 山水参数& 参数, double 相位 = 0.0);
