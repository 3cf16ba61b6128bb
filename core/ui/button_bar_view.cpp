// Bar buttons, window dragging and the boss key's tray and minimise hooks.
#include "core/ui/button_bar_view.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "core/ui/hover_zoom.h"
#include "core/ui/theme.h"
#include "core/window_manager.h"
#include "engine/qt/pictures.h"
#include "engine/qt/tray.h"
#include "engine/qt/view_registry.h"

namespace {
struct 栏按钮 {
    const char* 名称;
    const char* 文字;
    const char* 图标;
    void (按钮层::*处理)();
};
const 栏按钮 栏按钮表[] = {
    {"属性按钮", "属性", "resources/ui/装备.png", &按钮层::_on_属性按钮_pressed},
    {"背包按钮", "背包", "resources/ui/背包.png", &按钮层::_on_背包按钮_pressed},
    {"技能按钮", "技能", "resources/ui/技能.png", &按钮层::_on_技能按钮_pressed},
    {"灵宠按钮", "灵宠", "resources/ui/灵宠.png", &按钮层::_on_灵宠按钮_pressed},
    {"图鉴按钮", "图鉴", "resources/ui/图鉴.png", &按钮层::_on_图鉴按钮_pressed},
    {"仙缘按钮", "仙缘", "resources/ui/仙缘.png", &按钮层::_on_仙缘按钮_pressed},
    {"法宝按钮", "法宝", "resources/ui/法宝.png", &按钮层::_on_法宝按钮_pressed},
    {"地图按钮", "地图", "resources/ui/地图.png", &按钮层::_on_地图按钮_pressed},
    {"设置按钮", "设置", "resources/ui/设置.png", &按钮层::_on_设置按钮_pressed},
};

// Forwards the mouse on a window's background to the bar's dragging.
class 拖拽过滤器 : public QObject {
  public:
    拖拽过滤器(按钮层& 栏, 控件* 窗口, QWidget* 把手)
        : QObject(把手), _栏(栏), _窗口(窗口), _把手(把手), _存活(窗口->存活标记()) {
        把手->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (_存活.expired()) return false;
        auto* m = dynamic_cast<QMouseEvent*>(e);
        if (!m) return false;
        // In the canvas's coordinates, whatever the scale it is shown at: the node's positions
        // are canvas positions.
        QPointF 点 = _把手->window()->mapFromGlobal(m->globalPosition());
        二维 p{点.x(), 点.y()};
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                if (m->button() != Qt::LeftButton) return false;
                _栏.拖拽按下(_窗口, p);
                return true;
            case QEvent::MouseMove:
                if (!(m->buttons() & Qt::LeftButton)) return false;
                _栏.拖拽移动(_窗口, p);
                return true;
            case QEvent::MouseButtonRelease:
                if (m->button() != Qt::LeftButton) return false;
                _栏.拖拽松开(_窗口);
                return true;
            default:
                return false;
        }
    }

  private:
    按钮层& _栏;
    控件* _窗口;
    QWidget* _把手;
    std::weak_ptr<bool> _存活;
};
}  // namespace

QWidget* 创建按钮层视图(按钮层& 栏, QWidget* 父控件) {
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName("按钮层");
    视图->setStyleSheet(主题::栏按钮样式());
    // Absolute places, so the zoom can grow a button over its neighbours without moving them.
    const int 宽 = 76, 高 = 76, 间距 = 12;
    int 总宽 = static_cast<int>(std::size(栏按钮表)) * (宽 + 间距) - 间距;
    int x = static_cast<int>(栏.尺寸().x) - 总宽 - 24;
    for (auto& e : 栏按钮表) {
        auto* b = new QToolButton(视图);
        b->setObjectName(e.名称);
        b->setText(e.文字);
        b->setIcon(加载图片(e.图标, e.文字, 40));
        b->setIconSize(QSize(40, 40));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setGeometry(x, 6, 宽, 高);
        x += 宽 + 间距;
        QObject::connect(b, &QToolButton::clicked, 视图, [&栏, h = e.处理] { (栏.*h)(); });
        添加按钮缩放(b);
    }

    // The windows are drawn above the bar, so their views are made after it: listen once they are.
    auto 存活 = 栏.存活标记();
    QTimer::singleShot(0, 视图, [&栏, 存活] {
        if (存活.expired()) return;
        for (auto* 窗口 : 栏.可拖拽窗口()) {
            QWidget* 把手 = 视图注册表::视图(窗口->获取子节点("背景"));
            if (!把手) 把手 = 视图注册表::视图(窗口);
            if (把手) new 拖拽过滤器(栏, 窗口, 把手);
        }
    });

    QPointer<QWidget> 守护(视图);
    栏.隐藏到托盘 = [守护] { return 守护 && ::隐藏到托盘(守护->window()); };
    栏.最小化窗口 = [守护] {
        if (守护) 守护->window()->showMinimized();
    };
    return 视图;
}
