// The pet window's widgets: the list of pet buttons, the picture, name field and rich-text detail,
// the action buttons with their two pop-up menus, and the exploration panel's choosers and fields.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"
#include "pets/pet_window.h"
#include "pets/ui/pet_views.h"

namespace {
QString 文(const std::string& s) {
    return QString::fromStdString(s);
}

QPushButton* 按钮(QWidget* 父, const char* 名, const QString& 文本, QRect 位置) {
    auto* b = new QPushButton(文本, 父);
    b->setObjectName(名);
    b->setGeometry(位置);
    return b;
}

// A pop-up menu from the node's entries, opened below the button, left edges aligned.
void 弹出菜单(QPushButton* 按钮, const std::vector<灵宠窗口::菜单项>& 项, std::function<void(int)> 选中) {
    QMenu 菜单(按钮);
    for (auto& e : 项) {
        if (e.分隔) {
            菜单.addSeparator();
            continue;
        }
        auto* a = 菜单.addAction(文(e.文本));
        a->setEnabled(e.可用);
        const int id = e.id;
        QObject::connect(a, &QAction::triggered, 按钮, [选中, id] { 选中(id); });
    }
    菜单.exec(按钮->mapToGlobal(QPoint(0, 按钮->height())));
}

void 填选择框(QComboBox* 框, const std::vector<灵宠窗口::选项>& 选项, int 选中, bool 可用) {
    QSignalBlocker 静(框);
    框->clear();
    for (auto& o : 选项) 框->addItem(文(o.文本), o.id);
    auto* 模型 = qobject_cast<QStandardItemModel*>(框->model());
    for (int i = 0; 模型 && i < static_cast<int>(选项.size()); ++i)
        if (auto* item = 模型->item(i)) item->setEnabled(选项[static_cast<std::size_t>(i)].可用);
    框->setCurrentIndex(选中);
    框->setEnabled(可用);
}

QWidget* 探索面板(灵宠窗口& 窗口, QWidget* 父) {
    auto* 面 = new QFrame(父);
    面->setObjectName("灵宠探索");
    面->setGeometry(520, 50, 460, 400);  // covers the action buttons below it
    面->setStyleSheet(
        "QFrame#灵宠探索 { background: rgb(30,28,40); border: 1px solid #6A5A30; border-radius: 6px; }");
    auto* 地图 = new QComboBox(面);
    地图->setObjectName("探索地图选择");
    地图->setGeometry(10, 10, 200, 26);
    std::vector<QComboBox*> 框们;
    for (int i = 0; i < 灵宠窗口::探索位置数量; ++i) {
        auto* c = new QComboBox(面);
        c->setObjectName("探索灵宠选择框");
        c->setGeometry(10 + (i % 2) * 220, 46 + (i / 2) * 32, 210, 26);
        QObject::connect(c, &QComboBox::currentIndexChanged, 面,
                         [&窗口, i](int 索引) { 窗口._on_探索灵宠选择变化(索引, i); });
        框们.push_back(c);
    }
    QObject::connect(地图, &QComboBox::currentIndexChanged, 面,
                     [&窗口](int 索引) { 窗口._on_探索地图选择变化(索引); });
    auto* 能力 = new QLabel(面);
    能力->setObjectName("探索能力统计");
    能力->setGeometry(10, 150, 220, 170);
    能力->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    能力->setTextFormat(Qt::RichText);
    auto* 收获 = new QLabel(面);
    收获->setObjectName("探索收获统计");
    收获->setGeometry(240, 150, 210, 170);
    收获->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    收获->setTextFormat(Qt::RichText);
    收获->setWordWrap(true);
    auto* 开始 = 按钮(面, "探索按钮", "开始探索", {10, 330, 100, 30});
    QObject::connect(开始, &QPushButton::clicked, 面, [&窗口] { 窗口._on_探索按钮_pressed(); });
    auto* 关 = 按钮(面, "关闭按钮2", "×", {426, 6, 26, 26});
    QObject::connect(关, &QPushButton::clicked, 面, [&窗口] { 窗口._on_关闭按钮2_pressed(); });
    auto 重绘 = [&窗口, 面, 地图, 框们, 能力, 收获, 开始] {
        面->setVisible(窗口.探索面板可见);
        if (窗口.探索面板可见) 面->raise();  // above the skill cells' views
        填选择框(地图, 窗口.地图选项, 窗口.地图选中, 窗口.地图选择可用);
        for (std::size_t i = 0; i < 框们.size(); ++i) {
            auto& 框 = 窗口.探索灵宠选择框列表[i];
            填选择框(框们[i], 框.选项们, 框.选中, 框.可用);
        }
        能力->setText(标记转Qt(窗口.探索能力统计));
        收获->setText(标记转Qt(窗口.探索收获统计));
        开始->setText(文(窗口.探索按钮文本));
    };
    auto 重绘文本 = [&窗口, 能力, 收获] {
        能力->setText(标记转Qt(窗口.探索能力统计));
        收获->setText(标记转Qt(窗口.探索收获统计));
    };
    重绘();
    保持连接(面, 窗口.探索面板变化.连接到(重绘));
    保持连接(面, 窗口.探索文本变化.连接到(重绘文本));
    保持连接(面, 窗口.列表变化.连接到(重绘));
    return 面;
}
}  // namespace

QWidget* 创建灵宠窗口视图(灵宠窗口& 窗口, QWidget* 父控件) {
    auto* 面板 = new QFrame(父控件);
    面板->setObjectName("灵宠窗口");
    面板->setStyleSheet(主题::窗口样式("灵宠窗口"));
    auto* 标题 = new QLabel("灵宠", 面板);
    标题->setGeometry(20, 12, 200, 26);
    标题->setStyleSheet("color: #FFD700; font-size: 18px; font-weight: bold;");
    auto* 关闭 = 按钮(面板, "关闭按钮", "✕", {960, 10, 32, 32});
    关闭->setStyleSheet("padding: 0;");  // as the shared frame's close button
    QObject::connect(关闭, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_关闭按钮_pressed(); });

    // The list.
    auto* 数量 = new QLabel(面板);
    数量->setObjectName("数量标签");
    数量->setGeometry(20, 44, 220, 22);
    auto* 滚动 = new QScrollArea(面板);
    滚动->setGeometry(20, 70, 220, 550);
    滚动->setWidgetResizable(true);
    滚动->setStyleSheet("background: transparent;");
    auto* 容器 = new QWidget;
    容器->setObjectName("列表容器");
    auto* 竖排 = new QVBoxLayout(容器);
    竖排->setContentsMargins(2, 2, 2, 2);
    竖排->setSpacing(4);
    滚动->setWidget(容器);

    // The detail.
    auto* 图 = new QLabel(面板);
    图->setObjectName("灵宠图片");
    图->setGeometry(260, 50, 128, 128);
    图->setScaledContents(true);
    auto* 名称 = new QLineEdit(面板);
    名称->setObjectName("名称输入");
    名称->setGeometry(400, 56, 110, 26);
    QObject::connect(名称, &QLineEdit::textEdited, 面板,
                     [&窗口](const QString& t) { 窗口.名称输入 = t.toStdString(); });
    auto* 改名 = 按钮(面板, "确认改名按钮", "改名", {400, 88, 52, 26});
    auto* 恢复 = 按钮(面板, "恢复改名按钮", "恢复", {458, 88, 52, 26});
    QObject::connect(改名, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_确认改名按钮_pressed(); });
    QObject::connect(恢复, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_恢复改名按钮_pressed(); });
    auto* 信息 = new QLabel(面板);
    信息->setObjectName("灵宠信息");
    信息->setTextFormat(Qt::RichText);
    信息->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    信息->setGeometry(260, 190, 250, 440);

    // The actions.
    auto* 出战 = 按钮(面板, "出战按钮", "出战", {520, 360, 70, 30});
    auto* 放生 = 按钮(面板, "放生按钮", "放生", {596, 360, 70, 30});
    auto* 化灵 = 按钮(面板, "化灵按钮", "化灵", {672, 360, 70, 30});
    auto* 批量 = 按钮(面板, "批量放生按钮", "批量放生", {748, 360, 80, 30});
    auto* 自动 = 按钮(面板, "自动放生按钮", "自动放生", {834, 360, 110, 30});
    auto* 探索 = 按钮(面板, "探索开关", "探索", {520, 600, 70, 30});
    auto* 培养 = 按钮(面板, "培养按钮", "培养", {596, 600, 70, 30});
    QObject::connect(出战, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_出战按钮_pressed(); });
    QObject::connect(放生, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_放生按钮_pressed(); });
    QObject::connect(化灵, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_化灵按钮_pressed(); });
    QObject::connect(探索, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_探索开关_pressed(); });
    QObject::connect(培养, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_培养按钮_pressed(); });
    QObject::connect(批量, &QPushButton::clicked, 面板, [&窗口, 批量] {
        窗口._on_批量放生按钮_pressed();
        弹出菜单(批量, 窗口.批量放生菜单, [&窗口](int id) { 窗口._on_批量放生菜单_pressed(id); });
    });
    QObject::connect(自动, &QPushButton::clicked, 面板, [&窗口, 自动] {
        窗口._on_自动放生按钮_pressed();
        弹出菜单(自动, 窗口.自动放生菜单, [&窗口](int id) { 窗口._on_自动放生菜单_pressed(id); });
    });
    if constexpr (灵宠窗口::有升级按钮) {
        auto* 升级 = 按钮(面板, "升级按钮", "升一级", {672, 600, 70, 30});
        QObject::connect(升级, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_升级按钮_pressed(); });
    }
    auto* 探索面板视图 = 探索面板(窗口, 面板);

    auto 重绘列表 = [&窗口, 数量, 竖排, 容器] {
        数量->setText(文(窗口.数量标签));
        清空布局(竖排);
        for (auto& e : 窗口.列表) {
            auto* b = new QPushButton(文(e.文本), 容器);
            b->setObjectName("灵宠按钮");
            b->setFlat(!e.选中);
            b->setStyleSheet(
                QStringLiteral("QPushButton { color: %1; text-align: left; padding: 4px; %2 }"
                               "QPushButton:hover { color: %1; }")
                    .arg(文(e.颜色))
                    .arg(e.选中 ? "background: #1E6E6E; border: 2px solid #4FC3C3; border-radius: 6px;"
                                : "background: transparent; border: none;"));
            const std::string id = e.灵宠ID;
            QObject::connect(b, &QPushButton::clicked, 容器, [&窗口, id] { 窗口.选择灵宠(id); });
            竖排->addWidget(b);
            b->show();  // a layout shows new children only from the event loop
        }
        竖排->addStretch();
        竖排->activate();
    };
    auto 重绘详情 = [&窗口, 图, 名称, 改名, 信息, 出战, 放生, 自动] {
        图->setPixmap(窗口.当前选中灵宠ID.empty() ? QPixmap()
                                                  : 图片或替代图标(窗口.图标, 窗口.名称输入, 128));
        if (名称->text().toStdString() != 窗口.名称输入) 名称->setText(文(窗口.名称输入));
        名称->setReadOnly(!窗口.名称可编辑);
        名称->setStyleSheet(QStringLiteral("color: %1; background: rgba(0,0,0,120);").arg(文(窗口.名称颜色)));
        改名->setEnabled(窗口.确认改名可用);
        信息->setText(标记转Qt(窗口.信息文本));
        出战->setText(文(窗口.出战按钮文本));
        出战->setEnabled(窗口.出战按钮可用);
        放生->setEnabled(窗口.放生按钮可用);
        自动->setText(文(窗口.自动放生按钮文本));
    };
    重绘列表();
    重绘详情();
    保持连接(面板, 窗口.列表变化.连接到(重绘列表));
    保持连接(面板, 窗口.详情变化.连接到(重绘详情));
    探索面板视图->raise();
    return 面板;
}
