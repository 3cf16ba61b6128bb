// The artifact window's panel: the scrolling list of buttons, the picture, the rich-text detail and
// the advance button.
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"
#include "pets/artifact_window.h"
#include "pets/ui/looks_views.h"

// Builds the artifact window's panel and the buttons in its list as separate views that meet
// through the object name 法宝容器内容. The window view creates that content widget, and each button
// view searches for it under its parent, falling back to the parent itself. Clicks go back to the
// model objects. The panel repaints its detail side when the window signals 详情变化, whereas a
// button's text, icon and colours are set once, at creation.
QWidget* 创建法宝按钮视图(法宝列表按钮& 按钮, QWidget* 父控件) {
    auto* 内容 = 父控件->findChild<QWidget*>("法宝容器内容");
    auto* b = new QPushButton(QString::fromStdString(按钮.文本), 内容 ? 内容 : 父控件);
    b->setObjectName("法宝按钮");
    b->setMinimumSize(qRound(法宝列表按钮::最小宽度), qRound(法宝列表按钮::最小高度));
    const int 边长 = qRound(法宝列表按钮::图标边长);
    if (!按钮.图标.empty()) {
        b->setIcon(QIcon(加载图片(按钮.图标, 按钮.法宝名, 边长)));
        b->setIconSize(QSize(边长, 边长));
    }
    // Selection is tested before unlocking, so a selected artifact has white text even while
    // locked; grey is used only for locked ones that aren't selected.
    if (按钮.选中)
        b->setStyleSheet(
            "QPushButton, QPushButton:hover, QPushButton:pressed { color: white; background: #1F6F6F;"
            " border: 2px solid #4FBFBF; border-radius: 6px; text-align: left; padding-left: 8px; }");
    else
        b->setStyleSheet(
            QStringLiteral(
                "QPushButton { color: %1; background: rgba(255,255,255,18); border: 1px solid #4A4458;"
                " border-radius: 6px; text-align: left; padding-left: 8px; }"
                "QPushButton:hover { background: rgba(255,255,255,40); }")
                .arg(按钮.已解锁 ? "#FFFFFF" : "rgb(128,128,128)"));
    // The liveness token is checked before the reference is used, so a click after the model
    // button is gone does nothing.
    QObject::connect(b, &QPushButton::clicked, b, [w = 按钮.存活标记(), &按钮] {
        if (!w.expired()) 按钮.按下.发出();
    });
    跟随滚动内容(b, 按钮);
    return b;
}

QWidget* 创建法宝窗口视图(法宝窗口& 窗口, QWidget* 父控件) {
    // The list, picture, detail and advance button stand at the window's own places below the
    // frame's title.
    auto [面板, 列] = 创建窗口框架(
        父控件, "法宝", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "法宝窗口");
    列->addStretch();

    auto* 滚动 = new QScrollArea(面板);
    滚动->setObjectName("滚动区域");
    // Starting at 50 with 70 taken off the window's height, the list ends 20 above the bottom
    // edge.
    滚动->setGeometry(20, 50, 240, qRound(法宝窗口::高度) - 70);
    滚动->setFrameShape(QFrame::NoFrame);
    滚动->setStyleSheet("QScrollArea, QWidget#法宝容器内容 { background: transparent; }");
    auto* 内容 = new QWidget;
    内容->setObjectName("法宝容器内容");
    // The content starts at one pixel and grows with each button view that 跟随滚动内容 places in it.
    内容->resize(1, 1);
    滚动->setWidget(内容);

    auto* 图片 = new QLabel(面板);
    图片->setObjectName("法宝图片");
    图片->setGeometry(290, 50, 128, 128);
    图片->setAlignment(Qt::AlignCenter);
    auto* 属性 = new QLabel(面板);
    属性->setObjectName("法宝属性");
    属性->setTextFormat(Qt::RichText);
    属性->setWordWrap(true);
    属性->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // From x = 290, a width 320 less than the window's leaves a margin of 30 on the right.
    属性->setGeometry(290, 190, qRound(法宝窗口::宽度) - 320, 250);
    auto* 进阶 = new QPushButton(面板);
    进阶->setObjectName("法宝进阶");
    进阶->setGeometry(290, qRound(法宝窗口::高度) - 70, 220, 40);
    QObject::connect(进阶, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_法宝进阶_pressed(); });

    auto 重绘 = [&窗口, 图片, 属性, 进阶] {
        // With no picture path, an empty pixmap clears whatever was shown for the previous
        // selection.
        图片->setPixmap(窗口.图片.empty() ? QPixmap() : 加载图片(窗口.图片, 窗口.当前选中, 128));
        属性->setText(标记转Qt(窗口.属性文本));
        进阶->setText(QString::fromStdString(窗口.进阶按钮文本));
        进阶->setEnabled(窗口.进阶按钮可用);
    };
    重绘();
    保持连接(面板, 窗口.详情变化.连接到(重绘));
    return 面板;
}
