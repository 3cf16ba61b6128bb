// The shop editor's widgets: the tab choice, buttons and list on the left, the scrolling form on the
// right. Edits go straight into the page's fields; the buttons call its handlers.
#include "devtools/ui/gm_views.h"

#if QUORVEL_DEV_BUILD

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "core/ui/view_connection.h"
#include "devtools/shop_page.h"
#include "devtools/ui/gm_view_parts.h"
#include "town/shop_file.h"

using namespace GM视图;

// Builds the shop form around the page object, which owns the goods list and the fields being
// edited. When the page reports a change, a fill lambda copies its state into the widgets; when
// the user changes a widget, a lambda writes the matching member of 字段 or calls a page handler. A
// shared flag tells the two apart for signals that also fire on changes made by code. The numeric
// rows come from a table that ties title, range and field together. The page is held by reference
// and must outlive the view.
QWidget* 创建商店管理页视图(商店管理页& 页, QWidget* 父控件) {
    // Left: the tab choice, the buttons and the list.
    auto [根, 横, 左框, 左] = 编辑页(父控件, "═══ 商店商品管理 ═══");
    auto* 分类行 = new QHBoxLayout;
    分类行->addWidget(new QLabel("商品分类:", 左框));
    auto* 分类 = new QComboBox(左框);
    for (auto* n : 分类名称) 分类->addItem(QString::fromUtf8(n) + "商品");
    // Set before the signal is connected further down, so restoring the tab does not count as a
    // change of tab. The fills leave this box alone, which is why its handler needs no flag.
    分类->setCurrentIndex(页._商店_分类选择);
    分类行->addWidget(分类, 1);
    左->addLayout(分类行);
    // Hides the helper of the same name, hence the qualified call inside. Buttons appear in the
    // order of the calls, and a null colour leaves the default style.
    auto 按钮 = [左框, 左](const char* 文本, const char* 颜色, std::function<void()> 动作) {
        auto* b = GM视图::按钮(QString::fromUtf8(文本), 左框, std::move(动作));
        if (颜色) b->setStyleSheet(QString("color: %1;").arg(颜色));
        左->addWidget(b);
        return b;
    };
    按钮("➕ 新增商品", nullptr, [&页] { 页._on_商店新增按钮_pressed(); });
    按钮("🗑️ 删除选中", "#FF6666", [&页] { 页._on_商店删除按钮_pressed(); });
    按钮("💾 保存配置", "#66FF66", [&页] { 页._on_商店保存按钮_pressed(); });
    按钮("📋 复制为新商品", "cyan", [&页] {
        页._on_商店另存为按钮_pressed();
    })->setToolTip("将当前编辑的商品复制为新ID的新商品（原商品不变）");
    按钮("🔄 刷新列表", nullptr, [&页] { 页._on_商店刷新按钮_pressed(); });
    左->addWidget(new QLabel("商品列表 (点击选择):", 左框));
    auto* 列表 = new QListWidget(左框);
    左->addWidget(列表, 1);

    // Right: the form.
    QWidget* 编辑 = nullptr;
    auto* 滚动 = 编辑滚动区(根, 编辑);
    // The rows keep their height; what is left of the area stays below them.
    auto* 竖 = new QVBoxLayout(编辑);
    auto* 表 = new QFormLayout;
    竖->addLayout(表);
    竖->addStretch();
    表->addRow(new QLabel("═══ 商品编辑 ═══", 编辑));
    auto* 警告 = new QLabel(编辑);
    警告->setStyleSheet("color: #FF6347;");
    警告->setWordWrap(true);
    表->addRow(警告);
    auto* ID = new QLineEdit(编辑);
    auto* 名称 = new QLineEdit(编辑);
    auto* 模板 = new QLineEdit(编辑);
    auto* 货币 = 选择框(分类名称, 编辑);
    表->addRow("商品ID:", ID);
    表->addRow("商品名称:", 名称);
    表->addRow("物品模板:", 模板);
    表->addRow("货币类型:", 货币);
    // Filled by 数字行 and read by both the fill and the connecting loop. The fill lambda copies it,
    // so every numeric row must be added before that lambda is created.
    std::vector<std::pair<QSpinBox*, int 商品编辑字段::*>> 数字控件;
    auto 数字行 = [&](const 商品数字字段& d) {
        auto* b = 数字框(d.最小, d.最大, 编辑);
        表->addRow(QString::fromUtf8(d.标题), b);
        数字控件.emplace_back(b, d.成员);
    };
    const auto& 数字 = 商店管理页::数字字段表;
    // The position in the table decides the section: entries 0 to 2 go here, the rest under the
    // purchase conditions. A new entry at the front would push the present third one down there.
    for (std::size_t i = 0; i < 3; ++i) 数字行(数字[i]);  // price, stock, order
    auto* 描述 = new QPlainTextEdit(编辑);
    描述->setFixedHeight(60);
    表->addRow("描述:", 描述);
    编辑->setStyleSheet("QCheckBox { color: white; }");
    auto* 一次性 = new QCheckBox("一次性商品（购买后不再补货）", 编辑);
    auto* 每日限购 = new QCheckBox("每日限购商品", 编辑);
    表->addRow(一次性);
    表->addRow(每日限购);
    表->addRow(分隔线(编辑));
    表->addRow(小标题("--- 购买条件设置（可选） ---", "cyan", 编辑));
    for (std::size_t i = 3; i < 数字.size(); ++i) 数字行(数字[i]);  // the three conditions
    auto* 应用 = new QPushButton("✅ 应用修改到列表", 编辑);
    表->addRow(应用);
    横->addWidget(滚动, 1);

    // Node → widgets. 同步中 keeps the widgets' change signals from writing back while filling.
    auto 同步中 = std::make_shared<bool>(false);
    auto 填列表 = [&页, 列表, 同步中] {
        *同步中 = true;
        列表->clear();
        for (auto& r : 页._商店_商品列表) 列表->addItem(QString::fromStdString(r.文本));
        // Puts the highlight back after the rebuild; under the flag this does not call the page's
        // selection handler again. A row of -1 leaves nothing current.
        列表->setCurrentRow(页.高亮行);
        *同步中 = false;
    };
    auto 填编辑区 = [=, &页] {
        *同步中 = true;
        const auto& f = 页.字段;
        ID->setText(QString::fromStdString(f.ID));
        名称->setText(QString::fromStdString(f.名称));
        模板->setText(QString::fromStdString(f.物品模板));
        货币->setCurrentIndex(f.货币类型);
        for (auto& [b, 成员] : 数字控件) b->setValue(f.*成员);
        描述->setPlainText(QString::fromStdString(f.描述));
        一次性->setChecked(f.一次性);
        每日限购->setChecked(f.每日限购);
        // The prefix goes before the first warning and a comma before each later one, so two
        // warnings A and B read "⚠️ 超出编辑范围：A，B". With none, the text stays empty and the label is
        // hidden.
        QString 说明;
        for (auto& w : 页.越界警告)
            说明 +=
                (说明.isEmpty() ? "⚠️ 超出编辑范围：" : "，") + QString::fromStdString(w.说明());
        警告->setText(说明);
        警告->setVisible(!说明.isEmpty());
        *同步中 = false;
    };
    填列表();
    填编辑区();
    随对象保持(根, 页.列表变化.连接到(填列表));
    随对象保持(根, 页.编辑器变化.连接到(填编辑区));

    // Widgets → node.
    QObject::connect(分类, &QComboBox::currentIndexChanged, 根, [&页](int i) { 页._on_商店分类变化(i); });
    QObject::connect(列表, &QListWidget::currentRowChanged, 根, [&页, 同步中](int r) {
        if (!*同步中) 页._on_商店列表项选中(r);
    });
    auto 文本 = [&页, 根](QLineEdit* e, std::string 商品编辑字段::*成员) {
        QObject::connect(e, &QLineEdit::textEdited, 根,
                         [&页, 成员](const QString& t) { 页.字段.*成员 = t.toStdString(); });
    };
    文本(ID, &商品编辑字段::ID);
    文本(名称, &商品编辑字段::名称);
    文本(模板, &商品编辑字段::物品模板);
    // The index itself is stored, so the order of 分类名称 gives 货币类型 its meaning.
    QObject::connect(货币, &QComboBox::currentIndexChanged, 根, [&页, 同步中](int i) {
        if (!*同步中) 页.字段.货币类型 = i;
    });
    // The lambda below copies the member pointer under its own name, because capturing a
    // structured binding directly needs C++20.
    for (auto& [b, 成员] : 数字控件)
        QObject::connect(b, &QSpinBox::valueChanged, 根, [&页, 同步中, 成员 = 成员](int v) {
            if (!*同步中) 页.字段.*成员 = v;
        });
    QObject::connect(描述, &QPlainTextEdit::textChanged, 根, [&页, 描述, 同步中] {
        if (!*同步中) 页.字段.描述 = 描述->toPlainText().toStdString();
    });
    // toggled also fires when setChecked changes the state during a fill, so the flag is needed
    // here as well.
    auto 勾选 = [&页, 同步中, 根](QCheckBox* c, bool 商品编辑字段::*成员) {
        QObject::connect(c, &QCheckBox::toggled, 根, [&页, 同步中, 成员](bool v) {
            if (!*同步中) 页.字段.*成员 = v;
        });
    };
    勾选(一次性, &商品编辑字段::一次性);
    勾选(每日限购, &商品编辑字段::每日限购);
    QObject::connect(应用, &QPushButton::clicked, 根, [&页] { 页._on_商店应用修改按钮_pressed(); });
    return 根;
}

#endif
