// The battle-settings panel's widgets: a titled frame and one titled dropdown per slot.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <memory>
#include <vector>

#include "character/battle_settings.h"
#include "character/ui/character_views.h"
#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "engine/qt/pictures.h"

// Builds the widgets for the battle-settings nodes, with the dropdown node as the source of truth.
// The frame is plain styling, while the dropdown view holds a repaint closure that copies options,
// selection and enabled state from the node. It runs once at creation and again on 内容变化. A user's
// pick goes the other way, to _on_item_selected.
QWidget* 创建战斗设置视图(战斗设置&, QWidget* 父控件) {
    auto* 面板 = new QFrame(父控件);
    面板->setObjectName("战斗设置");
    面板->setStyleSheet(
        QStringLiteral("QFrame#战斗设置 { background: %1; border-radius: 6px; }").arg(主题::颜色::内框));
    return 面板;
}

QWidget* 创建技能槽视图(技能槽下拉框& 下拉框, QWidget* 父控件) {
    auto* 面板 = new QWidget(父控件);
    面板->setObjectName(QString::fromStdString(下拉框.名称()));
    auto* 标题 = new QLabel(QString::fromStdString(下拉框.标题), 面板);
    标题->setObjectName("标题");
    标题->setGeometry(0, 0, qRound(下拉框.尺寸().x), 20);
    标题->setStyleSheet(主题::文字样式(主题::颜色::白));
    auto* 框 = new QComboBox(面板);
    框->setObjectName("下拉框");
    框->setGeometry(0, 22, qRound(下拉框.尺寸().x), 28);
    // The items are rebuilt only when the options change: a reselection may come from inside the
    // box's own activation.
    auto 已填 = std::make_shared<std::vector<技能槽下拉框::选项>>();
    auto 重绘 = [&下拉框, 框, 已填] {
        // Clearing and refilling would otherwise emit index changes as if the selection had moved.
        QSignalBlocker 阻断(框);
        if (*已填 != 下拉框.选项列表) {
            *已填 = 下拉框.选项列表;
            框->clear();
            for (auto& 项 : 下拉框.选项列表) {
                auto 文本 = QString::fromStdString(项.文本);
                if (项.图标.empty())
                    框->addItem(文本);
                else
                    框->addItem(QIcon(加载图片(项.图标, 项.文本, 24)), 文本);
            }
        }
        // Set after the refill, because clear() resets the current index.
        框->setCurrentIndex(下拉框.选中);
        框->setEnabled(!下拉框.禁用);
    };
    重绘();
    保持连接(框, 下拉框.内容变化.连接到(重绘));
    // Qt emits activated for a user's choice, not for setCurrentIndex, so a repaint doesn't come
    // back as a selection.
    QObject::connect(框, &QComboBox::activated, 面板, [&下拉框](int i) { 下拉框._on_item_selected(i); });
    return 面板;
}
