// The combatant's widget: layout, redraws on the node's signals, the attack lunge and the floating
// numbers, and its registration with the view registry.
#include "battle/ui/fighter_view.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include "battle/ui/display_pulse.h"
#include "battle/ui/floating_number.h"
#include "character/ui/character_views.h"
#include "core/ui/view_support.h"
#include "engine/qt/pictures.h"
#include "engine/qt/view_registry.h"

namespace {

// Builds a fighter's widget out of bars, labels and a picture, and keeps it in step with its node.
// The constructor draws everything once and then connects the node's signals, while a 50 ms timer
// polls the action bar. An attack signal moves the picture out and back, and a hit signal creates
// a floating number in the parent widget. A static initialiser at the end registers the view.
constexpr int 条左 = 68, 条宽 = 132;

void 标签样式(QLabel* l, QColor 颜色, int 字号, bool 粗体) {
    QPalette 调色板 = l->palette();
    调色板.setColor(QPalette::WindowText, 颜色);
    l->setPalette(调色板);
    QFont 字体 = l->font();
    字体.setPixelSize(字号);
    字体.setBold(粗体);
    l->setFont(字体);
}

// The ratio is taken in double, so large 64-bit values cannot overflow when scaled to 1000: 150 of
// 200 gives 750. A maximum or current of 0 or less gives 0, and a current above the maximum is
// held at 1000.
int 千分比(std::int64_t 当前, std::int64_t 最大) {
    if (最大 <= 0 || 当前 <= 0) return 0;
    double 比 = std::min(static_cast<double>(当前) / static_cast<double>(最大), 1.0);
    return static_cast<int>(比 * 战斗条::精度);
}

}  // namespace

战斗条::战斗条(QWidget* 父控件, const char* 名称, QColor 颜色, int 字号)
    : QWidget(父控件), _颜色(颜色), _字号(字号) {
    setObjectName(名称);
    // Qt no longer clears the background with this attribute, so the paint handler has to fill the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void 战斗条::设置(int 值, const QString& 文本) {
    // The action bar's timer ends up here every 50 ms, so an unchanged value and text must not
    // cost a repaint.
    if (值 == _值 && 文本 == _文本) return;
    _值 = 值;
    _文本 = 文本;
    update();
}

void 战斗条::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(20, 20, 20));
    // The two pixels taken off are the dark border: at width 132 and value 750 the fill is 130 *
    // 750 / 1000 = 97 pixels.
    int 宽 = (width() - 2) * _值 / 精度;
    if (宽 > 0) p.fillRect(1, 1, 宽, height() - 2, _颜色);
    if (_文本.isEmpty()) return;
    QFont 字体 = font();
    字体.setPixelSize(_字号);
    p.setFont(字体);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, _文本);
}

角色场景视图::角色场景视图(角色场景& 节点, QWidget* 父控件) : QWidget(父控件), _节点(节点) {
    setObjectName("角色场景");
    resize(宽度, 高度);
    _形象 = new 展示动画图片(this);
    _形象->setObjectName("角色形象");
    _形象->setGeometry(0, 状态栏高度, 64, 64);
    _名称 = new QLabel(this);
    _名称->setObjectName("名称");
    _名称->setGeometry(条左, 状态栏高度, 条宽, 16);
    标签样式(_名称, Qt::white, 12, true);
    _技能名称 = new QLabel(this);
    _技能名称->setObjectName("技能名称");
    _技能名称->setGeometry(条左, 状态栏高度 + 16, 条宽, 14);
    标签样式(_技能名称, QColor(0xFF, 0xD5, 0x4F), 11, false);
    _血条 = new 战斗条(this, "角色血条", QColor(0xE5, 0x39, 0x35), 10);
    _血条->setGeometry(条左, 状态栏高度 + 32, 条宽, 14);
    _蓝条 = new 战斗条(this, "角色蓝条", QColor(0x1E, 0x88, 0xE5), 8);
    _蓝条->setGeometry(条左, 状态栏高度 + 48, 条宽, 10);
    // The font size 0 is not applied, because 更新行动条 passes an empty text and painting returns
    // before it sets the font.
    _动作条 = new 战斗条(this, "角色动作条", QColor(0xFF, 0xB3, 0x00), 0);
    _动作条->setGeometry(条左, 状态栏高度 + 60, 条宽, 4);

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
    _血条->设置(千分比(_节点.当前生命, _节点.最大生命), QString::fromStdString(_节点.血量文本()));
}

void 角色场景视图::更新蓝条() {
    _蓝条->设置(千分比(_节点.当前法力, _节点.最大法力), QString::fromStdString(_节点.蓝量文本()));
}

void 角色场景视图::更新行动条() {
    double 比 = _节点.攻击速度 > 0 ? _节点.行动进度 / _节点.攻击速度 : 0;
    _动作条->设置(static_cast<int>(std::clamp(比, 0.0, 1.0) * 战斗条::精度), QString());
}

void 角色场景视图::_播放动画(bool 玩家攻击) {
    QPoint 原位(0, 状态栏高度);
    // Stopping first lets a new attack start from the resting place even while the previous lunge
    // is under way.
    _攻击动画->stop();
    _攻击动画->setStartValue(原位);
    _攻击动画->setKeyValueAt(0.5, 原位 + QPoint(玩家攻击 ? 20 : -20, 0));
    _攻击动画->setEndValue(原位);
    _攻击动画->start();
}

void 角色场景视图::_显示飘字(const 飘字请求& 请求) {
    // Above the fighter in its parent, so that the number is not cut at the fighter's edge.
    QWidget* 宿主 = parentWidget() ? parentWidget() : this;
    // The anchor is in the host's coordinates: a fighter at (300, 300) gives (300, 344).
    QPointF 锚点 = 宿主 == this ? QPointF(0, 状态栏高度) : QPointF(pos() + QPoint(0, 状态栏高度));
    new 飘字视图(请求, 锚点, 宿主);
}

void 注册战斗者视图() {
    注册角色视图();
    视图注册表::注册<角色场景>([](角色场景& n, QWidget* 父) -> QWidget* { return new 角色场景视图(n, 父); });
}

[[maybe_unused]] static const bool 战斗者视图已注册 = (注册战斗者视图(), true);
