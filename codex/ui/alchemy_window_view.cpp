// The alchemy window's widgets: the recipe and its brew button.
#include <QLabel>
#include <QPushButton>

#include "codex/alchemy_window.h"
#include "codex/ui/achievement_views.h"
#include "core/ui/theme.h"
#include "core/ui/window_frame.h"
#include "engine/qt/pictures.h"

// Builds a fixed panel: the recipe line and the button are written once from the window class's
// static values, and no signal repaints them. A click is passed straight to the window's own
// handler.
QWidget* 创建炼丹窗口视图(炼丹窗口& 窗口, QWidget* 父控件) {
    auto [面板, 内容] = 创建窗口框架(
        父控件, "炼丹", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "炼丹窗口");
    // %2 appears twice, so one amount serves both materials; the last call fills %3 and %4
    // together.
    auto* 配方 = new QLabel(QStringLiteral("%1×%2 + %3×%2 → %4×1")
                                .arg(炼丹窗口::材料一)
                                .arg(炼丹窗口::材料数量)
                                .arg(炼丹窗口::材料二, 炼丹窗口::产物),
                            面板);
    配方->setObjectName("配方");
    配方->setAlignment(Qt::AlignCenter);
    配方->setStyleSheet(主题::文字样式(主题::颜色::正文, 16));
    内容->addWidget(配方);
    auto* 按钮 = new QPushButton(炼丹窗口::产物, 面板);
    按钮->setObjectName("回春丹");
    按钮->setIcon(加载图片("resources/wp/xhp/icons/回春丹.png", 炼丹窗口::产物, 48));
    按钮->setIconSize({48, 48});
    按钮->setMinimumHeight(64);
    按钮->setStyleSheet(主题::主按钮样式());
    QObject::connect(按钮, &QPushButton::clicked, 按钮, [&窗口] { 窗口._on_回春丹_pressed(); });
    内容->addWidget(按钮);
    内容->addStretch();
    return 面板;
}
