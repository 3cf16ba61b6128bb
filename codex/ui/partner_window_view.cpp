// The partner window's widgets: the list of partner buttons, the portrait and the detail text.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "codex/partner_window.h"
#include "codex/ui/achievement_views.h"
#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"

namespace {
// Lays out the partner window as a scrolling button list on the left and the portrait above the
// detail text on the right. A click goes to the window's selection method, and the window's change
// signal runs the repaint, which rebuilds the entire list and reloads the portrait and text.
// Button pointers therefore last only until the next repaint.
constexpr int 立绘边长 = 200;
const QColor 选中色(255, 217, 102);  // (1, 0.85, 0.4)
}  // namespace

QWidget* 创建仙缘窗口视图(仙缘窗口& 窗口, QWidget* 父控件) {
    auto [面板, 内容] = 创建窗口框架(
        父控件, "仙缘", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "仙缘窗口");
    auto* 横 = new QHBoxLayout;
    内容->addLayout(横, 1);
    auto* 滚动 = new QScrollArea(面板);
    滚动->setWidgetResizable(true);
    滚动->setFrameShape(QFrame::NoFrame);
    滚动->setFixedWidth(qRound(仙缘窗口::按钮最小宽度) + 40);
    auto* 列表 = new QWidget;
    列表->setObjectName("选择列表");
    列表->setStyleSheet("QWidget#选择列表 { background: transparent; }");
    滚动->viewport()->setAutoFillBackground(false);
    滚动->setStyleSheet("QScrollArea { background: transparent; }");
    auto* 列 = new QVBoxLayout(列表);
    列->setSpacing(4);
    // The container must have its layout before this call, or QScrollArea would not show it; the
    // scroll area then owns the container.
    滚动->setWidget(列表);
    横->addWidget(滚动);
    auto* 右 = new QVBoxLayout;
    auto* 图片 = new QLabel(面板);
    图片->setObjectName("展示图片");
    图片->setFixedSize(立绘边长, 立绘边长);
    图片->setScaledContents(true);
    右->addWidget(图片, 0, Qt::AlignHCenter);
    auto* 信息 = new QLabel(面板);
    信息->setObjectName("信息展示");
    信息->setTextFormat(Qt::RichText);
    信息->setWordWrap(true);
    信息->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    信息->setStyleSheet(主题::文字样式(主题::颜色::正文));
    右->addWidget(信息, 1);
    横->addLayout(右, 1);

    auto 重绘 = [&窗口, 列表, 列, 图片, 信息] {
        清空布局(列);  // the pressed button may be one of those replaced
        for (const auto& 项 : 窗口.选择列表()) {
            auto* b = new QPushButton(QString::fromStdString(项.文本), 列表);
            b->setObjectName("伙伴按钮");
            b->setMinimumSize(qRound(仙缘窗口::按钮最小宽度), qRound(仙缘窗口::按钮最小高度));
            b->setStyleSheet(
                主题::按钮样式() +
                (项.选中 ? QStringLiteral("QPushButton { color: %1; }").arg(选中色.name()) : QString()));
            // The name is copied into the closure, since 项 refers to a loop entry that is out of
            // scope when the click comes.
            QObject::connect(b, &QPushButton::clicked, b, [&窗口, 名 = 项.伙伴名] { 窗口.选择伙伴(名); });
            列->addWidget(b);
            // A child made under a visible parent starts hidden, so each rebuilt button is shown
            // explicitly.
            b->show();
        }
        列->addStretch();
        const std::string& 图 = 窗口.展示图片();
        图片->setPixmap(图.empty() ? QPixmap() : 加载图片(图, 窗口.当前选中伙伴, 立绘边长));
        信息->setText(标记转Qt(窗口.信息展示()));
    };
    重绘();
    保持连接(面板, 窗口.显示变化.连接到(重绘));
    return 面板;
}
