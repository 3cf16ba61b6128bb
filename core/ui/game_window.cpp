// The game window: the canvas scaled to fit, hotkeys before any control, display modes, quit on
// close.
#include "core/ui/game_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "core/dev_config.h"
#include "core/main_scene.h"
#include "core/settings.h"
#include "core/ui/theme.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"

namespace {
const QSize 画布尺寸(static_cast<int>(游戏场景::宽度), static_cast<int>(游戏场景::高度));

// Application-wide, so the bar reads every key press before any control does. It acts where the
// window system hands the key to the game window, once per press: a key that no control takes
// travels on up through the canvas and its parents, and acting at each of those stops would toggle
// a window twice (the key would seem dead).
class 按键过滤器 : public QObject {
  public:
    按键过滤器(QWidget* 窗口) : QObject(窗口), _窗口(窗口) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        if (!o->isWindowType() || o != _窗口->windowHandle()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        auto 键 = 游戏窗口::转换按键(k->key());
        if (键 == 按键::其他) return false;
        auto* 栏 = 场景树.根节点().查找<按钮层>("按钮层");
        if (!栏) return false;
        // The key goes on to the focused control as well: an open dialog still sees its Escape.
        const QWidget* GM面板 = 栏->_GM面板 ? 视图注册表::视图(栏->_GM面板) : nullptr;
        栏->处理按键(键, k->modifiers() & Qt::ControlModifier, 游戏窗口::文本框有焦点(),
                     GM面板 && 游戏窗口::焦点在(GM面板));
        return false;
    }

  private:
    QWidget* _窗口;
};

// The control that has the keyboard focus, looking through canvas views into their scenes.
QWidget* 实际焦点控件() {
    QWidget* w = QApplication::focusWidget();
    for (int 深度 = 0; 深度 < 4; ++深度) {
        auto* 视图 = qobject_cast<QGraphicsView*>(w);
        if (!视图 || !视图->scene()) break;
        auto* 项 = 视图->scene()->focusItem();
        auto* 代理 =
            项 && 项->isWidget() ? qobject_cast<QGraphicsProxyWidget*>(项->toGraphicsObject()) : nullptr;
        if (!代理 || !代理->widget()) break;
        QWidget* 内 = 代理->widget()->focusWidget();
        w = 内 ? 内 : 代理->widget();
    }
    return w;
}
}  // namespace

游戏窗口::游戏窗口() {
    setWindowTitle("quorvel");
    setObjectName("游戏窗口");
    setStyleSheet(QStringLiteral("#游戏窗口 { background: %1; }").arg(主题::颜色::画布外));
    setAttribute(Qt::WA_StyledBackground);
    resize(画布尺寸);

    auto* 场景 = new QGraphicsScene(0, 0, 画布尺寸.width(), 画布尺寸.height(), this);
    场景->setBackgroundBrush(QColor(主题::颜色::画布外));
    _视图 = new QGraphicsView(场景, this);
    _视图->setObjectName("画布视图");
    _视图->setFrameShape(QFrame::NoFrame);
    _视图->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _视图->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _视图->setAlignment(Qt::AlignCenter);
    _视图->setBackgroundBrush(QColor(主题::颜色::画布外));
    // Drawn at the scaled size through the painter: text stays sharp, nothing is a stretched bitmap.
    _视图->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                          QPainter::SmoothPixmapTransform);
    _视图->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    _视图->setFocusPolicy(Qt::StrongFocus);

    _根 = new QWidget;
    _根->setObjectName("场景根");
    _根->setFixedSize(画布尺寸);
    _根->setAttribute(Qt::WA_StyledBackground);
    _根->setStyleSheet(QStringLiteral("#场景根 { background: %1; }").arg(主题::颜色::画布外));
    _代理 = 场景->addWidget(_根);
    _代理->setPos(0, 0);
    _视图->setFocus();

    _按键过滤器 = new 按键过滤器(this);
    qApp->installEventFilter(_按键过滤器);
    L配置.显示模式应用器 = [this](int 模式) { 应用显示模式(模式); };
    _适配画布();
}

游戏窗口::~游戏窗口() {
    L配置.显示模式应用器 = nullptr;
}

按键 游戏窗口::转换按键(int qt键) {
    switch (qt键) {
        case Qt::Key_C:
            return 按键::C;
        case Qt::Key_B:
            return 按键::B;
        case Qt::Key_K:
            return 按键::K;
        case Qt::Key_H:
            return 按键::H;
        case Qt::Key_R:
            return 按键::R;
        case Qt::Key_P:
            return 按键::P;
        case Qt::Key_X:
            return 按键::X;
        case Qt::Key_M:
            return 按键::M;
        case Qt::Key_G:
            return 按键::G;
        case Qt::Key_Z:
            return 按键::Z;
        case Qt::Key_Escape:
            return 按键::Escape;
        case Qt::Key_F12:
            return 按键::F12;
        default:
            return 按键::其他;
    }
}

bool 游戏窗口::文本框有焦点() {
    auto* w = 实际焦点控件();
    if (!w) return false;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return true;
    if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
    return false;
}

bool 游戏窗口::焦点在(const QWidget* 控件) {
    auto* w = 实际焦点控件();
    return 控件 && w && (w == 控件 || 控件->isAncestorOf(w));
}

QSize 游戏窗口::窗口化尺寸(const QSize& 可用尺寸) {
    if (可用尺寸.width() >= 画布尺寸.width() && 可用尺寸.height() >= 画布尺寸.height()) return 画布尺寸;
    // Whole multiples of 16×9, so the canvas fills the window without a bar.
    int 份 = std::max(1, std::min(可用尺寸.width() / 16, 可用尺寸.height() / 9));
    return {份 * 16, 份 * 9};
}

void 游戏窗口::应用显示模式(int 模式) {
    bool 无边框 = 模式 == 1;
    if (bool(windowFlags() & Qt::FramelessWindowHint) != 无边框)
        setWindowFlag(Qt::FramelessWindowHint, 无边框);
    auto* 屏幕 = screen() ? screen() : QGuiApplication::primaryScreen();
    if (模式 == 2) {
        showFullScreen();
        // Without a window manager nothing gives the window the screen; with one, setting the
        // geometry would end its full-screen state, so only a window left short is resized.
        QTimer::singleShot(100, this, [this] {
            auto* s = screen() ? screen() : QGuiApplication::primaryScreen();
            if (s && isFullScreen() && geometry() != s->geometry()) setGeometry(s->geometry());
        });
    } else if (模式 == 1) {
        // A window without a frame covering the whole screen: the desktop stays as it is.
        showNormal();
        if (屏幕) setGeometry(屏幕->geometry());
    } else {
        showNormal();
        _窗口化();
        // Leaving full screen takes the window system a moment, and the frame's size is known only
        // once the window is decorated: size and centre it again after that.
        QTimer::singleShot(50, this, [this] { _窗口化(); });
    }
}

void 游戏窗口::_窗口化() {
    auto* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) {
        resize(画布尺寸);
        return;
    }
    const QRect 可用 = s->availableGeometry();
    const QSize 边框 = frameGeometry().size() - geometry().size();
    const QSize 尺寸 = 窗口化尺寸(可用.size() - 边框);
    resize(尺寸);
    // move() places the frame: the title bar stays on the screen.
    const QSize 外框 = 尺寸 + 边框;
    move(可用.topLeft() + QPoint((可用.width() - 外框.width()) / 2, (可用.height() - 外框.height()) / 2));
}

void 游戏窗口::resizeEvent(QResizeEvent*) {
    _适配画布();
}

void 游戏窗口::_适配画布() {
    _视图->setGeometry(rect());
    // The whole canvas in view, its aspect kept: bars appear on the long side only.
    _缩放 = std::min(width() / double(画布尺寸.width()), height() / double(画布尺寸.height()));
    if (_缩放 <= 0) _缩放 = 1.0;
    _视图->setTransform(QTransform::fromScale(_缩放, _缩放));
    _视图->centerOn(画布尺寸.width() / 2.0, 画布尺寸.height() / 2.0);
}

void 游戏窗口::closeEvent(QCloseEvent* e) {
    e->ignore();  // the quit path decides (it saves a running game first, and asks when that fails)
    程序::退出();
}

void 安装退出处理() {
    // Not quit(): it first asks every window to close, and the game window's close leads back to
    // the quit path, so the request would be refused and the game would keep running.
    程序::退出处理 = [] { QCoreApplication::exit(0); };
}
