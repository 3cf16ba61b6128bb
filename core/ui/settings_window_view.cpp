// Builds the settings window's controls and forwards them to the window node.
#include "core/ui/settings_window_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/settings_window.h"
#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "engine/qt/links.h"
#include "engine/qt/markup.h"

namespace {
// The two controls that must change together, handed back so that the caller can connect them and
// refresh them later.
struct 音量行 {
    QSlider* 滑块;
    QLabel* 数值;
};

音量行 创建音量行(QVBoxLayout* 竖, QWidget* 父, const QString& 名称, int 值) {
    auto* 行 = new QHBoxLayout;
    auto* 名 = new QLabel(名称 + "：", 父);
    名->setMinimumWidth(80);
    auto* 滑块 = new QSlider(Qt::Horizontal, 父);
    // The range must come before the value: a new slider ends at 99, so a volume of 100 set first
    // would be cut to 99.
    滑块->setRange(0, 100);
    滑块->setSingleStep(1);
    滑块->setValue(值);
    auto* 数值 = new QLabel(QString::fromStdString(设置窗口::音量标签文本(值)), 父);
    数值->setMinimumWidth(40);
    行->addWidget(名);
    行->addWidget(滑块, 1);
    行->addWidget(数值);
    竖->addLayout(行);
    return {滑块, 数值};
}

QPushButton* 创建按钮(QWidget* 父, const QString& 文本, const QString& 提示, std::function<void()> 动作) {
    auto* b = new QPushButton(文本, 父);
    if (!提示.isEmpty()) b->setToolTip(提示);
    // The action moves into the connection, which ends with the parent widget; whatever the action
    // refers to must live that long.
    QObject::connect(b, &QPushButton::clicked, 父, [f = std::move(动作)] { f(); });
    return b;
}
}  // namespace

// Changes run both ways: the controls call the node's handlers, and 数值变化 writes the node's values
// back into the controls with their signals blocked, so the two directions do not chase each
// other. The node is held by reference and must outlive the frame.
QWidget* 创建设置窗口视图(设置窗口& 窗口, QWidget* 父控件) {
    // The node receives its way of opening a folder here, before the buttons that may need it can
    // be pressed.
    窗口.文件夹打开器 = [](const std::filesystem::path& p) { return 打开文件夹(p); };
    auto [框, 竖] = 创建窗口框架(父控件, "设置", [&窗口] { 窗口._on_关闭按钮_pressed(); });

    竖->addWidget(创建小节标题("—— 音频设置 ——", 框));
    auto bgm = 创建音量行(竖, 框, "BGM 音量", 窗口.bgm滑块值);
    auto sfx = 创建音量行(竖, 框, "音效 音量", 窗口.sfx滑块值);
    // The node hears of the new volume first, then the label is written from the same number. The
    // slider has its starting value by now, so building the window reports no change.
    QObject::connect(bgm.滑块, &QSlider::valueChanged, 框, [&窗口, l = bgm.数值](int v) {
        窗口._on_bgm音量滑块_value_changed(v);
        l->setText(QString::fromStdString(设置窗口::音量标签文本(v)));
    });
    QObject::connect(sfx.滑块, &QSlider::valueChanged, 框, [&窗口, l = sfx.数值](int v) {
        窗口._on_sfx音量滑块_value_changed(v);
        l->setText(QString::fromStdString(设置窗口::音量标签文本(v)));
    });

    竖->addWidget(创建小节标题("—— 显示设置 ——", 框));
    auto* 显示行 = new QHBoxLayout;
    auto* 显示名 = new QLabel("显示模式：", 框);
    显示名->setMinimumWidth(80);
    auto* 模式 = new QComboBox(框);
    模式->setObjectName("显示模式按钮");
    for (auto& o : 设置窗口::显示模式选项()) 模式->addItem(QString::fromStdString(o));
    模式->setCurrentIndex(窗口.显示模式下标);
    // The activated signal comes from a user's choice alone, not from setCurrentIndex, so neither
    // the starting index nor a later refresh applies a display mode. Choosing the mode already
    // shown still reaches the node.
    QObject::connect(模式, &QComboBox::activated, 框,
                     [&窗口](int i) { 窗口._on_显示模式按钮_item_selected(i); });
    显示行->addWidget(显示名);
    显示行->addWidget(模式, 1);
    竖->addLayout(显示行);

    竖->addWidget(创建小节标题("—— 存档信息 ——", 框));
    auto* 说明 = new QLabel(框);
    说明->setTextFormat(Qt::RichText);
    说明->setAlignment(Qt::AlignCenter);
    说明->setWordWrap(true);
    说明->setMinimumHeight(160);
    说明->setText(标记转Qt(设置窗口::存档说明文本()));
    竖->addWidget(说明);
    auto* 按钮行 = new QHBoxLayout;
    按钮行->addStretch();
    按钮行->addWidget(
        创建按钮(框, "📂 打开存档目录", "打开Steam云存档目录", [&窗口] { 窗口._on_打开存档目录_pressed(); }));
    按钮行->addWidget(创建按钮(框, "📂 打开备份目录", "打开本地备份目录（不被Steam云同步）",
                               [&窗口] { 窗口._on_打开备份目录_pressed(); }));
    按钮行->addWidget(
        创建按钮(框, "🔍 诊断存档状态", "检查主存档和备份的状态", [&窗口] { 窗口._on_诊断存档_pressed(); }));
    按钮行->addStretch();
    竖->addLayout(按钮行);
    // Spare height gathers here and keeps the save and quit buttons at the bottom of the window.
    竖->addStretch();

    auto* 底行 = new QHBoxLayout;
    auto* 保存 = 创建按钮(框, "💾 保存游戏", "", [&窗口] { 窗口._on_保存按钮_pressed(); });
    保存->setObjectName("保存按钮");
    auto* 退出 = 创建按钮(框, "🚪 退出游戏", "", [&窗口] { 窗口._on_退出按钮_pressed(); });
    退出->setObjectName("退出按钮");
    底行->addWidget(保存);
    底行->addWidget(退出);
    竖->addLayout(底行);

    // The node re-reads the volumes and the mode each time it enters; keep the controls in step.
    随对象保持(框, 窗口.数值变化.连接到([&窗口, bgm, sfx, 模式] {
        for (auto [行, 值] : {std::pair{bgm, 窗口.bgm滑块值}, std::pair{sfx, 窗口.sfx滑块值}}) {
            // Without the blocker, setValue would fire valueChanged and send the node's own value
            // back to it as a user's change. The blocked handler also normally writes the label,
            // so the label is set by hand below.
            QSignalBlocker 挡(行.滑块);
            行.滑块->setValue(值);
            行.数值->setText(QString::fromStdString(设置窗口::音量标签文本(值)));
        }
        QSignalBlocker 挡(模式);
        模式->setCurrentIndex(窗口.显示模式下标);
    }));
    return 框;
}
