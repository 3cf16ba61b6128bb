// The codex cell and window, headless: what a cell shows and tells, the shared tooltip, the pages
// and category switches, the stage text, the reactions, and the bar's button and key H.
#include <gtest/gtest.h>

#include "character/backpack.h"
#include "codex/codex_cell.h"
#include "codex/codex_window.h"
#include "codex/tests/codex_fixture.h"
#include "core/main_scene.h"
#include "core/tooltip.h"
#include "core/window_manager.h"
#include "engine/scene_tree.h"

// Runs the codex window inside a built main scene and reads its public fields in place of pixels.
// Tests change the shared codex service, then redraw a cell or window directly or let the
// service's change signals do it, and compare texts, colours and visible cells. The cell tests
// feed a free-standing cell with page entries, while the window tests use the cells of the
// window's pool. Tooltip steps depend on frames, so those tests advance the scene tree by hand.
class 图鉴窗口测试 : public 图鉴测试 {
  protected:
    void SetUp() override {
        图鉴测试::SetUp();
        auto s = 主场景::立即构建();
        场景 = s.get();
        场景树.根节点().添加子节点(std::move(s));
        窗口 = 场景->查找<图鉴窗口>("图鉴窗口");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null window.
        ASSERT_NE(窗口, nullptr);
        场景树.推进(0.016);
    }

    // Fills a level category up to the given number of entries.
    static void 填到(const std::string& 分类, std::size_t 数量) {
        // The entry count ends the loop and i just keeps the names distinct, so entries already
        // present count towards the target. 分类 must be 技能 or 法宝, since no other category gains
        // entries here.
        for (int i = 0; L图鉴.分类数据(分类)->size() < 数量; ++i) {
            if (分类 == "技能") L图鉴.更新技能等级("补技能" + std::to_string(i), 1);
            if (分类 == "法宝") L图鉴.更新法宝等级("补法宝" + std::to_string(i), 1);
        }
    }
    int 可见格子数() const {
        int n = 0;
        // Pool cells are reused and hidden when spare, so the pool's size says nothing about how
        // many entries are shown.
        for (auto* 格 : 窗口->格子对象池) n += 格->可见();
        return n;
    }

    游戏场景* 场景 = nullptr;
    图鉴窗口* 窗口 = nullptr;
};

TEST_F(图鉴窗口测试, 未击杀的怪物格子与提示) {
    图鉴格子 格;
    格.更新显示(L图鉴.获取分类条目列表("怪物", 1)[2]);
    // Pins the entry order first; the checks below mean something only if index 2 is this monster.
    ASSERT_EQ(格.当前数据["条目名"], "兔女王");
    EXPECT_EQ(格.名称文本, "???");
    EXPECT_EQ(格.图标路径, "resources/gw/pic/兔女王.png");
    EXPECT_TRUE(格.主进度可见);
    EXPECT_FALSE(格.副进度可见);
    EXPECT_EQ(格.主进度值, 0);
    EXPECT_EQ(格.主进度颜色, "#BEBEBE");
    EXPECT_EQ(格.等级文本, "");
    EXPECT_TRUE(格.锁定可见);
    const std::string 提示 = 图鉴格子::提示文本(格.当前数据);
    EXPECT_EQ(提示.rfind("[color=#FFD700][b]兔女王[/b][/color]\n", 0), 0u);
    EXPECT_NE(提示.find("  等级: Lv.1"), std::string::npos);
    EXPECT_NE(提示.find("  还需击杀: 1只 (累计1只)"), std::string::npos);

    for (int i = 0; i < 10000; ++i) L图鉴.记录怪物击杀("兔女王");
    格.更新显示(L图鉴.获取分类条目列表("怪物", 1)[2]);
    EXPECT_EQ(格.名称文本, "兔女王");
    EXPECT_EQ(格.等级文本, "Lv.10");
    EXPECT_FALSE(格.锁定可见);
    EXPECT_NE(图鉴格子::提示文本(格.当前数据).find("✓ 已达成所有里程碑！"), std::string::npos);
}

TEST_F(图鉴窗口测试, 进度颜色与装备提示) {
    // Each threshold belongs to the colour above it: 0.24 is still grey and 0.25 orange. Progress
    // past 1.0 keeps the gold.
    for (auto [p, 色] : {std::pair{0.0, "#BEBEBE"}, std::pair{0.24, "#BEBEBE"}, std::pair{0.25, "#FFA500"},
                         std::pair{0.5, "#1E90FF"}, std::pair{0.74, "#1E90FF"}, std::pair{0.75, "#3CB371"},
                         std::pair{1.0, "#FFD700"}, std::pair{1.25, "#FFD700"}})
        EXPECT_EQ(图鉴格子::进度颜色(p), 色) << p;

    L图鉴.处理装备获得(装备("青铜剑", 1));
    // A second copy at quality 4 adds to the record of the first: two of five qualities found
    // gives 40.0, and the best strengthening, +6, fills the second bar.
    L图鉴.处理装备获得(装备("青铜剑", 4, 6));
    图鉴格子 格;
    格.更新显示(L图鉴.获取分类条目列表("装备", 1)[1]);
    EXPECT_TRUE(格.副进度可见);
    EXPECT_DOUBLE_EQ(格.主进度值, 40.0);
    EXPECT_DOUBLE_EQ(格.副进度值, 40.0);
    EXPECT_FALSE(格.等级可见);
    const std::string 提示 = 图鉴格子::提示文本(格.当前数据);
    EXPECT_NE(
        提示.find(
            "  [color=#FFD700]普通[/color]    [color=#808080]稀有[/color]    "
            "[color=#808080]完美[/color]  \n  [color=#FFD700]传说[/color]    [color=#808080]神话[/color]\n"),
        std::string::npos);
    EXPECT_NE(提示.find("[b]强化等级[/b]: +6 (40.0%)"), std::string::npos);

    日志::清空捕获();
    格.更新显示(字典{{"分类", "杂项"}, {"已解锁", false}});
    EXPECT_TRUE(日志::含有("图鉴格子: 未知的分类类型: 杂项"));
    EXPECT_TRUE(格.锁定可见);
    EXPECT_FALSE(格.主进度可见);
}

TEST_F(图鉴窗口测试, 伙伴提示与满级) {
    装上仙缘();
    伙伴等级["风铃渡使"] = 30;
    伙伴等级["九尾狐仙"] = 2;
    L图鉴.扫描并注册所有条目();
    const 数组 页 = L图鉴.获取分类条目列表("仙缘", 1);
    EXPECT_NE(图鉴格子::提示文本(页[0]).find("✓ 已满级！"), std::string::npos);
    const std::string 二级 = 图鉴格子::提示文本(页[1]);
    // 400 is the total affection at which level 3 begins, not the amount still missing.
    EXPECT_NE(二级.find("  当前: 150 / 400"), std::string::npos);
    EXPECT_EQ(图鉴格子::提示文本(页[2]).find("好感度进度"), std::string::npos);  // locked
}

TEST_F(图鉴窗口测试, 共享提示随指针出现与消失) {
    auto* 格 = 窗口->格子对象池[0];
    窗口->显示();
    格->_on_mouse_entered();
    格->_on_mouse_exited();
    场景树.推进(0.016);
    EXPECT_EQ(图鉴格子::共享提示(), nullptr);  // left before the idle moment: nothing shown

    格->_on_mouse_entered();
    EXPECT_DOUBLE_EQ(格->透明度, 0.9);
    for (int i = 0; i < 3; ++i) 场景树.推进(0.016);  // the idle moment, then the tooltip's own two frames
    auto* 提示 = 图鉴格子::共享提示();
    ASSERT_NE(提示, nullptr);
    EXPECT_TRUE(提示->可见());
    格->更新显示(格->当前数据);  // a redraw under the pointer hides it
    EXPECT_FALSE(提示->可见());
    窗口->格子对象池[1]->_on_mouse_entered();
    for (int i = 0; i < 3; ++i) 场景树.推进(0.016);
    EXPECT_EQ(图鉴格子::共享提示(), 提示);  // one tooltip for every cell
    EXPECT_TRUE(提示->可见());

    std::vector<字典> 点击;
    连接 c = 格->格子点击.连接到([&](图鉴格子* g, const 字典& d) {
        EXPECT_EQ(g, 格);
        点击.push_back(d);
    });
    格->_on_左键按下();
    ASSERT_EQ(点击.size(), 1u);
    EXPECT_EQ(点击[0], 格->当前数据);
}

TEST_F(图鉴窗口测试, 翻页与切换分类) {
    // A page holds 21 cells. Exactly 21 entries need no paging; 22 give two pages with a single
    // cell on the second.
    填到("技能", 21);
    窗口->切换分类("技能");
    EXPECT_FALSE(窗口->翻页可见);
    EXPECT_EQ(可见格子数(), 21);

    填到("技能", 22);  // the new entry's update opens the second page
    EXPECT_TRUE(窗口->翻页可见);
    EXPECT_EQ(窗口->页数文本, "第 1 / 2 页");
    EXPECT_FALSE(窗口->上页可用);
    EXPECT_TRUE(窗口->下页可用);
    窗口->_on_下页按钮_pressed();
    EXPECT_EQ(可见格子数(), 1);
    EXPECT_EQ(窗口->页数文本, "第 2 / 2 页");
    EXPECT_FALSE(窗口->下页可用);
    // Pressing next on the last page must leave the page number alone.
    窗口->_on_下页按钮_pressed();
    EXPECT_EQ(窗口->当前页码, 2);

    // Choosing the category already open keeps the page, while a change of category starts again
    // at page 1.
    窗口->_on_分类按钮_pressed("技能");
    EXPECT_EQ(窗口->当前页码, 2);
    窗口->_on_分类按钮_pressed("法宝");
    EXPECT_EQ(窗口->当前页码, 1);
    EXPECT_EQ(可见格子数(), 3);
    窗口->_on_分类按钮_pressed("不存在");
    EXPECT_EQ(可见格子数(), 0);
    EXPECT_FALSE(窗口->翻页可见);
}

TEST_F(图鉴窗口测试, 阶段文本) {
    窗口->刷新头部();
    EXPECT_EQ(窗口->功德文本, "☯️ 功德: 0");
    EXPECT_EQ(窗口->阶段文本,
              "\n[color=#87CEEB]➤ 下一阶段: 初窥门径[/color]\n   还需功德: 100 (0.0%)\n\n"
              "[color=#AAAAAA]━━━ 总进度 ━━━[/color]\n0/8 阶段 (0.0%)");
    // Writing the field sends no signal, so the head still shows the old total until the skill
    // update adds one merit: 19999 + 1 = 20000, the last stage.
    L图鉴.当前总功德 = 19999;
    L图鉴.更新技能等级("破天一棍", 1);  // the merit signal redraws the head
    EXPECT_EQ(窗口->功德文本, "☯️ 功德: 20000");
    EXPECT_EQ(窗口->阶段文本,
              "[color=#FFD700]✓ 当前阶段: 通晓天地[/color]\n\n\n"
              "[color=#AAAAAA]━━━ 总进度 ━━━[/color]\n8/8 阶段 (100.0%)");
}

TEST_F(图鉴窗口测试, 对变化的反应) {
    装上仙缘();
    L图鉴.扫描并注册所有条目();
    窗口->切换分类("仙缘");
    EXPECT_EQ(窗口->格子对象池[0]->等级文本, "");
    // Changing the level alone tells the codex nothing; the hook call does. Merit then rises from
    // 0 to 3 at once.
    伙伴等级["风铃渡使"] = 3;
    L图鉴挂钩.仙缘变更();
    EXPECT_EQ(窗口->功德文本, "☯️ 功德: 3");
    EXPECT_EQ(窗口->格子对象池[0]->等级文本, "");  // the grid waits for its next redraw
    窗口->显示();
    EXPECT_EQ(窗口->格子对象池[0]->等级文本, "Lv.3");

    // Hidden on 装备, the window still redraws its grid when equipment enters the bag.
    窗口->隐藏();
    窗口->切换分类("装备");
    // Emptying the table first leaves just the fixture's items, which puts 玄兔棍 in the first cell.
    L物品数据中心.物品资源字典.clear();
    L物品数据中心.扫描物品目录(std::string(QUORVEL_SOURCE_DIR) + "/character/tests/fixtures/item_services");
    L背包.添加物品实例(L物品数据中心.创建品质装备实例("玄兔棍", 2));
    EXPECT_EQ(窗口->格子对象池[0]->名称文本, "玄兔棍");
}

TEST_F(图鉴窗口测试, 按钮与H键开关窗口) {
    auto* 栏 = 场景->查找<按钮层>("按钮层");
    ASSERT_NE(栏, nullptr);
    EXPECT_FALSE(窗口->可见());
    栏->_on_图鉴按钮_pressed();
    EXPECT_TRUE(窗口->可见());
    // H toggles the same window the button opens, so button, key and close button can be mixed in
    // any order.
    栏->处理按键(按键::H, false);
    EXPECT_FALSE(窗口->可见());
    栏->处理按键(按键::H, false);
    EXPECT_TRUE(窗口->可见());
    窗口->_on_关闭按钮_pressed();
    EXPECT_FALSE(窗口->可见());
}
