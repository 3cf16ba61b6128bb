// The map window's widgets. Everything they show comes from the node; every click goes to the
// node's handlers. Styling stays local to this file until the shared theme takes it over.
#include "battle/ui/map_views.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "battle/map_cells.h"
#include "battle/map_window.h"
#include "core/ui/theme.h"
#include "core/ui/view_connection.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"
#include "engine/qt/view_registry.h"

namespace {
// Builds the map window from its node and keeps the two in step. Clicks and option changes call
// the node's handlers, and the node's signals run lambdas that copy its state back into the
// widgets. Option signals are blocked during that copy, so that showing a state is not taken for a
// user's choice. Grids and preview panels follow the visibility of their own nodes, which decides
// what is on screen. The lambdas hold references to the nodes, so a node must stay alive while its
// widgets can still call it.
constexpr int 图标边长 = 72;

// A picture darkened by the cell's grey factor (red, green and blue multiplied, alpha kept).
QPixmap 着色(QPixmap 图, double 色调) {
    if (色调 >= 1.0 || 图.isNull()) return 图;
    const QPixmap 原图 = 图.copy();  // its alpha is put back after the multiply
    QPainter p(&图);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // A factor of 0.5 gives v = 128, so a red of 200 becomes about 100.
    const int v = qRound(色调 * 255);
    p.fillRect(图.rect(), QColor(v, v, v));
    // Multiplying with an opaque grey also makes transparent pixels opaque, so the untouched copy
    // is used to cut the shape out again.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawPixmap(0, 0, 原图);
    return 图;
}

QToolButton* 创建格子按钮(地图格子& 格, QWidget* 父控件) {
    auto* b = new QToolButton(父控件);
    b->setObjectName(QString::fromStdString(格.名称()));
    b->setFixedSize(qRound(地图格子::宽度), qRound(地图格子::高度));
    // Runs once now and again on each 外观变化. The cell is captured by reference, so each redraw
    // reads its current text, picture, tint and selection.
    auto 重绘 = [&格, b] {
        const int v = qRound(格.色调 * 232);
        // A cell without a name (a challenge's) shows its picture alone, at the cell's size: the
        // picture carries the name beneath its scene.
        const bool 只有图 = 格.按钮文字.empty();
        const QSize 图尺寸 = 只有图 ? b->size() - QSize(12, 12) : QSize(图标边长, 图标边长);
        b->setToolButtonStyle(只有图 ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        b->setIconSize(图尺寸);
        b->setText(QString::fromStdString(格.按钮文字));
        b->setIcon(格.按钮图标.empty()
                       ? QIcon()
                       : QIcon(着色(加载图片(格.按钮图标, 格.按钮文字, 图尺寸.width()), 格.色调)));
        // The first arg replaces all three %1 markers with the same value, which gives a grey
        // text; the second fills the border colour at %2.
        b->setStyleSheet(QStringLiteral("QToolButton { color: rgb(%1,%1,%1); background: rgba(20,28,38,200);"
                                        " border: 2px solid %2; border-radius: 6px; }")
                             .arg(v)
                             .arg(格.是否选中 ? "#FFD700" : "#4A5A6A"));
        b->setProperty("选中", 格.是否选中);
    };
    重绘();
    随对象保持(b, 格.外观变化.连接到(重绘));
    QObject::connect(b, &QToolButton::clicked, b, [&格] { 格._on_选择按钮_pressed(); });
    return b;
}

// Copies the node's visibility now and after each change. Without the first call, a node hidden
// beforehand would show until its next signal.
void 跟随可见(QWidget* w, 节点& n) {
    w->setVisible(n.可见());
    随对象保持(w, n.可见性变化.连接到([w](bool v) { w->setVisible(v); }));
}

QWidget* 创建格子网格(节点& 容器, QWidget* 父控件, int 列数) {
    auto* 网格 = new QWidget(父控件);
    网格->setObjectName(QString::fromStdString(容器.名称()));
    auto* g = new QGridLayout(网格);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(8);
    int i = 0;
    for (auto& c : 容器.子节点())
        if (auto* 格 = dynamic_cast<地图格子*>(c.get())) {
            // Only cells count towards i, so other children leave no gaps. With four columns the
            // sixth cell, i = 5, goes to row 1, column 1.
            g->addWidget(创建格子按钮(*格, 网格), i / 列数, i % 列数);
            ++i;
        }
    // The stretch goes to a row below the last cell, which keeps the cells together at the top
    // when the area is taller than the grid.
    g->setRowStretch(i / 列数 + 1, 1);
    跟随可见(网格, 容器);
    return 网格;
}

QLabel* 创建预览标签(地图预览& 预览, const char* 名称, QWidget* 父控件) {
    auto* l = new QLabel(父控件);
    l->setObjectName(名称);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    l->setText(标记转Qt(预览.文本));
    随对象保持(l, 预览.文本变化.连接到([l, &预览] { l->setText(标记转Qt(预览.文本)); }));
    return l;
}

// Five boxes that act as one choice; the node's array decides which is on.
QWidget* 创建难度选择(const char* 名称, const std::array<bool, 5>& 状态,
                      std::function<void(const std::string&)> 点击, 信号<>& 变化, QWidget* 父控件) {
    auto* 行 = new QWidget(父控件);
    行->setObjectName(名称);
    auto* h = new QHBoxLayout(行);
    h->setContentsMargins(0, 0, 0, 0);
    auto* 组 = new QButtonGroup(行);
    组->setExclusive(true);
    std::vector<QCheckBox*> 框;
    for (auto* 难度 : 地图表::难度名) {
        auto* c = new QCheckBox(QString::fromUtf8(难度), 行);
        c->setObjectName(QString::fromUtf8(难度));
        组->addButton(c);
        h->addWidget(c);
        框.push_back(c);
        // The clicked signal is not emitted by setChecked, so 同步 cannot call the node back through
        // this connection.
        QObject::connect(c, &QCheckBox::clicked, c, [点击, 难度] { 点击(难度); });
    }
    h->addStretch();
    // 状态 stays a reference to the node's array, so each run sees the latest choice, while the
    // widget pointers are copied because 框 and 组 are locals.
    auto 同步 = [&状态, 框, 组] {
        const QSignalBlocker 阻(组);
        bool 有 = false;
        for (bool b : 状态) 有 = 有 || b;
        组->setExclusive(有);  // an exclusive group cannot show all boxes off
        for (std::size_t i = 0; i < 框.size(); ++i) {
            const QSignalBlocker 阻框(框[i]);
            框[i]->setChecked(状态[i]);
        }
        // Exclusive again at once, so that the user's next click clears the box that was on.
        组->setExclusive(true);
    };
    同步();
    随对象保持(行, 变化.连接到(同步));
    return 行;
}

// Returns the panel and hands its layout back through 竖 for the caller to fill. The caller reuses
// that one variable, so a panel must be filled before the next is created.
QWidget* 创建面板(地图预览& 预览, QWidget* 父控件, QVBoxLayout*& 竖) {
    auto* 面板 = new QWidget(父控件);
    面板->setObjectName(QString::fromStdString(预览.名称()));
    竖 = new QVBoxLayout(面板);
    竖->setContentsMargins(0, 0, 0, 0);
    跟随可见(面板, 预览);
    return 面板;
}

QScrollArea* 滚动(QWidget* 内容, QWidget* 父控件) {
    auto* s = new QScrollArea(父控件);
    s->setWidget(内容);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    return s;
}
}  // namespace

QWidget* 创建地图窗口视图(地图窗口& 窗口, QWidget* 父控件) {
    auto 框架 = 创建窗口框架(
        父控件, "地图", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "地图窗口");
    // A # selector matches an object name, so the frame's rules are rewritten to #地图窗口 before the
    // window's own rules are added.
    框架.框架->setStyleSheet(框架.框架->styleSheet().replace("#窗口框架", "#地图窗口") +
                             "QCheckBox { color: #E8E2D0; font-size: 15px; }"
                             "QSpinBox { color: #F0E6C8; background: #3A4A5C; padding: 2px 6px; }");

    // The three regions.
    auto* 大地图 = new QWidget(框架.框架);
    大地图->setObjectName("大地图容器");
    auto* 区域行 = new QHBoxLayout(大地图);
    区域行->setContentsMargins(0, 0, 0, 0);
    auto* 区域组 = new QButtonGroup(大地图);
    struct 区域 {
        const char* 名;
        const char* 模式;
        void (地图窗口::*处理)();
    };
    const 区域 区域表[] = {{"东胜神州", "野外", &地图窗口::_on_东胜神州_pressed},
                           {"南赡部洲", "副本", &地图窗口::_on_南赡部洲_pressed},
                           {"北俱芦洲", "挑战", &地图窗口::_on_北俱芦洲_pressed}};
    std::vector<std::pair<QPushButton*, std::string>> 区域按钮;
    for (auto& r : 区域表) {
        auto* b = new QPushButton(QString::fromUtf8(r.名), 大地图);
        b->setObjectName(QString::fromUtf8(r.名));
        b->setCheckable(true);
        区域组->addButton(b);
        区域行->addWidget(b);
        区域按钮.emplace_back(b, r.模式);
        // The handler is copied into f because the table is local to this function and gone by the
        // time a click arrives.
        QObject::connect(b, &QPushButton::clicked, b, [&窗口, f = r.处理] { (窗口.*f)(); });
    }
    区域行->addStretch();
    框架.内容->addWidget(大地图);

    auto* 主体 = new QHBoxLayout;
    框架.内容->addLayout(主体, 1);

    // Left: the grids, one shown at a time (they follow their nodes).
    auto* 网格区 = new QWidget(框架.框架);
    auto* 网格竖 = new QVBoxLayout(网格区);
    网格竖->setContentsMargins(0, 0, 0, 0);
    网格竖->addWidget(创建格子网格(*窗口.野外容器(), 网格区, 4));
    网格竖->addWidget(创建格子网格(*窗口.副本容器(), 网格区, 4));
    网格竖->addWidget(创建格子网格(*窗口.挑战容器(), 网格区, 4));
    // The grids scroll up and down only: the column keeps room for four cells and the bar.
    auto* 网格滚动 = 滚动(网格区, 框架.框架);
    网格滚动->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is taken after the grids are in, since it comes from their layout. With the
    // horizontal bar off, a narrower column would cut cells off without a way to reach them.
    网格滚动->setMinimumWidth(网格区->minimumSizeHint().width() + 主题::滚动条宽);
    主体->addWidget(网格滚动, 3);

    // Right: the previews.
    auto* 预览区 = new QWidget(框架.框架);
    auto* 预览竖 = new QVBoxLayout(预览区);
    预览竖->setContentsMargins(0, 0, 0, 0);
    主体->addWidget(预览区, 2);

    QVBoxLayout* 竖 = nullptr;
    auto* 野外面板 = 创建面板(*窗口.敌人预览(), 预览区, 竖);
    竖->addWidget(滚动(创建预览标签(*窗口.敌人预览(), "敌人信息", 野外面板), 野外面板), 1);
    竖->addWidget(创建难度选择(
        "难度选择", 窗口.难度选择, [&窗口](const std::string& d) { 窗口._on_难度按钮_pressed(d); },
        窗口.选择变化, 野外面板));
    auto* 开始 = new QPushButton("开始战斗", 野外面板);
    开始->setObjectName("开始按钮");
    QObject::connect(开始, &QPushButton::clicked, 开始, [&窗口] { 窗口._on_开始按钮_pressed(); });
    竖->addWidget(开始);
    预览竖->addWidget(野外面板);

    auto* 副本面板 = 创建面板(*窗口.副本敌人预览(), 预览区, 竖);
    竖->addWidget(滚动(创建预览标签(*窗口.副本敌人预览(), "敌人信息", 副本面板), 副本面板), 1);
    竖->addWidget(创建难度选择(
        "副本难度选择", 窗口.副本难度选择,
        [&窗口](const std::string& d) { 窗口._on_副本难度按钮_pressed(d); }, 窗口.选择变化, 副本面板));
    auto* 控制 = new QWidget(副本面板);
    控制->setObjectName("副本控制容器");
    auto* 控制行 = new QHBoxLayout(控制);
    控制行->setContentsMargins(0, 0, 0, 0);
    控制行->addWidget(new QLabel("次数", 控制));
    auto* 次数 = new QSpinBox(控制);
    次数->setObjectName("挑战次数");
    次数->setRange(1, 9999);
    auto* 循环 = new QCheckBox("循环", 控制);
    循环->setObjectName("循环选项");
    auto* 重复 = new QCheckBox("战败重复", 控制);
    重复->setObjectName("战败重复");
    控制行->addWidget(次数);
    控制行->addWidget(循环);
    控制行->addWidget(重复);
    控制行->addStretch();
    // Sends all three options together, so a change to one passes on the current values of the
    // other two.
    auto 写选项 = [&窗口, 次数, 循环, 重复] {
        窗口.设置副本选项(次数->value(), 循环->isChecked(), 重复->isChecked());
    };
    // Unlike clicked, valueChanged and toggled also fire on changes made by code. That is why 同步
    // blocks them: otherwise a half-copied state would be written back to the node.
    QObject::connect(次数, &QSpinBox::valueChanged, 控制, 写选项);
    QObject::connect(循环, &QCheckBox::toggled, 控制, 写选项);
    QObject::connect(重复, &QCheckBox::toggled, 控制, 写选项);
    竖->addWidget(控制);
    auto* 副本开始 = new QPushButton("开始挑战", 副本面板);
    副本开始->setObjectName("副本开始挑战");
    QObject::connect(副本开始, &QPushButton::clicked, 副本开始, [&窗口] { 窗口._on_副本开始挑战_pressed(); });
    竖->addWidget(副本开始);
    预览竖->addWidget(副本面板);

    auto* 挑战面板 = 创建面板(*窗口.挑战信息预览(), 预览区, 竖);
    竖->addWidget(滚动(创建预览标签(*窗口.挑战信息预览(), "挑战信息", 挑战面板), 挑战面板), 1);
    auto* 挑战开始 = new QPushButton("开始挑战", 挑战面板);
    挑战开始->setObjectName("挑战开始挑战");
    QObject::connect(挑战开始, &QPushButton::clicked, 挑战开始, [&窗口] { 窗口._on_挑战开始挑战_pressed(); });
    竖->addWidget(挑战开始);
    预览竖->addWidget(挑战面板);

    auto 同步 = [&窗口, 区域按钮, 次数, 循环, 重复] {
        // In an exclusive group setChecked(false) does not clear the checked button; checking the
        // new one does. The result therefore does not depend on the order of the buttons.
        for (auto& [b, 模式] : 区域按钮) b->setChecked(窗口.当前模式 == 模式);
        const QSignalBlocker a(次数), c(循环), d(重复);
        // A count of 0 or less is shown as 1, the lowest value the box accepts.
        次数->setValue(std::max(窗口.挑战次数, 1));
        循环->setChecked(窗口.循环选项);
        重复->setChecked(窗口.战败重复);
    };
    同步();
    随对象保持(框架.框架, 窗口.选择变化.连接到(同步));
    return 框架.框架;
}

void 注册地图视图() {
    视图注册表::注册<地图窗口>(创建地图窗口视图);
}

// The game links every library whole, so the view is registered as the program starts.
[[maybe_unused]] static const bool 地图视图已注册 = (注册地图视图(), true);
