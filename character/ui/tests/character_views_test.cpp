// The character's views on the offscreen platform: the status bar, the skill window, and the
// character's parts of the shell (resource display, stats recompute at the start of a game).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "character/attributes.h"
#include "character/skill_window.h"
#include "character/skills.h"
#include "character/status_window.h"
#include "character/statuses.h"
#include "character/ui/character_views.h"
#include "core/main_scene.h"
#include "core/title_screen.h"
#include "core/ui/game_window.h"
#include "core/ui/shell_assembly.h"
#include "core/ui/theme.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/record.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

// Drives real nodes through the view registry and checks the widgets that result. SetUp registers
// the views, assembles the shell and attaches the registry to a 1600 by 900 root, so a node
// created in the scene tree gets a view that the tests look up by object name. Tests change the
// services, advance time or run deferred deletions, then read labels and geometry. The last test
// swaps the plain root for a real game window.
class 角色视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        时钟->跟随场景树 = true;
        // Start-up has already registered these views, so registering a type a second time has to
        // work.
        注册角色视图();
        装配外壳界面();
        挂接根控件(根, 1600, 900);
    }
    void TearDown() override {
        // The registry lets go of the root before the base class takes the world down.
        视图注册表::解除挂接();
        世界测试::TearDown();
    }
    // Collects the text of every label with this object name at any depth below w.
    QStringList 文本(QWidget* w, const char* 名称) {
        QStringList out;
        for (auto* l : w->findChildren<QLabel*>(名称)) out << l->text();
        return out;
    }

    // A member, so it outlives TearDown, where the registry is detached from it.
    QWidget 根;
};

TEST_F(角色视图测试, 状态栏显示新状态并在过期后移除) {
    auto* 栏 = 场景树.根节点().创建子节点<状态窗口>();
    auto* 视图 = 视图注册表::视图(栏);
    ASSERT_NE(视图, nullptr);
    EXPECT_TRUE(视图->findChildren<QWidget*>("状态图标").isEmpty());

    L状态.添加固定状态("大力丸", "攻击力", 5, 3);
    auto 图标 = 视图->findChildren<QWidget*>("状态图标");
    ASSERT_EQ(图标.size(), 1);
    EXPECT_TRUE(图标[0]->isVisible());
    EXPECT_EQ(文本(视图, "数值标签"), QStringList{"3秒"});
    // 3 s less 1.05 s leaves 1.95 s, which has to read as 2秒.
    推进秒(1.05);
    EXPECT_EQ(文本(视图, "数值标签"), QStringList{"2秒"});

    // 3.55 s have now passed in total, beyond the 3 s duration.
    推进秒(2.5);
    // The expired icon leaves the widget tree only once deferred deletions have run.
    处理延迟删除();
    EXPECT_TRUE(视图->findChildren<QWidget*>("状态图标").isEmpty());
}

TEST_F(角色视图测试, 进入场景前已有的状态显示在状态栏里) {
    // The status exists before the window does, so the window has to pick it up at creation rather
    // than from a change signal.
    L状态.添加固定状态("大力丸", "攻击力", 5, 60);
    auto* 栏 = 场景树.根节点().创建子节点<状态窗口>();
    auto* 视图 = 视图注册表::视图(栏);
    ASSERT_NE(视图, nullptr);
    EXPECT_EQ(视图->findChildren<QWidget*>("状态图标").size(), 1);
}

TEST_F(角色视图测试, 技能窗口列出已学技能并设置出战槽) {
    auto* 窗口 = 场景树.根节点().创建子节点<技能窗口>();
    窗口->显示();
    auto* 视图 = 视图注册表::视图(窗口);
    ASSERT_NE(视图, nullptr);
    auto* 提示 = 视图->findChild<QLabel*>("提示标签");
    ASSERT_NE(提示, nullptr);
    // With no skill learned yet, the hint is shown.
    EXPECT_TRUE(提示->isVisible());

    L技能.学习技能("横扫千军");
    L技能.学习技能("破天一棍");
    处理延迟删除();
    EXPECT_FALSE(提示->isVisible());
    auto 行 = 视图->findChildren<QWidget*>("技能格子");
    ASSERT_EQ(行.size(), 2);
    EXPECT_LT(行[0]->y() + 行[1]->y(), 1000);
    auto 信息 = 文本(视图, "技能信息");
    ASSERT_EQ(信息.size(), 2);
    // Either row may come first, so the test doesn't fix the order of the labels.
    EXPECT_TRUE(信息[0].contains("破天一棍") || 信息[1].contains("破天一棍"));
    EXPECT_FALSE(请求过空路径图片());  // a new row draws before it knows its skill

    auto* 槽1 = 视图->findChild<QWidget*>("技能槽1");
    ASSERT_NE(槽1, nullptr);
    auto* 框 = 槽1->findChild<QComboBox*>("下拉框");
    ASSERT_NE(框, nullptr);
    // The normal-attack entry plus the two learned skills.
    ASSERT_EQ(框->count(), 3);
    EXPECT_EQ(框->itemText(0), "（普通攻击）");
    EXPECT_EQ(框->itemText(1), "破天一棍");
    框->setCurrentIndex(2);
    // setCurrentIndex doesn't emit activated, so the test emits it as a user's pick would.
    emit 框->activated(2);
    // The widget 技能槽1 stands for slot 0 in the skill service.
    EXPECT_EQ(L技能.获取出战技能ID(0), "横扫千军");
    处理延迟删除();
    信息 = 文本(视图, "技能信息");
    // Exactly one row may carry the star, that of the skill just equipped.
    EXPECT_TRUE(信息.filter("★ 横扫千军").size() == 1);

    // Entering combat has to disable the open dropdown through its repaint.
    L属性.设置战斗状态(true);
    EXPECT_FALSE(框->isEnabled());
}

TEST_F(角色视图测试, 技能窗口用共同的窗口框架_不透明且有标题与关闭按钮) {
    auto* 窗口 = 场景树.根节点().创建子节点<技能窗口>();
    窗口->显示();
    auto* 视图 = 视图注册表::视图(窗口);
    ASSERT_NE(视图, nullptr);
    EXPECT_EQ(视图->objectName(), "技能窗口");
    // Opaque: nothing of a window below shows through its middle.
    QImage 画面(视图->size(), QImage::Format_ARGB32);
    // Starting from transparent pixels, an area the window fails to paint can't match the panel
    // colour.
    画面.fill(Qt::transparent);
    视图->render(&画面);
    EXPECT_EQ(画面.pixelColor(视图->width() / 2, 视图->height() - 40), QColor(主题::颜色::面板));
    auto* 标题 = 视图->findChild<QLabel*>("标题");
    ASSERT_NE(标题, nullptr);
    EXPECT_EQ(标题->text(), "技能");
    auto* 关闭 = 视图->findChild<QPushButton*>("关闭按钮");
    ASSERT_NE(关闭, nullptr);
    关闭->click();
    EXPECT_FALSE(窗口->可见());
}

TEST_F(角色视图测试, 角色把资源面板放进主场景并显示货币) {
    auto* 场景 = static_cast<游戏场景*>(场景树.根节点().添加子节点(主场景::立即构建()));
    auto* 面板 = 场景->获取节点("资源面板");
    ASSERT_NE(面板, nullptr);
    auto* 视图 = 视图注册表::视图(面板);
    ASSERT_NE(视图, nullptr);
    // The expected 35 relies on the fixture starting with no 灵石.
    L属性.增加灵石(35);
    EXPECT_EQ(视图->findChild<QLabel*>("灵石标签")->text(), "灵石:35");
    // Gold is compared with the service's own value, so the test doesn't depend on the starting
    // amount.
    EXPECT_EQ(视图->findChild<QLabel*>("金币标签")->text(), QString("金币:%1").arg(L属性.金币()));
}

TEST_F(角色视图测试, 货币标签随时写全任何数目_状态图标在面板旁不压着它) {
    auto* 场景 = static_cast<游戏场景*>(场景树.根节点().添加子节点(主场景::立即构建()));
    L状态.添加永久状态("道心", "攻击力", 3);  // an icon that reads "永久", like the aura's
    场景树.推进(0.1);
    QCoreApplication::processEvents();
    auto* 面板 = 视图注册表::视图(场景->获取节点("资源面板"));
    auto* 状态栏 = 视图注册表::视图(场景->获取节点("UI层/状态窗口"));
    ASSERT_TRUE(面板 && 状态栏);
    // The panel's place in root coordinates, taken before the amounts change and compared after
    // each one.
    const QRect 面板区(面板->mapTo(&根, QPoint(0, 0)), 面板->size());
    // The amounts go up, down and up to the limit, so labels are checked when shrinking as well as
    // growing.
    for (std::int64_t 数目 : {std::int64_t{10'000'000}, std::int64_t{200'000}, 记录::计数上限}) {
        SCOPED_TRACE(数目);
        L属性.设置金币(数目);
        // Removes the whole balance first, so the addition below ends at exactly 数目.
        L属性.减少灵石(L属性.灵石());
        L属性.增加灵石(数目);
        L属性.设置灵气(数目);
        QCoreApplication::processEvents();
        for (auto* 名 : {"金币", "灵石", "灵气"}) {
            auto* l = 面板->findChild<QLabel*>(QString(名) + "标签");
            EXPECT_EQ(l->text(), QString("%1:%2").arg(名).arg(数目));
            // The measured text has to fit inside the label, or digits would be cut off.
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << 名;
            EXPECT_TRUE(
                QRect(QPoint(0, 0), 面板->size()).contains(QRect(l->mapTo(面板, QPoint(0, 0)), l->size())))
                << 名;
        }
        EXPECT_EQ(QRect(面板->mapTo(&根, QPoint(0, 0)), 面板->size()), 面板区);  // the panel stays put
    }
    auto 图标 = 状态栏->findChildren<QWidget*>("状态图标");
    ASSERT_EQ(图标.size(), 1);
    EXPECT_EQ(图标[0]->findChild<QLabel*>("数值标签")->text(), "永久");
    const QRect 图标区(图标[0]->mapTo(&根, QPoint(0, 0)), 图标[0]->size());
    // Beside the panel within its height, over none of its icons and labels.
    EXPECT_FALSE(图标区.intersects(面板区));
    // Together with the bottom check, this keeps the icon within the panel's vertical span.
    EXPECT_GE(图标区.top(), 面板区.top());
    EXPECT_LE(图标区.bottom(), 面板区.bottom());
    EXPECT_LE(QRect(状态栏->mapTo(&根, QPoint(0, 0)), 状态栏->size()).right(), 根.width());
}

TEST_F(角色视图测试, 开始场景开局时重算角色属性) {
    // Counts change signals; the test needs at least one, not an exact number.
    int 变更 = 0;
    auto c = L属性.属性变更信号.连接到([&] { ++变更; });
    开始场景 标题;
    ASSERT_TRUE(标题.属性重算);
    标题.属性重算();
    EXPECT_GT(变更, 0);
}

TEST_F(角色视图测试, 任何窗口尺寸下资源面板与状态栏帮助按钮都在游戏窗口里) {
    // SetUp attached the registry to the plain root; it is released so that the views are built
    // under the game window's root instead.
    视图注册表::解除挂接();
    游戏窗口 窗口;
    视图注册表::挂接(窗口.根控件());
    窗口.show();
    auto* 场景 = static_cast<游戏场景*>(场景树.根节点().添加子节点(主场景::立即构建()));
    QCoreApplication::processEvents();
    auto* 面板 = 视图注册表::视图(场景->获取节点("资源面板"));
    auto* 状态栏 = 视图注册表::视图(场景->获取节点("UI层/状态窗口"));
    ASSERT_NE(面板, nullptr);
    ASSERT_NE(状态栏, nullptr);
    auto* 帮助 = 状态栏->findChild<QPushButton*>("帮助按钮");
    ASSERT_NE(帮助, nullptr);
    // The same scene is resized in place, so this also covers views that already exist.
    for (QSize 尺寸 : {QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080)}) {
        窗口.resize(尺寸);
        QCoreApplication::processEvents();
        auto* v = 窗口.画布视图();
        for (QWidget* w : {static_cast<QWidget*>(面板), static_cast<QWidget*>(帮助)}) {
            // The widget's rectangle in the coordinates of the canvas root.
            QRectF 画布中(w->mapTo(窗口.根控件(), QPoint(0, 0)), QSizeF(w->size()));
            // mapFromScene applies the view's scaling and scrolling and returns a polygon; its
            // bounding box is then shifted by the view's position to give window coordinates.
            QRectF 窗口中 = QRectF(v->mapFromScene(画布中).boundingRect()).translated(v->pos());
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(尺寸)).contains(窗口中))
                << w->objectName().toStdString() << " " << 尺寸.width();
        }
    }
    // The window is a local and is destroyed before TearDown runs, so the registry has to be
    // detached here.
    视图注册表::解除挂接();
}
