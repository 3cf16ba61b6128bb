// The game window: root area, hotkeys before any control, display modes, quit on close.
#include "core/ui/game_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include "core/main_scene.h"
#include "core/save.h"
#include "core/settings.h"
#include "engine/scene_tree.h"

namespace {
const QSize 窗口尺寸(static_cast<int>(游戏场景::宽度), static_cast<int>(游戏场景::高度));

// Application-wide, so the bar reads every key press before the focused control does.
class 按键过滤器 : public QObject {
  public:
    按键过滤器(QWidget* 窗口) : QObject(窗口), _窗口(窗口) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != _窗口) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        auto 键 = 游戏窗口::转换按键(k->key());
        if (键 == 按键::其他) return false;
        auto* 栏 = 场景树.根节点().查找<按钮层>("按钮层");
        if (!栏) return false;
        // The key goes on to the focused control as well: an open dialog still sees its Escape.
        栏->处理按键(键, k->modifiers() & Qt::ControlModifier, 游戏窗口::文本框有焦点());
        return false;
    }

  private:
    QWidget* _窗口;
};
}  // namespace

游戏窗口::游戏窗口() {
    setWindowTitle("quorvel");
    setObjectName("游戏窗口");
    setStyleSheet("#游戏窗口 { background: black; }");
    setAttribute(Qt::WA_StyledBackground);
    resize(窗口尺寸);
    _根 = new QWidget(this);
    _根->setObjectName("场景根");
    _根->setFixedSize(窗口尺寸);
    _按键过滤器 = new 按键过滤器(this);
    qApp->installEventFilter(_按键过滤器);
    L配置.显示模式应用器 = [this](int 模式) { 应用显示模式(模式); };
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
    auto* w = QApplication::focusWidget();
    if (!w) return false;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return true;
    if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
    return false;
}

void 游戏窗口::应用显示模式(int 模式) {
    bool 无边框 = 模式 == 1;
    if (bool(windowFlags() & Qt::FramelessWindowHint) != 无边框)
        setWindowFlag(Qt::FramelessWindowHint, 无边框);
    auto* 屏幕 = screen() ? screen() : QGuiApplication::primaryScreen();
    if (模式 == 2) {
        showFullScreen();
    } else if (模式 == 1) {
        // A window without a frame covering the whole screen: the desktop stays as it is.
        showNormal();
        if (屏幕) setGeometry(屏幕->geometry());
    } else {
        showNormal();
        // Leaving full screen takes the window system a moment; size and centre it after that.
        QTimer::singleShot(50, this, [this] {
            auto* s = screen() ? screen() : QGuiApplication::primaryScreen();
            resize(窗口尺寸);
            if (s)
                move(s->geometry().topLeft() +
                     QPoint((s->geometry().width() - width()) / 2, (s->geometry().height() - height()) / 2));
        });
    }
}

void 游戏窗口::resizeEvent(QResizeEvent*) {
    _根->move((width() - _根->width()) / 2, (height() - _根->height()) / 2);
}

void 游戏窗口::closeEvent(QCloseEvent* e) {
    e->ignore();  // the quit path decides (it saves a running game first)
    程序::退出();
}

void 安装退出处理() {
    程序::退出处理 = [退出中 = false]() mutable {
        if (退出中) return;
        退出中 = true;
        L存档.退出前保存();
        // Not quit(): it first asks every window to close, and the game window's close leads back
        // here, so the request would be refused and the game would keep running.
        QCoreApplication::exit(0);
    };
}
