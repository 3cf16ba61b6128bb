// Vector drawings of the item shapes; all sizes are shares of the frame so any icon size works.
#include "shapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"

namespace 形状 {
namespace {
// Turns shares of the frame into painter coordinates, y counted down from the top; (0.5, 0.5) is
// the middle.
QPointF 点(const QRectF& 框, double x, double y) {
    return {框.left() + 框.width() * x, 框.top() + 框.height() * y};
}
}  // namespace

// 纹饰 adds up: from 1 a middle band, from 2 two narrow ones beside it, from 3 a glow at the upper
// end. The two end bands are drawn for any value.
void 棍(QPainter& p, const QRectF& 框, const QColor& 棍身, const QColor& 金箍, int 纹饰) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = 框.width();
    const QPointF a = 点(框, 0.2, 0.84), b = 点(框, 0.8, 0.16);
    // Shadow, body, then the golden bands at both ends and in the middle.
    p.setPen(QPen(QColor(0, 0, 0, 90), w * 0.13, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a + QPointF(w * 0.03, w * 0.03), b + QPointF(w * 0.03, w * 0.03));
    // A short gradient across the stick at the middle of the frame; beyond its two points the end
    // colours go on, which gives a lit upper left side and a dark lower right one along the whole
    // length.
    QLinearGradient g(点(框, 0.45, 0.45), 点(框, 0.55, 0.55));
    g.setColorAt(0, 画具::混合(棍身, Qt::white, 0.35));
    g.setColorAt(1, 画具::混合(棍身, Qt::black, 0.35));
    p.setPen(QPen(QBrush(g), w * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(金箍, w * 0.14, Qt::SolidLine, Qt::FlatCap));
    // Runs along the stick from the lower end a (0) to the upper end b (1). Flat caps let a band
    // stop exactly at its shares.
    auto 箍 = [&](double t0, double t1) { p.drawLine(a + (b - a) * t0, a + (b - a) * t1); };
    箍(0.0, 0.14);
    箍(0.86, 1.0);
    if (纹饰 >= 1) 箍(0.47, 0.53);
    if (纹饰 >= 2) {
        箍(0.3, 0.33);
        箍(0.67, 0.7);
    }
    if (纹饰 >= 3)
        画具::画光晕(p, QRectF(b - QPointF(w * 0.16, w * 0.16), QSizeF(w * 0.32, w * 0.32)), 金箍, 0.8);
    p.restore();
}

void 宝石(QPainter& p, const QRectF& 框, const QColor& 颜色, int 阶) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Grade 1 gives 0.65 of the frame, grade 6 gives 0.8 and grade 12 gives 0.98; the facets
    // follow because they are placed through 内.
    const double s = 0.62 + 0.03 * 阶;  // higher grades are larger
    const QRectF r(框.center() - QPointF(框.width() * s / 2, 框.height() * s / 2), 框.size() * s);
    auto 内 = [&](double x, double y) { return 点(r, x, y); };
    const QPolygonF 外形{内(0.25, 0.1), 内(0.75, 0.1), 内(1.0, 0.38), 内(0.5, 1.0), 内(0.0, 0.38)};
    p.setPen(QPen(画具::混合(颜色, Qt::black, 0.6), r.width() * 0.04));
    p.setBrush(颜色);
    p.drawPolygon(外形);
    p.setPen(Qt::NoPen);
    // Facets: a light table on top, darker pavilion halves below.
    p.setBrush(画具::混合(颜色, Qt::white, 0.45));
    // The facets leave gaps: the triangles between them keep the base colour of the first polygon.
    p.drawPolygon(QPolygonF{内(0.25, 0.1), 内(0.75, 0.1), 内(0.66, 0.38), 内(0.34, 0.38)});
    p.setBrush(画具::混合(颜色, Qt::white, 0.2));
    p.drawPolygon(QPolygonF{内(0.0, 0.38), 内(0.34, 0.38), 内(0.5, 1.0)});
    p.setBrush(画具::混合(颜色, Qt::black, 0.3));
    p.drawPolygon(QPolygonF{内(1.0, 0.38), 内(0.66, 0.38), 内(0.5, 1.0)});
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(内(0.3, 0.14), QSizeF(r.width() * 0.12, r.height() * 0.08)));
    // Painted over the finished gem, across the whole frame rather than the gem's box.
    if (阶 >= 6) 画具::画光晕(p, 框, 画具::混合(颜色, Qt::white, 0.5), 0.35);
    p.restore();
}

void 丹药(QPainter& p, const QRectF& 框, const QColor& 颜色) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r =
        框.adjusted(框.width() * 0.22, 框.height() * 0.22, -框.width() * 0.22, -框.height() * 0.22);
    画具::画光晕(p, 框, 颜色, 0.45);
    // Light falls from the upper left. In a square frame the far edge is 0.75 widths from this
    // point, short of the radius 0.8, so the rim does not quite reach the darkest tone.
    QRadialGradient g(点(r, 0.35, 0.3), r.width() * 0.8);
    g.setColorAt(0, 画具::混合(颜色, Qt::white, 0.7));
    g.setColorAt(0.5, 颜色);
    g.setColorAt(1, 画具::混合(颜色, Qt::black, 0.5));
    p.setPen(QPen(画具::混合(颜色, Qt::black, 0.6), r.width() * 0.04));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(点(r, 0.25, 0.18), QSizeF(r.width() * 0.22, r.height() * 0.15)));
    p.restore();
}

void 宝箱(QPainter& p, const QRectF& 框, const QColor& 箱体, const QColor& 包边) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = 框.width();
    const QRectF 箱(点(框, 0.14, 0.42), QSizeF(w * 0.72, 框.height() * 0.42));
    // The lid reaches down to 0.46 while the chest starts at 0.42; the lid is painted later, and
    // the metal strip from 0.42 to 0.47 covers the overlap.
    const QRectF 盖(点(框, 0.14, 0.2), QSizeF(w * 0.72, 框.height() * 0.26));
    const QPen 线(画具::混合(箱体, Qt::black, 0.65), w * 0.03);
    p.setPen(线);
    QLinearGradient g(箱.topLeft(), 箱.bottomLeft());
    g.setColorAt(0, 画具::混合(箱体, Qt::white, 0.2));
    g.setColorAt(1, 画具::混合(箱体, Qt::black, 0.35));
    p.setBrush(g);
    p.drawRect(箱);
    QPainterPath 弧;
    弧.moveTo(盖.bottomLeft());
    弧.lineTo(盖.left(), 盖.top() + 盖.height() * 0.5);
    // The control points lie above the lid's box, yet the arch peaks 0.05 of its height below the
    // top.
    弧.cubicTo(盖.left(), 盖.top() - 盖.height() * 0.1, 盖.right(), 盖.top() - 盖.height() * 0.1, 盖.right(),
               盖.top() + 盖.height() * 0.5);
    弧.lineTo(盖.bottomRight());
    弧.closeSubpath();
    p.setBrush(画具::混合(箱体, Qt::white, 0.3));
    p.drawPath(弧);
    // Metal bands and the lock.
    p.setPen(Qt::NoPen);
    p.setBrush(包边);
    for (double x : {0.22, 0.72}) p.drawRect(QRectF(点(框, x, 0.16), QSizeF(w * 0.07, 框.height() * 0.68)));
    p.drawRect(QRectF(点(框, 0.14, 0.42), QSizeF(w * 0.72, 框.height() * 0.05)));
    // Brings the outline back for the lock; the brush is still 包边.
    p.setPen(线);
    p.drawRoundedRect(QRectF(点(框, 0.42, 0.38), QSizeF(w * 0.16, 框.height() * 0.18)), 2, 2);
    p.restore();
}

void 符(QPainter& p, const QRectF& 框, const QString& 字) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 纸(点(框, 0.28, 0.1), QSizeF(框.width() * 0.44, 框.height() * 0.8));
    p.setPen(QPen(QColor(150, 100, 20), 框.width() * 0.025));
    QLinearGradient g(纸.topLeft(), 纸.bottomLeft());
    g.setColorAt(0, QColor(255, 232, 120));
    g.setColorAt(1, QColor(228, 180, 60));
    p.setBrush(g);
    p.drawRect(纸);
    p.setPen(QPen(QColor(190, 30, 30), 框.width() * 0.02));
    // This fills again as well as outlining, but the gradient is tied to coordinates, not to the
    // shape, so the paper looks unchanged.
    p.drawRect(纸.adjusted(框.width() * 0.04, 框.width() * 0.04, -框.width() * 0.04, -框.width() * 0.04));
    // Restored first so that 画汉字 starts from the caller's painter state, not from these pens and
    // brushes.
    p.restore();
    画具::画汉字(p, 纸.adjusted(0, 框.height() * 0.12, 0, -框.height() * 0.12), 字, QColor(200, 20, 20), 0.62,
                 false);
}

void 结晶(QPainter& p, const QRectF& 框, const QColor& 颜色) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    画具::画光晕(p, 框, 颜色, 0.5);
    // Three prisms of a cluster, the middle one tallest.
    const struct {
        // Centre x, tip, half width and foot, as shares of the frame. The middle prism is last so
        // that it overlaps its neighbours: its left side at 0.37 lies over the left one's right
        // side at 0.42.
        double x, top, half, bottom;
    } 柱[] = {{0.32, 0.34, 0.1, 0.82}, {0.68, 0.38, 0.1, 0.82}, {0.5, 0.14, 0.13, 0.86}};
    for (const auto& c : 柱) {
        // Both halves share the edge at c.x, so the light and the dark face meet in a ridge.
        const QPolygonF 左{点(框, c.x, c.top), 点(框, c.x - c.half, c.top + 0.14),
                           点(框, c.x - c.half, c.bottom), 点(框, c.x, c.bottom + 0.04)};
        const QPolygonF 右{点(框, c.x, c.top), 点(框, c.x + c.half, c.top + 0.14),
                           点(框, c.x + c.half, c.bottom), 点(框, c.x, c.bottom + 0.04)};
        p.setPen(QPen(画具::混合(颜色, Qt::black, 0.55), 框.width() * 0.02));
        p.setBrush(画具::混合(颜色, Qt::white, 0.4));
        p.drawPolygon(左);
        p.setBrush(画具::混合(颜色, Qt::black, 0.15));
        p.drawPolygon(右);
    }
    p.restore();
}

void 玉(QPainter& p, const QRectF& 框, const QColor& 颜色) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r =
        框.adjusted(框.width() * 0.14, 框.height() * 0.14, -框.width() * 0.14, -框.height() * 0.14);
    QRadialGradient g(点(r, 0.35, 0.3), r.width() * 0.85);
    g.setColorAt(0, 画具::混合(颜色, Qt::white, 0.55));
    g.setColorAt(1, 画具::混合(颜色, Qt::black, 0.45));
    QPainterPath 环;
    环.addEllipse(r);
    // QPainterPath fills by the odd-even rule unless told otherwise, so the second ellipse cuts a
    // hole, 0.34 of the ring's width.
    环.addEllipse(r.adjusted(r.width() * 0.33, r.height() * 0.33, -r.width() * 0.33, -r.height() * 0.33));
    p.setPen(QPen(画具::混合(颜色, Qt::black, 0.6), 框.width() * 0.025));
    p.setBrush(g);
    p.drawPath(环);
    p.setPen(QPen(QColor(255, 255, 255, 120), 框.width() * 0.03, Qt::SolidLine, Qt::RoundCap));
    // From 100 to 160 degrees: a glint on the upper left, just inside the edge.
    p.drawArc(r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08),
              100 * 16, 60 * 16);
    p.restore();
}

void 书(QPainter& p, const QRectF& 框, const QColor& 封面, const QString& 字) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 册(点(框, 0.22, 0.12), QSizeF(框.width() * 0.58, 框.height() * 0.76));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 235, 210));
    // The pages go first, shifted right and down, so only their edges show beside the cover.
    p.drawRect(册.translated(框.width() * 0.04, 框.height() * 0.03));
    p.setPen(QPen(画具::混合(封面, Qt::black, 0.6), 框.width() * 0.025));
    QLinearGradient g(册.topLeft(), 册.topRight());
    g.setColorAt(0, 画具::混合(封面, Qt::black, 0.3));
    g.setColorAt(1, 画具::混合(封面, Qt::white, 0.15));
    p.setBrush(g);
    p.drawRect(册);
    p.setPen(QPen(QColor(230, 200, 120), 框.width() * 0.02));
    for (double y : {0.2, 0.4, 0.6, 0.8}) p.drawLine(点(册, 0.0, y), 点(册, 0.12, y));
    const QRectF 签(点(册, 0.36, 0.12), QSizeF(册.width() * 0.46, 册.height() * 0.76));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 215));
    p.drawRect(签);
    p.restore();
    画具::画汉字(p, 签, 字, QColor(30, 20, 10), 0.42, false);
}

}  // namespace 形状
