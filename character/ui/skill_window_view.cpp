// The skill window's widgets: a dark panel with its title, close button and hint, and each row's
// icon and two lines of text.
#include <QLabel>
#include <QPushButton>

#include "character/skill_row.h"
#include "character/skill_window.h"
#include "character/ui/character_views.h"
#include "character/ui/hover_frame.h"
#include "core/ui/view_support.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"

QWidget* 创建技能格子视图(技能格子& 格子, QWidget* 父控件) {
    auto* 框 = new 悬停框(
        父控件, 格子.存活标记(), [&格子] { 格子._on_mouse_entered(); }, [&格子] { 格子._on_mouse_exited(); });
    框->setObjectName("技能格子");
    框->setStyleSheet("QFrame#技能格子 { background: rgba(255,255,255,18); border-radius: 4px; }");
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
        图标->setPixmap(加载图片(格子.图标路径, 格子.显示名, 边长));
        信息->setText(标记转Qt(格子.第一行) + "<br>" + 标记转Qt(格子.第二行));
    };
    重绘();
    保持连接(框, 格子.内容变化.连接到(重绘));
    return 框;
}

QWidget* 创建技能窗口视图(技能窗口& 窗口, QWidget* 父控件) {
    auto* 面板 = new QFrame(父控件);
    面板->setObjectName("技能窗口");
    面板->setStyleSheet(
        "QFrame#技能窗口 { background: rgba(24,22,30,240); border: 2px solid #A08850; border-radius: 8px; }"
        "QLabel { color: #FFFFFF; }");
    auto* 标题 = new QLabel("技能", 面板);
    标题->setObjectName("标题");
    标题->setGeometry(20, 12, 200, 26);
    标题->setStyleSheet("color: #FFD700; font-size: 18px; font-weight: bold;");
    auto* 关闭 = new QPushButton("×", 面板);
    关闭->setObjectName("关闭按钮");
    关闭->setGeometry(qRound(技能窗口::宽度) - 40, 10, 28, 28);
    QObject::connect(关闭, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_关闭按钮_pressed(); });
    auto* 提示 = new QLabel(技能窗口::提示文字, 面板);
    提示->setObjectName("提示标签");
    提示->setGeometry(20, 50, 360, 40);
    提示->setStyleSheet("color: #AAAAAA;");
    auto* 提示节点 = 窗口.提示标签();
    提示->setVisible(提示节点->可见());
    保持连接(提示, 提示节点->可见性变化.连接到([提示](bool 可见) { 提示->setVisible(可见); }));
    return 面板;
}
