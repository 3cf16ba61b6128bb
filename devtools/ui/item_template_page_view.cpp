// The item-template editor's widgets: the list column on the left, the scrolling editor on the
// right. Edits go straight into the page's fields; the buttons call its handlers.
#include "devtools/ui/gm_views.h"

#if QUORVEL_DEV_BUILD

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

#include "character/item.h"
#include "core/ui/view_connection.h"
#include "core/ui/view_support.h"
#include "devtools/item_template_page.h"
#include "devtools/ui/gm_view_parts.h"
#include "engine/paths.h"

using namespace GM视图;

// Builds the widget tree once, fills it from 页, then connects the widgets' signals. 页 holds the
// state: its 列表变化 and 编辑器变化 signals run 填列表 and 填编辑器, which copy 页.列表 and 页.字段 into the widgets,
// and user input comes back as writes to 页.字段 or as handler calls. Both fill functions raise the
// shared flag 同步中 so that their own changes are not taken for input. The lambdas keep a reference
// to 页, which must therefore outlive the returned widget.
QWidget* 创建物品管理页视图(物品管理页& 页, QWidget* 父控件) {
    // Left column: search, category, list.
    auto [根, 横, 左框, 左] = 编辑页(父控件);
    auto* 搜索 = new QLineEdit(根);
    搜索->setPlaceholderText("搜索物品...");
    auto* 分类 = new QComboBox(根);
    // The row number is what _on_物品管理分类变化 receives, so the entries must stay in the order of 分类表.
    // The signal is connected further down, so the jump to row 0 at the first addItem reaches no
    // handler.
    for (auto& c : 物品管理页::分类表) 分类->addItem(QString::fromUtf8(c.标签));
    auto* 分类行 = new QHBoxLayout;
    分类行->addWidget(new QLabel("分类: ", 根));
    分类行->addWidget(分类, 1);
    auto* 列表 = new QListWidget(根);
    // The widgets were made as children of 根; adding them to this layout moves them under 左框, so
    // they keep to the list column's width.
    左->addWidget(搜索);
    左->addLayout(分类行);
    左->addWidget(列表, 1);

    // Right: the editor.
    QWidget* 编辑 = nullptr;
    // 编辑 is set here through the reference parameter. It is null before this call, and the widgets
    // below need it as their parent.
    auto* 滚动 = 编辑滚动区(根, 编辑);
    滚动->setMinimumSize(450, 700);
    auto* 表 = new QFormLayout(编辑);
    auto* 名称 = new QLineEdit(编辑);
    auto* 描述 = new QPlainTextEdit(编辑);
    描述->setFixedHeight(60);
    auto* 类型 = 选择框(Item::物品类型名称, 编辑);
    // "无" replaces just the text of entry 0; the indexes still match the table, and the index is
    // what 字段.部位 stores.
    auto* 部位 = 选择框(Item::装备部位名称, 编辑, "无");
    auto* 品质 = 选择框(Item::品质名称, 编辑);
    auto* 价格 = 数字框(0, 99999, 编辑);
    auto* 最大数量 = 数字框(1, 99999, 编辑);
    auto* 图标 = new QLineEdit(编辑);
    图标->setPlaceholderText("resources/tb/物品.png");
    auto* 选图 = new QPushButton("📷", 编辑);
    选图->setToolTip("选择图标");
    auto* 预览 = new QLabel(编辑);
    预览->setFixedSize(48, 48);
    auto* 图标行 = new QHBoxLayout;
    图标行->addWidget(图标, 1);
    图标行->addWidget(选图);
    图标行->addWidget(预览);
    auto* 效果 = 选择框(物品管理页::效果类型表, 编辑);
    auto* 数值 = new QLineEdit(编辑);
    数值->setPlaceholderText("如: 0.1 或 100");
    auto* 冷却 = 数字框(0, 3600, 编辑);
    auto* 属性名 = new QLineEdit(编辑);
    属性名->setPlaceholderText("如: 攻击力 / 攻击速度 (增益类用)");
    auto* 持续 = 数字框(0, 3600, 编辑);
    auto* 技能ID = new QLineEdit(编辑);
    技能ID->setPlaceholderText("技能书专用，如: 破天一棍");
    auto* 形象 = new QLineEdit(编辑);
    形象->setPlaceholderText("换装专用，如: 八十八十");
    auto* 法宝 = new QLineEdit(编辑);
    法宝->setPlaceholderText("法宝专用，如: 筋斗云");
    表->addRow("名称: ", 名称);
    表->addRow("描述: ", 描述);
    表->addRow("类型: ", 类型);
    表->addRow("部位: ", 部位);
    表->addRow("品质: ", 品质);
    表->addRow("价格: ", 价格);
    表->addRow("最大数量: ", 最大数量);
    表->addRow("图标: ", 图标行);
    表->addRow(new QLabel("── 效果配置 ──", 编辑));
    表->addRow("效果类型: ", 效果);
    表->addRow("数值: ", 数值);
    表->addRow("冷却(秒): ", 冷却);
    表->addRow("属性名: ", 属性名);
    表->addRow("持续(秒): ", 持续);
    表->addRow("技能ID: ", 技能ID);
    表->addRow("形象名称: ", 形象);
    表->addRow("法宝ID: ", 法宝);
    表->addRow(new QLabel("── 物品属性 ──", 编辑));
    // The attribute rows get a container of their own, so 填属性行 can empty and refill 属性竖 without
    // touching the form's other rows.
    auto* 属性区 = new QWidget(编辑);
    auto* 属性竖 = new QVBoxLayout(属性区);
    属性竖->setContentsMargins(0, 0, 0, 0);
    表->addRow(属性区);
    auto* 加属性 = new QPushButton("+ 添加属性", 编辑);
    表->addRow(加属性);
    auto* 按钮行 = new QHBoxLayout;
    auto* 保存 = new QPushButton("💾 保存修改", 编辑);
    auto* 另存 = new QPushButton("📄 保存为新物品", 编辑);
    auto* 刷新 = new QPushButton("🔄 刷新列表", 编辑);
    auto* 删除 = new QPushButton("🗑️ 删除物品", 编辑);
    删除->setStyleSheet("color: #FF6666;");
    删除->setToolTip("删除当前选中的物品资源文件（不可恢复）");
    for (auto* b : {保存, 另存, 刷新, 删除}) 按钮行->addWidget(b);
    表->addRow(按钮行);
    auto* 背包数量 = 数字框(1, 99999, 编辑);
    auto* 加入背包 = new QPushButton("➕ 添加到背包", 编辑);
    auto* 背包行 = new QHBoxLayout;
    背包行->addWidget(new QLabel("背包数量: ", 编辑));
    背包行->addWidget(背包数量);
    背包行->addWidget(加入背包);
    表->addRow(背包行);
    横->addWidget(滚动, 1);

    // Node → widgets. 同步中 keeps the widgets' change signals from writing back while filling.
    auto 同步中 = std::make_shared<bool>(false);
    // Row r of the widget must stay 页.列表[r], because the selection handler passes on the bare row
    // number. clear() drops the current row, which the list reports as row -1; without the flag
    // that would reach the page as a pick.
    auto 填列表 = [&页, 列表, 同步中] {
        *同步中 = true;
        列表->clear();
        for (auto& e : 页.列表) 列表->addItem(Q(e.标签));
        *同步中 = false;
    };
    auto 行可见 = [表](QWidget* w, bool v) { 表->setRowVisible(w, v); };
    // Rebuilds the rows from scratch. A row's handlers keep its index i, so they fit 属性行 as it
    // stood at the last fill: once entry 0 of three is removed, the old row 2 is entry 1, and its
    // old handlers would index past the end.
    auto 填属性行 = [&页, 属性区, 属性竖]() {
        清空布局(属性竖);  // the row may be the one whose "✕" is being handled
        for (std::size_t i = 0; i < 页.字段.属性行.size(); ++i) {
            auto* 行 = new QWidget(属性区);
            auto* h = new QHBoxLayout(行);
            h->setContentsMargins(0, 0, 0, 0);
            auto* 键 = new QLineEdit(Q(页.字段.属性行[i].first), 行);
            键->setPlaceholderText("键 (如: 攻击力)");
            auto* 值 = new QLineEdit(Q(页.字段.属性行[i].second), 行);
            值->setPlaceholderText("值 (如: 15)");
            auto* 删 = new QPushButton("✕", 行);
            h->addWidget(键);
            h->addWidget(new QLabel("=", 行));
            h->addWidget(值);
            h->addWidget(删);
            QObject::connect(键, &QLineEdit::textEdited, 行,
                             [&页, i](const QString& t) { 页.字段.属性行[i].first = S(t); });
            QObject::connect(值, &QLineEdit::textEdited, 行,
                             [&页, i](const QString& t) { 页.字段.属性行[i].second = S(t); });
            QObject::connect(删, &QPushButton::clicked, 行,
                             [&页, i] { 页._on_物品管理删除属性行(static_cast<int>(i)); });
            属性竖->addWidget(行);
        }
    };
    // Widget pointers, the flag and the helper lambdas are captured by value, since this runs
    // again long after the function has returned; capturing those locals by reference would leave
    // them dangling.
    auto 填编辑器 = [=, &页] {
        *同步中 = true;
        const auto& f = 页.字段;
        名称->setText(Q(f.名字));
        描述->setPlainText(Q(f.描述));
        类型->setCurrentIndex(f.类型);
        部位->setCurrentIndex(f.部位);
        品质->setCurrentIndex(f.品质);
        // A spin box clamps to its range: a price of 120000 would show as 99999. With 同步中 raised
        // the clamped number is not written back, so 字段.价格 keeps 120000 until the box is changed.
        价格->setValue(f.价格);
        最大数量->setValue(f.最大数量);
        图标->setText(Q(f.图标));
        QPixmap 图(Q(路径::转UTF8(页.数据根() / 路径::从UTF8(f.图标))));
        // An empty path or a picture that fails to load sets an empty pixmap, which clears the
        // preview of the item shown before. Scaling keeps the proportions: 96×48 becomes 48×24.
        预览->setPixmap(f.图标.empty() || 图.isNull() ? QPixmap() : 图.scaled(48, 48, Qt::KeepAspectRatio));
        效果->setCurrentIndex(f.效果类型);
        数值->setText(Q(f.数值));
        冷却->setValue(f.冷却);
        属性名->setText(Q(f.属性名));
        持续->setValue(f.持续时间);
        技能ID->setText(Q(f.技能ID));
        形象->setText(Q(f.形象名称));
        法宝->setText(Q(f.法宝ID));
        背包数量->setValue(f.背包数量);
        // Hiding a row hides its label too but leaves the value in 页.字段 as it is.
        行可见(属性名, 页.显示属性名行());
        行可见(持续, 页.显示属性名行());
        行可见(技能ID, 页.显示技能ID行());
        行可见(形象, 页.显示形象名称行());
        行可见(法宝, 页.显示法宝ID行());
        填属性行();
        *同步中 = false;
    };
    // The page's signals tell of later changes, so the first fill is done by hand.
    填列表();
    填编辑器();
    // The fill functions use raw widget pointers, so these two connections must not outlive 根.
    随对象保持(根, 页.列表变化.连接到(填列表));
    随对象保持(根, 页.编辑器变化.连接到(填编辑器));

    // Widgets → node.
    QObject::connect(搜索, &QLineEdit::textEdited, 根,
                     [&页](const QString& t) { 页._on_物品管理搜索文本变化(S(t)); });
    QObject::connect(分类, &QComboBox::currentIndexChanged, 根, [&页, 同步中](int i) {
        if (!*同步中) 页._on_物品管理分类变化(i);
    });
    QObject::connect(列表, &QListWidget::currentRowChanged, 根, [&页, 同步中](int r) {
        if (!*同步中) 页._on_物品管理列表项选中(r);
    });
    QObject::connect(名称, &QLineEdit::textEdited, 根, [&页](const QString& t) { 页.字段.名字 = S(t); });
    // textChanged also fires on setPlainText, unlike a line edit's textEdited, which reports
    // typing alone. Hence the check of 同步中 here and none for the line edits. The signal carries no
    // text, so it is read from the widget.
    QObject::connect(描述, &QPlainTextEdit::textChanged, 根, [&页, 描述, 同步中] {
        if (!*同步中) 页.字段.描述 = S(描述->toPlainText());
    });
    // The member pointer lets one lambda bind any int field. 成员 is copied into the inner lambda
    // because the parameter is gone when the signal fires.
    auto 选择 = [&页, 同步中, 根](QComboBox* c, int 物品编辑字段::*成员) {
        QObject::connect(c, &QComboBox::currentIndexChanged, 根, [&页, 同步中, 成员](int i) {
            if (!*同步中) 页.字段.*成员 = i;
        });
    };
    选择(类型, &物品编辑字段::类型);
    选择(部位, &物品编辑字段::部位);
    选择(品质, &物品编辑字段::品质);
    auto 数字 = [&页, 同步中, 根](QSpinBox* b, int 物品编辑字段::*成员) {
        QObject::connect(b, &QSpinBox::valueChanged, 根, [&页, 同步中, 成员](int v) {
            if (!*同步中) 页.字段.*成员 = v;
        });
    };
    数字(价格, &物品编辑字段::价格);
    数字(最大数量, &物品编辑字段::最大数量);
    数字(冷却, &物品编辑字段::冷却);
    数字(持续, &物品编辑字段::持续时间);
    数字(背包数量, &物品编辑字段::背包数量);
    auto 文本 = [&页, 根](QLineEdit* e, std::string 物品编辑字段::*成员) {
        QObject::connect(e, &QLineEdit::textEdited, 根,
                         [&页, 成员](const QString& t) { 页.字段.*成员 = S(t); });
    };
    // Typing a path writes the field alone; the preview is redrawn at the next 填编辑器.
    文本(图标, &物品编辑字段::图标);
    文本(数值, &物品编辑字段::数值);
    文本(属性名, &物品编辑字段::属性名);
    文本(技能ID, &物品编辑字段::技能ID);
    文本(形象, &物品编辑字段::形象名称);
    文本(法宝, &物品编辑字段::法宝ID);
    // The effect type goes through a page handler instead of 选择. The rows that depend on it are
    // shown or hidden in 填编辑器, so they follow once 编辑器变化 fires.
    QObject::connect(效果, &QComboBox::currentIndexChanged, 根, [&页, 同步中](int i) {
        if (!*同步中) 页._on_物品管理效果类型变化(i);
    });
    QObject::connect(选图, &QPushButton::clicked, 根, [&页, 根] {
        QFileDialog 对话框(根, "选择图标", Q(路径::转UTF8(页.数据根() / "resources" / "tb")),
                           "PNG 图片 (*.png)");
        对话框.resize(1500, 800);
        // exec() blocks until the dialog closes; cancelling leaves the icon unchanged.
        if (对话框.exec() == QDialog::Accepted && !对话框.selectedFiles().isEmpty())
            页._on_物品管理选择图标(路径::从UTF8(S(对话框.selectedFiles().first())));
    });
    QObject::connect(加属性, &QPushButton::clicked, 根, [&页] { 页._on_物品管理添加属性按钮_pressed(); });
    // The buttons pass no values: the edit signals have already put the input into 页.字段, so there
    // is no separate commit step before saving.
    QObject::connect(保存, &QPushButton::clicked, 根, [&页] { 页._on_物品管理保存按钮_pressed(); });
    QObject::connect(另存, &QPushButton::clicked, 根, [&页] { 页._on_物品管理保存为新按钮_pressed(); });
    QObject::connect(刷新, &QPushButton::clicked, 根, [&页] { 页._on_物品管理刷新按钮_pressed(); });
    QObject::connect(删除, &QPushButton::clicked, 根, [&页] { 页._on_物品管理删除按钮_pressed(); });
    QObject::connect(加入背包, &QPushButton::clicked, 根, [&页] { 页._on_物品管理添加到背包按钮_pressed(); });
    return 根;
}

#endif
