// The information panel's button, the dialogue layer's close button and the currency labels.
#include "core/ui/small_panels_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <vector>

#include "core/dialogue_layer.h"
#include "core/info_panel.h"
#include "core/resource_panel.h"
#include "core/ui/hover_zoom.h"
#include "core/ui/theme.h"
#include "core/ui/view_connection.h"
#include "engine/qt/pictures.h"
#include "engine/record.h"

// The caption is read from the node at the start and again whenever 按钮文本变化 fires; a click just
// calls the node and leaves the caption alone.
QWidget* 创建展示窗口视图(展示窗口& 窗口, QWidget* 父控件) {
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName("展示窗口");
    视图->resize(360, 420);
    auto* 按钮 = new QPushButton(QString::fromStdString(窗口.按钮文本()), 视图);
    按钮->setObjectName("展示按钮");
    按钮->setStyleSheet(主题::小按钮样式());
    按钮->setGeometry(6, 4, 110, 36);  // room for the hover zoom inside the panel
    // At the default zoom of 1.1 the 110×36 button grows to 121×39.6 about its centre at 61, 22.
    // Its left edge then lies at 0.5 and its top at 2.2, still inside the panel, which would clip
    // anything beyond.
    添加按钮缩放(按钮);
    QObject::connect(按钮, &QPushButton::clicked, 视图, [&窗口] { 窗口._on_展示按钮_pressed(); });
    随对象保持(视图, 窗口.按钮文本变化.连接到(
                         [&窗口, 按钮] { 按钮->setText(QString::fromStdString(窗口.按钮文本())); }));
    return 视图;
}

QWidget* 创建展示容器视图(展示容器&, QWidget* 父控件) {
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName("展示容器");
    视图->resize(360, 376);
    return 视图;
}

QWidget* 创建对话层视图(对话层& 层, QWidget* 父控件) {
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName("对话层");
    auto* 关闭 = new QPushButton("✕ 关闭对话", 视图);
    关闭->setObjectName("隐藏关闭按钮");
    关闭->setStyleSheet(主题::小按钮样式());
    // Placed from the layer's right edge: a width of 1600 gives x = 1450, and the 130-pixel button
    // ends 20 short of the edge. The size is read once, so a later change of it does not move the
    // button.
    关闭->setGeometry(static_cast<int>(层.尺寸().x) - 150, 20, 130, 36);
    QObject::connect(关闭, &QPushButton::clicked, 视图, [&层] { 层._on_隐藏关闭按钮_pressed(); });
    return 视图;
}

QWidget* 创建资源面板视图(资源面板& 面板, QWidget* 父控件) {
    constexpr int 货币图标边长 = 64;
    auto* 视图 = new QWidget(父控件);
    视图->setObjectName("资源面板");
    视图->setAttribute(Qt::WA_StyledBackground);
    // The background is tied to the panel's object name, so the labels inside do not each paint a
    // box of their own.
    视图->setStyleSheet(QStringLiteral("#资源面板 { background: %1; border-radius: 10px; } QLabel { %2 }")
                            .arg(主题::颜色::深底, 主题::文字样式(主题::颜色::暖字, 16, true)));
    auto* 行 = new QHBoxLayout(视图);
    行->setContentsMargins(12, 4, 12, 4);
    行->setSpacing(8);
    std::vector<QLabel*> 标签;
    struct 项 {
        const char* 图标;
        const char* 名;
        // A pointer to the node's getter lets one loop build all three rows, and each label reads
        // its own total through it, both now and on every change.
        const std::string& (资源面板::*文本)() const;
    };
    for (auto [图标, 名, 文本] : {项{"resources/ui/金币.png", "金币", &资源面板::金币文本},
                                  项{"resources/ui/灵石.png", "灵石", &资源面板::灵石文本},
                                  项{"resources/ui/灵气.png", "灵气", &资源面板::灵气文本}}) {
        auto* 图 = new QLabel(视图);
        // The picture is fitted into the square with its aspect kept: one of 128×64 would come out
        // as 64×32.
        图->setPixmap(加载图片(图标, 名, 货币图标边长)
                          .scaled(货币图标边长, 货币图标边长, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        行->addWidget(图);
        auto* l = new QLabel(QString::fromStdString((面板.*文本)()), 视图);
        l->setObjectName(QString(名) + "标签");
        行->addWidget(l);
        标签.push_back(l);
        随对象保持(视图, 面板.文本变化.连接到(
                             [&面板, l, 文本] { l->setText(QString::fromStdString((面板.*文本)())); }));
    }
    // Each label keeps room for the largest total a counter can hold, so a growing total never
    // cuts its label nor moves the panel; the panel's size goes to its node for the status bar.
    视图->ensurePolished();
    // The index here is both the label's place in the list above and the currency number given to
    // 格式化, so the rows must keep the order that function uses.
    for (int i = 0; i < 3; ++i) {
        auto* l = 标签[static_cast<std::size_t>(i)];
        // Polishing applies the style sheet's font; measured earlier, the width would be that of
        // the default font.
        l->ensurePolished();
        const QString 最宽 = QString::fromStdString(资源面板::格式化(i, 记录::计数上限));
        l->setFixedWidth(l->fontMetrics().horizontalAdvance(最宽) + 2);
    }
    // The order matters: the fixed widths decide the panel's size, and the node must be told the
    // size after it has settled.
    视图->adjustSize();
    面板.设置尺寸({static_cast<double>(视图->width()), static_cast<double>(视图->height())});
    return 视图;
}
