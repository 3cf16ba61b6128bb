// Hover zoom by animating the button's geometry about its centre.
#include "core/ui/hover_zoom.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

namespace {
class 缩放过滤器 : public QObject {
  public:
    缩放过滤器(QAbstractButton* b, 缩放设置 s, bool 回弹) : QObject(b), _按钮(b), _设置(s), _回弹(回弹) {
        b->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Enter:
                _进入();
                break;
            case QEvent::Leave:
                _离开();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                // The layout placed the button anew: that is its resting size.
                if (!_动画 || _动画->state() != QAbstractAnimation::Running) _常态 = _按钮->geometry();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    QRect _放大(double k) const {
        QRectF r = _常态.isValid() ? _常态 : _按钮->geometry();
        QSizeF s = r.size() * k;
        // The exact centre: QRect's own is half a pixel off, and the button would come back shifted.
        return QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s).toRect();
    }
    QPropertyAnimation* _段(const QRect& 终点, int 毫秒, QEasingCurve 曲线) {
        auto* a = new QPropertyAnimation(_按钮, "geometry", this);
        a->setEndValue(终点);
        a->setDuration(毫秒);
        a->setEasingCurve(曲线);
        return a;
    }
    void _播放(QAbstractAnimation* a) {
        if (_动画) _动画->stop();
        delete _动画;
        _动画 = a;
        if (!_常态.isValid()) _常态 = _按钮->geometry();
        // Not raised: a zoomed button must stay under the overlays of its screen (a dialog, the fade).
        a->start();
    }
    void _进入() {
        if (!_常态.isValid()) _常态 = _按钮->geometry();
        if (!_回弹) {
            _播放(_段(_放大(_设置.目标缩放), 100, QEasingCurve::InOutSine));
            return;
        }
        auto* 组 = new QSequentialAnimationGroup(this);
        组->addAnimation(_段(_放大(_设置.目标缩放), 100, QEasingCurve::OutQuad));
        组->addAnimation(_段(_放大(1.0), qRound(_设置.回弹时间 * 1000), QEasingCurve::OutElastic));
        _播放(组);
    }
    void _离开() {
        _播放(_段(_放大(1.0), _回弹 ? 150 : 100, _回弹 ? QEasingCurve::OutQuad : QEasingCurve::InOutSine));
    }

    QAbstractButton* _按钮;
    缩放设置 _设置;
    bool _回弹;
    QRect _常态;
    QAbstractAnimation* _动画 = nullptr;
};
}  // namespace

void 添加按钮缩放(QAbstractButton* 按钮, 缩放设置 设置) {
    new 缩放过滤器(按钮, 设置, false);
}
void 添加按钮缩放2(QAbstractButton* 按钮, 缩放设置 设置) {
    new 缩放过滤器(按钮, 设置, true);
}
