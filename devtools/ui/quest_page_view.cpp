// The quest editor's widgets: the quest list with its buttons on the left, the scrolling form on
// the right. Edits go straight into the page's fields; the buttons call its handlers.
#include "devtools/ui/gm_views.h"

#if QUORVEL_DEV_BUILD

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

#include "core/ui/view_connection.h"
#include "devtools/quest_page.h"
#include "devtools/ui/gm_view_parts.h"

namespace {
using GM视图::Q;
using GM视图::S;
using GM视图::分隔线;
using GM视图::小标题;

// Builds the quest form and keeps it in step with the page object, which holds the data. Page
// signals run the two fill lambdas, which copy the list and 字段 into the widgets; widget signals
// run small lambdas that each write one member of 字段 or pass the chosen row to the page. Both
// directions share one flag that is set during a fill. Choices are exchanged as codes kept in the
// item data, not as labels. The widgets are filled once before their own signals are connected,
// and the page must outlive the view, whose lambdas hold it by reference.
QSpinBox* 数字框(const 任务数字范围& 范围, QWidget* 父) {
    auto* b = new QSpinBox(父);
    b->setRange(范围.最小, 范围.最大);
    b->setSingleStep(范围.步长);
    return b;
}

// A choice whose entries carry their codes.
template <std::size_t N>
QComboBox* 选择框(const std::array<任务选项, N>& 表, QWidget* 父) {
    auto* c = new QComboBox(父);
    // The label is only for show; the code sits in the item data, so picking "主线任务" by hand writes
    // "main" to the quest.
    for (auto& o : 表) c->addItem(QString::fromUtf8(o.标签), QString::fromUtf8(o.代码));
    return c;
}

// Shows the code; one the table does not list gets an entry of its own after the table's, or, with
// 未列出显示首项, shows as the first choice (the page keeps the code until one is chosen by hand).
template <std::size_t N>
void 选中代码(QComboBox* c, const std::array<任务选项, N>& 表, const std::string& 代码,
              bool 未列出显示首项 = false) {
    while (c->count() > static_cast<int>(N)) c->removeItem(c->count() - 1);
    // The loop above has dropped an entry left by an earlier quest, so the box holds just the
    // table again and table indices match box indices.
    int i = 任务管理页::选项索引(表, 代码);
    if (i < 0 && 未列出显示首项) {
        i = 0;
    } else if (i < 0) {
        // With the box trimmed to N entries, the new one lands at index N: six goal types plus the
        // unlisted "gather" give index 6 and a count of 7.
        c->addItem(Q(代码), Q(代码));
        i = static_cast<int>(N);
    }
    c->setCurrentIndex(i);
}
}  // namespace

QWidget* 创建任务管理页视图(任务管理页& 页, QWidget* 父控件) {
    // Left: the list and its buttons.
    auto [根, 横, 左框, 左] = GM视图::编辑页(父控件, "═══ 任务配置管理 ═══");
    auto* 列表 = new QListWidget(左框);
    左->addWidget(列表, 1);
    auto* 刷新 = new QPushButton("🔄 刷新列表", 左框);
    auto* 新建 = new QPushButton("➕ 新建任务", 左框);
    auto* 删除 = new QPushButton("❌ 删除任务", 左框);
    for (auto* b : {刷新, 新建, 删除}) 左->addWidget(b);

    // Right: the form.
    QWidget* 编辑 = nullptr;
    // The call sets 编辑, the parent of the form's widgets, so it has to come before them.
    auto* 滚动 = GM视图::编辑滚动区(根, 编辑);
    auto* 竖 = new QVBoxLayout(编辑);
    竖->addWidget(小标题("--- 任务编辑 ---", "yellow", 编辑));
    auto* 表 = new QFormLayout;
    竖->addLayout(表);
    auto* ID = new QLineEdit(编辑);
    auto* 名称 = new QLineEdit(编辑);
    auto* 描述 = new QPlainTextEdit(编辑);
    描述->setFixedHeight(60);
    auto* 类型 = 选择框(任务管理页::任务类型表, 编辑);
    auto* 前置 = new QLineEdit(编辑);
    auto* 接取 = new QLineEdit(编辑);
    auto* 提交 = new QLineEdit(编辑);
    auto* 等级 = 数字框(任务管理页::等级范围, 编辑);
    auto* 目标类型 = 选择框(任务管理页::目标类型表, 编辑);
    auto* 目标ID = new QLineEdit(编辑);
    auto* 目标数量 = 数字框(任务管理页::数量范围, 编辑);
    auto* 金币 = 数字框(任务管理页::金币范围, 编辑);
    auto* 灵石 = 数字框(任务管理页::灵石范围, 编辑);
    auto* 修为 = 数字框(任务管理页::修为范围, 编辑);
    auto* 物品 = new QPlainTextEdit(编辑);
    物品->setFixedHeight(120);
    物品->setPlaceholderText("[{\"模板\": \"物品名\", \"数量\": 1}]");
    auto 小节 = [表, 编辑](const char* 标题) {
        表->addRow(分隔线(编辑));
        表->addRow(小标题(标题, "cyan", 编辑));
    };
    表->addRow("任务ID:", ID);
    表->addRow("任务名称:", 名称);
    表->addRow("任务描述:", 描述);
    表->addRow("任务类型:", 类型);
    表->addRow("前置任务ID:", 前置);
    表->addRow("NPC接取:", 接取);
    表->addRow("NPC提交:", 提交);
    表->addRow("等级要求:", 等级);
    小节("--- 任务目标 ---");
    表->addRow("目标类型:", 目标类型);
    表->addRow("目标ID/名称:", 目标ID);
    表->addRow("目标数量:", 目标数量);
    小节("--- 任务奖励 ---");
    表->addRow("奖励金币:", 金币);
    表->addRow("奖励灵石:", 灵石);
    表->addRow("奖励修为:", 修为);
    小节("--- 奖励物品（JSON格式） ---");
    表->addRow(小标题("格式示例: [{\"模板\": \"回春丹\", \"数量\": 5}]", "yellow", 编辑));
    表->addRow(物品);
    auto* 应用 = new QPushButton("💾 应用修改", 编辑);
    应用->setStyleSheet("color: #66FF66;");
    竖->addWidget(应用);
    竖->addStretch();
    横->addWidget(滚动, 1);

    // Node → widgets. 同步中 keeps the widgets' change signals from writing back while filling.
    auto 同步中 = std::make_shared<bool>(false);
    // Clearing a list that has a current row emits a row change to -1, which must not reach the
    // page as a choice. The flag is shared through a pointer because these lambdas still run after
    // this function has returned.
    auto 填列表 = [&页, 列表, 同步中] {
        *同步中 = true;
        列表->clear();
        for (auto& 行 : 页._任务_列表) 列表->addItem(Q(行));
        *同步中 = false;
    };
    auto 填表单 = [=, &页] {
        *同步中 = true;
        const auto& f = 页.字段;
        ID->setText(Q(f.ID));
        ID->setReadOnly(页.ID只读);
        名称->setText(Q(f.名称));
        描述->setPlainText(Q(f.描述));
        // The box may show the first type while 字段 keeps another code: "event" stays "event" here,
        // since only the activated signal writes this field.
        选中代码(类型, 任务管理页::任务类型表, f.类型, true);
        前置->setText(Q(f.前置任务));
        接取->setText(Q(f.NPC接取));
        提交->setText(Q(f.NPC提交));
        // setValue clamps to the box's range, but only on screen: with the flag set, the clamped
        // number is not written back to 字段.
        等级->setValue(f.等级要求);
        选中代码(目标类型, 任务管理页::目标类型表, f.目标类型);
        目标ID->setText(Q(f.目标ID));
        目标数量->setValue(f.目标数量);
        金币->setValue(f.奖励金币);
        灵石->setValue(f.奖励灵石);
        修为->setValue(f.奖励修为);
        物品->setPlainText(Q(f.奖励物品));
        *同步中 = false;
    };
    填列表();
    填表单();
    随对象保持(根, 页.列表变化.连接到(填列表));
    随对象保持(根, 页.编辑器变化.连接到(填表单));

    // Widgets → node.
    QObject::connect(列表, &QListWidget::currentRowChanged, 根, [&页, 同步中](int r) {
        if (!*同步中) 页._on_任务列表选中(r);
    });
    // textEdited fires for typing but not for setText, so the single-line fields need no flag. The
    // member pointer lets one lambda serve all six of them.
    auto 文本 = [&页, 根](QLineEdit* e, std::string 任务编辑字段::*成员) {
        QObject::connect(e, &QLineEdit::textEdited, 根,
                         [&页, 成员](const QString& t) { 页.字段.*成员 = S(t); });
    };
    文本(ID, &任务编辑字段::ID);
    文本(名称, &任务编辑字段::名称);
    文本(前置, &任务编辑字段::前置任务);
    文本(接取, &任务编辑字段::NPC接取);
    文本(提交, &任务编辑字段::NPC提交);
    文本(目标ID, &任务编辑字段::目标ID);
    // Unlike a line edit, QPlainTextEdit has only textChanged, which setPlainText fires too, hence
    // the check.
    auto 多行 = [&页, 同步中, 根](QPlainTextEdit* e, std::string 任务编辑字段::*成员) {
        QObject::connect(e, &QPlainTextEdit::textChanged, 根, [&页, 同步中, e, 成员] {
            if (!*同步中) 页.字段.*成员 = S(e->toPlainText());
        });
    };
    多行(描述, &任务编辑字段::描述);
    多行(物品, &任务编辑字段::奖励物品);
    auto 选择 = [&页, 同步中, 根](QComboBox* c, std::string 任务编辑字段::*成员) {
        QObject::connect(c, &QComboBox::currentIndexChanged, 根, [&页, 同步中, c, 成员](int i) {
            // The index is -1 when the box has no current entry, and then there is no code to
            // store.
            if (!*同步中 && i >= 0) 页.字段.*成员 = S(c->itemData(i).toString());
        });
    };
    // Every choice by hand, the one already shown included: an unlisted type shows as the first.
    QObject::connect(类型, &QComboBox::activated, 根,
                     [&页, 类型](int i) { 页.字段.类型 = S(类型->itemData(i).toString()); });
    选择(目标类型, &任务编辑字段::目标类型);
    auto 数字 = [&页, 同步中, 根](QSpinBox* b, int 任务编辑字段::*成员) {
        QObject::connect(b, &QSpinBox::valueChanged, 根, [&页, 同步中, 成员](int v) {
            if (!*同步中) 页.字段.*成员 = v;
        });
    };
    数字(等级, &任务编辑字段::等级要求);
    数字(目标数量, &任务编辑字段::目标数量);
    数字(金币, &任务编辑字段::奖励金币);
    数字(灵石, &任务编辑字段::奖励灵石);
    数字(修为, &任务编辑字段::奖励修为);
    QObject::connect(刷新, &QPushButton::clicked, 根, [&页] { 页._on_刷新任务列表_pressed(); });
    QObject::connect(新建, &QPushButton::clicked, 根, [&页] { 页._on_新建任务_pressed(); });
    QObject::connect(删除, &QPushButton::clicked, 根, [&页] { 页._on_删除任务_pressed(); });
    QObject::connect(应用, &QPushButton::clicked, 根, [&页] { 页._on_应用任务修改_pressed(); });
    return 根;
}

#endif
