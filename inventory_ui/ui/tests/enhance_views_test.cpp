// The enhancement and character windows on the offscreen platform: the strengthen page with a
// staged piece and charms, the page tabs, and the character window wearing a full set.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/equipment.h"
#include "character/item_data_center.h"
#include "core/save.h"
#include "engine/qt/testing/view_test_support.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "inventory_ui/character_window.h"
#include "inventory_ui/enhance_window.h"
#include "inventory_ui/item_cell.h"
#include "inventory_ui/ui/enhance_views.h"
#include "inventory_ui/ui/item_views.h"

// Opens the real windows under a layer node and checks the widgets made for them. Setup empties
// the template table before scanning the fixtures, then registers the views and attaches the root
// widget before any window is created. Teardown detaches the registry before the world goes. The
// tests reach a widget through its node in the registry, or by object name inside the window's
// widget.
class 强化视图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L物品数据中心.物品资源字典.clear();
        // The headless tests' templates.
        L物品数据中心.扫描物品目录(std::string(QUORVEL_SOURCE_DIR) +
                                   "/inventory_ui/tests/fixtures/enhance_items");
        L存档.存档唯一ID = "测试存档";
        注册物品视图();
        注册强化与属性窗口视图();
        挂接根控件(根, 1600, 900);
        层 = 场景树.根节点().创建子节点<控件>("UI层");
    }
    void TearDown() override {
        视图注册表::解除挂接();
        世界测试::TearDown();
    }

    // Puts a fresh instance in the bag and returns its ID, which is read first because the record
    // is moved away on the next line.
    static std::string 入包(const std::string& 模板, int 等级 = 0) {
        auto r = L物品数据中心.创建物品实例(模板);
        r["强化等级"] = 等级;
        const auto id = 记录::取文本(r, "唯一ID");
        L背包.添加物品实例(std::move(r));
        return id;
    }
    // Returns the ID of the first bag record with this template, or empty text if there is none,
    // so the item must be added beforehand.
    static std::string 堆叠(const std::string& 模板) {
        for (auto& r : L背包.物品列表)
            if (记录::取文本(r, "物品模板") == 模板) return 记录::取文本(r, "唯一ID");
        return "";
    }
    template <class T>
    static T* 找(QWidget* w, const char* 名) {
        // The search covers all descendants, so a label deep in a page is found from the window; a
        // wrong name gives null.
        return w->findChild<T*>(名);
    }

    QWidget 根;
    控件* 层 = nullptr;
};

TEST_F(强化视图测试, 强化页显示暂存的装备和符) {
    auto* 窗口 = 层->创建子节点<强化窗口>();
    窗口->显示();
    // The bag is stocked first because the charm slots below are filled by the ID of an existing
    // stack.
    L背包.添加物品("兔骨", 20);
    L背包.添加物品("保护符", 3);
    L背包.添加物品("幸运符", 2);
    窗口->放入强化槽(入包("玄兔棍", 4));
    窗口->放入符槽(堆叠("保护符"), "保护符");
    窗口->放入符槽(堆叠("幸运符"), "幸运符");

    auto* 视图 = 视图注册表::视图(窗口);
    ASSERT_NE(视图, nullptr);
    EXPECT_TRUE(视图->isVisible());
    auto* 信息 = 找<QLabel>(视图, "强化信息");
    ASSERT_NE(信息, nullptr);
    EXPECT_TRUE(信息->isVisible());
    EXPECT_TRUE(信息->text().contains("玄兔棍 (+4)"));
    EXPECT_TRUE(信息->text().contains("幸运符+5%"));
    EXPECT_TRUE(找<QPushButton>(视图, "强化按钮")->isEnabled());

    // The three slots are drawn inside the page, each with what it holds.
    for (auto* 格子 : {窗口->强化槽, 窗口->保护符槽, 窗口->幸运符槽}) {
        auto* v = 视图注册表::视图(格子);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(视图->isAncestorOf(v));
        // The corner is mapped into the window's coordinates, so a cell reaching past the right or
        // bottom edge fails here.
        EXPECT_TRUE(视图->rect().contains(v->mapTo(视图, v->rect().bottomRight())));
    }
    // Matches the level 4 given to 入包 above.
    EXPECT_EQ(窗口->强化槽->外观().强化文本, "+4");

    // The inheritance tab hides the strengthen page with its slots.
    找<QPushButton>(视图, "承继页面")->click();
    // A click on the button runs its handler at once, so no frame is advanced before checking.
    EXPECT_EQ(窗口->当前页面(), "承继");
    EXPECT_FALSE(信息->isVisible());
    // The cell's visibility follows its page: a widget inside a hidden parent reports itself as
    // not visible.
    EXPECT_FALSE(视图注册表::视图(窗口->强化槽)->isVisible());
    EXPECT_TRUE(找<QLabel>(视图, "承继信息")->isVisible());
    // Nothing has been placed on this page, so there is nothing to act on.
    EXPECT_FALSE(找<QPushButton>(视图, "承继按钮")->isEnabled());
}

TEST_F(强化视图测试, 属性窗口穿着全套装备) {
    auto* 窗口 = 层->创建子节点<属性窗口>();
    // The order matters: each name is put into the slot with the same index in 槽位顺序.
    const char* 模板[] = {"玄兔帽子", "玄兔棍",   "玄兔马甲", "玄兔项链",
                          "玄兔鞋子", "玄兔戒指", "大圣遗风", "灵明石魄"};
    for (std::size_t i = 0; i < 8; ++i)
        L装备.放入槽位(L装备类::槽位顺序[i], L物品数据中心.创建物品实例(模板[i]));
    // Called once all eight pieces are in place and before the window is shown, so the columns are
    // read against the full set.
    L属性.属性变更();
    窗口->显示();

    auto* 视图 = 视图注册表::视图(窗口);
    ASSERT_NE(视图, nullptr);
    EXPECT_FALSE(请求过空路径图片());  // no look worn yet: the portrait is the name's icon
    for (auto* 格子 : 窗口->装备格子()) {
        // An empty ID would mean an unfilled slot, and the message names which one.
        EXPECT_FALSE(格子->唯一ID.empty()) << 格子->槽位名称;
        auto* v = 视图注册表::视图(格子);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(视图->rect().contains(v->mapTo(视图, v->rect().bottomRight())));
    }
    auto* 基础 = 找<QLabel>(视图, "基础信息文本");
    auto* 增益 = 找<QLabel>(视图, "增益属性文本");
    ASSERT_NE(基础, nullptr);
    ASSERT_NE(增益, nullptr);
    EXPECT_TRUE(基础->text().contains("基础信息"));
    // Compared with the live value rather than a fixed number, so changed fixture stats do not
    // break the test.
    EXPECT_TRUE(基础->text().contains(QString("%1").arg(L属性.攻击力)));
    EXPECT_TRUE(增益->text().contains("气运"));
    // Neither column is cut off by the panel.
    for (auto* l : {基础, 增益})
        EXPECT_GE(l->height(), l->sizeHint().height()) << l->objectName().toStdString();
    EXPECT_NE(找<QWidget>(视图, "角色形象"), nullptr);
    EXPECT_NE(找<QWidget>(视图, "等级说明"), nullptr);
}
