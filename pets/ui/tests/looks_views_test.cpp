// The appearance and artifact windows' views on the offscreen platform: their lists, the clicks
// they forward, and redraws on the nodes' changes. QUORVEL_SNAPSHOT_DIR, when set, receives a
// picture of each window for a look by eye.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <cstdlib>

#include "core/ui/testing/game_window_input.h"
#include "engine/qt/testing/view_test_support.h"
#include "pets/appearance_cell.h"
#include "pets/appearance_window.h"
#include "pets/artifact_window.h"
#include "pets/ui/looks_views.h"

#define QUORVEL_LOOKS_FIXTURES QUORVEL_TEST_FIXTURES "/../../../tests/fixtures/looks"
#include "pets/tests/looks_fixture.h"

namespace {
class 换装法宝视图测试 : public 换装法宝测试 {
  protected:
    void SetUp() override {
        换装法宝测试::SetUp();
        使用数据目录();
        注册换装法宝视图();
        挂接根控件(根, 1600, 900);
    }
    void TearDown() override {
        视图注册表::解除挂接();
        换装法宝测试::TearDown();
    }
    void 存图(QWidget* w, const char* 名) {
        if (const char* 目录 = std::getenv("QUORVEL_SNAPSHOT_DIR"))
            w->grab().save(QString::fromUtf8(目录) + "/" + QString::fromUtf8(名) + ".png");
    }
    // The live buttons of that name: those of removed nodes are hidden until they are deleted.
    static QList<QPushButton*> 按钮(QWidget* w, const char* 名) {
        QList<QPushButton*> out;
        for (auto* b : w->findChildren<QPushButton*>(名))
            if (!b->isHidden()) out << b;
        return out;
    }
    static QStringList 按钮文本(QWidget* w, const char* 名) {
        QStringList out;
        for (auto* b : 按钮(w, 名)) out << b->text();
        return out;
    }

    QWidget 根;
};
}  // namespace

TEST_F(换装法宝视图测试, 换装窗口列出格子并转发更换) {
    L换装.初始化默认形象();
    L存档.设置玩家形象("resources/js/hz/花果之星.png");
    auto* w = 场景树.根节点().创建子节点<换装窗口>();
    w->显示();
    auto* 视图 = 视图注册表::视图(w);
    ASSERT_NE(视图, nullptr);
    auto* 内容 = 视图->findChild<QScrollArea*>("滑动容器")->widget();
    ASSERT_EQ(内容->findChildren<QFrame*>("换装格子").size(), 3);
    EXPECT_EQ(按钮文本(内容, "更换按钮"), (QStringList{"使用中", "未解锁", "未解锁"}));
    EXPECT_GE(内容->height(), 换装格子::高度 + 250);  // the row and the spacer below it
    存图(视图, "换装窗口");

    L换装.解锁形象("兼职鬼差");
    auto 更换 = 按钮(内容, "更换按钮");
    ASSERT_EQ(更换.size(), 3);
    EXPECT_EQ(更换[2]->text(), "更换");
    EXPECT_TRUE(更换[2]->isEnabled());
    EXPECT_TRUE(内容->findChildren<QLabel*>("星级显示")[2]->isVisibleTo(内容));
    更换[2]->click();
    EXPECT_EQ(L存档.获取玩家形象(), "resources/js/hz/兼职鬼差.png");
    EXPECT_EQ(按钮文本(内容, "更换按钮"), (QStringList{"更换", "未解锁", "使用中"}));
}

TEST_F(换装法宝视图测试, 法宝窗口列出按钮_点击选中并显示详情) {
    L法宝.解锁法宝("判官笔");
    auto* w = 场景树.根节点().创建子节点<法宝窗口>();
    w->显示();
    auto* 视图 = 视图注册表::视图(w);
    ASSERT_NE(视图, nullptr);
    auto* 内容 = 视图->findChild<QScrollArea*>("滚动区域")->widget();
    EXPECT_EQ(按钮文本(内容, "法宝按钮"), (QStringList{"???", "判官笔 Lv.1", "???", "???"}));
    auto* 进阶 = 视图->findChild<QPushButton*>("法宝进阶");
    EXPECT_EQ(进阶->text(), "未解锁");
    EXPECT_FALSE(进阶->isEnabled());
    存图(视图, "法宝窗口");

    ASSERT_EQ(按钮(内容, "法宝按钮").size(), 4);
    按钮(内容, "法宝按钮")[1]->click();
    处理延迟删除();
    EXPECT_EQ(w->当前选中, "判官笔");
    EXPECT_EQ(内容->findChildren<QPushButton*>("法宝按钮").size(), 4);
    EXPECT_TRUE(视图->findChild<QLabel*>("法宝属性")->text().contains("判官笔"));
    EXPECT_EQ(进阶->text(), "进阶 (60翠灵晶)");
    EXPECT_TRUE(进阶->isEnabled());
    进阶->click();
    EXPECT_EQ(提示().back(), (std::pair<std::string, int>{"✗ 翠灵晶不足", 2}));
}

// The artifact window of the main scene through the game window: a press of a button rebuilds the
// list's buttons, the pressed one with them.
class 法宝窗口点击测试 : public 游戏窗口测试<换装法宝测试> {};

TEST_F(法宝窗口点击测试, 点列表中的法宝选中它) {
    L法宝.解锁法宝("判官笔");
    按键(Qt::Key_R);
    auto* 视图 = this->视图("UI层/法宝窗口");
    ASSERT_TRUE(视图 && 视图->isVisible());
    const auto 名单 = 法宝窗口::排序后名单();
    for (std::size_t 第 : {1u, 3u, 1u}) {
        ASSERT_EQ(按钮们(视图, "法宝按钮").size(), static_cast<qsizetype>(名单.size()));
        点击(按钮们(视图, "法宝按钮")[static_cast<qsizetype>(第)]);
        EXPECT_EQ(场景->查找<法宝窗口>("法宝窗口")->当前选中, 名单[第]);
    }
    EXPECT_TRUE(视图->findChild<QLabel*>("法宝属性")->text().contains("判官笔"));
}
