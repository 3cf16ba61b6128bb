// The context menu's widget: a bordered column of flat buttons coloured per option. A press anywhere
// outside it closes it and is swallowed; focus moving elsewhere closes it a frame later.
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/view_support.h"
#include "inventory_ui/item_menu.h"
#include "inventory_ui/ui/item_views.h"

namespace {
// Turns the node's option list into buttons and passes three kinds of input back: a clicked
// option's index, mouse presses anywhere in the application, and focus changes. Whether to close
// is left to the node; the widget never closes itself. Each of these paths first checks the life
// token, since the node may be gone while the widget remains. After a rebuild the measured size is
// sent to the node.
QString 色(const 颜色& c) {
    return QStringLiteral("rgb(%1,%2,%3)")
        .arg(qRound(c.r * 255))
        .arg(qRound(c.g * 255))
        .arg(qRound(c.b * 255));
}

class 菜单控件 : public QFrame {
  public:
    菜单控件(物品菜单& 菜单, QWidget* 父) : QFrame(父), _菜单(菜单), _存活(菜单.存活标记()) {
        setObjectName("物品菜单");
        setStyleSheet(
            "QFrame#物品菜单 { background: rgba(22,20,30,245); border: 2px solid #A08850; border-radius: "
            "6px; }");
        auto* 列 = new QVBoxLayout(this);
        列->setContentsMargins(2, 2, 2, 2);
        列->setSpacing(2);
        // Installed on the application object, the filter sees a press before the widget it is
        // aimed at does. Qt drops the filter when this widget is destroyed.
        qApp->installEventFilter(this);
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* 现在) {
            // A null widget, meaning that nothing in the application has focus, counts as outside.
            if (!_存活.expired()) _菜单.焦点变化(现在 && isAncestorOf(现在));
        });
        保持连接(this, 菜单.内容变化.连接到([this] { 重建(); }));
        重建();
    }

    void 重建() {
        auto* 列 = static_cast<QVBoxLayout*>(layout());
        while (auto* it = 列->takeAt(0)) {
            delete it->widget();
            delete it;
        }
        const auto& 选项 = _菜单.选项列表();
        for (std::size_t i = 0; i < 选项.size(); ++i) {
            auto* b = new QPushButton(QString::fromStdString(记录::取文本(选项[i], "文本")), this);
            b->setFlat(true);
            // Pressing an option leaves the focus where it was, so the press does not itself raise
            // a focus change.
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumSize(qRound(物品菜单::按钮宽度), qRound(物品菜单::按钮高度));
            b->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                            " padding: 0 10px; font-size: 14px; }"
                                            "QPushButton:hover, QPushButton:pressed { color: %2;"
                                            " background: rgba(255,255,255,28); }")
                                 .arg(色(物品菜单::选项颜色(选项[i])), 色(物品菜单::悬停颜色)));
            // The index is copied and refers to the list as it stood at this rebuild.
            QObject::connect(b, &QPushButton::clicked, this, [this, i] {
                if (!_存活.expired()) _菜单.选择(i);
            });
            列->addWidget(b);
        }
        adjustSize();
        _菜单.设置尺寸({static_cast<double>(width()), static_cast<double>(height())});
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress || _存活.expired() || !isVisible() || !parentWidget())
            return false;
        // The node compares in the parent's coordinates: with the parent's corner at (100, 50) on
        // the screen, a press at (300, 250) becomes (200, 200).
        const auto p = parentWidget()->mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition());
        // True ends the event's delivery; false lets a press inside the menu reach its button.
        return _菜单.鼠标按下({p.x(), p.y()});
    }

  private:
    物品菜单& _菜单;
    std::weak_ptr<bool> _存活;
};
}  // namespace

QWidget* 创建物品菜单视图(物品菜单& 菜单, QWidget* 父控件) {
    auto* v = new 菜单控件(菜单, 父控件);
    保持在最上(v, 菜单);
    return v;
}
