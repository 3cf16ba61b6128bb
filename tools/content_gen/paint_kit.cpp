// Canvases, saving, glyphs, tints and the seeded random source of the generator.
#include "paint_kit.h"

#include <QFont>
#include <QImageWriter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <cstdlib>

namespace 画具 {
namespace {
// Counts successful saves, so a path written twice counts twice.
int 计数 = 0;
}

// Returns a reference so that main can assign the folder; until then paths are relative to the
// working directory.
std::filesystem::path& 数据目录() {
    static std::filesystem::path 目录 = ".";
    return 目录;
}

QImage 新画布(int 宽, int 高) {
    QImage 图(宽, 高, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without this fill, the places nobody paints would
    // show garbage.
    图.fill(Qt::transparent);
    return 图;
}

void 保存(const QImage& 图, const std::string& 相对路径) {
    const auto 文件 = 数据目录() / 相对路径;  // UTF-8 bytes are the native names here
    std::filesystem::create_directories(文件.parent_path());
    QImageWriter 写(QString::fromStdString(文件.string()), "png");
    写.setQuality(0);  // the strongest compression
    // Painting uses premultiplied alpha while PNG stores it straight, hence the conversion before
    // writing.
    if (!写.write(图.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", 相对路径.c_str(),
                     写.errorString().toUtf8().constData());
        // One failed write ends the whole run with status 1, so callers need not check for errors.
        std::exit(1);
    }
    ++计数;
}

int 已保存数量() {
    return 计数;
}

void 画字形(QPainter& p, const QRectF& 框, const QString& 字, double 比例) {
    QFont f("Noto Color Emoji");
    // The size is cut to whole pixels: a box 96 high at 0.86 gives 82.
    f.setPixelSize(static_cast<int>(框.height() * 比例));
    p.save();
    p.setFont(f);
    p.setPen(Qt::black);  // text needs a pen, even for colour glyphs
    p.drawText(框, Qt::AlignCenter, 字);
    p.restore();
}

void 画汉字(QPainter& p, const QRectF& 框, const QString& 字, const QColor& 颜色, double 比例, bool 描边) {
    QFont f("WenQuanYi Micro Hei");
    f.setPixelSize(static_cast<int>(框.height() * 比例));
    f.setBold(true);
    QPainterPath 路径;
    路径.addText(0, 0, f, 字);
    // Centres the outline's own bounds instead of the font's line box, so marks such as ! and
    // digits sit in the true middle.
    const QRectF 界 = 路径.boundingRect();
    路径.translate(框.center() - 界.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The rim is stroked first and the fill then covers its inner half. Of a pen 6% of the box
    // height, about 3% remains visible around the character.
    if (描边) {
        p.setPen(
            QPen(QColor(20, 12, 8, 220), 框.height() * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(路径);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(颜色);
    p.drawPath(路径);
    p.restore();
}

void 染色(QImage& 图, const QColor& 颜色, double 强度) {
    QPainter p(&图);
    // SourceAtop keeps the alpha already in the image, so only painted pixels take the colour; 强度
    // is the share mixed in, 0.35 being 35%.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QColor c = 颜色;
    c.setAlphaF(强度);
    p.fillRect(图.rect(), c);
}

void 画光晕(QPainter& p, const QRectF& 框, const QColor& 颜色, double 强度) {
    QRadialGradient g(框.center(), 框.width() / 2);
    QColor a = 颜色, b = 颜色;
    // The centre reaches three quarters of 强度, so 0.6 gives an alpha of 0.45, fading to nothing at
    // half the width.
    a.setAlphaF(0.75 * 强度);
    b.setAlphaF(0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(框);
    p.restore();
}

void 画底板(QPainter& p, const QRectF& 框, const QColor& 颜色, const QColor& 边框) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(框.center() - QPointF(0, 框.height() * 0.15), 框.width() * 0.75);
    g.setColorAt(0, 混合(颜色, Qt::white, 0.25));
    g.setColorAt(0.6, 颜色);
    g.setColorAt(1, 混合(颜色, Qt::black, 0.55));
    // Corner and border scale with the plate: at 80 pixels the radius is 12.8 and the border 2.8,
    // which the inset of 1.5 keeps inside the box.
    const double r = 框.width() * 0.16;
    p.setPen(QPen(边框, 框.width() * 0.035));
    p.setBrush(g);
    p.drawRoundedRect(框.adjusted(1.5, 1.5, -1.5, -1.5), r, r);
    p.restore();
}

QColor 品质颜色(int 品质) {
    switch (品质) {
        case 2:
            return QColor("#26A69A");
        case 3:
            return QColor("#5C6BC0");
        case 4:
            return QColor("#FFB300");
        case 5:
            return QColor("#D32F2F");
        case 6:
            return QColor("#E040FB");
        default:
            return QColor("#E0E0E0");
    }
}

QColor 混合(const QColor& a, const QColor& b, double t) {
    // t runs from 0, which gives a, to 1, which gives b; alpha is mixed as well. Values outside
    // that range can push a channel out of bounds.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

std::uint32_t 随机源::下一个() {
    // An xorshift step. A state of 0 would stay 0 for ever, so the seed must not be 0.
    状态 ^= 状态 << 13;
    状态 ^= 状态 >> 17;
    状态 ^= 状态 << 5;
    return 状态;
}

double 随机源::实数() {
    // Dividing by 2 to the power 32 keeps the result at 0 or above and below 1.
    return 下一个() / 4294967296.0;
}

std::uint32_t 名字种子(const std::string& 名) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // The unsigned char matters: UTF-8 bytes above 127 would be sign-extended from a signed char
    // and change the hash. The product wraps at 32 bits by design.
    for (unsigned char c : 名) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace 画具
