// The prayer hub's frame with its four buttons, and the registration of the hub's three views.
#include <QPushButton>

#include "core/ui/theme.h"
#include "core/ui/window_frame.h"
#include "engine/qt/view_registry.h"
#include "town/card_flip_window.h"
#include "town/lottery_window.h"
#include "town/prayer_hub.h"
#include "town/ui/prayer_views.h"

// Ties each of the three window types to the function that builds its widget, so the registry can
// make the view from the node. The hub's own builder below only forwards clicks to the window's
// handlers and keeps no state.
void 注册乞灵视图() {
    视图注册表::注册<乞灵窗口>(创建乞灵窗口视图);
    视图注册表::注册<抽奖窗口>(创建抽奖窗口视图);
    视图注册表::注册<翻牌窗口>(创建翻牌窗口视图);
}

namespace {
// The comma runs the registration during static initialisation and leaves true as the value.
[[maybe_unused]] const bool 已注册 = (注册乞灵视图(), true);
}

QWidget* 创建乞灵窗口视图(乞灵窗口& 窗口, QWidget* 父控件) {
    auto [框, 内容] = 创建窗口框架(
        父控件, "乞灵阁", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "乞灵窗口");
    auto 按钮 = [&, 框 = 框, 内容 = 内容](const char* 名, const char* 文本, auto 处理) {
        auto* b = new QPushButton(QString::fromUtf8(文本), 框);
        b->setObjectName(名);
        b->setMinimumHeight(44);
        b->setStyleSheet(主题::按钮样式());
        // The frame is the connection's context, so the link ends with it; the window is held by
        // reference and must outlive the frame.
        QObject::connect(b, &QPushButton::clicked, 框, [&窗口, 处理] { (窗口.*处理)(); });
        内容->addWidget(b);
    };
    按钮("每日乞灵", "每日乞灵", &乞灵窗口::_on_每日乞灵_pressed);
    按钮("幸运抽奖", "幸运抽奖", &乞灵窗口::_on_幸运抽奖_pressed);
    按钮("幸运翻牌", "幸运翻牌", &乞灵窗口::_on_幸运翻牌_pressed);
    按钮("关闭按钮2", "关闭", &乞灵窗口::_on_关闭按钮_pressed);
    内容->addStretch();
    return 框;
}
