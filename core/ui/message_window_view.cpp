// The message window's widgets: the log view scrolled to its last line and the category boxes.
#include "core/ui/message_window_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/message_log_window.h"
#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "engine/qt/links.h"
#include "engine/qt/markup.h"

// A check box passes its change to the node, and the log is drawn again when the node fires 已重绘.
// The handlers hold the node by reference, so it must outlive the panel.
QWidget* 创建消息窗口视图(消息窗口& 窗口, QWidget* 父控件) {
    auto* 面板 = new QWidget(父控件);
    面板->setObjectName("消息窗口");
    // A dark glass over the town, so that the coloured log lines stay readable.
    面板->setStyleSheet(主题::玻璃样式("消息窗口"));
    auto* 竖排 = new QVBoxLayout(面板);
    auto* 文本 = new QTextBrowser(面板);
    文本->setObjectName("文本信息");
    文本->setOpenLinks(false);
    文本->setOpenExternalLinks(false);
    // A document's default style sheet applies to html set after it, so this has to come before
    // the first 重绘.
    文本->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(主题::颜色::链接));
    auto* 过滤 = new QWidget(面板);
    过滤->setObjectName("过滤容器");
    auto* 横排 = new QHBoxLayout(过滤);
    for (auto& [分类, 勾选] : 窗口.勾选()) {
        auto* 框 = new QCheckBox(QString::fromStdString(分类), 过滤);
        框->setObjectName(QString::fromStdString(分类 + "勾选"));
        // Set before the signal is connected, so showing the node's state is not reported back to
        // it as a user's toggle.
        框->setChecked(勾选);
        QObject::connect(框, &QCheckBox::toggled, 面板,
                         [&窗口, 分类 = 分类](bool v) { 窗口._on_勾选_toggled(分类, v); });
        横排->addWidget(框);
    }
    竖排->addWidget(文本, 1);
    竖排->addWidget(过滤);

    auto 重绘 = [&窗口, 文本] {
        文本->setHtml(标记转Qt(窗口.显示文本()));
        // New html puts the view back at the top, so each redraw scrolls down again, even if the
        // reader had scrolled up.
        文本->verticalScrollBar()->setValue(文本->verticalScrollBar()->maximum());
    };
    重绘();
    保持连接(面板, 窗口.已重绘.连接到(重绘));
    QObject::connect(文本, &QTextBrowser::anchorClicked, 面板,
                     [](const QUrl& 地址) { 打开链接(地址.toString().toStdString()); });
    return 面板;
}
