// The skill window's widgets: the shared window frame with its hint, and each row's icon and two
// lines of text.
#include <QLabel>
#include <QVBoxLayout>

#include "character/skill_row.h"
#include "character/skill_window.h"
#include "character/ui/character_views.h"
#include "character/ui/hover_frame.h"
#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"

QWidget* 创建技能格子视图(技能格子& 格子, QWidget* 父控件) {
    auto* 框 = new 悬停框(
        父控件, 格子.存活标记(), [&格子] { 格子._on_mouse_entered(); }, [&格子] { 格子._on_mouse_exited(); });
    框->setObjectName("技能格子");
    框->setStyleSheet(
        QStringLiteral("QFrame#技能格子 { background: %1; border-radius: 4px; }").arg(主题::颜色::内框));
    auto* 图标 = new QLabel(框);
    图标->setObjectName("技能图标");
    const int 边长 = qRound(技能格子::高度) - 8;
    图标->setGeometry(4, 4, 边长, 边长);
    图标->setScaledContents(true);
    auto* 信息 = new QLabel(框);
    信息->setObjectName("技能信息");
    信息->setTextFormat(Qt::RichText);
    信息->setGeometry(边长 + 12, 4, qRound(技能格子::宽度) - 边长 - 16, 边长);
    信息->setStyleSheet("background: transparent;");
    auto 重绘 = [&格子, 图标, 信息, 边长] {
        图标->setPixmap(图片或替代图标(格子.图标路径, 格子.显示名, 边长));
        信息->setText(标记转Qt(格子.第一行) + "<br>" + 标记转Qt(格子.第二行));
    };
    重绘();
    保持连接(框, 格子.内容变化.连接到(重绘));
    return 框;
}

QWidget* 创建技能窗口视图(技能窗口& 窗口, QWidget* 父控件) {
    // The rows and the battle-settings panel place their own views at the node's coordinates, below
    // the frame's title row.
    auto [面板, 内容] = 创建窗口框架(
        父控件, "技能", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "技能窗口");
    内容->addStretch();
    auto* 提示 = new QLabel(技能窗口::提示文字, 面板);
    提示->setObjectName("提示标签");
    提示->setGeometry(20, 50, 360, 40);
    提示->setStyleSheet(主题::文字样式(主题::颜色::提示文字));
    auto* 提示节点 = 窗口.提示标签();
    提示->setVisible(提示节点->可见());
    保持连接(提示, 提示节点->可见性变化.连接到([提示](bool 可见) { 提示->setVisible(可见); }));
    return 面板;
}
