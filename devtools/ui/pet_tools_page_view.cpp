// The pet tools' widgets: the pet list with its delete buttons on the left; creation, levelling and
// the selected pet's details on the right.
#include "devtools/ui/gm_views.h"

#if QUORVEL_DEV_BUILD

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

#include "core/ui/view_connection.h"
#include "devtools/pet_tools_page.h"
#include "devtools/ui/gm_view_parts.h"
#include "engine/qt/markup.h"

using namespace GM视图;

QWidget* 创建灵宠管理页视图(灵宠管理页& 页, QWidget* 父控件) {
    auto* 根 = new QWidget(父控件);
    根->resize(780, 750);
    auto* 横 = new QHBoxLayout(根);

    auto* 左 = new QVBoxLayout;
    左->addWidget(new QLabel("═══ 灵宠管理 ═══", 根));
    auto* 列表 = new QListWidget(根);
    左->addWidget(列表, 1);
    左->addWidget(按钮("🔄 刷新列表", 根, [&页] { 页._刷新灵宠列表(); }));
    左->addWidget(按钮("❌ 删除选中灵宠", 根, [&页] { 页._on_删除灵宠按钮_pressed(); }));
    左->addWidget(按钮("🗑️ 清空所有灵宠", 根, [&页] { 页._on_清空灵宠按钮_pressed(); }));
    横->addLayout(左, 1);

    auto* 右 = new QVBoxLayout;
    右->addWidget(小标题("--- 创建灵宠 ---", "yellow", 根));
    auto* 类型行 = new QHBoxLayout;
    类型行->addWidget(new QLabel("灵宠类型: ", 根));
    auto* 类型 = new QComboBox(根);
    for (auto& t : 页.类型选项) 类型->addItem(QString::fromStdString(t));
    类型->setCurrentIndex(页._灵宠_类型选择);
    QObject::connect(类型, &QComboBox::currentIndexChanged, 根, [&页](int i) { 页._灵宠_类型选择 = i; });
    类型行->addWidget(类型, 1);
    右->addLayout(类型行);
    auto* 创建行 = new QHBoxLayout;
    创建行->addWidget(按钮("➕ 创建灵宠", 根, [&页] { 页._on_创建灵宠按钮_pressed(); }));
    创建行->addWidget(按钮("➕ 创建5个灵宠", 根, [&页] { 页._on_创建5个灵宠按钮_pressed(); }));
    右->addLayout(创建行);
    右->addWidget(分隔线(根));
    右->addWidget(小标题("--- 灵宠升级 ---", "yellow", 根));
    auto* 升级行 = new QHBoxLayout;
    for (int n : {1, 10, 50})
        升级行->addWidget(按钮(n == 1    ? "⬆ 升级+1"
                               : n == 10 ? "⬆ 升级+10"
                                         : "⬆ 升级+50",
                               根, [&页, n] { 页._on_灵宠升级按钮_pressed(n); }));
    右->addLayout(升级行);
    右->addWidget(分隔线(根));
    右->addWidget(小标题("--- 灵宠详情 ---", "cyan", 根));
    auto* 详情 = new QTextBrowser(根);
    详情->setObjectName("灵宠详情文本");
    // Dark, like the panel: the lowest grade's colour is white.
    详情->setStyleSheet("QTextBrowser { background: rgb(24, 24, 36); color: white; }");
    右->addWidget(详情, 1);
    横->addLayout(右, 1);

    // Node → widgets; 同步中 keeps the list's own change signal from selecting while it is filled.
    auto 同步中 = std::make_shared<bool>(false);
    auto 填列表 = [&页, 列表, 同步中] {
        *同步中 = true;
        列表->clear();
        for (std::size_t i = 0; i < 页._灵宠_列表.size(); ++i) {
            列表->addItem(QString::fromStdString(页._灵宠_列表[i].文本));
            if (页._灵宠_列表[i].唯一ID == 页._灵宠_当前选中ID) 列表->setCurrentRow(static_cast<int>(i));
        }
        *同步中 = false;
    };
    auto 填详情 = [&页, 详情] { 详情->setHtml(标记转Qt(页.灵宠详情文本)); };
    填列表();
    填详情();
    随对象保持(根, 页.列表变化.连接到(填列表));
    随对象保持(根, 页.详情变化.连接到(填详情));
    // A selection, not the current row: focus alone makes a row current without choosing it.
    QObject::connect(列表, &QListWidget::itemSelectionChanged, 根, [&页, 列表, 同步中] {
        const auto 选 = 列表->selectedItems();
        if (!*同步中 && !选.isEmpty()) 页._on_灵宠列表选中(列表->row(选.first()));
    });
    return 根;
}

#endif
