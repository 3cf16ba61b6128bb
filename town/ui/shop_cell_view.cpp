// The shop cell's widget: the item cell's square on top (drawn by its own view), the stock in its
// corner, and the price with the currency's icon below. Presses and the pointer go to the shop cell.
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "core/ui/hover_report.h"
#include "core/ui/view_support.h"
#include "engine/qt/pictures.h"
#include "inventory_ui/ui/item_views.h"
#include "town/shop_cell.h"
#include "town/ui/shop_views.h"

namespace {
constexpr int 方格 = static_cast<int>(物品格子::边长);

QPixmap 淡化(const QPixmap& 图, double 不透明度) {
    if (不透明度 >= 1.0 || 图.isNull()) return 图;
    QPixmap 结果(图.size());
    结果.setDevicePixelRatio(图.devicePixelRatio());
    结果.fill(Qt::transparent);
    QPainter p(&结果);
    p.setOpacity(不透明度);
    p.drawPixmap(0, 0, 图);
    return 结果;
}

class 商店格子控件 : public QWidget {
  public:
    商店格子控件(商店格子& 格子, QWidget* 父) : QWidget(父), _格(格子), _存活(格子.存活标记()) {
        setObjectName("商店格子");
        setMouseTracking(true);
        报告悬停(
            this, _存活, [&格子] { 格子._on_mouse_entered(); }, [&格子] { 格子._on_mouse_exited(); });
        const int 左 = (qRound(商店格子::格子尺寸.x) - 方格) / 2;
        _方格 = 创建物品格子视图(格子, this);
        _方格->setGeometry(左, 0, 方格, 方格);
        _方格->setAttribute(Qt::WA_TransparentForMouseEvents);
        _库存 = new QLabel(this);
        _库存->setObjectName("数量标签");
        _库存->setGeometry(左, 方格 - 18, 方格 - 4, 16);
        _库存->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        _库存->setAttribute(Qt::WA_TransparentForMouseEvents);
        _价格 = new QWidget(this);
        _价格->setObjectName("价格容器");
        _价格->setGeometry(0, 方格 + 4, qRound(商店格子::格子尺寸.x), 24);
        _价格->setAttribute(Qt::WA_TransparentForMouseEvents);
        _图标 = new QLabel(_价格);
        _图标->setObjectName("货币图标");
        _图标->setScaledContents(true);
        _价格标签 = new QLabel(_价格);
        _价格标签->setObjectName("价格标签");
        保持连接(this, 格子.显示变化.连接到([this] { 重绘(); }));
        重绘();
    }
    ~商店格子控件() override { 停止报告悬停(this); }

    void 重绘() {
        if (_存活.expired()) return;
        const auto& s = _格.商品外观();
        _库存->setText(QString::fromStdString(s.库存文本));
        _库存->setStyleSheet(QString("color: %1; font-weight: bold; font-size: 12px;")
                                 .arg(s.库存为零 ? "#FF0000" : "#FFFFFF"));
        _价格->setVisible(s.价格可见);
        _价格标签->setText(QString::fromStdString(s.价格文本));
        // A dimmed price is drawn at a lower opacity by hand: a graphics effect is drawn out of place
        // inside the scaled scene.
        const double 不透明度 = s.变暗 ? 0.7 : 1.0;
        颜色 价格色 = s.价格颜色;
        价格色.a *= 不透明度;
        _价格标签->setStyleSheet(QString("color: %1; font-size: 13px;").arg(颜色CSS(价格色)));
        _图标->setPixmap(s.货币图标.empty() ? QPixmap() : 淡化(加载图片(s.货币图标, "", 32), 不透明度));
        // Icon and price centred together under the square.
        const int 字宽 = _价格标签->fontMetrics().horizontalAdvance(_价格标签->text()) + 2;
        const int 左 = (_价格->width() - 16 - 3 - 字宽) / 2;
        _图标->setGeometry(左, 4, 16, 16);
        _价格标签->setGeometry(左 + 19, 0, 字宽, 24);
        _库存->raise();
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (_存活.expired()) return;
        _格._on_gui_input(e->button() == Qt::LeftButton    ? 商店格子::按键::左键
                          : e->button() == Qt::RightButton ? 商店格子::按键::右键
                                                           : 商店格子::按键::其他);
    }

  private:
    商店格子& _格;
    std::weak_ptr<bool> _存活;
    QWidget* _方格 = nullptr;
    QLabel* _库存 = nullptr;
    QWidget* _价格 = nullptr;
    QLabel* _图标 = nullptr;
    QLabel* _价格标签 = nullptr;
};
}  // namespace

QWidget* 创建商店格子视图(商店格子& 格子, QWidget* 父控件) {
    return new 商店格子控件(格子, 父控件);
}
