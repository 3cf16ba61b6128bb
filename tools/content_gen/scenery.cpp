// Ridges are sums of sines with seeded phases; clouds are clusters of soft ellipses that wrap around.
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "paint_kit.h"

namespace {
constexpr double 圆周 = 6.283185307179586;

// Draws with the current pen, so the caller clears it first. Takes a varying count of numbers from
// 随: one for the puff count, then three for each of 8 to 12 puffs.
void 画云(QPainter& p, double x, double y, double 大小, const QColor& 色, 画具::随机源& 随) {
    const int 团 = 8 + static_cast<int>(随.实数() * 5);
    for (int i = 0; i < 团; ++i) {
        const double dx = (随.实数() - 0.5) * 大小 * 3.6, dy = (随.实数() - 0.5) * 大小 * 0.4;
        const double r = 大小 * 随.区间(0.45, 0.85);
        QRadialGradient g(QPointF(0, 0), r);
        QColor a = 色, b = 色;
        a.setAlpha(色.alpha() * 2 / 3);
        b.setAlpha(0);
        g.setColorAt(0, a);
        g.setColorAt(0.45, QColor(a.red(), a.green(), a.blue(), a.alpha() * 2 / 3));
        g.setColorAt(1, b);
        p.setBrush(g);
        // Stretch the round gradient into a long, flat wisp.
        p.save();
        // Gradient and ellipse both sit at the origin, so this transform stretches them together.
        p.translate(x + dx, y + dy);
        p.scale(2.6, 0.7);
        p.drawEllipse(QPointF(0, 0), r, r);
        p.restore();
    }
}

void 画云层(QPainter& p, const QRectF& 框, const 山水参数& 参数, double 相位, int 层, double 纵向,
            double 大小) {
    // The seed depends on the picture and the layer, not on the phase, so every frame finds the
    // same clouds.
    画具::随机源 随(参数.种子 * 7919u + 层 * 104729u + 1);
    const double 边 = 大小 * 3;
    const double 环宽 = 框.width() + 2 * 边;
    const int 圈数 = 层 == 2 ? 2 : 1;  // the nearest layer wraps twice, so it drifts faster
    for (int i = 0; i < 参数.云数; ++i) {
        const double 基 = 随.实数() * 环宽;
        const double y = 框.top() + 框.height() * (纵向 + (随.实数() - 0.5) * 0.14);
        // Whole laps bring a cloud back to its start. With a frame 800 wide from 0 and 大小 20 the
        // loop is 920 long: from 基 = 900, phase 0.5 gives 440, so x = 380, for one lap, while two
        // laps give 900 again.
        double x = std::fmod(基 + 相位 * 圈数 * 环宽, 环宽) - 边 + 框.left();
        // A source of its own per cloud keeps the varying draws of 画云 from shifting the clouds
        // that follow.
        画具::随机源 形(参数.种子 + 层 * 31u + i * 977u);
        画云(p, x, y, 大小 * 随.区间(0.7, 1.3), 参数.云色, 形);
    }
}
}  // namespace

void 画山水(QPainter& p, const QRectF& 框, const 山水参数& 参数, double 相位) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(框);
    QLinearGradient 天(框.topLeft(), 框.bottomLeft());
    天.setColorAt(0, 参数.天顶);
    天.setColorAt(0.75, 参数.天底);
    天.setColorAt(1, 参数.天底);
    p.fillRect(框, 天);
    p.setPen(Qt::NoPen);
    if (参数.日月) {
        const QPointF 心(框.left() + 框.width() * 0.74, 框.top() + 框.height() * 0.24);
        画具::画光晕(p,
                     QRectF(心 - QPointF(框.height() * 0.3, 框.height() * 0.3),
                            QSizeF(框.height() * 0.6, 框.height() * 0.6)),
                     参数.日月色, 0.7);
        p.setBrush(参数.日月色);
        p.drawEllipse(心, 框.height() * 0.07, 框.height() * 0.07);
    }
    画云层(p, 框, 参数, 相位, 0, 0.2, 框.height() * 0.06);
    for (int 层 = 0; 层 < 参数.山层; ++层) {
        // 0 for the farthest ridge, 1 for the nearest; a single ridge counts as nearest, which
        // also avoids dividing by zero.
        const double t = 参数.山层 > 1 ? 层 / double(参数.山层 - 1) : 1.0;
        画具::随机源 随(参数.种子 * 2654435761u + 层 * 40503u + 7);
        const double 基线 = 框.top() + 框.height() * (1.0 - 参数.山高 + t * 参数.山高 * 0.55);
        const double 起伏 = 框.height() * 参数.山高 * (0.5 - t * 0.2);
        // The frequencies are drawn before the phases from the same source; another order would
        // give other mountains for the same seed.
        double 相[3], 频[3] = {1.0 + 随.实数(), 2.3 + 随.实数() * 2, 5.0 + 随.实数() * 4};
        for (double& x : 相) x = 随.实数() * 圆周;
        QPainterPath 山;
        山.moveTo(框.bottomLeft());
        const int 步 = 240;
        for (int i = 0; i <= 步; ++i) {
            const double u = i / double(步);
            // Folded sines give the pointed peaks of karst hills.
            const double 峰 = 1.0 - std::abs(std::sin(u * 频[1] * 圆周 * 0.5 + 相[1]));
            // h stays between -0.77 and 0.92, so the factor below lies between about 0.21 and 1.06
            // and the ridge never dips under 基线.
            const double h = 0.35 * std::sin(u * 频[0] * 圆周 * 0.5 + 相[0]) + 0.75 * 峰 * 峰 +
                             0.12 * std::sin(u * 频[2] * 圆周 + 相[2]) - 0.3;
            山.lineTo(框.left() + u * 框.width(), 基线 - 起伏 * (0.6 + 0.5 * h));
        }
        山.lineTo(框.bottomRight());
        山.closeSubpath();
        const QColor 色 = 画具::混合(参数.远山, 参数.近山, t);
        QLinearGradient g(0, 基线 - 起伏, 0, 框.bottom());
        g.setColorAt(0, 色);
        g.setColorAt(1, 画具::混合(色, 参数.天底, 0.35 * (1 - t)));
        p.setBrush(g);
        p.drawPath(山);
        // Mist in front of each ridge but the nearest.
        if (层 < 参数.山层 - 1) {
            // Painted before the next ridge, so it veils only this one and what lies behind it.
            QLinearGradient 雾(0, 基线 - 起伏 * 0.2, 0, 基线 + 起伏 * 0.9);
            QColor a = 参数.天底, b = 参数.天底;
            a.setAlpha(0);
            b.setAlpha(110);
            雾.setColorAt(0, a);
            雾.setColorAt(1, b);
            p.setBrush(雾);
            p.drawRect(QRectF(框.left(), 基线 - 起伏 * 0.2, 框.width(), 起伏 * 1.1));
        }
        // With 4 ridges this puts the middle clouds behind the last one; with no ridges they are
        // left out.
        if (层 == 参数.山层 / 2) 画云层(p, 框, 参数, 相位, 1, 0.5, 框.height() * 0.08);
    }
    画云层(p, 框, 参数, 相位, 2, 0.78, 框.height() * 0.1);
    p.restore();
}
