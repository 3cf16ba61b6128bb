// The dialogue box (the quest giver's lines and buttons) and the quest tracker panel, drawn from
// their nodes; the buttons press the node's buttons.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/theme.h"
#include "core/ui/view_connection.h"
#include "core/ui/view_support.h"
#include "engine/qt/markup.h"
#include "engine/qt/view_registry.h"
#include "town/npc_figure.h"
#include "town/quest_giver_box.h"
#include "town/quest_tracker.h"
#include "town/ui/town_views.h"

// Both builders follow one pattern: lay out the fixed widgets, define a redraw that copies the
// node's current text into them, run it once, then connect it to the node's change signal for as
// long as the view lives. The nodes hold all state, so a redraw can run at any time. Clicks travel
// the other way, as a button index handed back to the dialogue node.
QWidget* 创建对话框视图(对话框& 框, QWidget* 父控件) {
    auto* 视图 = new QFrame(父控件);
    视图->setObjectName("对话框");
    视图->setAttribute(Qt::WA_StyledBackground);
    视图->setStyleSheet(主题::窗口样式("对话框"));
    视图->resize(qRound(框.尺寸().x), qRound(框.尺寸().y));
    auto* 竖 = new QVBoxLayout(视图);
    竖->setContentsMargins(20, 16, 20, 16);
    auto* 内容 = new QLabel(视图);
    内容->setObjectName("对话内容");
    内容->setTextFormat(Qt::RichText);
    内容->setWordWrap(true);
    内容->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    内容->setStyleSheet(主题::文字样式(主题::颜色::正文, 17));
    竖->addWidget(内容, 1);
    auto* 按钮区 = new QWidget(视图);
    按钮区->setObjectName("任务按钮");
    auto* 按钮列 = new QVBoxLayout(按钮区);
    按钮列->setContentsMargins(0, 0, 0, 0);
    竖->addWidget(按钮区);
    auto 重绘 = [&框, 内容, 按钮区, 按钮列] {
        内容->setText(标记转Qt(框.对话内容()));
        清空布局(按钮列);  // a press may be what rebuilt the buttons
        const auto 文本 = 框.按钮文本();
        for (std::size_t i = 0; i < 文本.size(); ++i) {
            auto* b = new QPushButton(QString::fromStdString(文本[i]), 按钮区);
            b->setStyleSheet(主题::按钮样式());
            // The index is the button's place in the list just read, so it holds only until the
            // next redraw, which replaces every button along with its index.
            QObject::connect(b, &QPushButton::clicked, 按钮区, [&框, i] { 框.按下按钮(i); });
            按钮列->addWidget(b);
        }
    };
    重绘();
    随对象保持(视图, 框.内容变化.连接到(重绘));
    return 视图;
}

QWidget* 创建任务窗口视图(任务窗口& 窗口, QWidget* 父控件) {
    auto* 视图 = new QFrame(父控件);
    视图->setObjectName("任务窗口");
    视图->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one frame because QLabel is a QFrame too; a bare QFrame rule would
    // draw the border around the text as well.
    视图->setStyleSheet(
        QStringLiteral("QFrame#任务窗口 { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(主题::颜色::玻璃, 主题::颜色::玻璃边框));
    视图->resize(qRound(窗口.尺寸().x), qRound(窗口.尺寸().y));
    auto* 竖 = new QVBoxLayout(视图);
    竖->setContentsMargins(14, 12, 14, 12);
    auto* 背景 = new QWidget(视图);
    背景->setObjectName("背景");
    auto* 背景列 = new QVBoxLayout(背景);
    背景列->setContentsMargins(0, 0, 0, 0);
    auto* 内容 = new QLabel(背景);
    内容->setObjectName("任务内容");
    内容->setTextFormat(Qt::RichText);
    内容->setWordWrap(true);
    内容->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    内容->setStyleSheet(主题::文字样式(主题::颜色::玻璃文字, 15));
    背景列->addWidget(内容);
    // The stretch takes up the spare height, so a short list stays at the top of the panel.
    背景列->addStretch();
    竖->addWidget(背景);
    auto 重绘 = [&窗口, 内容] { 内容->setText(标记转Qt(窗口.任务内容())); };
    重绘();
    随对象保持(视图, 窗口.内容变化.连接到(重绘));
    return 视图;
}

void 注册城镇视图() {
    // One entry under the base class is enough for the figures' extras, as the builder finds the
    // temple and the quest giver by their real type.
    视图注册表::注册<NPC基类>(创建人物视图);
    视图注册表::注册<对话框>(创建对话框视图);
    视图注册表::注册<任务窗口>(创建任务窗口视图);
}

[[maybe_unused]] static const bool 城镇视图已注册 = (注册城镇视图(), true);
