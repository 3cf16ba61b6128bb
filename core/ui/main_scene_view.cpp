// Draws the main scene's background and its fade-in.
#include "core/ui/main_scene_view.h"

#include <QChildEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "core/main_scene.h"
#include "core/ui/backdrop.h"
#include "core/ui/radio_style.h"
#include "core/ui/view_connection.h"

namespace {
// Dusk over the town when the art is missing: sky, distant hills, the square.
void 画小镇(QPainter& p, const QRect& r) {
    const int width = r.width(), height = r.height();
    QLinearGradient 天(0, 0, 0, height);
    天.setColorAt(0, QColor(44, 62, 96));
    天.setColorAt(0.55, QColor(150, 110, 96));
    天.setColorAt(1, QColor(70, 60, 52));
    p.fillRect(r, 天);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 58, 72));
    QPolygon 山;
    // The peaks sit at fixed places up to x = 1400 and just the right-hand corners follow the
    // width, so the outline expects a rectangle that starts at 0, 0 and is wider than 1400.
    山 << QPoint(0, 470) << QPoint(260, 360) << QPoint(520, 450) << QPoint(820, 330) << QPoint(1120, 440)
       << QPoint(1400, 350) << QPoint(width, 430) << QPoint(width, 520) << QPoint(0, 520);
    p.drawPolygon(山);
    p.setBrush(QColor(96, 82, 66));
    // The square starts where the hills' base ends; at a height of 900 it fills the lower 380
    // rows.
    p.drawRect(0, 520, width, height - 520);
}

// Keeps the fade rectangle above the views that arrive after it.
class 置顶过滤器 : public QObject {
  public:
    // The filter is a child of the rectangle it raises, so the two go together and the stored
    // pointer lasts as long as the filter does.
    置顶过滤器(QWidget* 场景视图, QWidget* 遮罩) : QObject(遮罩), _遮罩(遮罩) {
        场景视图->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Raising reorders the children without adding one, so it does not set off this branch
        // again. The event itself still reaches the scene view.
        if (e->type() == QEvent::ChildAdded) _遮罩->raise();
        return false;
    }

  private:
    QWidget* _遮罩;
};
}  // namespace

QWidget* 创建游戏场景视图(游戏场景& 场景, QWidget* 父控件) {
    应用圆点单选样式();
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName("游戏场景");
    auto* 背景 = new 背景画布(视图, 游戏场景::背景图片, static_cast<int>(游戏场景::宽度), 画小镇);
    背景->setGeometry(0, 0, static_cast<int>(游戏场景::宽度), static_cast<int>(游戏场景::高度));
    背景->lower();

    auto* 遮罩 = new QWidget(视图);
    遮罩->setObjectName("_淡入遮罩");
    遮罩->setGeometry(背景->geometry());
    // The rectangle covers the whole scene, so without this it would swallow clicks meant for the
    // views below while the fade runs.
    遮罩->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The node's opacity of 0 to 1 becomes an alpha of 0 to 255: 0.5 gives 127.5, rounded to 128.
    遮罩->setStyleSheet(QString("background: rgba(0, 0, 0, %1);").arg(qRound(场景._淡入遮罩透明度 * 255)));
    遮罩->setVisible(!场景.淡入完成());
    // Installed after the backdrop and the rectangle exist, so it reacts just to the views that
    // are added later.
    new 置顶过滤器(视图, 遮罩);
    随对象保持(视图, 场景.淡入变化.连接到([遮罩](double a) {
        遮罩->setStyleSheet(QString("background: rgba(0, 0, 0, %1);").arg(qRound(a * 255)));
        遮罩->setVisible(a > 0);
        遮罩->raise();
    }));
    return 视图;
}
