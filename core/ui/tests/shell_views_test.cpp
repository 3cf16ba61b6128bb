// The shell services' views on the offscreen platform: toasts, the message window and the dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QWidget>

#include "core/confirm_dialog.h"
#include "core/message_log.h"
#include "core/message_log_window.h"
#include "core/toast.h"
#include "core/tooltip.h"
#include "core/ui/shell_views.h"
#include "core/ui/theme.h"
#include "engine/log.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "engine/viewport.h"

// Checks the views of the toast, message window, confirm dialog and tooltip on a plain root widget
// of 1000 by 700, without the game window. SetUp registers the views and attaches the root, after
// which creating a node through its service or the scene tree also creates its widget. Tests
// change the node, the message log or the widget and expect the other side to follow. Time passes
// only when a test advances it, so lifetimes and layout frames need no real waiting. A separate
// test covers the theme's quality colours and font.
class 外壳视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        注册外壳服务视图();
        // Tracking starts before the root receives its size, and the toast test relies on 视口.尺寸
        // holding that 1000 by 700.
        跟踪视口(&根);
        挂接根控件(根, 1000, 700);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        世界测试::TearDown();
    }
    template <class T>
    T* 找(QWidget* w, const char* 名称) {
        return w ? w->findChild<T*>(名称) : nullptr;
    }

    QWidget 根;
};

namespace {
// A type of its own lets the test register a view factory for it without touching how other
// controls are shown.
class 场景替身 : public 控件 {
  public:
    using 控件::控件;
};
}  // namespace

TEST_F(外壳视图测试, 提示盖在之后换上的场景之上) {
    视图注册表::注册<场景替身>([](场景替身&, QWidget* p) { return new QWidget(p); });
    auto* t = L提示::弹出("标题界面时弹出");
    auto* 场景 = 场景树.根节点().创建子节点<场景替身>("游戏场景");
    // Qt paints sibling widgets in the order of the parent's child list, so a higher index lies on
    // top. The toast is created first and would end up below the scene if nothing raised it.
    auto 序 = [this](QWidget* w) { return 根.children().indexOf(w); };
    EXPECT_GT(序(视图注册表::视图(t)), 序(视图注册表::视图(场景)));
}

TEST_F(外壳视图测试, 提示出现并在寿命后消失) {
    EXPECT_EQ(视口.尺寸, (二维{1000, 700}));
    auto* t = L提示::弹出("存档成功", 1);
    auto* 视图 = qobject_cast<QLabel*>(视图注册表::视图(t));
    ASSERT_NE(视图, nullptr);
    EXPECT_EQ(视图->text(), "存档成功");
    EXPECT_TRUE(视图->isVisible());
    EXPECT_TRUE(视图->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(视图->width(), qRound(t->尺寸().x));
    推进秒(6.0);
    // The widget goes away only once deferred deletions are carried out. The earlier pointers may
    // dangle from here on, so the check searches by object name.
    处理延迟删除();
    EXPECT_TRUE(根.findChildren<QLabel*>("L提示").isEmpty());
}

TEST_F(外壳视图测试, 日志行的标记以其颜色显示而玩家文字原样显示) {
    auto* 窗口 = 场景树.根节点().创建子节点<消息窗口>();
    L消息.添加战斗("击败[color=#00FF00]山贼[/color]");
    // Escaped text must appear literally: the brackets survive in the plain text below, and no
    // bold weight may turn up in the HTML.
    L消息.添加灵宠(转义标记("[b]小白[/b]"));
    auto* 文本 = 找<QTextBrowser>(视图注册表::视图(窗口), "文本信息");
    ASSERT_NE(文本, nullptr);
    auto html = 文本->toHtml().toLower();
    EXPECT_TRUE(html.contains("#00ff00"));
    EXPECT_TRUE(html.contains("#ff6b6b"));
    EXPECT_FALSE(html.contains("font-weight:700") || html.contains("font-weight:600"));
    EXPECT_TRUE(文本->toPlainText().contains("[b]小白[/b]"));

    auto* 框 = 找<QCheckBox>(视图注册表::视图(窗口), "战斗勾选");
    ASSERT_NE(框, nullptr);
    框->setChecked(false);
    EXPECT_FALSE(L消息.获取分类显示("战斗"));
    emit 文本->anchorClicked(QUrl("file:///etc/passwd"));  // only web links open
    EXPECT_TRUE(日志::含有("已拒绝: file:///etc/passwd"));
}

TEST_F(外壳视图测试, 滑动条与总价互相跟随) {
    auto* d = L弹窗::创建();
    // At most 10 pieces, starting at 2, at a unit price of 5: the total opens at 10, becomes 20
    // for 4 pieces and 35 for 7.
    d->启用数量选择(10, 2, 5);
    字典 结果;
    d->弹出([&](const 字典& r) { 结果 = r; });
    QWidget* 视图 = 视图注册表::视图(d);
    auto* 滑动条 = 找<QSlider>(视图, "数量滑动条");
    auto* 总价 = 找<QLabel>(视图, "总价标签");
    auto* 确定 = 找<QPushButton>(视图, "确定按钮");
    ASSERT_TRUE(滑动条 && 总价 && 确定);
    EXPECT_EQ(滑动条->maximum(), 10);
    EXPECT_EQ(总价->text(), "总计: 10");
    滑动条->setValue(4);
    EXPECT_EQ(d->当前数量, 4);
    EXPECT_EQ(总价->text(), "总计: 20");
    EXPECT_EQ(确定->text(), "确定购买 (4个)");
    // The opposite direction: a change made on the node has to move the slider.
    d->_on_数量滑动条_value_changed(7);
    EXPECT_EQ(滑动条->value(), 7);
    QKeyEvent 回车(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return confirms the dialog, which hands the result to the callback and hides the view.
    QCoreApplication::sendEvent(视图, &回车);
    EXPECT_EQ(结果["总价"], 35);
    EXPECT_FALSE(视图->isVisible());

    auto* e = L弹窗::创建();
    // With nothing available there is no valid quantity, so confirming has to be disabled.
    e->启用数量选择(0);
    e->弹出();
    EXPECT_FALSE(找<QPushButton>(视图注册表::视图(e), "确定按钮")->isEnabled());
}

TEST_F(外壳视图测试, 对话框的文字多过常用尺寸时对话框变高而不切掉文字) {
    auto* d = L弹窗::创建();
    std::string 长文;
    for (int i = 0; i < 12; ++i) 长文 += "这一行写着物品的长长说明，直到对话框放不下为止。\n";
    d->设置内容("出售 - 长说明", 长文 + "最后一行");
    d->启用数量选择(5, 1, 10, "出售");
    d->弹出();
    QCoreApplication::processEvents();
    QWidget* 视图 = 视图注册表::视图(d);
    auto* 描述 = 找<QLabel>(视图, "描述标签");
    ASSERT_TRUE(视图 && 描述);
    EXPECT_EQ(视图->width(), 360);
    EXPECT_GT(视图->height(), 280);
    // heightForWidth gives the height the wrapped text needs at the label's actual width; a
    // smaller label would cut lines off.
    EXPECT_LE(描述->heightForWidth(描述->width()), 描述->height());
    // The button's bottom edge, in the dialog's coordinates, must stay inside, so the growth has
    // to make room for the controls as well as the text.
    EXPECT_LE(找<QPushButton>(视图, "确定按钮")->mapTo(视图, QPoint(0, 0)).y() +
                  找<QPushButton>(视图, "确定按钮")->height(),
              视图->height());
}

TEST_F(外壳视图测试, 提示框按测得的文字宽度排版) {
    auto* 框 = 场景树.根节点().创建子节点<LTooltip>();
    框->显示("[b]一段足够长的提示文字，用来检查自动换行是否在二百八十像素处发生，而不是更宽[/b]");
    场景树.推进(0.016);
    场景树.推进(0.016);
    EXPECT_TRUE(框->自动换行());
    auto* 视图 = 视图注册表::视图(框);
    ASSERT_NE(视图, nullptr);
    EXPECT_TRUE(视图->isVisible());
    // The tip's own text names 280 pixels as the wrapping width; the view is 20 pixels wider than
    // that.
    EXPECT_EQ(视图->width(), 300);
    auto* 文本 = 找<QLabel>(视图, "文本");
    EXPECT_TRUE(文本->wordWrap());
    EXPECT_TRUE(文本->text().contains("<b>"));
}

TEST(主题测试, 品质颜色_未知品质用普通的颜色) {
    // Written in lower case because QColor::name() returns lower-case hex digits.
    const char* 期望[] = {"#e0e0e0", "#e0e0e0", "#26a69a", "#5c6bc0", "#ffb300", "#d32f2f", "#e040fb"};
    for (int 品质 = 0; 品质 <= 6; ++品质) EXPECT_EQ(主题::品质颜色(品质).name(), 期望[品质]) << 品质;
    for (int 品质 : {-1, 7, 99}) EXPECT_EQ(主题::品质颜色(品质), 主题::品质颜色(1)) << 品质;
    EXPECT_EQ(主题::字体(18, true).pixelSize(), 18);
    EXPECT_TRUE(主题::字体(18, true).bold());
}
