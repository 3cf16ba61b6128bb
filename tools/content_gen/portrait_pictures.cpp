// Each look is the same standing monkey (fur, face, tail) in the look's robe, trim, trousers, cape,
// headgear and weapon, over a glow of its colour. 花果之星 keeps the medallion of the creature pictures.
#include "portrait_pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <string>

#include "paint_kit.h"

namespace 形象图 {
namespace {
// The figure below is placed in absolute pixels on this canvas, with its axis at x = 80, so
// changing the size does not scale it.
constexpr int 宽 = 160, 高 = 240;

// Each value has its own case in 画头饰; the switch has no default, so a value added only here would
// draw nothing.
enum class 头饰 { 金箍, 紫金冠, 官帽, 莲冠, 花, 布巾, 斗笠, 铜盔, 红带, 道髻 };
enum class 兵器 { 金箍棒, 大刀, 拂尘, 锁链 };
// The table fills these fields by position, so their order matters: the five colours come first,
// and swapping two of them still compiles.
struct 形象 {
    const char* 名;
    QColor 袍, 边, 裤, 披风, 光;  // a transparent cape: none
    头饰 帽;
    兵器 持;
    bool 铠 = false;
};
// Has to stand above 形象表, which copies it during start-up: globals of one source file are
// initialised from top to bottom. 画形象 takes its alpha of 0 as the sign to skip the cape.
const QColor 无 = Qt::transparent;
// 名 also becomes the file name, so two rows with the same name would write the same picture.
const 形象 形象表[] = {
    {"兼职鬼差", QColor(40, 40, 50), QColor(200, 40, 40), QColor(30, 30, 35), QColor(90, 20, 30),
     QColor(150, 60, 80), 头饰::官帽, 兵器::锁链},
    {"葛衣短打", QColor(170, 140, 90), QColor(110, 80, 50), QColor(120, 100, 70), 无, QColor(200, 180, 120),
     头饰::布巾, 兵器::金箍棒},
    {"八十八十", QColor(230, 160, 40), QColor(170, 40, 30), QColor(200, 120, 40), QColor(200, 60, 40),
     QColor(255, 200, 90), 头饰::斗笠, 兵器::金箍棒},
    {"莲花化身", QColor(250, 200, 215), QColor(90, 170, 100), QColor(240, 170, 190), 无,
     QColor(255, 170, 200), 头饰::莲冠, 兵器::金箍棒},
    {"红粉佳猴", QColor(240, 120, 160), QColor(255, 230, 240), QColor(220, 90, 130), QColor(255, 170, 200),
     QColor(255, 140, 190), 头饰::花, 兵器::金箍棒},
    {"紫色韵味", QColor(140, 70, 190), QColor(240, 200, 90), QColor(90, 40, 130), QColor(100, 50, 150),
     QColor(190, 120, 255), 头饰::金箍, 兵器::金箍棒},
    {"黑色神话", QColor(45, 40, 40), QColor(210, 170, 70), QColor(35, 30, 30), QColor(60, 50, 45),
     QColor(230, 170, 60), 头饰::紫金冠, 兵器::金箍棒, true},
    {"紫气东来", QColor(120, 50, 160), QColor(255, 210, 80), QColor(80, 30, 110), QColor(200, 60, 50),
     QColor(200, 120, 255), 头饰::紫金冠, 兵器::金箍棒, true},
    {"铜环扣甲", QColor(170, 110, 60), QColor(230, 180, 90), QColor(100, 70, 50), 无, QColor(240, 170, 90),
     头饰::铜盔, 兵器::金箍棒, true},
    {"斩斩斩斩", QColor(200, 40, 40), QColor(30, 30, 30), QColor(60, 40, 40), 无, QColor(255, 80, 60),
     头饰::红带, 兵器::大刀},
    {"方寸问心", QColor(235, 235, 240), QColor(60, 90, 150), QColor(200, 200, 210), 无, QColor(160, 200, 255),
     头饰::道髻, 兵器::拂尘},
};

const QColor 毛(150, 95, 50), 脸(235, 200, 160);

// Runs after the arms and before the fists, so that the fist at (122, 138) covers the grip. It
// leaves its own pen behind; the caller sets pen and brush again afterwards.
void 画兵器(QPainter& p, 兵器 持) {
    switch (持) {
        case 兵器::金箍棒:
            p.setPen(QPen(QColor(170, 40, 30), 7, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(124, 36), QPointF(124, 226));
            // The gold ends are 9 px wide over a 7 px shaft and reach past it by 6 px at the top
            // (30 against 36) and 4 at the bottom; flat caps keep these lengths exact.
            p.setPen(QPen(QColor(250, 200, 60), 9, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(124, 30), QPointF(124, 48));
            p.drawLine(QPointF(124, 212), QPointF(124, 230));
            break;
        case 兵器::大刀: {
            p.setPen(QPen(QColor(90, 60, 40), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(124, 90), QPointF(124, 226));
            // The blade ends where it began, at (121, 96), and covers the top of the handle; the
            // gold guard drawn last at y = 98 hides the join.
            QPainterPath 刃;
            刃.moveTo(121, 96);
            刃.lineTo(121, 24);
            刃.quadTo(150, 36, 146, 70);
            刃.quadTo(140, 88, 121, 96);
            p.setPen(QPen(QColor(70, 80, 90), 2));
            QLinearGradient g(121, 0, 150, 0);
            g.setColorAt(0, QColor(240, 245, 250));
            g.setColorAt(1, QColor(150, 160, 175));
            p.setBrush(g);
            p.drawPath(刃);
            p.setPen(QPen(QColor(250, 200, 60), 8, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(116, 98), QPointF(132, 98));
            break;
        }
        case 兵器::拂尘:
            p.setPen(QPen(QColor(140, 90, 50), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(124, 110), QPointF(124, 170));
            p.setPen(QPen(QColor(250, 250, 255), 2, Qt::SolidLine, Qt::RoundCap));
            for (int i = -4; i <= 4; ++i) {
                QPainterPath 丝;
                丝.moveTo(124, 108);
                丝.quadTo(124 + i * 3, 86, 130 + i * 4, 60);
                p.drawPath(丝);
            }
            break;
        case 兵器::锁链:
            p.setPen(QPen(QColor(170, 175, 185), 3));
            p.setBrush(Qt::NoBrush);
            // Links are 13 px tall but only 10 px apart, so neighbours overlap by 3, and every
            // second one sits 2 px to the right; the chain runs from y = 132 to 225.
            for (int i = 0; i < 9; ++i) p.drawEllipse(QRectF(119 + (i % 2) * 2, 132 + i * 10, 10, 13));
            break;
    }
}

// Called last, over the finished head, whose top is at y = 40 and centre at (80, 68); the
// positions here are fitted to that head.
void 画头饰(QPainter& p, const 形象& 象) {
    const QColor 金(250, 200, 60);
    switch (象.帽) {
        case 头饰::金箍:
        case 头饰::紫金冠:
            p.setPen(QPen(金, 5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Arc angles are sixteenths of a degree, counter-clockwise from three o'clock:
            // starting at 20 and spanning 140 degrees gives the upper bow across the forehead.
            p.drawArc(QRectF(56, 44, 48, 30), 20 * 16, 140 * 16);
            if (象.帽 == 头饰::紫金冠) {
                p.setPen(Qt::NoPen);
                p.setBrush(金);
                p.drawPolygon(QPolygonF{{70, 46}, {80, 30}, {90, 46}});
                p.setPen(QPen(QColor(210, 60, 50), 3, Qt::SolidLine, Qt::RoundCap));
                // Without clearing the brush, the gold of the crown would fill the open feather
                // curves.
                p.setBrush(Qt::NoBrush);
                // One path holds both feathers, mirrored about x = 80: 74 and 86, 60 and 100, 40
                // and 120, 26 and 134.
                QPainterPath 翎;
                翎.moveTo(74, 40);
                翎.cubicTo(60, 10, 40, 4, 26, 12);
                翎.moveTo(86, 40);
                翎.cubicTo(100, 10, 120, 4, 134, 12);
                p.drawPath(翎);
            }
            break;
        case 头饰::官帽:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(25, 25, 30));
            p.drawRoundedRect(QRectF(58, 18, 44, 34), 6, 6);
            p.drawRect(QRectF(48, 44, 64, 8));
            p.setBrush(QColor(240, 235, 220));
            p.drawRect(QRectF(72, 24, 16, 22));
            break;
        case 头饰::莲冠:
            // Petals fan out from -56 to 56 degrees, right ones over left ones; save and restore
            // keep the turns from adding up.
            for (int i = -2; i <= 2; ++i) {
                p.save();
                p.translate(80, 50);
                p.rotate(i * 28);
                p.setPen(QPen(QColor(220, 110, 150), 1.5));
                // For i = -1 the remainder is -1, which still counts as true, so both odd petals
                // get the lighter pink.
                p.setBrush(i % 2 ? QColor(255, 190, 210) : QColor(255, 150, 185));
                p.drawEllipse(QRectF(-7, -26, 14, 28));
                p.restore();
            }
            break;
        case 头饰::花:
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 5; ++i) {
                p.save();
                p.translate(100, 50);
                p.rotate(i * 72);
                p.setBrush(QColor(255, 120, 170));
                p.drawEllipse(QRectF(-4, -13, 8, 12));
                p.restore();
            }
            p.setBrush(QColor(255, 230, 90));
            p.drawEllipse(QPointF(100, 50), 4, 4);
            break;
        case 头饰::布巾:
        case 头饰::红带: {
            // Headscarf and red band share one drawing and differ by this colour alone.
            const QColor 布 = 象.帽 == 头饰::红带 ? QColor(220, 30, 30) : QColor(120, 90, 60);
            p.setPen(QPen(布, 7, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(56, 46, 48, 30), 15 * 16, 150 * 16);
            p.setPen(QPen(布, 4, Qt::SolidLine, Qt::RoundCap));
            QPainterPath 尾;
            尾.moveTo(56, 58);
            尾.quadTo(40, 60, 30, 76);
            尾.moveTo(56, 60);
            尾.quadTo(44, 70, 40, 86);
            p.drawPath(尾);
            break;
        }
        case 头饰::斗笠: {
            QLinearGradient g(0, 22, 0, 52);
            g.setColorAt(0, QColor(240, 210, 130));
            g.setColorAt(1, QColor(180, 140, 70));
            p.setPen(QPen(QColor(120, 90, 40), 2));
            p.setBrush(g);
            p.drawPolygon(QPolygonF{{80, 16}, {124, 52}, {36, 52}});
            break;
        }
        case 头饰::铜盔: {
            QPainterPath 盔;
            盔.moveTo(52, 62);
            // The outer curve peaks at y = 32 and the inner one at 47.5, which leaves a shell over
            // the brow and the face open.
            盔.cubicTo(52, 22, 108, 22, 108, 62);
            盔.lineTo(100, 58);
            盔.cubicTo(96, 44, 64, 44, 60, 58);
            盔.closeSubpath();
            p.setPen(QPen(QColor(110, 70, 30), 2));
            p.setBrush(QColor(200, 140, 70));
            p.drawPath(盔);
            p.setBrush(QColor(240, 190, 100));
            p.drawEllipse(QPointF(80, 30), 5, 5);
            break;
        }
        case 头饰::道髻:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 30, 25));
            p.drawEllipse(QPointF(80, 40), 10, 9);
            p.setPen(QPen(QColor(240, 220, 150), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(66, 38), QPointF(94, 42));
            break;
    }
}

// Paints strictly back to front, since later strokes hide earlier ones: glow, ground shadow, cape,
// tail, legs, robe, arms, weapon, fists, head, headgear. Moving a block changes what covers what.
void 画形象(const 形象& 象) {
    QImage 图 = 画具::新画布(宽, 高);
    QPainter p(&图);
    p.setRenderHint(QPainter::Antialiasing);
    画具::画光晕(p, QRectF(0, 10, 宽, 200), 象.光, 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QRectF(36, 218, 100, 16));
    const QPen 轮廓(QColor(40, 25, 15), 2);
    auto 暗 = [](const QColor& c) { return 画具::混合(c, Qt::black, 0.35); };
    // Behind the body: the cape and the tail.
    if (象.披风.alpha() > 0) {
        QPainterPath 披;
        披.moveTo(56, 98);
        披.cubicTo(40, 140, 30, 180, 26, 214);
        披.lineTo(134, 214);
        披.cubicTo(130, 180, 120, 140, 104, 98);
        披.closeSubpath();
        p.setPen(QPen(暗(象.披风), 2));
        p.setBrush(象.披风);
        p.drawPath(披);
    }
    QPainterPath 尾;
    尾.moveTo(64, 176);
    尾.cubicTo(30, 196, 10, 160, 26, 128);
    尾.quadTo(32, 118, 22, 108);
    p.setPen(QPen(毛, 6, Qt::SolidLine, Qt::RoundCap));
    // An open curve is filled too when a brush is set, so it is cleared for the tail.
    p.setBrush(Qt::NoBrush);
    p.drawPath(尾);
    // Legs and boots.
    p.setPen(轮廓);
    p.setBrush(象.裤);
    // The legs start at y = 168, 16 px above the hem at 184, so the robe hides their tops; the
    // boots cover the last 6 px.
    p.drawRoundedRect(QRectF(62, 168, 15, 50), 5, 5);
    p.drawRoundedRect(QRectF(83, 168, 15, 50), 5, 5);
    p.setBrush(QColor(50, 35, 25));
    p.drawRoundedRect(QRectF(58, 212, 22, 10), 4, 4);
    p.drawRoundedRect(QRectF(80, 212, 22, 10), 4, 4);
    // The robe: shoulders to a flared hem, collar and belt in the trim colour.
    QPainterPath 袍;
    袍.moveTo(58, 98);
    袍.lineTo(102, 98);
    袍.lineTo(114, 184);
    袍.lineTo(46, 184);
    袍.closeSubpath();
    QLinearGradient g(46, 0, 114, 0);
    g.setColorAt(0, 画具::混合(象.袍, Qt::white, 0.2));
    g.setColorAt(1, 暗(象.袍));
    p.setBrush(g);
    p.drawPath(袍);
    if (象.铠) {
        p.setPen(QPen(画具::混合(象.边, Qt::black, 0.2), 1.5));
        p.setBrush(Qt::NoBrush);
        // Four rows by five columns of lower half circles; the collar and belt come later and lie
        // over them.
        for (int y = 108; y < 136; y += 8)
            for (int x = 62; x < 100; x += 9) p.drawArc(QRectF(x, y, 9, 8), 180 * 16, 180 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(象.边);
    p.drawPolygon(QPolygonF{{66, 98}, {80, 120}, {94, 98}, {88, 98}, {80, 110}, {72, 98}});
    p.drawRect(QRectF(52, 138, 56, 8));
    p.drawRect(QRectF(47, 178, 66, 6));
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(80, 142), 5, 5);
    // Arms: the left hangs, the right holds the weapon.
    p.setPen(QPen(暗(象.袍), 13, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 104), QPointF(44, 154));
    p.drawLine(QPointF(102, 104), QPointF(118, 134));
    画兵器(p, 象.持);
    p.setPen(轮廓);
    p.setBrush(毛);
    p.drawEllipse(QPointF(43, 158), 6, 6);
    p.drawEllipse(QPointF(122, 138), 6, 6);
    // The head: fur, ears, the pale face, eyes and mouth.
    p.setBrush(毛);
    // Ears go first so that the head, spanning x = 53 to 107, hides their inner parts.
    p.drawEllipse(QPointF(55, 72), 9, 9);
    p.drawEllipse(QPointF(105, 72), 9, 9);
    p.drawEllipse(QPointF(80, 68), 27, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(脸);
    p.drawEllipse(QPointF(55, 72), 5, 5);
    p.drawEllipse(QPointF(105, 72), 5, 5);
    // Three overlapping ellipses without a pen merge into one face shape.
    p.drawEllipse(QPointF(72, 68), 10, 11);
    p.drawEllipse(QPointF(88, 68), 10, 11);
    p.drawEllipse(QPointF(80, 82), 15, 12);
    p.setBrush(QColor(30, 20, 15));
    p.drawEllipse(QPointF(73, 69), 3, 3.6);
    p.drawEllipse(QPointF(87, 69), 3, 3.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(74, 68), 1, 1);
    p.drawEllipse(QPointF(88, 68), 1, 1);
    p.setPen(QPen(QColor(90, 50, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // From 200 to 340 degrees, the lower part of the ellipse: a smile.
    p.drawArc(QRectF(73, 80, 14, 8), 200 * 16, 140 * 16);
    画头饰(p, 象);
    // The painter has to let go of the image before it is saved.
    p.end();
    画具::保存(图, std::string("resources/js/hz/") + 象.名 + ".png");
}
}  // namespace

void 全部绘制() {
    for (const auto& 象 : 形象表) 画形象(象);
}

}  // namespace 形象图
