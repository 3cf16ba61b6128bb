// The pet tools' view on the offscreen platform: the list shows the pets, picking one fills the
// detail view, and deleting it empties the view again.
#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QTextBrowser>
#include <QWidget>

#include "core/confirm_dialog.h"
#include "core/ui/shell_assembly.h"
#include "devtools/pet_tools_page.h"
#include "devtools/ui/gm_views.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "pets/tests/pet_fixture.h"

namespace {
// Drives the real view through its widgets and checks it against the page. The fixture registers
// the views and attaches a root widget before the base set-up, so that the page node created in
// the test gets a view, found through the registry. The test then goes from no selection to a
// selected pet and back by deletion.
class GM灵宠视图测试 : public 灵宠测试 {
  protected:
    void SetUp() override {
        装配外壳界面();
        注册GM视图();
        挂接根控件(根, 1600, 900);
        灵宠测试::SetUp();
    }
    void TearDown() override {
        // Detaches while the root widget still exists and before the base class takes its world
        // down.
        视图注册表::解除挂接();
        灵宠测试::TearDown();
    }
    QWidget 根;
};
}  // namespace

TEST_F(GM灵宠视图测试, 选中显示详情删除后清空) {
    宠("狐", 900);
    const std::string id = 宠("狼", 1100, {"利爪"});
    auto* 页 = 场景树.根节点().创建子节点<灵宠管理页>();
    QCoreApplication::processEvents();
    auto* 视图 = 视图注册表::视图(页);
    ASSERT_NE(视图, nullptr);
    auto* 列表 = 视图->findChild<QListWidget*>();
    auto* 详情 = 视图->findChild<QTextBrowser*>("灵宠详情文本");
    ASSERT_EQ(列表->count(), 2);
    EXPECT_EQ(详情->toPlainText().toStdString(), 灵宠管理页::未选中文本);

    // On this list setCurrentRow also selects the row, which raises the selection signal the view
    // listens to.
    列表->setCurrentRow(1);
    EXPECT_EQ(页->_灵宠_当前选中ID, id);
    EXPECT_TRUE(详情->toPlainText().contains(QString::fromStdString("唯一ID: " + id)));
    EXPECT_TRUE(详情->toPlainText().contains("1. 利爪 [天生]"));

    页->_on_删除灵宠按钮_pressed();
    // The deletion takes effect only through the dialog's confirm handler.
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_EQ(列表->count(), 1);
    EXPECT_EQ(详情->toPlainText().toStdString(), 灵宠管理页::未选中文本);
}

#endif
