// The tooltip panel: background, 2 px border, radius 6, rich text of size 13 in a warm white.
#include "core/ui/tooltip_view.h"

#include <QFrame>
#include <QLabel>
#include <QTextDocument>

#include "core/tooltip.h"
#include "core/ui/view_support.h"
#include "engine/qt/markup.h"

namespace {
// Measures tooltip text and builds the panel that shows it. Both paths use this font and the same
// markup conversion, so that a size measured beforehand fits the text drawn later. The panel keeps
// no copy of the tooltip's state: each content or size signal makes it read everything again from
// the node, which must therefore outlive it.
QFont 提示框字体() {
    QFont f;
    f.setPixelSize(13);
    return f;
}
}  // namespace

二维 提示框文本尺寸(const std::string& 内容, double 宽度限制) {
    QTextDocument 文档;
    文档.setDefaultFont(提示框字体());
    // A text document has a margin by default, which would be counted into the size; the panel
    // adds its own 边距 instead.
    文档.setDocumentMargin(0);
    文档.setHtml(标记转Qt(内容));
    if (宽度限制 > 0) 文档.setTextWidth(宽度限制);
    // With a limit the width returned is the limit itself, even for a shorter text.
    return {宽度限制 > 0 ? 宽度限制 : 文档.idealWidth(), 文档.size().height()};
}

QWidget* 创建提示框视图(LTooltip& 提示框, QWidget* 父控件) {
    auto* 面板 = new QFrame(父控件);
    面板->setObjectName("LTooltip");
    面板->setAttribute(Qt::WA_TransparentForMouseEvents);
    面板->setStyleSheet(
        QStringLiteral("QFrame#LTooltip { background: %1; border: 2px solid %2; border-radius: 6px; }")
            .arg(颜色CSS({0.12, 0.12, 0.14, 0.98}), 颜色CSS({0.85, 0.75, 0.45, 1.0})));
    auto* 文本 = new QLabel(面板);
    文本->setObjectName("文本");
    文本->setTextFormat(Qt::RichText);
    文本->setFont(提示框字体());
    文本->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(颜色CSS({1, 0.98, 0.9, 1})));
    文本->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto 重绘 = [&提示框, 文本] {
        文本->setText(标记转Qt(提示框.内容()));
        文本->setWordWrap(提示框.自动换行());
        int 边距 = 提示框.边距;
        auto 尺寸 = 提示框.尺寸();
        // Without a fixed text width, the label gets what the margins leave: a node 200 wide with
        // a margin of 10 gives 180. The clamps below keep a node smaller than its margins from
        // producing a negative size.
        double 宽 = 提示框.文本宽度() > 0 ? 提示框.文本宽度() : 尺寸.x - 2.0 * 边距;
        文本->setGeometry(边距, 边距, qMax(0, qRound(宽)), qMax(0, qRound(尺寸.y) - 2 * 边距));
    };
    重绘();
    保持在最上(面板, 提示框);
    保持连接(面板, 提示框.内容变化.连接到(重绘));
    保持连接(面板, 提示框.尺寸变化.连接到([重绘](二维) { 重绘(); }));
    return 面板;
}
