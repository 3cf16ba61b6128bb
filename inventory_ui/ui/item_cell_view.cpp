// The item cell's widget: a dark square with the quality border, the icon (or the generated one),
// caption, count and enhancement label, the hover frame, and an animated shimmer for the top three
// qualities. Presses and the pointer (its leave also when the cell is hidden or a dialog opens) go
// to the cell node.
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include "core/ui/hover_report.h"
#include "core/ui/view_support.h"
#include "engine/qt/pictures.h"
#include "inventory_ui/item_cell.h"
#include "inventory_ui/ui/item_views.h"

namespace {
// Local look, until the shared theme arrives.
const QColor 底色{28, 26, 36, 235};
const QColor 高亮色{255, 235, 160, 200};
const QColor 数量色{255, 255, 255};
const QColor 强化色{255, 230, 80};
const QColor 标题色{150, 150, 160};
// Taken off all four sides, so a 60 pixel cell has a 50 pixel icon.
constexpr int 图标边距 = 5;
constexpr int 流光周期毫秒 = 2400;

// One clock for every shimmering cell: a single timer repaints those that are on screen.
class 流光时钟 {
  public:
    // Created on first use and never deleted, so a cell's destructor can still call it however
    // late it runs.
    static 流光时钟& 实例() {
        static auto* c = new 流光时钟;
        return *c;
    }
    // Runs from 0 up to but not including 1: after 3000 ms the remainder is 600, giving 0.25.
    // Cells painted at the same moment share the phase.
    double 相位() const { return static_cast<double>(_计时.elapsed() % 流光周期毫秒) / 流光周期毫秒; }
    // Adding a widget twice is harmless because the set keeps one entry. The timer is started only
    // when idle, since starting a running one would begin its interval anew.
    void 加入(QWidget* w) {
        _格子.insert(w);
        if (!_定时器.isActive()) _定时器.start();
    }
    // Removing a widget that was never added does nothing, so callers need not check first. The
    // timer stops with the last cell.
    void 移除(QWidget* w) {
        _格子.remove(w);
        if (_格子.isEmpty()) _定时器.stop();
    }

  private:
    流光时钟() {
        _计时.start();
        _定时器.setInterval(33);
        QObject::connect(&_定时器, &QTimer::timeout, [this] {
            // update() only schedules a paint, so the set does not change during the loop;
            // as_const keeps the iteration from detaching the shared container.
            for (auto* w : std::as_const(_格子))
                if (w->isVisible()) w->update();
        });
    }
    QElapsedTimer _计时;
    QTimer _定时器;
    QSet<QWidget*> _格子;
};

class 格子控件 : public QWidget {
  public:
    格子控件(物品格子& 格子, QWidget* 父) : QWidget(父), _格(格子), _存活(格子.存活标记()) {
        setObjectName("物品格子");
        setMouseTracking(true);
        报告悬停(
            this, _存活, [&格子] { 格子._on_mouse_entered(); }, [&格子] { 格子._on_mouse_exited(); });
        保持连接(this, 格子.显示变化.连接到([this] { 重绘(); }));
        重绘();
    }
    // The clock holds bare pointers, so a cell has to leave it before it dies or the next tick
    // would touch freed memory.
    ~格子控件() override {
        停止报告悬停(this);
        流光时钟::实例().移除(this);
    }

    // Joins or leaves the clock on each change, because one cell can hold items of different
    // quality in turn.
    void 重绘() {
        if (_格.外观().流光品质 > 0)
            流光时钟::实例().加入(this);
        else
            流光时钟::实例().移除(this);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The widget can outlive its node, and everything below reads the node.
        if (_存活.expired()) return;
        const auto& s = _格.外观();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Set before any drawing, so the node's alpha fades the whole cell, text and border
        // included.
        p.setOpacity(_格.调制.a);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        auto 填充 = [&](const QBrush& b) {
            p.setPen(Qt::NoPen);
            p.setBrush(b);
            p.drawRoundedRect(r, 5, 5);
        };
        填充(底色);
        if (s.流光品质 > 0) {
            const double 相位 = 流光时钟::实例().相位();
            // A band of the quality's colour sweeping across the cell.
            QColor c = QColor::fromRgbF(s.边框.r, s.边框.g, s.边框.b, 0.45);
            // The band is as wide as the cell and travels two widths per cycle. For a width of 60,
            // its centre goes from 30 left of the cell, through the middle at phase 0.5, to 30
            // past the right edge, so the wrap back to 0 happens out of sight.
            QLinearGradient g(r.left() - r.width() + 2 * r.width() * 相位, r.top(),
                              r.left() + 2 * r.width() * 相位, r.bottom());
            g.setColorAt(0, Qt::transparent);
            g.setColorAt(0.5, c);
            g.setColorAt(1, Qt::transparent);
            填充(g);
        }
        const QRect 图区 = rect().adjusted(图标边距, 图标边距, -图标边距, -图标边距);
        if (!s.图标.empty())
            p.drawPixmap(图区, 加载图片(s.图标, _格.物品模板, 图区.width()));
        else if (!_格.物品模板.empty())
            p.drawPixmap(图区, 替代图标(_格.物品模板, 图区.width()));
        // The red channel alone stands for brightness: 0.5 lays black with alpha 128 over the
        // icon. Texts and border come later and are not darkened.
        const qreal 调 = _格.调制.r;
        if (调 < 1) 填充(QColor(0, 0, 0, qRound((1 - 调) * 255)));
        if (!s.标题.empty()) {
            p.setPen(标题色);
            p.drawText(rect(), Qt::AlignCenter, QString::fromStdString(s.标题));
        }
        // Set after the caption, which therefore keeps the widget's ordinary font.
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        auto 描边文字 = [&](const QRect& 区, int 对齐, const QString& t, const QColor& c) {
            // The dark copy goes first, one pixel down and right, so the coloured text lies on top
            // and stays readable over a bright icon.
            p.setPen(QColor(0, 0, 0, 220));
            p.drawText(区.translated(1, 1), 对齐, t);
            p.setPen(c);
            p.drawText(区, 对齐, t);
        };
        if (!s.数量文本.empty())
            描边文字(rect().adjusted(2, 2, -4, -2), Qt::AlignRight | Qt::AlignBottom,
                     QString::fromStdString(s.数量文本), 数量色);
        if (!s.强化文本.empty())
            描边文字(rect().adjusted(4, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(s.强化文本), 强化色);
        QPen 边(QColor::fromRgbF(s.边框.r, s.边框.g, s.边框.b, s.边框.a), 2);
        // The highlight replaces the quality colour. Both pens are 2 wide on a rectangle inset by
        // 1, so the stroke is not clipped.
        p.setPen(s.高亮 ? QPen(高亮色, 2) : 边);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, 5, 5);
    }

    // The base handler is not called, so the press stays accepted and does not travel on to the
    // parent widget.
    void mousePressEvent(QMouseEvent* e) override {
        if (_存活.expired()) return;
        if (e->button() == Qt::LeftButton)
            _格.处理左键点击();
        else if (e->button() == Qt::RightButton)
            _格.处理右键点击();
    }

  private:
    物品格子& _格;
    std::weak_ptr<bool> _存活;
};
}  // namespace

QWidget* 创建物品格子视图(物品格子& 格子, QWidget* 父控件) {
    return new 格子控件(格子, 父控件);
}
