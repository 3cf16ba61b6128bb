// Drawing helpers shared by every picture of the generator: canvases, saving, glyphs from the
// installed fonts, tints and a small seeded random source, so that each run gives the same files.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>

namespace 画具 {

// The data folder every picture is written into (set once by main).
std::filesystem::path& 数据目录();

QImage 新画布(int 宽, int 高);
// Writes a PNG under the data folder ("resources/ui/金币.png"), making its folders; counts the file.
void 保存(const QImage& 图, const std::string& 相对路径);
int 已保存数量();

// A glyph of the colour-emoji font (or a CJK character) centred in the rectangle, filling its height.
void 画字形(QPainter& p, const QRectF& 框, const QString& 字, double 比例 = 0.82);
void 画汉字(QPainter& p, const QRectF& 框, const QString& 字, const QColor& 颜色, double 比例 = 0.7,
            bool 描边 = true);
// Casts a colour over what the image already holds, keeping its shape (strength 0 to 1).
void 染色(QImage& 图, const QColor& 颜色, double 强度);
// A soft glow of the colour behind the middle of the canvas.
void 画光晕(QPainter& p, const QRectF& 框, const QColor& 颜色, double 强度 = 1.0);
// A rounded tile with a gradient of the colour and a border; the common ground of item icons.
void 画底板(QPainter& p, const QRectF& 框, const QColor& 颜色, const QColor& 边框);

QColor 品质颜色(int 品质);
QColor 混合(const QColor& a, const QColor& b, double t);

// Same numbers on every machine: a 32-bit xorshift generator.
struct 随机源 {
    std::uint32_t 状态;
    explicit 随机源(std::uint32_t 种子) : 状态(种子 ? 种子 : 0x9E3779B9u) {}
    std::uint32_t 下一个();
    double 实数();  // [0, 1)
    double 区间(double 低, double 高) { return 低 + (高 - 低) * 实数(); }
};
std::uint32_t 名字种子(const std::string& 名);

}  // namespace 画具
