// The sign-in window's widgets: the status as rich text and the sign-in button, redrawn on every
// refresh of the window node.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/theme.h"
#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "town/sign_in_window.h"
#include "town/ui/shop_views.h"

QWidget* 创建签到窗口视图(签到窗口& 窗口, QWidget* 父控件) {
    auto [框, 竖] = 创建窗口框架(
        父控件, "每日签到", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "签到窗口");
    auto* 状态 = new QLabel(框);
    状态->setObjectName("签到状态");
    状态->setTextFormat(Qt::RichText);
    状态->setWordWrap(true);
    状态->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    竖->addWidget(状态, 1);
    auto* 按钮 = new QPushButton(框);
    按钮->setObjectName("签到按钮");
    按钮->setMinimumHeight(40);
    按钮->setFont(主题::字体(16, true));
    QObject::connect(按钮, &QPushButton::clicked, 框, [&窗口] { 窗口._on_签到按钮_pressed(); });
    竖->addWidget(按钮);

    auto 刷新 = [&窗口, 状态, 按钮] {
        状态->setText(标记转Qt(窗口.状态文本));
        按钮->setText(QString::fromStdString(窗口.按钮文本));
        按钮->setEnabled(窗口.按钮可用);
    };
    刷新();
    随对象保持(框, 窗口.界面变化.连接到(刷新));
    return 框;
}
