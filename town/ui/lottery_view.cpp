// The lottery's frame: the ticket label, the two draw buttons, and the lit borders of the ring
// drawn over the prize cells as the window reports them.
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "engine/qt/view_registry.h"
#include "inventory_ui/item_cell.h"
#include "town/lottery_window.h"
#include "town/ui/prayer_views.h"

namespace {
// Over the whole frame, deaf to the mouse: one border per ring cell in the window's colours.
class 轮盘边框 : public QWidget {
  public:
    轮盘边框(抽奖窗口& 窗口, QWidget* 父) : QWidget(父), _窗口(窗口), _存活(窗口.存活标记()) {
        setObjectName("轮盘边框");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet("background: transparent;");  // whatever style sheet the parents carry
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (_存活.expired()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 抽奖窗口::边框格子数; ++i) {
            if (!_窗口.已高亮(i)) continue;  // unlit cells keep the border the cell draws itself
            auto* v = 视图注册表::视图(_窗口.环格子(i));
            if (!v) continue;
            const auto c = _窗口.格子边框颜色(i);
            const int w = _窗口.格子边框宽度(i);
            p.setPen(QPen(QColor::fromRgbF(c.r, c.g, c.b, c.a), w));
            const QRect r(v->mapTo(parentWidget(), QPoint(0, 0)), v->size());
            p.drawRoundedRect(QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0), 5, 5);
        }
    }

  private:
    抽奖窗口& _窗口;
    std::weak_ptr<bool> _存活;
};
}  // namespace

QWidget* 创建抽奖窗口视图(抽奖窗口& 窗口, QWidget* 父控件) {
    auto [框, 内容] = 创建窗口框架(
        父控件, "幸运抽奖", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "抽奖窗口");
    内容->addStretch();
    auto* 行 = new QHBoxLayout;
    auto* 券 = new QLabel(框);
    券->setObjectName("抽奖券数量");
    行->addWidget(券);
    行->addStretch();
    auto 按钮 = [&, 框 = 框](const char* 名, const char* 文本, void (抽奖窗口::*处理)()) {
        auto* b = new QPushButton(QString::fromUtf8(文本), 框);
        b->setObjectName(名);
        b->setStyleSheet(主题::按钮样式());
        b->setMinimumSize(110, 40);
        QObject::connect(b, &QPushButton::clicked, 框, [&窗口, 处理] { (窗口.*处理)(); });
        行->addWidget(b);
        return b;
    };
    auto* 单抽 = 按钮("抽奖按钮", "抽奖 ×1", &抽奖窗口::_on_抽奖按钮点击);
    auto* 十连 = 按钮("十连按钮", "十连 ×10", &抽奖窗口::_on_十连按钮点击);
    内容->addLayout(行);

    auto* 边框 = new 轮盘边框(窗口, 框);
    auto 刷新 = [&窗口, 框 = 框, 券, 单抽, 十连, 边框] {
        券->setText(QString::fromStdString(窗口.抽奖券文本()));
        单抽->setEnabled(窗口.按钮可用());
        十连->setEnabled(窗口.按钮可用());
        // Inner cells are no part of the wheel: the pointer passes through them.
        for (std::size_t i = 0; i < 窗口._格子列表.size(); ++i)
            if (auto* v = 视图注册表::视图(窗口._格子列表[i]); v && !窗口._顺时针反向映射.contains(int(i)))
                v->setAttribute(Qt::WA_TransparentForMouseEvents);
        边框->setGeometry(框->rect());
        边框->raise();
        边框->update();
    };
    刷新();
    保持连接(框, 窗口.状态变化.连接到(刷新));
    return 框;
}
