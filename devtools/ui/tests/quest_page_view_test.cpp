// The quest editor's view on the offscreen platform: the list follows the page, picking a row fills
// the form, a goal type the choice does not list shows as an entry of its own, and an unlisted
// quest type as the first choice.
#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include "core/ui/shell_assembly.h"
#include "devtools/tests/quest_page_fixture.h"
#include "devtools/ui/gm_views.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"

namespace {
class 任务管理页视图测试 : public 任务管理页测试 {
  protected:
    void SetUp() override {
        装配外壳界面();
        注册GM视图();
        挂接根控件(根, 1600, 900);
        任务管理页测试::SetUp();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        视图注册表::解除挂接();
        任务管理页测试::TearDown();
    }
    template <class T>
    T* 控件(const QString& 内容) {
        for (auto* w : 视图注册表::视图(页)->findChildren<T*>())
            if constexpr (std::is_same_v<T, QLineEdit>) {
                if (w->text() == 内容) return w;
            } else if (w->currentText() == 内容) {
                return w;
            }
        return nullptr;
    }
    QWidget 根;
};
}  // namespace

TEST_F(任务管理页视图测试, 列表可选且选中填表) {
    auto* 视图 = 视图注册表::视图(页);
    ASSERT_NE(视图, nullptr);
    auto* 列表 = 视图->findChild<QListWidget*>();
    ASSERT_EQ(列表->count(), 3);
    EXPECT_EQ(列表->item(1)->text(), "main_001 - 兔天师之祸");

    列表->setCurrentRow(1);
    EXPECT_EQ(页->_任务_当前选中ID, "main_001");
    auto* ID = 控件<QLineEdit>("main_001");
    ASSERT_NE(ID, nullptr);
    EXPECT_TRUE(ID->isReadOnly());
    EXPECT_NE(控件<QLineEdit>("兔天师"), nullptr);
    bool 金币已显示 = false;
    for (auto* b : 视图->findChildren<QSpinBox*>()) 金币已显示 |= b->value() == 150;
    EXPECT_TRUE(金币已显示);

    列表->setCurrentRow(2);
    // A type the choice does not list shows as its first entry and stays the quest's until a type
    // is chosen by hand, that first one included.
    auto* 类型 = 控件<QComboBox>("主线任务");
    ASSERT_NE(类型, nullptr);
    EXPECT_EQ(类型->count(), 3);
    EXPECT_EQ(页->字段.类型, "event");
    类型->showPopup();
    QKeyEvent 回车(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(类型->view(), &回车);
    EXPECT_EQ(页->字段.类型, "main");
    auto* 目标 = 控件<QComboBox>("gather");
    ASSERT_NE(目标, nullptr);
    EXPECT_EQ(目标->count(), 7);
    目标->setCurrentIndex(5);
    EXPECT_EQ(页->字段.目标类型, "challenge");

    页->_on_新建任务_pressed();
    EXPECT_FALSE(ID->isReadOnly());
    EXPECT_EQ(ID->text(), "");
    EXPECT_EQ(目标->count(), 6);
}

#endif
