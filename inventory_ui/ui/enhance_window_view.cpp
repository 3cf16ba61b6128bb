// The enhancement window's widgets: the frame with its two page tabs, and each page's preview text
// and action button. The slots are item cells with views of their own.
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/view_registry.h"
#include "inventory_ui/character_window.h"
#include "inventory_ui/enhance_window.h"
#include "inventory_ui/stats_text.h"
#include "inventory_ui/ui/enhance_views.h"

// Pairs six node types with the functions that build their widgets, and builds the enhancement
// window and its pages. The pairing runs during static initialisation and can be repeated by a
// direct call. A tab click goes to the window node, and the visibility signal of the strengthen
// page then sets the checked tab. Each page rereads its text and button state from its node
// whenever the content changes.
void 注册强化与属性窗口视图() {
    视图注册表::注册<强化窗口>(创建强化窗口视图);
    视图注册表::注册<强化窗口页面>(创建强化窗口页面视图);
    视图注册表::注册<属性窗口>(创建属性窗口视图);
    视图注册表::注册<角色形象>(创建角色形象视图);
    视图注册表::注册<等级说明标签>(创建等级说明视图);
    视图注册表::注册<属性展示文本>(创建属性展示文本视图);
}

namespace {
// The comma expression runs the registration for its side effect and yields true; nothing reads
// the flag.
[[maybe_unused]] const bool 已注册 = (注册强化与属性窗口视图(), true);
}

QWidget* 创建强化窗口视图(强化窗口& 窗口, QWidget* 父控件) {
    auto [框, 内容] = 创建窗口框架(父控件, "装备强化", [&窗口] { 窗口._on_关闭按钮_pressed(); });
    内容->addStretch();
    // A button group is exclusive by default, so checking one tab unchecks the other.
    auto* 组 = new QButtonGroup(框);
    auto 页按钮 = [&](const char* 名, const char* 文字, int x, auto 处理) {
        auto* b = new QPushButton(文字, 框);
        b->setObjectName(名);
        b->setCheckable(true);
        // With a width of 120 the first tab ends at 136, eight pixels before the second one at
        // 144.
        b->setGeometry(x, 52, 120, 36);
        组->addButton(b);
        QObject::connect(b, &QPushButton::clicked, 框, [&窗口, 处理] { (窗口.*处理)(); });
        return b;
    };
    auto* 强化 = 页按钮("强化页面", "强化", 16, &强化窗口::_切换到强化页面);
    auto* 承继 = 页按钮("承继页面", "承继", 144, &强化窗口::_切换到承继页面);
    // The signal's flag is ignored and the page name decides, with 强化 as the fallback for any
    // other name. setChecked does not emit clicked, so this cannot call back into the page switch.
    auto 同步 = [&窗口, 强化, 承继](bool) { (窗口.当前页面() == "承继" ? 承继 : 强化)->setChecked(true); };
    同步(true);
    随对象保持(框, 窗口.强化页()->可见性变化.连接到(同步));
    return 框;
}

QWidget* 创建强化窗口页面视图(强化窗口页面& 页面, QWidget* 父控件) {
    auto* 页 = new QWidget(父控件);
    页->setObjectName(QString::fromStdString(页面.名称()));
    const int 宽 = qRound(页面.尺寸().x), 高 = qRound(页面.尺寸().y);
    // The preview can run long (five attributes and two materials): it scrolls rather than clips.
    auto* 滚动 = new QScrollArea(页);
    滚动->setObjectName("信息滚动");
    // Leaves room for the button: at a height of 500 the text area runs from 92 to 432 and the
    // button starts at 444.
    滚动->setGeometry(16, 92, 宽 - 32, 高 - 160);
    滚动->setWidgetResizable(true);
    滚动->setStyleSheet(
        "QScrollArea { background: rgba(12, 18, 26, 200); border: 1px solid #4A5A6A; border-radius: 6px; }"
        "QScrollArea > QWidget > QWidget { background: transparent; }");
    // Created without a parent because setWidget below hands ownership to the scroll area.
    auto* 信息 = new QLabel;
    信息->setObjectName(页面.名称() == "装备强化" ? "强化信息" : "承继信息");
    信息->setTextFormat(Qt::RichText);
    信息->setWordWrap(true);
    信息->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    信息->setContentsMargins(10, 8, 10, 8);
    信息->setStyleSheet("font-size: 14px;");
    滚动->setWidget(信息);
    auto* 按钮 = new QPushButton(QString::fromStdString(页面.按钮文本), 页);
    按钮->setObjectName(页面.名称() == "装备强化" ? "强化按钮" : "承继按钮");
    按钮->setGeometry((宽 - 160) / 2, 高 - 56, 160, 40);
    按钮->setStyleSheet(
        "QPushButton { font-size: 16px; font-weight: bold; }"
        "QPushButton:disabled { color: #7A7A7A; background: #2A3038; border-color: #4A5058; }");
    QObject::connect(按钮, &QPushButton::clicked, 页, [&页面] {
        // Checked at click time, so the callback may still be unset when the view is built.
        if (页面.按钮按下) 页面.按钮按下();
    });
    auto 重绘 = [&页面, 信息, 按钮] {
        信息->setText(标记转Qt(页面.信息()));
        按钮->setEnabled(页面.按钮可用());
    };
    重绘();
    随对象保持(页, 页面.内容变化.连接到(重绘));
    return 页;
}
