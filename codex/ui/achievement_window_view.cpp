// The achievement window's widgets: the points, and a grid of cells in a scroll area, each with
// name, description, bar and count, framed gold once unlocked.
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include "codex/achievement_cell.h"
#include "codex/achievement_window.h"
#include "codex/ui/achievement_views.h"
#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"

namespace {
// Builds the achievement window's widget tree once and afterwards only repaints it in place. The
// window function makes the frame and the points label, then asks the helper for one framed cell
// per entry of the window's cell list. Both kinds of widget follow the same pattern: a closure
// copies the current fields into the widgets, runs once by hand, and is then linked to the
// object's change signal. The closures hold the window and the cells by reference, so those
// objects must still exist whenever a signal fires.
constexpr int 列数 = 3;

QWidget* 创建格子(成就格子& 格子, QWidget* 父控件) {
    auto* 框 = new QFrame(父控件);
    框->setObjectName("成就格子");
    框->setMinimumSize(qRound(成就格子::最小宽度), qRound(成就格子::最小高度));
    auto* 竖 = new QVBoxLayout(框);
    竖->setContentsMargins(10, 6, 10, 6);
    auto* 名称 = new QLabel(框);
    名称->setObjectName("成就名称标签");
    auto* 描述 = new QLabel(框);
    描述->setObjectName("成就描述标签");
    描述->setWordWrap(true);
    auto* 条 = new QProgressBar(框);
    条->setObjectName("进度条");
    条->setTextVisible(false);
    条->setFixedHeight(10);
    auto* 数值 = new QLabel(框);
    数值->setObjectName("成就数值");
    数值->setAlignment(Qt::AlignRight);
    for (auto* w : std::initializer_list<QWidget*>{名称, 描述, 条, 数值}) 竖->addWidget(w);
    auto 重绘 = [&格子, 框, 名称, 描述, 条, 数值] {
        const char* 色 = 格子.已解锁 ? 主题::颜色::标题 : 主题::颜色::提示文字;
        // The object name keeps the border on this frame; a QLabel is a QFrame too, so a bare
        // QFrame rule would box every label inside.
        框->setStyleSheet(
            QStringLiteral("QFrame#成就格子 { background: %1; border: 1px solid %2; border-radius: 4px; }")
                .arg(主题::颜色::内框, 格子.已解锁 ? 主题::颜色::亮金边 : 主题::颜色::按钮边框));
        名称->setText(QString::fromStdString(格子.名称文本));
        名称->setStyleSheet(主题::文字样式(色, 16, true));
        描述->setText(QString::fromStdString(格子.描述文本));
        描述->setStyleSheet(主题::文字样式(格子.已解锁 ? 主题::颜色::暖字 : 主题::颜色::提示文字));
        // The maximum goes in before the value, because QProgressBar ignores a value outside its
        // range: 150 would be lost under the default maximum of 100. Both 64-bit counts are capped
        // at INT32_MAX before narrowing.
        条->setMaximum(static_cast<int>(std::min<std::int64_t>(格子.进度最大, INT32_MAX)));
        条->setValue(static_cast<int>(std::min<std::int64_t>(格子.进度值, INT32_MAX)));
        数值->setText(QString::fromStdString(格子.数值文本));
        数值->setStyleSheet(主题::文字样式(色));
    };
    重绘();
    保持连接(框, 格子.显示变化.连接到(重绘));
    return 框;
}
}  // namespace

QWidget* 创建成就窗口视图(成就窗口& 窗口, QWidget* 父控件) {
    auto [面板, 内容] = 创建窗口框架(
        父控件, "成就", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "成就窗口");
    auto* 点数 = new QLabel(面板);
    点数->setObjectName("成就点数标签");
    点数->setStyleSheet(主题::文字样式(主题::颜色::标题, 16, true));
    内容->addWidget(点数);
    auto* 滚动 = new QScrollArea(面板);
    滚动->setWidgetResizable(true);
    滚动->setFrameShape(QFrame::NoFrame);
    滚动->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* 容器 = new QWidget;
    容器->setObjectName("成就容器");
    容器->setStyleSheet("QWidget#成就容器 { background: transparent; }");
    滚动->viewport()->setAutoFillBackground(false);
    滚动->setStyleSheet("QScrollArea { background: transparent; }");
    auto* 网格 = new QGridLayout(容器);
    网格->setSpacing(8);
    int i = 0;
    for (auto* 格子 : 窗口.格子()) {
        // Cells fill row by row: with three columns, index 4 lands in row 1, column 1.
        网格->addWidget(创建格子(*格子, 容器), i / 列数, i % 列数);
        ++i;
    }
    滚动->setWidget(容器);
    内容->addWidget(滚动, 1);
    auto 更新点数 = [&窗口, 点数] { 点数->setText(QString::fromStdString(窗口.成就点数文本)); };
    更新点数();
    保持连接(点数, 窗口.点数变化.连接到(更新点数));
    return 面板;
}
