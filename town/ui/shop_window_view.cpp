// The shop window's widgets: the four currency tabs, the current one tinted, and the scroll area that
// holds the grid of shop cells.
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/ui/theme.h"
#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "town/shop_window.h"
#include "town/ui/shop_views.h"

QWidget* 创建仙坊窗口视图(仙坊窗口& 窗口, QWidget* 父控件) {
    auto [框, 竖] = 创建窗口框架(
        父控件, "仙坊", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "仙坊窗口");
    auto* 选择 = new QWidget(框);
    选择->setObjectName("选择容器");
    auto* 行 = new QHBoxLayout(选择);
    行->setContentsMargins(0, 0, 0, 0);
    std::vector<QPushButton*> 按钮;
    for (int i = 0; i < 分类数量; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(分类名称[static_cast<std::size_t>(i)]), 选择);
        b->setObjectName(b->text());
        QObject::connect(b, &QPushButton::clicked, 框,
                         [&窗口, i] { 窗口.切换分类(static_cast<商品分类>(i)); });
        行->addWidget(b);
        按钮.push_back(b);
    }
    竖->addWidget(选择);

    auto* 容器 = new QScrollArea(框);
    容器->setObjectName("商品容器");
    容器->setWidgetResizable(false);
    容器->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    容器->setStyleSheet(
        "#商品容器, #qt_scrollarea_viewport, #商品网格 { background: transparent; border: none; }");
    竖->addWidget(容器, 1);

    // The current tab is filled with its colour under dark text, readable on every colour of the
    // four; the others keep white text on the frame's buttons.
    auto 刷新 = [&窗口, 按钮] {
        for (int i = 0; i < 分类数量; ++i) {
            const auto 分类 = static_cast<商品分类>(i);
            按钮[static_cast<std::size_t>(i)]->setStyleSheet(
                分类 == 窗口.当前分类 ? QString("QPushButton { color: black; font-weight: bold; background: "
                                                "%1; border-color: %1; }")
                                            .arg(仙坊窗口::分类颜色(分类))
                                      : QString("color: white;"));
        }
    };
    刷新();
    随对象保持(框, 窗口.界面变化.连接到(刷新));
    return 框;
}

QWidget* 创建商品网格视图(商品网格& 网格, QWidget* 父控件) {
    auto* w = new QWidget;
    w->setObjectName("商品网格");
    w->setAutoFillBackground(false);
    // The grid lives in the window's scroll area; without one it stands in the window itself.
    if (auto* 容器 = 父控件->findChild<QScrollArea*>("商品容器"))
        容器->setWidget(w);
    else
        w->setParent(父控件);
    w->resize(qRound(网格.尺寸().x), qRound(网格.尺寸().y));
    return w;
}
