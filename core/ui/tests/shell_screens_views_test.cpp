// The shell's views on the offscreen platform: the title screen, the main scene with its layers and
// bar, the help window, the settings window, the click on every button and the hotkey filter.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QSlider>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "core/audio.h"
#include "core/help_window.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "core/settings_window.h"
#include "core/title_screen.h"
#include "core/ui/button_click_hook.h"
#include "core/ui/game_window.h"
#include "core/ui/hover_zoom.h"
#include "core/ui/shell_assembly.h"
#include "core/window_manager.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

namespace {
// Runs the shell's screens inside a real game window and checks that scene nodes and their widgets
// stay in step. Each fixture test starts with the shell assembled and the view registry attached
// to the window's root control, so a node added to the scene tree gets a widget there. Tests then
// act on one side, by a click, an event or a scene call, and read the result on the other. Audio,
// the save and the quit handler are shared globals, so tests that change them count from a
// baseline or reset them. The window size cases need no fixture, as they call a static function.
class 外壳画面测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        装配外壳界面();
        窗口 = std::make_unique<游戏窗口>();
        视图注册表::挂接(窗口->根控件());
    }
    void TearDown() override {
        // The registry lets go while the root control still exists; the window that holds it is
        // destroyed next.
        视图注册表::解除挂接();
        窗口.reset();
        世界测试::TearDown();
    }
    template <class W>
    W* 找(QWidget* 视图, const char* 名) {
        // A missing view gives nullptr instead of a crash, so the caller's assertion reports it.
        // The search covers nested children too.
        return 视图 ? 视图->findChild<W*>(名) : nullptr;
    }
    游戏场景* 放入主场景() {
        auto* s = static_cast<游戏场景*>(场景树.根节点().添加子节点(主场景::立即构建()));
        // Work queued while the scene was built has to run before a test clicks anything: the bar
        // starts listening only once the windows' views exist.
        QCoreApplication::processEvents();
        return s;
    }
    // The reference cast throws std::bad_cast if another backend is active, so a test cannot read
    // records from the wrong type.
    静默音频后端& 后端() { return dynamic_cast<静默音频后端&>(L音频.后端()); }

    std::unique_ptr<游戏窗口> 窗口;
};
}  // namespace

TEST_F(外壳画面测试, 开始场景显示版本与三个按钮) {
    auto* 场景 = 创建开始场景();
    auto* 视图 = 视图注册表::视图(场景);
    ASSERT_NE(视图, nullptr);
    auto* 版本 = 找<QLabel>(视图, "版本显示");
    ASSERT_NE(版本, nullptr);
    EXPECT_EQ(版本->text(), QString("v") + QUORVEL_VERSION);
    for (auto* 名 : {"开始按钮", "强制重置按钮", "退出按钮"})
        EXPECT_NE(找<QPushButton>(视图, 名), nullptr) << 名;
    // The data folder's title video plays over the still background.
    EXPECT_NE(找<QWidget>(视图, "视频播放"), nullptr);
    auto* 遮罩 = 找<QWidget>(视图, "_淡出遮罩");
    ASSERT_NE(遮罩, nullptr);
    // The overlay lies in the same view as the buttons, and without this attribute it could take
    // the clicks meant for them.
    EXPECT_TRUE(遮罩->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(外壳画面测试, 开始场景的按钮悬停时放大再回弹) {
    auto* 视图 = 视图注册表::视图(创建开始场景());
    窗口->show();
    QCoreApplication::processEvents();
    auto* 按钮 = 找<QPushButton>(视图, "开始按钮");
    // Taken after the window is shown and events have run, so this is the settled geometry that
    // the zoom starts from and must return to.
    const QRect 常态 = 按钮->geometry();
    QEvent 进入(QEvent::Enter);
    QCoreApplication::sendEvent(按钮, &进入);
    auto* 动画 = 按钮->findChild<QSequentialAnimationGroup*>();
    ASSERT_NE(动画, nullptr);
    动画->setCurrentTime(100);  // the end of the zoom, before the bounce
    EXPECT_EQ(按钮->geometry().size(), QSize(qRound(常态.width() * 1.1), qRound(常态.height() * 1.1)));
    // Compared as QRectF because QRect::center() rounds to whole pixels and could hide or invent a
    // half-pixel shift when the size changes.
    EXPECT_EQ(QRectF(按钮->geometry()).center(), QRectF(常态).center());
    动画->setCurrentTime(动画->totalDuration());
    EXPECT_EQ(按钮->geometry(), 常态);
}

TEST_F(外壳画面测试, 鼠标下的缩放按钮随画面一起删除不会崩溃) {
    // Leaving the title screen (or quitting) deletes the buttons while the mouse is on one of them.
    窗口->show();
    auto* 父 = new QWidget(窗口->根控件());
    父->setGeometry(0, 0, 400, 200);
    QPushButton* 按钮[2];
    for (int i = 0; i < 2; ++i) {
        按钮[i] = new QPushButton("按", 父);
        按钮[i]->setGeometry(20 + 120 * i, 20, 100, 40);
        添加按钮缩放(按钮[i]);
    }
    父->show();
    QCoreApplication::processEvents();
    QPoint 全局 = 按钮[1]->mapToGlobal(按钮[1]->rect().center());
    // The cursor is really moved, so that the global position agrees with the one carried by the
    // event below.
    QCursor::setPos(全局);
    QMouseEvent 移动(QEvent::MouseMove, 窗口->mapFromGlobal(QPointF(全局)), QPointF(全局), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Sent to the native window rather than to the button, so that Qt itself finds the widget
    // under the mouse and marks it as hovered. The handle exists because the window was shown
    // first.
    QCoreApplication::sendEvent(窗口->windowHandle(), &移动);
    ASSERT_TRUE(按钮[1]->underMouse());
    // Deletes both buttons through their parent while one is hovered. The event round that follows
    // runs anything still queued for them, which is where a late access would surface.
    delete 父;
    QCoreApplication::processEvents();
}

TEST_F(外壳画面测试, 主场景带着各层与按钮栏建成) {
    auto* 场景 = 放入主场景();
    auto* 视图 = 视图注册表::视图(场景);
    ASSERT_NE(视图, nullptr);
    for (auto* p : {"UI层", "NPC层", "对话层", "按钮层", "展示窗口"})
        EXPECT_NE(场景->获取节点(p), nullptr) << p;
    auto* 栏视图 = 视图注册表::视图(场景->获取节点("按钮层"));
    ASSERT_NE(栏视图, nullptr);
    for (auto* 名 :
         {"属性按钮", "背包按钮", "技能按钮", "灵宠按钮", "图鉴按钮", "仙缘按钮", "法宝按钮", "设置按钮"})
        EXPECT_NE(找<QToolButton>(栏视图, 名), nullptr) << 名;
    EXPECT_NE(找<QWidget>(视图, "_淡入遮罩"), nullptr);

    // The bar's settings button opens the settings window's view.
    auto* 设置 = 场景->查找<设置窗口>("设置窗口");
    // The game window is never shown in this test, so isVisible() would be false throughout;
    // isVisibleTo asks whether the view would appear if its ancestor did.
    EXPECT_FALSE(视图注册表::视图(设置)->isVisibleTo(视图));
    找<QToolButton>(栏视图, "设置按钮")->click();
    EXPECT_TRUE(设置->可见());
    EXPECT_TRUE(视图注册表::视图(设置)->isVisibleTo(视图));
}

TEST_F(外壳画面测试, 拖动窗口的背景移动窗口_关闭后回到原处) {
    auto* 场景 = 放入主场景();
    auto* 窗 = 场景->查找<设置窗口>("设置窗口");
    场景->查找<按钮层>("按钮层")->切换窗口("设置窗口");
    QCoreApplication::processEvents();  // the bar listens once the windows' views exist
    auto* 视图 = 视图注册表::视图(窗);
    auto 发送 = [&](QEvent::Type t, QPointF 全局, Qt::MouseButtons 按下) {
        // The local position is worked out afresh for each event, because the view moves under the
        // mouse during the drag while the global position stays the reference.
        QMouseEvent e(t, 视图->mapFromGlobal(全局), 全局, Qt::LeftButton, 按下, Qt::NoModifier);
        QCoreApplication::sendEvent(视图, &e);
    };
    auto 起点 = 窗->位置();
    QPointF 按点 = 视图->mapToGlobal(QPointF(40, 10));
    发送(QEvent::MouseButtonPress, 按点, Qt::LeftButton);
    发送(QEvent::MouseMove, 按点 + QPointF(-100.6, 55.2), Qt::LeftButton);
    发送(QEvent::MouseButtonRelease, 按点 + QPointF(-100.6, 55.2), Qt::NoButton);
    // The offset is rounded to whole pixels: -100.6 becomes -101 and 55.2 becomes 55.
    EXPECT_EQ(窗->位置(), (二维{起点.x - 101, 起点.y + 55}));
    窗->_on_关闭按钮_pressed();
    // Reopening has to drop the dragged position, so the window is compared with where it stood
    // before the drag.
    场景->查找<按钮层>("按钮层")->切换窗口("设置窗口");
    EXPECT_TRUE(窗->可见());
    EXPECT_EQ(窗->位置(), 起点);
}

TEST_F(外壳画面测试, 帮助窗口首次显示第一篇且未知标题显示暂无内容) {
    auto* 场景 = 放入主场景();
    auto* 窗 = 场景->查找<帮助窗口>("帮助窗口");
    auto* 视图 = 视图注册表::视图(窗);
    ASSERT_NE(视图, nullptr);
    auto* 文本 = 找<QTextBrowser>(视图, "文本信息");
    ASSERT_NE(文本, nullptr);
    EXPECT_TRUE(文本->toPlainText().contains("新手攻略"));
    auto 按钮 = 找<QWidget>(视图, "按钮容器")->findChildren<QPushButton*>();
    ASSERT_EQ(按钮.size(), 12);
    EXPECT_TRUE(按钮[0]->isChecked());
    按钮[3]->click();
    EXPECT_TRUE(文本->toPlainText().contains("关于灵宠"));
    EXPECT_TRUE(按钮[3]->isChecked());
    // Changing the label and clicking again shows that the article is looked up by the button's
    // current text, not by its index, and that an unknown title gets the fallback text.
    按钮[3]->setText("没有这一篇");
    按钮[3]->click();
    EXPECT_EQ(文本->toPlainText().trimmed(), "暂无内容");
}

TEST_F(外壳画面测试, 设置窗口的滑块与显示模式) {
    auto* 场景 = 放入主场景();
    auto* 视图 = 视图注册表::视图(场景->查找<设置窗口>("设置窗口"));
    auto 滑块 = 视图->findChildren<QSlider*>();
    ASSERT_EQ(滑块.size(), 2);
    EXPECT_EQ(滑块[0]->value(), 70);
    滑块[0]->setValue(25);
    // The slider works in percent and the audio service in fractions, so 25 becomes 0.25.
    EXPECT_DOUBLE_EQ(L音频.获取bgm音量(), 0.25);
    auto 标签 = 视图->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(标签.begin(), 标签.end(), [](QLabel* l) { return l->text() == "25%"; }));
    auto* 模式 = 找<QComboBox>(视图, "显示模式按钮");
    ASSERT_EQ(模式->count(), 3);
    EXPECT_EQ(模式->currentIndex(), 1);  // the settings file's own default
}

TEST_F(外壳画面测试, 每个按钮按一次响一次_运行时创建与重新挂接的也一样) {
    // A data folder with a click sound, so that every press is heard.
    临时目录 数据;
    std::filesystem::create_directories(数据.路径() / "music");
    std::ofstream(数据.路径() / L音频类::点击音效) << "x";
    ::setenv("QUORVEL_DATA_DIR", 数据.路径().c_str(), 1);
    // Has to run while QUORVEL_DATA_DIR names the temporary folder; the variable is pointed back
    // at the source folder directly afterwards.
    L音频.启动();
    ::setenv("QUORVEL_DATA_DIR", QUORVEL_SOURCE_DIR, 1);
    安装按钮音效(*qApp);
    auto 点击数 = [&] {
        return std::count_if(后端().记录.begin(), 后端().记录.end(),
                             [](auto& r) { return r.动作 == "播放"; });
    };
    auto* 父 = new QWidget(窗口->根控件());
    auto* b = new QPushButton("按", 父);
    父->show();
    QCoreApplication::processEvents();
    // Plays recorded earlier are subtracted through this baseline, so the test counts just its own
    // two clicks.
    auto 前 = 点击数();
    b->click();
    auto* 另一个父 = new QWidget(窗口->根控件());
    // Reparenting makes the button pass the click hook a second time. If that connected the sound
    // again, the second click would play twice and the difference would be 3 instead of 2.
    // setParent also hides the widget, hence the show() below.
    b->setParent(另一个父);
    另一个父->show();
    b->show();
    QCoreApplication::processEvents();
    b->click();
    EXPECT_EQ(点击数() - 前, 2);
    EXPECT_TRUE(b->property("_有点击音效").toBool());
}

// The size is a whole number of 16 by 9 units, capped at 100 units. For 1366 by 740, 85 units fit
// across and 82 down, so 82 gives 1312 by 738. For 1599 by 2000 the width decides: 99 units give
// 1584 by 891. An area too small for a single unit, such as 10 by 5, still gets 16 by 9.
TEST(窗口化尺寸测试, 放得下是1600乘900_否则是放得下的最大16比9) {
    struct 例 {
        QSize 可用, 期望;
    };
    for (auto [可用, 期望] :
         {例{{1920, 1040}, {1600, 900}}, 例{{1600, 900}, {1600, 900}}, 例{{1366, 740}, {1312, 738}},
          例{{1599, 2000}, {1584, 891}}, 例{{800, 560}, {800, 450}}, 例{{10, 5}, {16, 9}}}) {
        EXPECT_EQ(游戏窗口::窗口化尺寸(可用), 期望) << 可用.width() << "x" << 可用.height();
        auto 尺寸 = 游戏窗口::窗口化尺寸(可用);
        // Cross-multiplied in integers, so the ratio has to be exact and no rounding is tolerated.
        EXPECT_EQ(尺寸.width() * 9, 尺寸.height() * 16);
    }
}

TEST_F(外壳画面测试, 从全屏回到窗口化时整个窗口在屏幕可用区域的中央) {
    窗口->应用显示模式(2);
    窗口->应用显示模式(0);
    QEventLoop 等待;
    // The loop runs for a stretch of real time, since leaving full screen may not be complete when
    // the call returns.
    QTimer::singleShot(150, &等待, &QEventLoop::quit);
    等待.exec();
    EXPECT_FALSE(窗口->isFullScreen());
    const QRect 可用 = 窗口->screen()->availableGeometry();
    // The title bar and borders take room too, so they are subtracted from the available area
    // before the window's inner size is worked out.
    const QSize 边框 = 窗口->frameGeometry().size() - 窗口->size();
    EXPECT_EQ(窗口->size(), 游戏窗口::窗口化尺寸(可用.size() - 边框));
    EXPECT_TRUE(可用.contains(窗口->frameGeometry()));
    // One pixel of slack covers an odd remainder that cannot be split evenly.
    EXPECT_LE(std::abs(窗口->frameGeometry().center().x() - 可用.center().x()), 1);
    EXPECT_FALSE(窗口->windowFlags() & Qt::FramelessWindowHint);
    窗口->应用显示模式(1);
    EXPECT_TRUE(窗口->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(外壳画面测试, 文本框有焦点时热键不打开窗口) {
    auto* 场景 = 放入主场景();
    窗口->show();
    auto* 输入 = new QLineEdit(窗口->根控件());
    输入->show();
    输入->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(游戏窗口::文本框有焦点());
    auto* 栏 = 场景->查找<按钮层>("按钮层");
    // Escape would otherwise toggle the settings window. The focus state is passed in as an
    // argument, and false means the bar left the key alone.
    EXPECT_FALSE(栏->处理按键(游戏窗口::转换按键(Qt::Key_Escape), false, 游戏窗口::文本框有焦点()));
    EXPECT_FALSE(场景->查找<设置窗口>("设置窗口")->可见());
    EXPECT_EQ(游戏窗口::转换按键(Qt::Key_F12), 按键::F12);
    EXPECT_EQ(游戏窗口::转换按键(Qt::Key_A), 按键::其他);
}

TEST_F(外壳画面测试, 退出按钮与关闭窗口都先保存再结束程序) {
    窗口->show();
    for (bool 关窗 : {false, true}) {
        安装退出处理();
        L存档.新建游戏();
        // With the file removed, a save found after the loop can only have been written on the way
        // out.
        std::filesystem::remove(L存档类::存档路径());
        QTimer 保险;
        保险.setSingleShot(true);
        // If quitting does not end the loop, this ends it after three seconds with code 1, so the
        // test fails instead of hanging.
        QObject::connect(&保险, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        保险.start(3000);
        // Deferred until exec() is running, because an exit requested before the loop starts has
        // no effect.
        QTimer::singleShot(0, 窗口.get(), [this, 关窗] {
            if (关窗)
                窗口->close();
            else
                程序::退出();  // the quit buttons
        });
        EXPECT_EQ(QCoreApplication::exec(), 0) << "关窗=" << 关窗;
        EXPECT_TRUE(L存档.存档是否存在()) << "关窗=" << 关窗;
    }
    // The handler is global and would otherwise stay installed for the tests that follow.
    程序::退出处理 = nullptr;
}
