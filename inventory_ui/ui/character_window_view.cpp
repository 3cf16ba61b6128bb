// The character window's widgets: the frame, the portrait, the realm label that reports the mouse,
// and the two rich-text columns of the stats. The equipment slots are item cells with views of
// their own.
#include <QHBoxLayout>
#include <QLabel>

#include "character/attributes.h"
#include "character/ui/hover_frame.h"
#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"
#include "inventory_ui/character_window.h"
#include "inventory_ui/stats_text.h"
#include "inventory_ui/ui/enhance_views.h"

// Builds the character window's frame, portrait, realm label and stats columns from their nodes.
// The portrait and the columns draw themselves once while being built and then again on their
// node's change signal. The frame and the realm label are filled once and afterwards only send
// input back: the close press, and the pointer entering and leaving.
QWidget* 创建属性窗口视图(属性窗口& 窗口, QWidget* 父控件) {
    auto [框, 内容] = 创建窗口框架(父控件, "角色", [&窗口] { 窗口._on_关闭按钮_pressed(); });
    内容->addStretch();
    return 框;
}

QWidget* 创建角色形象视图(角色形象& 形象, QWidget* 父控件) {
    auto* 图 = new QLabel(父控件);
    图->setObjectName("角色形象");
    图->setAlignment(Qt::AlignCenter);
    图->setStyleSheet("background: rgba(12, 18, 26, 160); border: 1px solid #4A5A6A; border-radius: 8px;");
    auto 重绘 = [&形象, 图] {
        // The shorter side decides, so the picture fits both ways: a 200 by 260 node gives 192.
        const int 边 = qMin(qRound(形象.尺寸().x), qRound(形象.尺寸().y)) - 8;
        图->setPixmap(图片或替代图标(形象.纹理(), L属性.名称, 边));
    };
    重绘();
    // The lambda holds a bare pointer to the label, so the connection must not outlive it; that is
    // why the two are handed over together.
    随对象保持(图, 形象.纹理变化.连接到(重绘));
    return 图;
}

QWidget* 创建等级说明视图(等级说明标签& 标签, QWidget* 父控件) {
    // Both callbacks hold the label node by reference, so its life token goes along with them.
    auto* 框 = new 悬停框(
        父控件, 标签.存活标记(), [&标签] { 标签.鼠标进入(); }, [&标签] { 标签.鼠标离开(); });
    框->setObjectName("等级说明");
    auto* 字 = new QLabel(QString::fromStdString(标签.文本), 框);
    字->setAlignment(Qt::AlignCenter);
    字->setStyleSheet("color: #9FC5E8; text-decoration: underline;");
    auto* 行 = new QHBoxLayout(框);
    行->setContentsMargins(0, 0, 0, 0);
    行->addWidget(字);
    return 框;
}

QWidget* 创建属性展示文本视图(属性展示文本& 文本, QWidget* 父控件) {
    auto* 面板 = new QFrame(父控件);
    面板->setObjectName("属性展示文本");
    面板->setStyleSheet(
        "#属性展示文本 { background: rgba(12, 18, 26, 200); border: 1px solid #4A5A6A; border-radius: 6px; }"
        "QLabel { font-size: 15px; }");
    auto* 行 = new QHBoxLayout(面板);
    行->setContentsMargins(12, 10, 12, 10);
    行->setSpacing(12);
    auto 列 = [面板, 行](const char* 名) {
        auto* l = new QLabel(面板);
        l->setObjectName(名);
        l->setTextFormat(Qt::RichText);
        l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // Equal stretch factors share the spare width evenly between the two columns.
        行->addWidget(l, 1);
        return l;
    };
    auto* 基础 = 列("基础信息文本");
    auto* 增益 = 列("增益属性文本");
    auto 重绘 = [&文本, 基础, 增益] {
        基础->setText(标记转Qt(文本.基础信息文本()));
        增益->setText(标记转Qt(文本.增益属性文本()));
    };
    // The signal reports later changes only, so the first text has to be written by hand.
    重绘();
    随对象保持(面板, 文本.内容变化.连接到(重绘));
    return 面板;
}
