// An NPC figure's widget: its picture drawn at the animated hover scale about its centre, a flat
// button over it that reports hover and click to the node, and the labels the node describes; the
// hover name above the town's panels.
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVariantAnimation>

#include "core/ui/theme.h"
#include "core/ui/view_connection.h"
#include "engine/qt/pictures.h"
#include "town/npc_figures.h"
#include "town/quest_giver.h"
#include "town/ui/town_views.h"

namespace {
constexpr int 图边长 = 120;

class 人物视图 : public QWidget {
  public:
    人物视图(NPC基类& 人物, QWidget* 父控件) : QWidget(父控件), _人物(人物) {
        setObjectName(QString::fromStdString(人物.名称()));
        resize(qRound(人物.尺寸().x), qRound(人物.尺寸().y));
        _图 = 加载图片(人物.图片(), 人物.显示名称(), 图边长);

        _按钮 = new QPushButton(this);
        _按钮->setObjectName("按钮");
        _按钮->setFlat(true);
        _按钮->setStyleSheet("QPushButton { background: transparent; border: none; }");
        _按钮->setGeometry(rect());
        _按钮->setCursor(Qt::PointingHandCursor);
        _按钮->installEventFilter(this);
        QObject::connect(_按钮, &QPushButton::clicked, this, [this] { _人物._on_按钮_pressed(); });

        // The name is drawn above the town's panels (the exploration panel, the message window),
        // so it stands beside the figure's view rather than inside it, and rises when shown.
        _名称 = new QLabel(QString::fromStdString(人物.显示名称()), 父控件 ? 父控件 : this);
        _名称->setObjectName("名称标签");
        _名称->setAlignment(Qt::AlignCenter);
        _名称->setStyleSheet(主题::文字样式(主题::颜色::暖字, 16, true) +
                             QStringLiteral(" background: %1; border-radius: 6px;").arg(主题::颜色::暖底));
        _名称->setAttribute(Qt::WA_TransparentForMouseEvents);
        _显示名称();

        _动画 = new QVariantAnimation(this);
        _动画->setEasingCurve(QEasingCurve::OutBack);
        QObject::connect(_动画, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            _缩放 = v.toDouble();
            update();
        });
        随对象保持(this, 人物.悬停变化.连接到([this](bool) { _悬停变化(); }));
        _按钮->raise();
    }

    ~人物视图() override { delete _名称.data(); }

    double 当前缩放() const { return _缩放; }

  protected:
    // The views were stacked again (a window came to the front): the name goes back to its place
    // once that is done.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange && _名称 && _名称->isVisible())
            QTimer::singleShot(0, _名称.data(), &QWidget::raise);
        return QWidget::event(e);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Enter) _人物._on_按钮_mouse_entered();
        if (e->type() == QEvent::Leave) _人物._on_按钮_mouse_exited();
        return false;
    }

    void moveEvent(QMoveEvent*) override { _放置名称(); }
    void resizeEvent(QResizeEvent*) override { _放置名称(); }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF s = QSizeF(图边长, 图边长) * _缩放;
        const QPointF 中心(width() / 2.0, (height() - 34) / 2.0 + 6);
        p.drawPixmap(QRectF(中心 - QPointF(s.width() / 2, s.height() / 2), s), _图, QRectF(_图.rect()));
    }

  private:
    void _悬停变化() {
        _动画->stop();
        _动画->setDuration(qRound(_人物.动画时长 * 1000));
        _动画->setStartValue(_缩放);
        _动画->setEndValue(_人物.目标缩放());
        _动画->start();
        _显示名称();
    }

    // Over the figure's lower edge, wherever the figure's view stands.
    void _放置名称() {
        if (!_名称) return;
        const QRect 名区(10, height() - 34, width() - 20, 28);
        _名称->setGeometry(名区.translated(_名称->parentWidget() == this ? QPoint() : pos()));
    }
    void _显示名称() {
        if (!_名称) return;
        _放置名称();
        _名称->setVisible(_人物.名称标签可见());
        if (_名称->isVisible()) _名称->raise();
    }

    NPC基类& _人物;
    QPixmap _图;
    QPushButton* _按钮;
    QPointer<QLabel> _名称;
    QVariantAnimation* _动画;
    double _缩放 = 1.0;
};

void 加战斗状态标签(NPC土地庙& 土地, QWidget* 视图) {
    auto* 标签 = new QLabel(视图);
    标签->setObjectName("战斗状态标签");
    标签->setAlignment(Qt::AlignCenter);
    标签->setAttribute(Qt::WA_TransparentForMouseEvents);
    标签->setGeometry(0, 0, 视图->width(), 24);
    auto 更新 = [&土地, 标签] {
        标签->setText(QString::fromStdString(土地.战斗状态文本()));
        标签->setStyleSheet(主题::文字样式(土地.战斗状态颜色().c_str(), 15, true));
    };
    更新();
    随对象保持(标签, 土地.战斗状态标签变化.连接到(更新));
}

void 加任务状态图标(npc老马猴& 马猴, QWidget* 视图) {
    auto* 图标 = new QLabel(视图);
    图标->setObjectName("任务状态");
    图标->setAttribute(Qt::WA_TransparentForMouseEvents);
    图标->setScaledContents(true);
    图标->setGeometry(视图->width() / 2 - 18, 0, 36, 36);
    auto 更新 = [&马猴, 图标] {
        const auto& 路径 = 马猴.任务状态图标();
        图标->setVisible(!路径.empty());
        if (!路径.empty()) 图标->setPixmap(加载图片(路径, "任务", 36));
    };
    更新();
    随对象保持(图标, 马猴.任务状态图标变化.连接到(更新));
}
}  // namespace

QWidget* 创建人物视图(NPC基类& 人物, QWidget* 父控件) {
    auto* 视图 = new 人物视图(人物, 父控件);
    if (auto* 土地 = dynamic_cast<NPC土地庙*>(&人物)) 加战斗状态标签(*土地, 视图);
    if (auto* 马猴 = dynamic_cast<npc老马猴*>(&人物)) 加任务状态图标(*马猴, 视图);
    return 视图;
}
