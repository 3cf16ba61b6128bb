// The bag window's widgets: a see-through frame spanning both panels (clicks pass through wherever
// no panel is shown), the bag panel with its title, close, gem, sort and warehouse buttons and the
// two sell selectors, and the warehouse panel with its three page buttons.
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRegion>
#include <QVBoxLayout>

#include "character/backpack.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/ui/item_views.h"

namespace {
const char* const 高亮样式 = "QPushButton { background: rgba(255,217,77,200); color: #201A10; }";
constexpr int 按钮行Y = 52;

QPushButton* 按钮(QWidget* 父, const char* 名, const QString& 文本, int x, int w, std::function<void()> f) {
    auto* b = new QPushButton(文本, 父);
    b->setObjectName(名);
    b->setGeometry(x, 按钮行Y, w, 32);
    QObject::connect(b, &QPushButton::clicked, 父, [f = std::move(f)] { f(); });
    return b;
}

QWidget* 背包面板视图(背包窗口& 窗口, QWidget* 父) {
    // The buttons and the grid stand at the panel's own places below the frame's title.
    auto [框, 内容] = 创建窗口框架(
        父, "背包", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "背景");
    内容->addStretch();
    auto* 宝石 = 按钮(框, "宝石按钮", "宝石", 18, 80, [&窗口] { 窗口._on_宝石按钮_pressed(); });
    按钮(框, "整理按钮", "整理", 106, 80, [&窗口] { 窗口._on_整理按钮_pressed(); });
    按钮(框, "仓库按钮", "仓库", 194, 80, [&窗口] { 窗口._on_仓库按钮_pressed(); });
    auto 选择器 = [&](const char* 名, const auto& 选项, int x, auto 处理) {
        auto* c = new QComboBox(框);
        c->setObjectName(名);
        for (auto* o : 选项) c->addItem(QString::fromUtf8(o));
        c->setGeometry(x, 按钮行Y, 140, 32);
        QObject::connect(c, &QComboBox::activated, 框, [&窗口, 处理](int i) { (窗口.*处理)(i); });
        return c;
    };
    auto* 批量 = 选择器("批量回收按钮", 背包窗口::批量选项, 470, &背包窗口::_on_批量回收按钮_item_selected);
    auto* 自动 = 选择器("自动回收按钮", 背包窗口::自动选项, 620, &背包窗口::_on_自动回收按钮_item_selected);
    auto 刷新 = [&窗口, 宝石, 批量, 自动] {
        宝石->setText(QString::fromStdString(窗口.宝石按钮文本()));
        批量->setVisible(窗口.选择器可见());
        自动->setVisible(窗口.选择器可见());
        批量->setCurrentIndex(窗口.批量选择下标);
        自动->setCurrentIndex(窗口.自动选择下标);
    };
    刷新();
    保持连接(框, 窗口.界面变化.连接到(刷新));
    return 框;
}

QWidget* 仓库面板视图(背包窗口& 窗口, QWidget* 父) {
    // No close button: the bag's warehouse button shows and hides the panel.
    auto [框, 内容] = 创建窗口框架(父, "仓库", {}, "仓库背景");
    内容->addStretch();
    std::array<QPushButton*, 3> 页;
    const char* 名[] = {"仓库一", "仓库二", "仓库三"};
    const char* 文[] = {"第一页", "第二页", "第三页"};
    for (int i = 0; i < 3; ++i)
        页[static_cast<std::size_t>(i)] =
            按钮(框, 名[i], 文[i], 18 + i * 96, 88, [&窗口, i] { 窗口._on_仓库页按钮_pressed(i); });
    auto 刷新 = [页] {
        for (int i = 0; i < 3; ++i)
            页[static_cast<std::size_t>(i)]->setStyleSheet(i == L背包.当前仓库页 ? 高亮样式 : "");
    };
    刷新();
    保持连接(框, 窗口.界面变化.连接到(刷新));
    return 框;
}

// Clicks outside the shown panels reach what lies under the window.
void 更新遮罩(QWidget* 容器, 背包窗口& 窗口) {
    QRegion r;
    for (auto* 面板 : {窗口.背景(), 窗口.仓库背景()})
        if (面板->可见())
            r += QRect(qRound(面板->位置().x), qRound(面板->位置().y), qRound(面板->尺寸().x),
                       qRound(面板->尺寸().y));
    容器->setMask(r.isEmpty() ? QRegion(0, 0, 1, 1) : r);
}
}  // namespace

QWidget* 创建背包窗口视图(背包窗口& 窗口, QWidget* 父控件) {
    auto* 容器 = new QWidget(父控件);
    容器->setObjectName("背包窗口");
    更新遮罩(容器, 窗口);
    保持连接(容器, 窗口.仓库背景()->可见性变化.连接到([容器, &窗口](bool) { 更新遮罩(容器, 窗口); }));
    return 容器;
}

QWidget* 创建背包面板视图(背包面板& 面板, QWidget* 父控件) {
    auto* 窗口 = dynamic_cast<背包窗口*>(面板.父节点());
    if (!窗口) return nullptr;
    return 面板.名称() == "仓库背景" ? 仓库面板视图(*窗口, 父控件) : 背包面板视图(*窗口, 父控件);
}
