// The dialog's widgets, redrawn from the node's control state; input goes to the node's handlers.
#include "core/ui/confirm_dialog_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "core/confirm_dialog.h"
#include "core/ui/hover_report.h"
#include "core/ui/theme.h"
#include "core/ui/ui_resources_view.h"
#include "core/ui/view_support.h"
#include "engine/qt/markup.h"

namespace {
class 弹窗面板 : public QFrame {
  public:
    弹窗面板(L弹窗& 弹窗, QWidget* 父) : QFrame(父), _弹窗(弹窗) { setFocusPolicy(Qt::StrongFocus); }

  protected:
    // Enter and Escape reach the dialog as soon as it is shown; the pointer is on the dialog now,
    // so whatever it hovered lets its tooltip go.
    void showEvent(QShowEvent* e) override {
        QFrame::showEvent(e);
        setFocus();
        悬停全部离开();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            _弹窗._on_确定按钮_pressed();
        else if (e->key() == Qt::Key_Escape)
            _弹窗._on_取消按钮_pressed();
        else
            QFrame::keyPressEvent(e);
    }

  private:
    L弹窗& _弹窗;
};

QLabel* 命名标签(const char* 名称, QWidget* 父) {
    auto* l = new QLabel(父);
    l->setObjectName(名称);
    return l;
}
}  // namespace

QWidget* 创建弹窗视图(L弹窗& 弹窗, QWidget* 父控件) {
    auto* 面板 = new 弹窗面板(弹窗, 父控件);
    面板->setObjectName("L弹窗");
    // Drawn fully opaque: with the slightest translucency the title screen's buttons showed
    // through the dialog on this platform.
    面板->setStyleSheet(主题::弹窗样式("L弹窗"));
    // The node's width, fixed (the shared one, or the one its caller asked for), and its height at
    // the least: taller only when the text needs more room.
    auto 定尺寸 = [面板](二维 尺寸) {
        面板->setFixedWidth(qRound(尺寸.x));
        面板->setMinimumHeight(qRound(尺寸.y));
    };
    定尺寸(弹窗.尺寸());
    保持连接(面板, 弹窗.尺寸变化.连接到(定尺寸));
    auto* 竖排 = new QVBoxLayout(面板);
    竖排->setContentsMargins(20, 16, 20, 16);
    竖排->setSpacing(10);
    auto* 标题 = 命名标签("标题标签", 面板);
    标题->setTextFormat(Qt::RichText);
    标题->setAlignment(Qt::AlignCenter);
    auto* 描述 = 命名标签("描述标签", 面板);
    描述->setTextFormat(Qt::RichText);
    描述->setWordWrap(true);
    // The space the fixed size leaves goes evenly above and below the text, not into one gap.
    描述->setAlignment(Qt::AlignCenter);

    auto* 数量容器 = new QWidget(面板);
    数量容器->setObjectName("数量选择容器");
    auto* 数量排 = new QVBoxLayout(数量容器);
    数量排->setContentsMargins(0, 0, 0, 0);
    auto* 数量显示 = 命名标签("数量显示标签", 数量容器);
    auto* 滑动条 = new QSlider(Qt::Horizontal, 数量容器);
    滑动条->setObjectName("数量滑动条");
    数量排->addWidget(数量显示);
    数量排->addWidget(滑动条);

    auto* 总价容器 = new QWidget(面板);
    总价容器->setObjectName("总价容器");
    auto* 总价排 = new QHBoxLayout(总价容器);
    总价排->setContentsMargins(0, 0, 0, 0);
    auto* 图标 = 命名标签("货币图标", 总价容器);
    auto* 总价 = 命名标签("总价标签", 总价容器);
    总价排->addStretch();
    总价排->addWidget(图标);
    总价排->addWidget(总价);
    总价排->addStretch();

    auto* 按钮容器 = new QWidget(面板);
    auto* 按钮排 = new QHBoxLayout(按钮容器);
    按钮排->setContentsMargins(0, 0, 0, 0);
    auto* 取消 = new QPushButton(按钮容器);
    取消->setObjectName("取消按钮");
    auto* 确定 = new QPushButton(按钮容器);
    确定->setObjectName("确定按钮");
    按钮排->addWidget(取消);
    按钮排->addWidget(确定);

    竖排->addWidget(标题);
    竖排->addWidget(描述, 1);
    竖排->addWidget(数量容器);
    竖排->addWidget(总价容器);
    竖排->addWidget(按钮容器);

    auto 重绘 = [&弹窗, 面板, 竖排, 标题, 描述, 数量容器, 数量显示, 滑动条, 总价容器, 图标, 总价, 取消,
                 确定] {
        const auto& s = 弹窗.界面();
        标题->setText(纯文本转Qt(s.标题标签));
        描述->setText(标记转Qt(s.描述标签));
        数量容器->setVisible(s.数量选择容器可见);
        总价容器->setVisible(s.总价容器可见);
        {
            QSignalBlocker 静默(滑动条);
            滑动条->setRange(s.滑动条最小, s.滑动条最大);
            滑动条->setValue(s.滑动条值);
        }
        数量显示->setText(QString::fromStdString(s.数量显示标签));
        总价->setText(QString::fromStdString(s.总价标签));
        设置货币图标(图标, 弹窗.货币类型);
        设置货币颜色(总价, 弹窗.货币类型);
        取消->setText(QString::fromStdString(s.取消按钮));
        确定->setText(QString::fromStdString(s.确定按钮));
        确定->setEnabled(s.确定可用);
        面板->setMinimumHeight(std::max(qRound(弹窗.尺寸().y), 竖排->totalHeightForWidth(面板->width())));
    };
    重绘();
    保持连接(面板, 弹窗.界面变化.连接到(重绘));
    QObject::connect(滑动条, &QSlider::valueChanged, 面板,
                     [&弹窗](int v) { 弹窗._on_数量滑动条_value_changed(v); });
    QObject::connect(确定, &QPushButton::clicked, 面板, [&弹窗] { 弹窗._on_确定按钮_pressed(); });
    QObject::connect(取消, &QPushButton::clicked, 面板, [&弹窗] { 弹窗._on_取消按钮_pressed(); });
    return 面板;
}
