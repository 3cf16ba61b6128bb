// The widgets of the suit, attribute and system pages: texts and buttons that call the pages'
// handlers; the number fields write the page's values as typed.
#include "devtools/ui/gm_views.h"

#if QUORVEL_DEV_BUILD

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

#include "character/attributes.h"
#include "character/item.h"
#include "devtools/attribute_page.h"
#include "devtools/suit_grant_page.h"
#include "devtools/system_page.h"
#include "devtools/ui/gm_view_parts.h"

using namespace GM视图;

namespace {
// Builds three pages the same way: this helper makes the root and its title and hands the vertical
// layout back through 竖, then the page's function adds its rows and a final stretch that keeps
// them at the top. Starting values are read from the page once, while building. After that data
// flows one way, from the widgets to the page, so a value the page changes by itself does not show
// in an open view.
QWidget* 页面根(QWidget* 父控件, const char* 标题, QVBoxLayout*& 竖) {
    auto* 根 = new QWidget(父控件);
    根->resize(780, 750);
    竖 = new QVBoxLayout(根);
    竖->addWidget(new QLabel(QString::fromUtf8(标题), 根));
    return 根;
}
}  // namespace

QWidget* 创建套装获取页视图(套装获取页& 页, QWidget* 父控件) {
    QVBoxLayout* 竖 = nullptr;
    auto* 根 = 页面根(父控件, "═══ 套装获取 ═══", 竖);
    竖->addWidget(new QLabel("点击按钮获取对应品质的完整套装装备", 根));
    竖->addWidget(new QLabel("使用物品数据中心的品质系统生成属性", 根));
    auto* 行 = new QHBoxLayout;
    行->addWidget(new QLabel("选择品质: ", 根));
    auto* 品质 = new QComboBox(根);
    for (auto* n : Item::品质名称) 品质->addItem(QString::fromUtf8(n));
    // The stored choice is set before the signal is connected. Connected earlier, the first
    // addItem above would select row 0 and overwrite _套装_品质选择 with 0.
    品质->setCurrentIndex(页._套装_品质选择);
    QObject::connect(品质, &QComboBox::currentIndexChanged, 根, [&页](int i) { 页._套装_品质选择 = i; });
    行->addWidget(品质);
    行->addStretch();
    竖->addLayout(行);
    auto* 网格 = new QGridLayout;
    int i = 0;
    for (auto& [名, 定义] : 套装获取页::_GM_套装定义().items()) {
        // The button's handler runs long after the loop, so it captures its own copy of the name
        // instead of a reference into the loop's entry.
        const std::string 套装 = 名;
        auto* b = 按钮(QString::fromStdString(套装), 根, [&页, 套装] { 页._on_获取套装按钮_pressed(套装); });
        b->setFixedSize(230, 50);
        b->setToolTip(QString("获取 %1 的全部装备").arg(QString::fromStdString(套装)));
        // Three buttons to a line: i = 4 lands in row 1, column 1.
        网格->addWidget(b, i / 3, i % 3);
        ++i;
    }
    竖->addLayout(网格);
    竖->addStretch();
    return 根;
}

QWidget* 创建属性设置页视图(属性设置页& 页, QWidget* 父控件) {
    QVBoxLayout* 竖 = nullptr;
    auto* 根 = 页面根(父控件, "═══ 属性设置 ═══", 竖);
    // Makes one amount row bound to the member that 成员 points at. An empty 设置 or 增加 leaves that
    // button out. Capturing by reference is fine for this lambda, as it is called only while the
    // function runs; the handler inside must copy 成员.
    auto 行 = [&](const char* 标签, std::int64_t 属性设置页::*成员, int 步长, std::function<void()> 设置,
                  std::function<void()> 增加, const char* 设置文本 = "设置") {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(QString::fromUtf8(标签), 根));
        auto* 框 = new QSpinBox(根);  // the amount as typed; the arrows step
        框->setRange(0, static_cast<int>(属性设置页::数值上限));
        框->setSingleStep(步长);
        // QSpinBox works in int, hence the casts from the 64-bit member. The value is set before
        // connecting, so a number clamped by the range is not written back to the page while
        // building.
        框->setValue(static_cast<int>(页.*成员));
        QObject::connect(框, &QSpinBox::valueChanged, 根, [&页, 成员](int v) { 页.*成员 = v; });
        h->addWidget(框, 1);
        if (设置) h->addWidget(按钮(QString::fromUtf8(设置文本), 根, 设置));
        if (增加) h->addWidget(按钮("增加", 根, 增加));
        竖->addLayout(h);
    };
    行(
        "金币: ", &属性设置页::金币, 1000, [&页] { 页._on_设置金币按钮_pressed(); },
        [&页] { 页._on_增加金币按钮_pressed(); });
    行(
        "灵石: ", &属性设置页::灵石, 100, [&页] { 页._on_设置灵石按钮_pressed(); },
        [&页] { 页._on_增加灵石按钮_pressed(); });
    行(
        "精魄: ", &属性设置页::精魄, 100, [&页] { 页._on_设置精魄按钮_pressed(); },
        [&页] { 页._on_增加精魄按钮_pressed(); });
    行(
        "精魂: ", &属性设置页::精魂, 100, [&页] { 页._on_设置精魂按钮_pressed(); },
        [&页] { 页._on_增加精魂按钮_pressed(); });
    // One button only: nullptr drops the second one, and the first, which calls the handler given
    // as 设置, is labelled "增加".
    行(
        "修为值: ", &属性设置页::修为值, 1000, [&页] { 页._on_设置修为按钮_pressed(); }, nullptr, "增加");

    // Written out instead of using 行, because the range starts at 1 and ends at 满级等级, and there is
    // just a set button.
    auto* 等级行 = new QHBoxLayout;
    等级行->addWidget(new QLabel("玩家等级: ", 根));
    auto* 等级 = new QSpinBox(根);
    等级->setRange(1, L属性类::满级等级);
    等级->setValue(页.玩家等级);
    QObject::connect(等级, &QSpinBox::valueChanged, 根, [&页](int v) { 页.玩家等级 = v; });
    等级行->addWidget(等级, 1);
    等级行->addWidget(按钮("设置", 根, [&页] { 页._on_设置等级按钮_pressed(); }));
    竖->addLayout(等级行);

    行(
        "灵气: ", &属性设置页::灵气, 100, [&页] { 页._on_设置灵气按钮_pressed(); },
        [&页] { 页._on_增加灵气按钮_pressed(); });
    竖->addWidget(new QLabel("提示：「设置」会覆盖当前值，「增加」会在当前基础上累加", 根));
    竖->addWidget(new QLabel("--- 成就管理 ---", 根));
    auto* 成就行 = new QHBoxLayout;
    成就行->addWidget(按钮("🏆 解锁全部成就", 根, [&页] { 页._on_解锁全部成就按钮_pressed(); }));
    auto* 注 = new QLabel("  (用于测试地图解锁等功能)", 根);
    注->setStyleSheet("color: gray;");
    成就行->addWidget(注);
    成就行->addStretch();
    竖->addLayout(成就行);
    竖->addStretch();
    return 根;
}

QWidget* 创建系统设置页视图(系统设置页& 页, QWidget* 父控件) {
    QVBoxLayout* 竖 = nullptr;
    auto* 根 = 页面根(父控件, "═══ 系统设置 ═══", 竖);
    auto* 警告 = new QLabel("⚠️ 以下操作不可逆，请谨慎使用！", 根);
    警告->setStyleSheet("color: #FF4444;");
    竖->addWidget(警告);
    竖->addWidget(new QLabel("--- Steam 成就与统计 ---", 根));
    // The view calls the handler at the click without asking first; any question to the user has
    // to come from the page.
    竖->addWidget(
        按钮("🗑️ 清除所有Steam成就进度", 根, [&页] { 页._on_清除Steam成就按钮_pressed(); }));
    竖->addWidget(
        按钮("🗑️ 清除所有Steam统计数据", 根, [&页] { 页._on_清除Steam统计按钮_pressed(); }));
    auto* 全部 =
        按钮("☠️ 清除全部（成就+统计）", 根, [&页] { 页._on_全部清除Steam按钮_pressed(); });
    全部->setStyleSheet("color: #FF4444;");
    竖->addWidget(全部);
    竖->addStretch();
    return 根;
}

#endif
