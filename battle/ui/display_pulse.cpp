// The breathing picture: its scale over time and its painting around the centre.
#include "battle/ui/display_pulse.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace 展示动画 {

// Computes an eased scale from elapsed seconds and paints the picture at that scale around the
// widget's centre. An endless animation running from 0 to 1 supplies the time as loops plus
// fraction; its handler stores the scale and asks for a repaint, which reads the stored value.
double 缩放(double 秒, double 缩放幅度, double 缩放周期) {
    double 半 = 缩放周期 / 2;
    if (!(半 > 0) || 秒 <= 0) return 1.0;
    auto 缓动 = [](double u) { return -(std::cos(std::numbers::pi * u) - 1) / 2; };
    if (秒 < 半) return 1 + 缩放幅度 * 缓动(秒 / 半);
    // With a period of 1, 0.75 s gives 段 = 0 and u = 0.5: halfway down from 1.02 to 0.98, so 1.0.
    double 段 = std::floor((秒 - 半) / 半);
    double u = (秒 - 半) / 半 - 段;
    bool 下降 = std::fmod(段, 2.0) == 0;  // 1 + 幅度 toward 1 − 幅度, then back
    double 起 = 下降 ? 1 + 缩放幅度 : 1 - 缩放幅度;
    return 起 + (下降 ? -2 : 2) * 缩放幅度 * 缓动(u);
}

}  // namespace 展示动画

展示动画图片::展示动画图片(QWidget* 父控件) : QWidget(父控件) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _动画 = new QVariantAnimation(this);
    _动画->setStartValue(0.0);
    _动画->setEndValue(1.0);
    _动画->setLoopCount(-1);
    QObject::connect(_动画, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        double 秒 = (_动画->currentLoop() + v.toDouble()) * 缩放周期;
        _缩放 = 展示动画::缩放(秒, 缩放幅度, 缩放周期);
        update();
    });
}

void 展示动画图片::设置图片(const QPixmap& 图) {
    _图 = 图;
    update();
}

void 展示动画图片::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (_动画->state() == QAbstractAnimation::Running) return;
    _动画->setDuration(std::max(1, qRound(缩放周期 * 1000)));
    _动画->start();
}

void 展示动画图片::paintEvent(QPaintEvent*) {
    if (_图.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Dividing by 1 + 缩放幅度 makes the peak of the pulse fill the widget instead of overflowing it.
    QSizeF 尺寸 = QSizeF(_图.size()).scaled(QSizeF(size()) * (_缩放 / (1 + 缩放幅度)), Qt::KeepAspectRatio);
    QRectF 区域(QPointF(0, 0), 尺寸);
    区域.moveCenter(QRectF(rect()).center());
    p.drawPixmap(区域, _图, QRectF(_图.rect()));
}
