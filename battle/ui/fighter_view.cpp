// The combatant's widget: layout, redraws on the node's signals, the attack lunge and the floating
// numbers, and its registration with the view registry.
#include "battle/ui/fighter_view.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVariantAnimation>

#include "battle/ui/display_pulse.h"
#include "battle/ui/floating_number.h"
#include "character/ui/character_views.h"
#include "core/ui/view_support.h"
#include "engine/qt/pictures.h"
#include "engine/qt/view_registry.h"

namespace {

constexpr int 条左 = 68, 条宽 = 132;
constexpr int 条精度 = 1000;  // life and mana are 64-bit: the bars show per mille

QProgressBar* 新条(QWidget* 父, const char* 名称, QRect 区域, const char* 颜色) {
    auto* 条 = new QProgressBar(父);
    条->setObjectName(名称);
    条->setGeometry(区域);
    条->setTextVisible(false);
    条->setRange(0, 条精度);
    条->setStyleSheet(QStringLiteral("QProgressBar { background: rgba(0,0,0,150); border: 1px solid #444; "
                                     "border-radius: 2px; } QProgressBar::chunk { background: %1; }")
                          .arg(颜色));
    return 条;
}

QLabel* 条上标签(QProgressBar* 条, const char* 名称, int 字号) {
    auto* 标签 = new QLabel(条);
    标签->setObjectName(名称);
    标签->setGeometry(条->rect());
    标签->setAlignment(Qt::AlignCenter);
    标签->setStyleSheet(
        QStringLiteral("color: #FFFFFF; font-size: %1px; background: transparent;").arg(字号));
    return 标签;
}

int 千分比(std::int64_t 当前, std::int64_t 最大) {
    if (最大 <= 0 || 当前 <= 0) return 0;
    return static_cast<int>(std::min<double>(static_cast<double>(当前) / static_cast<double>(最大), 1.0) *
                            条精度);
}

}  // namespace

角色场景视图::角色场景视图(角色场景& 节点, QWidget* 父控件) : QWidget(父控件), _节点(节点) {
    setObjectName("角色场景");
    resize(宽度, 高度);
    _形象 = new 展示动画图片(this);
    _形象->setObjectName("角色形象");
    _形象->setGeometry(0, 状态栏高度, 64, 64);
    _名称 = new QLabel(this);
    _名称->setObjectName("名称");
    _名称->setGeometry(条左, 状态栏高度, 条宽, 16);
    _名称->setStyleSheet("color: #FFFFFF; font-size: 12px; font-weight: bold; background: transparent;");
    _技能名称 = new QLabel(this);
    _技能名称->setObjectName("技能名称");
    _技能名称->setGeometry(条左, 状态栏高度 + 16, 条宽, 14);
    _技能名称->setStyleSheet("color: #FFD54F; font-size: 11px; background: transparent;");
    _血条 = 新条(this, "角色血条", {条左, 状态栏高度 + 32, 条宽, 14}, "#E53935");
    _血量 = 条上标签(_血条, "血量标签", 10);
    _蓝条 = 新条(this, "角色蓝条", {条左, 状态栏高度 + 48, 条宽, 10}, "#1E88E5");
    _蓝量 = 条上标签(_蓝条, "蓝量标签", 8);
    _动作条 = 新条(this, "角色动作条", {条左, 状态栏高度 + 60, 条宽, 4}, "#FFB300");

    _攻击动画 = new QVariantAnimation(this);
    _攻击动画->setDuration(200);
    QObject::connect(_攻击动画, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& v) { _形象->move(v.toPoint()); });
    _动作条计时 = new QTimer(this);
    _动作条计时->setInterval(50);
    QObject::connect(_动作条计时, &QTimer::timeout, this, [this] { 更新行动条(); });
    _动作条计时->start();

    auto 画图片 = [this] {
        const auto& 名 = _节点.角色名称;
        _形象->设置图片(_节点.图标.empty() ? 替代图标(名.empty() ? "?" : 名, 64)
                                           : 加载图片(_节点.图标, 名, 64));
        _名称->setText(QString::fromStdString(名));
    };
    auto 画技能名 = [this] {
        _技能名称->setVisible(_节点.技能名称可见);
        _技能名称->setText(QString::fromStdString(_节点.技能名称文本));
    };
    画图片();
    画技能名();
    更新血条();
    更新蓝条();
    更新行动条();
    保持连接(this, 节点.图标变化.连接到(画图片));
    保持连接(this, 节点.技能名称变化.连接到(画技能名));
    保持连接(this, 节点.血条变化.连接到([this] { 更新血条(); }));
    保持连接(this, 节点.蓝条变化.连接到([this] { 更新蓝条(); }));
    保持连接(this, 节点.播放动画.连接到([this](std::string_view 名) { _播放动画(名 == "玩家攻击"); }));
    保持连接(this, 节点.显示飘字.连接到([this](const 飘字请求& r) { _显示飘字(r); }));
}

void 角色场景视图::更新血条() {
    _血条->setValue(千分比(_节点.当前生命, _节点.最大生命));
    _血量->setText(QString::fromStdString(_节点.血量文本()));
}

void 角色场景视图::更新蓝条() {
    _蓝条->setValue(千分比(_节点.当前法力, _节点.最大法力));
    _蓝量->setText(QString::fromStdString(_节点.蓝量文本()));
}

void 角色场景视图::更新行动条() {
    double 比 = _节点.攻击速度 > 0 ? _节点.行动进度 / _节点.攻击速度 : 0;
    int 值 = static_cast<int>(std::clamp(比, 0.0, 1.0) * 条精度);
    if (_动作条->value() != 值) _动作条->setValue(值);
}

void 角色场景视图::_播放动画(bool 玩家攻击) {
    QPoint 原位(0, 状态栏高度);
    _攻击动画->stop();
    _攻击动画->setStartValue(原位);
    _攻击动画->setKeyValueAt(0.5, 原位 + QPoint(玩家攻击 ? 20 : -20, 0));
    _攻击动画->setEndValue(原位);
    _攻击动画->start();
}

void 角色场景视图::_显示飘字(const 飘字请求& 请求) {
    // Above the fighter in its parent, so that the number is not cut at the fighter's edge.
    QWidget* 宿主 = parentWidget() ? parentWidget() : this;
    QPointF 锚点 = 宿主 == this ? QPointF(0, 状态栏高度) : QPointF(pos() + QPoint(0, 状态栏高度));
    new 飘字视图(请求, 锚点, 宿主);
}

void 注册战斗者视图() {
    注册角色视图();
    视图注册表::注册<角色场景>([](角色场景& n, QWidget* 父) -> QWidget* { return new 角色场景视图(n, 父); });
}
