// The card flip's frame: the grand prize's caption, the ticket label, the one-click and next-deal
// buttons, and the turn of a card (it narrows to its edge and widens again) as the window reports it.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "engine/qt/view_registry.h"
#include "inventory_ui/item_cell.h"
#include "town/card_flip_window.h"
#include "town/ui/prayer_views.h"

namespace {
// The card's width at a point of its turn: full, down to its edge half-way, full again.
int 翻转宽度(double 进度) {
    const double s = std::abs(1 - 2 * std::clamp(进度, 0.0, 1.0));
    return std::max(1, qRound(物品格子::边长 * s));
}
}  // namespace

QWidget* 创建翻牌窗口视图(翻牌窗口& 窗口, QWidget* 父控件) {
    auto [框, 内容] = 创建窗口框架(
        父控件, "幸运翻牌", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "翻牌窗口");
    auto* 大奖 = new QLabel("本轮大奖", 框);
    大奖->setObjectName("大奖标题");
    大奖->setStyleSheet(主题::文字样式(主题::颜色::标题, 14, true));
    大奖->setGeometry(qRound(翻牌窗口::宽度 / 2) - 140, 78, 100, 24);
    内容->addStretch();
    auto* 行 = new QHBoxLayout;
    auto* 券 = new QLabel(框);
    券->setObjectName("宝箱券数量");
    行->addWidget(券);
    行->addStretch();
    auto 按钮 = [&, 框 = 框](const char* 名, const char* 文本, void (翻牌窗口::*处理)()) {
        auto* b = new QPushButton(QString::fromUtf8(文本), 框);
        b->setObjectName(名);
        b->setStyleSheet(主题::按钮样式());
        b->setMinimumSize(110, 40);
        QObject::connect(b, &QPushButton::clicked, 框, [&窗口, 处理] { (窗口.*处理)(); });
        行->addWidget(b);
        return b;
    };
    按钮("一键开箱按钮", "一键开箱", &翻牌窗口::_on_一键开箱按钮_pressed);
    auto* 下轮 = 按钮("下轮按钮", "下一轮", &翻牌窗口::_on_下轮按钮点击);
    内容->addLayout(行);

    auto 上次 = std::make_shared<int>(-1);
    auto 刷新 = [&窗口, 券, 下轮, 上次] {
        券->setText(QString::fromStdString(窗口.宝箱券文本()));
        下轮->setEnabled(窗口.下轮按钮可用());
        const int 翻 = 窗口.翻牌中格子();
        auto 放回 = [&](int i, int 宽) {
            auto* 格 = 窗口._格子列表[static_cast<std::size_t>(i)];
            auto* v = 视图注册表::视图(格);
            if (!v) return;
            const int 边 = qRound(物品格子::边长);
            v->setGeometry(qRound(格->位置().x) + (边 - 宽) / 2, qRound(格->位置().y), 宽, 边);
        };
        if (*上次 >= 0 && *上次 != 翻) 放回(*上次, qRound(物品格子::边长));
        if (翻 >= 0) 放回(翻, 翻转宽度(窗口.翻牌进度()));
        *上次 = 翻;
    };
    刷新();
    保持连接(框, 窗口.状态变化.连接到(刷新));
    return 框;
}
