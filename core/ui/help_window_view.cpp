// Article buttons keyed by their captions, the article text, and links opened by the system.
#include "core/ui/help_window_view.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/help_window.h"
#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "engine/qt/links.h"
#include "engine/qt/markup.h"

// A click passes the caption to the node, and the article text changes once 内容变化 fires and 刷新
// reads the node back. The handlers hold the node by reference, so it must outlive the frame.
QWidget* 创建帮助窗口视图(帮助窗口& 窗口, QWidget* 父控件) {
    auto [框, 竖] = 创建窗口框架(父控件, "帮助", [&窗口] { 窗口._on_关闭按钮_pressed(); });
    auto* 行 = new QHBoxLayout;
    竖->addLayout(行, 1);

    auto* 下拉容器 = new QScrollArea(框);
    下拉容器->setObjectName("下拉容器");
    下拉容器->setWidgetResizable(true);
    下拉容器->setFixedWidth(150);
    下拉容器->setStyleSheet("QScrollArea { background: transparent; border: none; }");
    auto* 按钮容器 = new QWidget;
    按钮容器->setObjectName("按钮容器");
    按钮容器->setStyleSheet("#按钮容器 { background: transparent; }");  // the buttons keep their own
    auto* 列 = new QVBoxLayout(按钮容器);
    列->setContentsMargins(0, 0, 6, 0);
    // A button group is exclusive by default: checking one button unchecks the one before, so 刷新
    // never has to uncheck anything.
    auto* 组 = new QButtonGroup(框);
    for (auto& [标题, 文章] : 帮助窗口::帮助内容()) {
        auto* b = new QPushButton(QString::fromStdString(标题), 按钮容器);
        b->setCheckable(true);
        组->addButton(b);
        列->addWidget(b);
        // The caption is the key: whatever a button says is what it asks for.
        QObject::connect(b, &QPushButton::clicked, 框,
                         [&窗口, b] { 窗口.显示文章(b->text().toStdString()); });
    }
    // The stretch takes the spare height, so a short list of buttons stays together at the top.
    列->addStretch();
    下拉容器->setWidget(按钮容器);
    行->addWidget(下拉容器);

    auto* 文本 = new QTextBrowser(框);
    文本->setObjectName("文本信息");
    // With this off, a click on a link leaves the article in place and arrives as anchorClicked;
    // otherwise the browser would try to load the address as its own page.
    文本->setOpenLinks(false);
    QObject::connect(文本, &QTextBrowser::anchorClicked, 框,
                     [](const QUrl& u) { 打开链接(u.toString().toStdString()); });
    行->addWidget(文本, 1);

    auto 刷新 = [&窗口, 文本, 组] {
        文本->clear();
        文本->setHtml(标记转Qt(窗口.当前文本()));
        // When the current title matches no caption, the checked button stays as it was.
        for (auto* b : 组->buttons())
            if (b->text().toStdString() == 窗口.当前标题()) b->setChecked(true);
    };
    // The signal reports later changes, so the first article has to be filled in by hand.
    刷新();
    随对象保持(框, 窗口.内容变化.连接到(刷新));
    return 框;
}
