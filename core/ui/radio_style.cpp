// A proxy style that draws radio indicators with the main scene's dot icons.
#include "core/ui/radio_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include "core/main_scene.h"

namespace {
QPixmap 图标(bool 选中) {
    auto 像素 = 游戏场景::圆点图标(选中);
    // The image borrows the pixel buffer rather than owning it. Its rows are 16 × 4 = 64 bytes, so
    // 16 rows need 1024 bytes; the copy below cuts the tie to the local buffer before it goes.
    QImage 图(像素.data(), 16, 16, 16 * 4, QImage::Format_RGBA8888);
    return QPixmap::fromImage(图.copy());
}

class 圆点单选样式 : public QProxyStyle {
  public:
    // The base is made afresh from the current style's name, not its pointer, because setStyle
    // deletes the style it replaces.
    圆点单选样式() : QProxyStyle(QApplication::style()->name()), _空(图标(false)), _选(图标(true)) {}

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w) const override {
        if (pe != PE_IndicatorRadioButton) return QProxyStyle::drawPrimitive(pe, opt, p, w);
        const QPixmap& 图 = (opt->state & State_On) ? _选 : _空;
        QRect r(QPoint(0, 0), QSize(16, 16));
        r.moveCenter(opt->rect.center());
        p->drawPixmap(r, 图);
    }
    // The space reserved for the indicator matches the 16-pixel icon drawn above; a different size
    // would make the two overlap or drift apart.
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
        if (m == PM_ExclusiveIndicatorWidth || m == PM_ExclusiveIndicatorHeight) return 16;
        return QProxyStyle::pixelMetric(m, opt, w);
    }

  private:
    QPixmap _空, _选;
};
}  // namespace

void 应用圆点单选样式() {
    if (dynamic_cast<圆点单选样式*>(QApplication::style())) return;
    QApplication::setStyle(new 圆点单选样式);
}
