// The battle window's frame, buttons and information panel; the fighter areas; the statistics text
// with its reset button. They draw the nodes and forward clicks; every rule stays in the nodes.
#include "battle/ui/battle_window_views.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "battle/battle_window.h"
#include "battle/stats_panel.h"
#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/view_registry.h"

// Builds the Qt widgets for the battle window, its fighter areas and the statistics panel, and
// registers each builder under its node type. Control runs from a button click to a method of the
// node; data comes back when the node's change signal makes the view read the node again. The
// builders capture their node by reference, so the node must outlive the view's handlers.
QWidget* 创建战斗区域视图(战斗区域& 区域, QWidget* 父控件) {
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName(QString::fromStdString(区域.名称()));
    视图->setAttribute(Qt::WA_TranslucentBackground);
    return 视图;
}

QWidget* 创建战斗窗口视图(战斗窗口& 窗口, QWidget* 父控件) {
    // The frame's close action calls the same method as the hide button, so closing the window
    // does not go through 结束战斗.
    auto 框 = 创建窗口框架(
        父控件, "战斗", [&窗口] { 窗口._on_隐藏战斗_pressed(); }, "战斗窗口");

    auto* 信息 = new QLabel(框.框架);
    信息->setObjectName("战斗信息");
    信息->setTextFormat(Qt::RichText);
    信息->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The label is placed by hand, outside the layout; 170 is half of its width of 340, which
    // centres it on the window.
    信息->setGeometry(qRound(战斗窗口::宽度 / 2 - 170), 44, 340, 104);
    信息->setStyleSheet(
        "background: rgba(12, 18, 26, 190); border: 1px solid #4A5A6A; border-radius: 8px; padding: 4px;");

    // This stretch takes the free height and pushes the button row to the bottom; the one inside
    // the row pushes the buttons to the right.
    框.内容->addStretch();
    auto* 按钮行 = new QHBoxLayout;
    按钮行->addStretch();
    auto 按钮 = [&](const char* 名, const char* 文字, auto 处理) {
        auto* b = new QPushButton(QString::fromUtf8(文字), 框.框架);
        b->setObjectName(名);
        按钮行->addWidget(b);
        // The frame is the context object, so Qt drops the connection when the frame is destroyed.
        QObject::connect(b, &QPushButton::clicked, 框.框架, 处理);
        return b;
    };
    auto* 开始 = 按钮("开始战斗按钮", "开始战斗", [&窗口] { 窗口._on_开始战斗按钮_pressed(); });
    auto* 停止 = 按钮("战斗控制", "停止战斗", [&窗口] { 窗口._on_战斗控制_pressed(); });
    按钮("结束战斗", "结束战斗", [&窗口] { 窗口._on_结束战斗_pressed(); });
    按钮("隐藏战斗", "隐藏", [&窗口] { 窗口._on_隐藏战斗_pressed(); });
    框.内容->addLayout(按钮行);

    auto 重绘按钮 = [&窗口, 开始, 停止] {
        // Both buttons follow one flag with opposite signs, so exactly one of the two is offered
        // at a time.
        开始->setVisible(窗口.开始按钮可见());
        停止->setVisible(!窗口.开始按钮可见());
    };
    auto 重绘信息 = [&窗口, 信息] {
        信息->setVisible(窗口.信息面板可见());
        信息->setText(标记转Qt(窗口.战斗信息()));
    };
    // The first drawing is done by hand, since the signals connected below only bring later
    // changes.
    重绘按钮();
    重绘信息();
    随对象保持(框.框架, 窗口.开始按钮变化.连接到(重绘按钮));
    随对象保持(框.框架, 窗口.战斗信息变化.连接到(重绘信息));
    return 框.框架;
}

QWidget* 创建统计窗口视图(统计窗口& 面板, QWidget* 父控件) {
    auto* 视图 = new QWidget(父控件);
    // The style sheet selects the panel by this object name, so the two must change together or
    // the background and border are lost.
    视图->setObjectName("统计窗口");
    视图->setAttribute(Qt::WA_StyledBackground);
    视图->setStyleSheet(
        "#统计窗口 { background: rgba(20, 18, 16, 190); border: 1px solid #6E5A3A; border-radius: 10px; }"
        "QLabel { color: #E8E2D0; font-size: 14px; background: transparent; }"
        "QPushButton { color: #FFE9B0; background: rgba(60, 46, 30, 220); border: 1px solid #B8955A;"
        " border-radius: 6px; padding: 3px 10px; font-size: 13px; }");
    auto* 竖 = new QVBoxLayout(视图);
    竖->setContentsMargins(12, 10, 12, 10);
    auto* 数据 = new QLabel(视图);
    数据->setObjectName("统计数据");
    数据->setTextFormat(Qt::RichText);
    数据->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    竖->addWidget(数据, 1);
    auto* 重置 = new QPushButton("重置统计", 视图);
    重置->setObjectName("重置统计");
    竖->addWidget(重置, 0, Qt::AlignRight);
    QObject::connect(重置, &QPushButton::clicked, 视图, [&面板] { 面板._on_重置统计_pressed(); });
    auto 重绘 = [&面板, 数据] { 数据->setText(标记转Qt(面板.统计数据())); };
    重绘();
    随对象保持(视图, 面板.显示变化.连接到(重绘));
    return 视图;
}

void 注册战斗窗口视图() {
    视图注册表::注册<战斗窗口>(创建战斗窗口视图);
    视图注册表::注册<战斗区域>(创建战斗区域视图);
    视图注册表::注册<统计窗口>(创建统计窗口视图);
}

// Initialising this constant runs the registration as the program starts; the comma expression
// discards the call's void result and yields true.
[[maybe_unused]] static const bool 战斗窗口视图已注册 = (注册战斗窗口视图(), true);
