// The context menu: pulled back inside the screen, one choice, closing on a click outside, and the
// option records' defaults.
#include <gtest/gtest.h>

#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "engine/viewport.h"
#include "inventory_ui/item_menu.h"

namespace {
// Opens menus on an 800 by 600 viewport and drives them straight through their node methods, with
// no widget involved. Position and size are read after one frame has been advanced, and a menu
// that has been used is looked for among the root's children one frame later. The connection to
// the choice signal is held in a local, so it lasts until the test ends.
class 菜单测试 : public 引擎测试 {
  protected:
    void SetUp() override {
        引擎测试::SetUp();
        视口.尺寸 = {800, 600};
    }
    std::vector<字典> 两项() {
        return {物品菜单::选项("使用", "使用", {0.4, 0.9, 0.4}),
                物品菜单::选项("出售", "出售", {1, 0.85, 0.4})};
    }
};
}  // namespace

TEST_F(菜单测试, 靠右下边缘打开时拉回到屏幕内五像素) {
    // The click lies under ten units from the right and bottom edges, so the expected corner is
    // worked out backwards from the menu's own size.
    auto* m = 物品菜单::弹出(两项(), {790.4, 590.6});
    场景树.推进(0.016);
    const auto s = m->尺寸();
    EXPECT_EQ(m->位置(), (二维{800 - s.x - 5, 600 - s.y - 5}));
    auto* n = 物品菜单::弹出(两项(), {10.4, 20.6});
    场景树.推进(0.016);
    EXPECT_EQ(n->位置(), (二维{10, 21}));  // rounded, and the left and top edges are left alone
}

TEST_F(菜单测试, 每个菜单只报告一次选择然后关闭) {
    auto* m = 物品菜单::弹出(两项(), {100, 100});
    std::vector<std::string> 选中;
    auto c = m->菜单选中.连接到([&](const std::string& op) { 选中.push_back(op); });
    m->选择(1);
    // Sent after the menu has already reported index 1, so 使用 must not be added to the list.
    m->选择(0);
    EXPECT_EQ(选中, (std::vector<std::string>{"出售"}));
    EXPECT_FALSE(m->可见());
    场景树.推进(0.016);
    EXPECT_EQ(场景树.根节点().子节点().size(), 0u);  // freed
}

TEST_F(菜单测试, 外部点击关闭并被吞掉_内部点击保持打开) {
    auto* m = 物品菜单::弹出(两项(), {100, 100});
    EXPECT_FALSE(m->鼠标按下({110, 110}));
    EXPECT_TRUE(m->可见());
    // True means the press was consumed; the one at {110, 110} lies inside the menu and returns
    // false, so it travels on.
    EXPECT_TRUE(m->鼠标按下({400, 400}));
    EXPECT_FALSE(m->可见());
}

TEST_F(菜单测试, 焦点移到菜单外一帧后关闭) {
    auto* m = 物品菜单::弹出(两项(), {100, 100});
    m->焦点变化(true);
    场景树.推进(0.016);
    场景树.推进(0.016);
    EXPECT_TRUE(m->可见());
    // Closing is deferred, so frames are advanced before looking.
    m->焦点变化(false);
    场景树.推进(0.016);
    场景树.推进(0.016);
    EXPECT_FALSE(m->可见());
}

TEST_F(菜单测试, 缺颜色为白色_缺操作报告空文本) {
    auto* m = 物品菜单::弹出({字典{{"文本", "无"}}}, {0, 0});
    EXPECT_EQ(物品菜单::选项颜色(m->选项列表()[0]), (颜色{1, 1, 1, 1}));
    std::string 选中 = "未选";
    auto c = m->菜单选中.连接到([&](const std::string& op) { 选中 = op; });
    m->选择(0);
    EXPECT_EQ(选中, "");
}
