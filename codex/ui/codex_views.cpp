// The codex's widgets: each cell drawn from its node and reporting hover and left clicks, and the
// window's panel with its head, tabs and page controls.
#include "codex/ui/codex_views.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "character/ui/hover_frame.h"
#include "codex/codex.h"
#include "codex/codex_cell.h"
#include "codex/codex_window.h"
#include "core/ui/theme.h"
#include "core/ui/view_support.h"
#include "core/ui/window_frame.h"
#include "engine/qt/markup.h"
#include "engine/qt/pictures.h"
#include "engine/qt/view_registry.h"

namespace {
// Turns codex nodes into Qt widgets and sends the player's input back to them. The two builder
// functions are entered in the view registry during static initialisation; each creates its child
// widgets once, paints them from the node's public fields, and repaints whenever the node's change
// signal fires. Children stand at fixed pixel positions instead of in a layout. Nodes are held by
// reference, and the cell frame also carries a liveness flag, which it tests before it passes on a
// press.
constexpr int 图标边长 = 64;

class 格子框 : public 悬停框 {
  public:
    格子框(QWidget* 父控件, 图鉴格子& 格子)
        : 悬停框(
              父控件, 格子.存活标记(), [&格子] { 格子._on_mouse_entered(); },
              [&格子] { 格子._on_mouse_exited(); }),
          _存活(格子.存活标记()),
          _格子(格子) {}

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The flag is tested before the cell is touched: once it has expired, the reference may no
        // longer be used. Other buttons go only to the base handler, which also runs after a left
        // press.
        if (e->button() == Qt::LeftButton && !_存活.expired()) _格子._on_左键按下();
        悬停框::mousePressEvent(e);
    }

  private:
    std::weak_ptr<bool> _存活;
    图鉴格子& _格子;
};

QProgressBar* 进度条(QWidget* 父, const char* 名称, int y) {
    auto* 条 = new QProgressBar(父);
    条->setObjectName(名称);
    条->setRange(0, 100);
    条->setTextVisible(false);
    条->setGeometry(8, y, qRound(图鉴格子::宽度) - 16, 6);
    // Without this the bar could take the press or hover meant for the cell beneath it.
    条->setAttribute(Qt::WA_TransparentForMouseEvents);
    return 条;
}

void 画进度(QProgressBar* 条, bool 可见, double 值, const std::string& 色) {
    条->setVisible(可见);
    // QProgressBar ignores values outside its range, so an unclamped 130 would leave the old
    // reading; here it shows as 100, and 45.6 rounds to 46.
    条->setValue(std::clamp(qRound(值), 0, 100));
    条->setStyleSheet(
        QString("QProgressBar { background: rgba(0,0,0,120); border: none; border-radius: 3px; }"
                "QProgressBar::chunk { background: %1; border-radius: 3px; }")
            .arg(QString::fromStdString(色)));
}
}  // namespace

void 注册图鉴视图() {
    视图注册表::注册<图鉴格子>(创建图鉴格子视图);
    视图注册表::注册<图鉴窗口>(创建图鉴窗口视图);
}

namespace {
// The comma operator runs the registration and then yields true, so initialising this constant is
// what enters the views in the registry.
[[maybe_unused]] const bool 已注册 = (注册图鉴视图(), true);
}

QWidget* 创建图鉴格子视图(图鉴格子& 格子, QWidget* 父控件) {
    auto* 框 = new 格子框(父控件, 格子);
    框->setObjectName("图鉴格子");
    框->setStyleSheet(
        "QFrame#图鉴格子 { background: rgba(255,255,255,20); border: 1px solid #5A4A30;"
        " border-radius: 6px; } QLabel { color: #FFFFFF; background: transparent; }");
    const int 宽 = qRound(图鉴格子::宽度), 高 = qRound(图鉴格子::高度);
    auto* 图标 = new QLabel(框);
    图标->setObjectName("图标");
    图标->setGeometry((宽 - 图标边长) / 2, 8, 图标边长, 图标边长);
    图标->setScaledContents(true);
    auto* 名称 = new QLabel(框);
    名称->setObjectName("名称");
    名称->setAlignment(Qt::AlignCenter);
    名称->setTextFormat(Qt::PlainText);  // entry names come from data files and saves
    名称->setGeometry(4, 74, 宽 - 8, 20);
    auto* 主 = 进度条(框, "主进度条", 98);
    auto* 副 = 进度条(框, "副进度条", 108);
    auto* 等级 = new QLabel(框);
    等级->setObjectName("等级");
    等级->setGeometry(宽 - 48, 4, 44, 16);
    等级->setAlignment(Qt::AlignRight);
    等级->setStyleSheet("color: #FFD700; font-size: 11px;");
    auto* 遮罩 = new QFrame(框);
    遮罩->setObjectName("锁定遮罩");
    遮罩->setGeometry(0, 0, 宽, 高);
    遮罩->setStyleSheet("background: rgba(0,0,0,130); border-radius: 6px;");
    遮罩->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The cell fades under a veil of the window's own colour: a graphics effect is drawn out of
    // place inside the scaled scene.
    auto* 淡化 = new QFrame(框);
    淡化->setObjectName("淡化遮罩");
    淡化->setGeometry(0, 0, 宽, 高);
    淡化->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto 重绘 = [&格子, 图标, 名称, 主, 副, 等级, 遮罩, 淡化] {
        // An empty path clears the label, or the previous entry's picture would remain.
        if (格子.图标路径.empty())
            图标->clear();
        else
            图标->setPixmap(加载图片(格子.图标路径, 记录::取文本(格子.当前数据, "条目名"), 图标边长));
        名称->setText(QString::fromStdString(格子.名称文本));
        画进度(主, 格子.主进度可见, 格子.主进度值, 格子.主进度颜色);
        画进度(副, 格子.副进度可见, 格子.副进度值, 格子.副进度颜色);
        等级->setText(QString::fromStdString(格子.等级文本));
        等级->setVisible(格子.等级可见);
        遮罩->setVisible(格子.锁定可见);
        遮罩->raise();
        QColor 底(主题::颜色::面板);
        // The veil's alpha is what the cell lacks in opacity: at 0.9 the veil is about 0.1 opaque,
        // and at 1.0 it is hidden.
        底.setAlphaF(std::clamp(1.0 - 格子.透明度, 0.0, 1.0));
        淡化->setStyleSheet(QString("background: %1; border-radius: 6px;").arg(底.name(QColor::HexArgb)));
        淡化->setVisible(格子.透明度 < 1.0);
        // Raised after the lock mask, so the veil lies on top and fades the mask along with the
        // rest.
        淡化->raise();
    };
    重绘();
    保持连接(框, 格子.显示变化.连接到(重绘));
    return 框;
}

QWidget* 创建图鉴窗口视图(图鉴窗口& 窗口, QWidget* 父控件) {
    // The head, tabs and page controls stand at the window's own places below the frame's title.
    auto [面板, 内容] = 创建窗口框架(
        父控件, "图鉴", [&窗口] { 窗口._on_关闭按钮_pressed(); }, "图鉴窗口");
    内容->addStretch();
    const int 宽 = qRound(图鉴窗口::宽度);
    auto* 功德 = new QLabel(面板);
    功德->setObjectName("功德显示");
    功德->setGeometry(20, 50, 300, 30);
    功德->setStyleSheet("color: #FFD700; font-size: 16px; font-weight: bold;");
    auto* 奖励 = new QLabel(面板);
    奖励->setObjectName("奖励信息");
    奖励->setTextFormat(Qt::RichText);
    奖励->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    奖励->setGeometry(340, 44, 520, 110);

    std::vector<QPushButton*> 分类按钮;
    int x = qRound(图鉴窗口::网格左);
    for (const char* 分类 : L图鉴类::分类列表) {
        auto* 按钮 = new QPushButton(分类, 面板);
        按钮->setObjectName(QString("分类按钮_") + 分类);
        按钮->setCheckable(true);
        按钮->setGeometry(x, 155, 80, 32);
        x += 90;
        const std::string 文本 = 分类;
        // A checkable button flips its mark before clicked is sent, so the handler sets the mark
        // again from the window's state. The category is captured as a copy because the loop's
        // variables are gone by then.
        QObject::connect(按钮, &QPushButton::clicked, 面板, [&窗口, 文本, 按钮] {
            窗口._on_分类按钮_pressed(文本);
            按钮->setChecked(窗口.当前分类 == 文本);  // pressing the shown tab keeps it marked
        });
        分类按钮.push_back(按钮);
    }
    // Three rows of cells, each with its gap, then 10 pixels more.
    const int 页行 = qRound(图鉴窗口::网格上 + 3 * (图鉴格子::高度 + 图鉴窗口::格子间距)) + 10;
    auto* 上页 = new QPushButton("上一页", 面板);
    上页->setObjectName("上页按钮");
    // The three controls are 100, 120 and 100 wide with 10-pixel gaps, running from 170 left of
    // the centre to 170 right of it.
    上页->setGeometry(宽 / 2 - 170, 页行, 100, 32);
    auto* 页数 = new QLabel(面板);
    页数->setObjectName("页数显示");
    页数->setAlignment(Qt::AlignCenter);
    页数->setGeometry(宽 / 2 - 60, 页行, 120, 32);
    auto* 下页 = new QPushButton("下一页", 面板);
    下页->setObjectName("下页按钮");
    下页->setGeometry(宽 / 2 + 70, 页行, 100, 32);
    QObject::connect(上页, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_上页按钮_pressed(); });
    QObject::connect(下页, &QPushButton::clicked, 面板, [&窗口] { 窗口._on_下页按钮_pressed(); });

    auto 重绘 = [&窗口, 功德, 奖励, 分类按钮, 上页, 页数, 下页] {
        功德->setText(QString::fromStdString(窗口.功德文本));
        奖励->setText(标记转Qt(窗口.阶段文本));
        // Each tab's text is its category name, so the comparison marks the current tab and
        // unmarks the others.
        for (auto* b : 分类按钮) b->setChecked(b->text().toStdString() == 窗口.当前分类);
        for (QWidget* w : std::initializer_list<QWidget*>{上页, 页数, 下页}) w->setVisible(窗口.翻页可见);
        页数->setText(QString::fromStdString(窗口.页数文本));
        上页->setEnabled(窗口.上页可用);
        下页->setEnabled(窗口.下页可用);
    };
    重绘();
    保持连接(面板, 窗口.显示变化.连接到(重绘));
    return 面板;
}
