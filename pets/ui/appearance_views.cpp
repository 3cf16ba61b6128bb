// The appearance window's panel with its scrolling grid, and each cell's picture, stars and button
// drawn with the cell's tints.
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "character/ui/hover_frame.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"
#include "pets/appearance_cell.h"
#include "pets/appearance_window.h"
#include "pets/ui/looks_views.h"

namespace {
// The size of the picture area. The rows below are placed from its height: stars at 190 + 12 =
// 202, the button at 190 + 34 = 224.
constexpr int 图片宽 = 160, 图片高 = 190;

// Multiplies each channel of the base colour 70, 62, 90 by the tint, so 0.5 on all three gives 35,
// 31, 45. Clamping keeps tints above 1 within what rgb() accepts. The rule selects by object name,
// so it applies only to a frame named 换装格子.
QString 色调背景(const 颜色& t) {
    auto 通道 = [](double 基, double 调) { return std::clamp(qRound(基 * 调), 0, 255); };
    return QStringLiteral(
               "QFrame#换装格子 { background: rgb(%1,%2,%3); border: 1px solid #6A5A3A; border-radius: 6px; "
               "}")
        .arg(通道(70, t.r))
        .arg(通道(62, t.g))
        .arg(通道(90, t.b));
}

// The picture multiplied by the tint: white leaves it as it is, a dark tint makes a silhouette.
QPixmap 着色(QPixmap 图, const 颜色& t) {
    if (t == 换装格子::无色调) return 图;
    QPainter p(&图);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(图.rect(), QColor::fromRgbF(t.r, t.g, t.b));
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawPixmap(0, 0, 图);
    return 图;
}
}  // namespace

QWidget* 创建换装格子视图(换装格子& 格子, QWidget* 父控件) {
    // The cell belongs inside the window's scrolling content, found by its object name; without
    // such a widget it hangs directly on the parent.
    auto* 内容 = 父控件->findChild<QWidget*>("换装容器内容");
    auto* 框 = new 悬停框(
        内容 ? 内容 : 父控件, 格子.存活标记(), [&格子] { 格子._on_mouse_entered(); },
        [&格子] { 格子._on_mouse_exited(); });
    框->setObjectName("换装格子");
    auto* 图片 = new QLabel(框);
    图片->setObjectName("展示图片");
    图片->setGeometry(10, 10, 图片宽, 图片高);
    图片->setAlignment(Qt::AlignCenter);
    auto* 星级 = new QLabel(框);
    星级->setObjectName("星级显示");
    星级->setTextFormat(Qt::RichText);
    星级->setAlignment(Qt::AlignCenter);
    星级->setGeometry(5, 图片高 + 12, qRound(换装格子::宽度) - 10, 20);
    星级->setStyleSheet("background: transparent;");
    auto* 按钮 = new QPushButton(框);
    按钮->setObjectName("更换按钮");
    按钮->setGeometry(40, 图片高 + 34, qRound(换装格子::宽度) - 80, 28);
    QObject::connect(按钮, &QPushButton::clicked, 框, [&格子] { 格子._on_更换按钮_pressed(); });
    // Redraws everything that can change from the cell's current state. It runs once at creation
    // and again on each 显示变化, so the cell needs to set its fields before it signals.
    auto 重绘 = [&格子, 框, 图片, 星级, 按钮] {
        框->setStyleSheet(色调背景(格子.背景色调));
        // Scaling keeps the proportions within 160 by 190, and the centred label leaves any spare
        // room evenly at the sides.
        图片->setPixmap(着色(加载图片(格子.原始纹理, 格子.形象名称, 图片高)
                                 .scaled(图片宽, 图片高, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                             格子.图片色调));
        星级->setText(标记转Qt(格子.星级文本));
        星级->setVisible(格子.星级可见);
        按钮->setText(QString::fromStdString(格子.按钮文本));
        按钮->setEnabled(格子.按钮可用);
    };
    重绘();
    保持连接(框, 格子.显示变化.连接到(重绘));
    // The 250 extra leaves free space to scroll below the lowest cell.
    跟随滚动内容(框, 格子, 250);
    return 框;
}

QWidget* 创建换装窗口视图(换装窗口& 窗口, QWidget* 父控件) {
    auto [面板, 内容] = 创建窗口框架(
        父控件, "换装", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "换装窗口");
    // The grid scrolls up and down only: the window is wide enough for its columns beside the bar.
    auto* 滑动 = new QScrollArea(面板);
    滑动->setObjectName("滑动容器");
    滑动->setFrameShape(QFrame::NoFrame);
    滑动->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    滑动->setStyleSheet("QScrollArea, QWidget#换装容器内容 { background: transparent; }");
    auto* 容器 = new QWidget;
    // Cell views look up this exact name, so renaming it here alone would place them outside the
    // scrolling content.
    容器->setObjectName("换装容器内容");
    // The scroll area doesn't resize its content by default, so it starts tiny and grows as 跟随滚动内容
    // runs for each cell.
    容器->resize(1, 1);
    滑动->setWidget(容器);
    内容->addWidget(滑动);
    return 面板;
}
