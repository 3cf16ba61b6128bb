// The hidden item's widget: a flat, barely visible button on the water.
#include <QPushButton>

#include "codex/hidden_item.h"
#include "codex/ui/achievement_views.h"
#include "core/ui/view_support.h"

// Makes the flat button, forwards its clicks to the item and follows the item's disabled state.
QWidget* 创建隐藏物品视图(隐藏物品& 物品, QWidget* 父控件) {
    auto* b = new QPushButton(父控件);
    b->setObjectName("隐藏物品");
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        "QPushButton { background: rgba(180, 220, 255, 18); border: none; border-radius: 18px; }"
        "QPushButton:hover { background: rgba(180, 220, 255, 40); }"
        "QPushButton:disabled { background: transparent; }");
    // The signal reports only later changes, so an item that is already disabled must be read
    // here.
    b->setEnabled(!物品.已禁用());
    QObject::connect(b, &QPushButton::clicked, b, [&物品] { 物品._on_pressed(); });
    保持连接(b, 物品.禁用变化.连接到([b](bool 禁用) { b->setEnabled(!禁用); }));
    return b;
}
