// An artifact is its object (a glyph cast in the artifact's colour, or a drawn gourd or pearl) glowing
// on a tile: sea green-blue for the dragon palace's, ember red for the underworld's, violet otherwise.
#include "artifact_pictures.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <string>

#include "paint_kit.h"
#include "shapes.h"
#include "templates.h"

namespace 法宝图 {
namespace {
// Paints one square picture per artifact record and saves it at the path the record gives as its
// icon. The entry function reads the templates under resources/fb and hands on name and path; the
// name selects a table row with the glyph, colour and origin. The picture is built from the back
// forwards: tile, glow, then the object.
constexpr int 边长 = 96;

enum class 界 { 龙宫, 地府, 仙家 };
struct 法宝形 {
    const char* 名;
    const char* 字形;  // "" where the object is drawn
    QColor 色;
    界 出处;
    double 染 = 0.0;  // how strongly the glyph takes the colour
};
// Rows are matched by exact name, and the first one also serves names not listed. A row with an
// empty glyph needs its own branch in 画法宝, as 沧澜珠 and 紫金葫芦 have.
const 法宝形 法宝表[] = {
    {"碧波龟屏", "🐢", QColor(60, 200, 150), 界::龙宫},
    {"碧龙之鳞", "🐲", QColor(60, 210, 170), 界::龙宫},
    {"沧澜珠", "", QColor(120, 200, 255), 界::龙宫},
    {"赤霞琼枝", "🪸", QColor(255, 90, 90), 界::龙宫},
    {"控潮印", "🌊", QColor(90, 170, 255), 界::龙宫},
    {"判官笔", "🖌️", QColor(200, 40, 40), 界::地府, 0.25},
    {"幽魂灯", "🏮", QColor(120, 255, 200), 界::地府, 0.5},
    {"招魂幡", "🚩", QColor(150, 60, 200), 界::地府, 0.55},
    {"镇魂钉", "📌", QColor(160, 170, 190), 界::地府, 0.6},
    {"轮回盘", "☯️", QColor(230, 200, 120), 界::地府, 0.2},
    {"混元伞", "☂️", QColor(200, 120, 255), 界::仙家, 0.3},
    {"筋斗云", "☁️", QColor(255, 230, 170), 界::仙家, 0.3},
    {"灵猿战鼓", "🥁", QColor(230, 90, 50), 界::仙家},
    {"落宝金钱", "🪙", QColor(255, 210, 60), 界::仙家},
    {"七宝妙树", "🎋", QColor(140, 230, 120), 界::仙家},
    {"玄火塔", "🗼", QColor(255, 120, 40), 界::仙家, 0.45},
    {"羊脂白玉瓶", "🏺", QColor(250, 250, 240), 界::仙家, 0.75},
    {"紫金葫芦", "", QColor(190, 90, 230), 界::仙家},
    {"紫金铃", "🔔", QColor(200, 120, 255), 界::仙家, 0.35},
};

QColor 底色(界 出处) {
    switch (出处) {
        case 界::龙宫:
            return QColor(20, 80, 110);
        case 界::地府:
            return QColor(90, 20, 30);
        // 仙家 arrives here, and so would any 界 added without a case of its own.
        default:
            return QColor(70, 40, 110);
    }
}

// A gourd of two bulbs with a gold waist cord and a stopper.
void 画葫芦(QPainter& p, const QRectF& 框, const QColor& 色) {
    // Every measure is a fraction of the width, vertical ones too, so the bulbs stay round in any
    // frame. With the 72-wide frame at (12, 10), the lower bulb is centred at (48, 57.52) with
    // radius 17.28.
    const double w = 框.width();
    auto 圆 = [&](double cx, double cy, double r) {
        return QRectF(框.left() + w * (cx - r), 框.top() + w * (cy - r), w * 2 * r, w * 2 * r);
    };
    QPainterPath 身;
    身.addEllipse(圆(0.5, 0.66, 0.24));
    身.addEllipse(圆(0.5, 0.34, 0.16));
    // The bulbs overlap between 0.42 and 0.50. The default odd-even rule would leave that part as
    // a hole.
    身.setFillRule(Qt::WindingFill);
    QRadialGradient g(框.left() + w * 0.4, 框.top() + w * 0.45, w * 0.5);
    g.setColorAt(0, 画具::混合(色, Qt::white, 0.45));
    g.setColorAt(0.6, 色);
    g.setColorAt(1, 画具::混合(色, Qt::black, 0.55));
    p.setPen(QPen(画具::混合(色, Qt::black, 0.6), w * 0.025));
    p.setBrush(g);
    // Simplifying merges the two outlines; otherwise the pen would also draw the arcs inside the
    // overlap.
    p.drawPath(身.simplified());
    p.setPen(QPen(QColor(255, 205, 70), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(框.left() + w * 0.4, 框.top() + w * 0.47),
               QPointF(框.left() + w * 0.6, 框.top() + w * 0.47));
    p.setPen(Qt::NoPen);
    // The stopper spans 0.1 to 0.2 and the upper bulb begins at 0.18, so they meet without a gap.
    p.setBrush(QColor(120, 70, 30));
    p.drawRoundedRect(QRectF(框.left() + w * 0.45, 框.top() + w * 0.1, w * 0.1, w * 0.1), 2, 2);
}

void 画法宝(const std::string& 名, const std::string& 路径) {
    if (名.empty() || 路径.empty()) return;
    const 法宝形* 形 = &法宝表[0];
    for (const auto& f : 法宝表)
        if (名 == f.名) 形 = &f;
    QImage 图 = 画具::新画布(边长, 边长);
    QPainter p(&图);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF 框(0, 0, 边长, 边长);
    画具::画底板(p, 框, 底色(形->出处), QColor(235, 195, 100));
    画具::画光晕(p, 框.adjusted(6, 6, -6, -6), 形->色, 0.7);
    const QRectF 物 = 框.adjusted(12, 10, -12, -14);
    if (名 == "紫金葫芦") {
        画葫芦(p, 物, 形->色);
    } else if (名 == "沧澜珠") {
        // The margins widen the 72 by 72 frame to 84 by 84, centred on the tile.
        形状::丹药(p, 物.adjusted(-6, -4, 6, 8), 形->色);
    } else {
        // A separate layer lets the tint touch the glyph alone and not the tile and glow already
        // painted.
        QImage 层 = 画具::新画布(边长, 边长);
        {
            // Scoped so that this painter has finished with the layer before the tint changes it.
            QPainter q(&层);
            画具::画字形(q, 物, QString::fromUtf8(形->字形), 0.86);
        }
        if (形->染 > 0) 画具::染色(层, 形->色, 形->染);
        p.drawImage(0, 0, 层);
    }
    // Drawn straight onto the picture after the tinted layer, so the flame keeps its own colours.
    if (名 == "玄火塔") 画具::画字形(p, QRectF(54, 52, 34, 34), "🔥", 0.9);
    // Ended by hand because p would otherwise still be active on the image while it is saved.
    p.end();
    画具::保存(图, 路径);
}
}  // namespace

void 全部绘制() {
    for (const auto& 记录 : 模板::读取({"resources/fb"}))
        画法宝(模板::文本(记录, "名字"), 模板::文本(记录, "图标"));
}

}  // namespace 法宝图
