// Registration of the pets' views, the skill cell's view and the exploration status panel's view.
#include "pets/ui/pet_views.h"

#include <QLabel>
#include <QPushButton>

#include "character/ui/hover_frame.h"
#include "core/ui/view_support.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"
#include "engine/qt/view_registry.h"
#include "pets/exploration_status_panel.h"
#include "pets/pet_skill_cell.h"
#include "pets/pet_window.h"

void 注册灵宠视图() {
    视图注册表::注册<灵宠窗口>(创建灵宠窗口视图);
    视图注册表::注册<灵宠技能格子>(创建灵宠技能格子视图);
    视图注册表::注册<探索窗口>(创建探索窗口视图);
}

namespace {
[[maybe_unused]] const bool 已注册 = (注册灵宠视图(), true);
}

QWidget* 创建灵宠技能格子视图(灵宠技能格子& 格子, QWidget* 父控件) {
    auto* 框 = new 悬停框(
        父控件, 格子.存活标记(), [&格子] { 格子._on_mouse_entered(); }, [&格子] { 格子._on_mouse_exited(); });
    框->setObjectName("灵宠技能格子");
    auto* 图标 = new QLabel(框);
    图标->setObjectName("技能图标");
    图标->setGeometry(4, 4, 60, 60);
    图标->setScaledContents(true);
    auto 重绘 = [&格子, 框, 图标] {
        const auto& c = 格子.背景色;
        框->setStyleSheet(
            QStringLiteral("QFrame#灵宠技能格子 { background: rgba(%1,%2,%3,200); border-radius: 6px; }")
                .arg(qRound(c.r * 255))
                .arg(qRound(c.g * 255))
                .arg(qRound(c.b * 255)));
        图标->setPixmap(格子.技能名.empty() ? QPixmap() : 图片或替代图标(格子.图标, 格子.技能名, 60));
        框->setToolTip({});
    };
    重绘();
    保持连接(框, 格子.变化.连接到(重绘));
    return 框;
}

QWidget* 创建探索窗口视图(探索窗口& 面板, QWidget* 父控件) {
    auto* 框 = new QFrame(父控件);
    框->setObjectName("探索窗口");
    框->setStyleSheet(
        "QFrame#探索窗口 { background: rgba(24,22,30,220); border: 1px solid #A08850; border-radius: 6px; }"
        "QLabel { color: #FFFFFF; }");
    auto* 信息 = new QLabel(框);
    信息->setObjectName("探索信息");
    信息->setTextFormat(Qt::RichText);
    信息->setGeometry(10, 6, 200, 120);
    信息->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* 按钮 = new QPushButton(框);
    按钮->setObjectName("探索按钮");
    按钮->setGeometry(10, 128, 90, 26);
    QObject::connect(按钮, &QPushButton::clicked, 框, [&面板] { 面板._on_探索按钮_pressed(); });
    auto 重绘 = [&面板, 信息, 按钮] {
        信息->setText(标记转Qt(面板.探索信息()));
        按钮->setText(QString::fromStdString(面板.按钮文本()));
    };
    重绘();
    保持连接(框, 面板.界面变化.连接到(重绘));
    return 框;
}
