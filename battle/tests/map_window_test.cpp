// The map window: restore from the settings, modes, selection, difficulty boxes and the cells.
#include <algorithm>
#include <fstream>

#include "battle/enemy_manager.h"
#include "battle/map_cells.h"
#include "battle/tests/map_fixture.h"
#include "core/main_scene.h"
#include "core/window_manager.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace {

// Tests how the map window restores its selection, switches modes and answers clicks on its cells.
// The settings are read while the window is being built, so a test writes its configuration and
// sets its achievements before 建窗口. From then on a selection goes to three places that must agree:
// the map's own fields, the enemy manager and the settings. The last test builds the real main
// scene and works the map through the button bar instead.
class 地图窗口测试 : public 地图测试 {
  protected:
    // The values go through the real file and are loaded again, so wrong types reach the window
    // just as they would from a file edited by hand.
    void 写配置(const 字典& d) {
        std::ofstream(L配置类::文件路径()) << d.dump();
        L配置.加载配置();
    }
    // Goes through the direct children only; a child of another cell type fails the cast and is
    // skipped. An ID not in the container gives null, so callers that use the result directly must
    // pass one that is there.
    template <class T>
    T* 格子(节点* 容器, int id) {
        for (auto& c : 容器->子节点())
            if (auto* g = dynamic_cast<T*>(c.get()); g && g->行ID() == id) return g;
        return nullptr;
    }
};

TEST_F(地图窗口测试, 全新配置恢复第一区域与默认选择) {
    建窗口();
    EXPECT_EQ(地图->当前选择的关卡, 1);
    EXPECT_EQ(地图->当前选择的副本, 1001);
    EXPECT_EQ(地图->当前选择的挑战ID, 2001);
    EXPECT_EQ(地图->当前模式, "野外");
    EXPECT_EQ(地图->获取当前难度(), "简单");
    EXPECT_EQ(地图->获取当前副本难度(), "简单");
    // One flag for each difficulty with 简单 first; 困难 is at index 2, as a later test shows.
    EXPECT_EQ(地图->难度选择, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(敌人管理器.当前难度, "简单");
    EXPECT_EQ(敌人管理器.保存的难度, "简单");
    EXPECT_EQ(敌人管理器.保存的关卡ID, 1);
    EXPECT_EQ(敌人管理器.保存的关卡名称, "花果前山");
    EXPECT_EQ(敌人管理器.关卡ID, 0);  // only the wild start writes it
    EXPECT_TRUE(地图->敌人预览()->可见());
    EXPECT_FALSE(地图->副本敌人预览()->可见());
    EXPECT_TRUE(格子<野外格子>(地图->野外容器(), 1)->是否选中);
    EXPECT_FALSE(格子<野外格子>(地图->野外容器(), 2)->是否选中);
    EXPECT_TRUE(格子<副本格子>(地图->副本容器(), 1001)->是否选中);
    EXPECT_NE(地图->敌人预览()->文本.find("花果前山 - 简单难度"), std::string::npos);
    EXPECT_EQ(地图->野外容器()->子节点().size(), 10u);
    EXPECT_EQ(地图->挑战容器()->子节点().size(), 3u);
}

TEST_F(地图窗口测试, 恢复时锁定或未知的选择回落) {
    struct 例 {
        const char* 说明;
        bool 有服务;
        std::vector<std::string> 已解锁;
        int 关卡, 副本, 挑战;
        int 期望关卡, 期望副本, 期望挑战;
    };
    // Each case gives the saved area, dungeon and challenge, then the ones expected after the
    // restore. A locked or unknown ID falls back to the first row of its own kind: area 5 to 1,
    // 1002 to 1001, 2002 to 2001. The other two selections are judged separately.
    const 例 表[] = {
        {"locked rows fall back", true, {}, 5, 1002, 2002, 1, 1001, 2001},
        {"unlocked rows stay",
         true,
         {"boss_5", "fb_dragon_hell", "challenge_wyz_100"},
         5,
         1002,
         2002,
         5,
         1002,
         2002},
        {"unknown ids take the first row", true, {}, 42, 1777, 2999, 1, 1001, 2001},
        {"a row not yet open but ungated stays", true, {}, 1, 1001, 2003, 1, 1001, 2003},
        {"without the service gated rows fall back", false, {}, 3, 1002, 2002, 1, 1001, 2001},
    };
    for (auto& e : 表) {
        SCOPED_TRACE(e.说明);
        场景树.重置();
        // The hooks are emptied for each case; otherwise the case without the service would still
        // find the functions installed by an earlier one.
        L地图挂钩 = L地图挂钩类{};
        成就 = 假成就服务{};
        if (e.有服务) 成就.安装();
        // The achievements must be in place before the window is built, because the restore checks
        // the locks at that moment.
        for (auto& id : e.已解锁) 成就.已解锁.insert(id);
        写配置(
            {{"当前关卡ID", e.关卡}, {"当前副本ID", e.副本}, {"当前挑战ID", e.挑战}, {"当前难度", "困难"}});
        建窗口();
        EXPECT_EQ(地图->当前选择的关卡, e.期望关卡);
        EXPECT_EQ(地图->当前选择的副本, e.期望副本);
        EXPECT_EQ(地图->当前选择的挑战ID, e.期望挑战);
        EXPECT_EQ(敌人管理器.保存的关卡ID, e.期望关卡);
        EXPECT_EQ(敌人管理器.保存的关卡名称, 地图表::关卡名称(e.期望关卡));
        EXPECT_EQ(地图->获取当前难度(), "困难");
    }
}

TEST_F(地图窗口测试, 配置值类型错误时用默认值并写日志) {
    // Three values have the wrong type, and the fourth is good: it must survive beside them and
    // leave no line in the log.
    写配置({{"当前关卡ID", "3"}, {"当前难度", 4}, {"当前副本ID", {1002}}, {"当前副本难度", "噩梦"}});
    日志::清空捕获();
    建窗口();
    EXPECT_EQ(地图->当前选择的关卡, 1);
    EXPECT_EQ(地图->获取当前难度(), "简单");
    EXPECT_EQ(敌人管理器.当前难度, "简单");
    EXPECT_EQ(地图->当前选择的副本, 1001);
    EXPECT_EQ(地图->获取当前副本难度(), "噩梦");
    EXPECT_TRUE(日志::含有("配置项 当前关卡ID 的值类型错误"));
    EXPECT_TRUE(日志::含有("配置项 当前难度 的值类型错误"));
    EXPECT_TRUE(日志::含有("配置项 当前副本ID 的值类型错误"));
    EXPECT_FALSE(日志::含有("当前副本难度 的值类型错误"));
}

TEST_F(地图窗口测试, 模式按钮切换预览与格子) {
    建窗口();
    int 变化 = 0;
    auto c = 地图->选择变化.连接到([&] { ++变化; });
    const auto 野外文本 = 地图->敌人预览()->文本;
    地图->_on_东胜神州_pressed();  // already wild: nothing
    // A click on the button of the mode already active must not raise the signal either.
    EXPECT_EQ(变化, 0);

    地图->_on_南赡部洲_pressed();
    EXPECT_EQ(地图->当前模式, "副本");
    EXPECT_TRUE(地图->副本敌人预览()->可见());
    EXPECT_TRUE(地图->副本容器()->可见());
    EXPECT_FALSE(地图->敌人预览()->可见());
    EXPECT_FALSE(地图->野外容器()->可见());
    EXPECT_NE(地图->副本敌人预览()->文本.find("东海龙宫"), std::string::npos);

    地图->_on_北俱芦洲_pressed();
    EXPECT_TRUE(地图->挑战信息预览()->可见());
    EXPECT_FALSE(地图->副本敌人预览()->可见());
    EXPECT_NE(地图->挑战信息预览()->文本.find("万妖冢 - 第1层"), std::string::npos);

    // Shown again, the window redraws the preview of its mode.
    地图->挑战进度["2001"] = 字典{{"最高层数", 4}, {"当前层数", 5}};
    地图->显示();
    EXPECT_NE(地图->挑战信息预览()->文本.find("万妖冢 - 第5层"), std::string::npos);
    地图->隐藏();

    地图->_on_东胜神州_pressed();
    EXPECT_TRUE(地图->敌人预览()->可见());
    EXPECT_EQ(地图->敌人预览()->文本, 野外文本);  // shown again, not redrawn
}

TEST_F(地图窗口测试, 其他模式下点击野外难度只改敌人管理器与配置) {
    建窗口();
    地图->_on_南赡部洲_pressed();
    const auto 野外文本 = 地图->敌人预览()->文本;
    const auto 副本文本 = 地图->副本敌人预览()->文本;
    地图->_on_难度按钮_pressed("困难");
    EXPECT_EQ(敌人管理器.当前难度, "困难");
    EXPECT_EQ(敌人管理器.保存的难度, "困难");
    EXPECT_EQ(L配置.取文本("当前难度", ""), "困难");
    EXPECT_EQ(地图->敌人预览()->文本, 野外文本);
    EXPECT_EQ(地图->副本敌人预览()->文本, 副本文本);
    // The boxes act as one choice.
    EXPECT_EQ(地图->难度选择, (std::array<bool, 5>{false, false, true, false, false}));
}

TEST_F(地图窗口测试, 选择写入配置与敌人管理器且只在野外模式生效) {
    成就.安装();
    成就.已解锁.insert("boss_2");
    建窗口();
    地图->_on_难度按钮_pressed("噩梦");
    EXPECT_TRUE(地图->点击格子(2));
    EXPECT_EQ(地图->当前选择的关卡, 2);
    EXPECT_EQ(L配置.取整数("当前关卡ID", 0), 2);
    EXPECT_EQ(敌人管理器.保存的关卡ID, 2);
    EXPECT_EQ(敌人管理器.保存的关卡名称, "花果密林");
    EXPECT_EQ(敌人管理器.当前难度, "噩梦");
    EXPECT_FALSE(格子<野外格子>(地图->野外容器(), 1)->是否选中);
    EXPECT_TRUE(格子<野外格子>(地图->野外容器(), 2)->是否选中);
    EXPECT_NE(地图->敌人预览()->文本.find("花果密林 - 噩梦难度"), std::string::npos);

    地图->_on_南赡部洲_pressed();
    // Area 1 is open to the player, so it is the dungeon mode and not a lock that keeps the
    // selection at 2.
    地图->显示关卡敌人(1);
    EXPECT_EQ(地图->当前选择的关卡, 2);

    地图->_on_副本难度按钮_pressed("地狱");
    EXPECT_EQ(敌人管理器.当前副本难度, "地狱");
    EXPECT_EQ(L配置.取文本("当前副本难度", ""), "地狱");
    EXPECT_NE(地图->副本敌人预览()->文本.find("赤霞琼枝宝箱"), std::string::npos);
}

TEST_F(地图窗口测试, 锁定与未开放的格子拒绝点击) {
    成就.安装();
    // With its achievement unlocked, area 9 can be refused only because it is not open yet, which
    // gives a different message and tint from a lock.
    成就.已解锁.insert("boss_9");
    建窗口();
    auto* 聚龙岭 = 格子<野外格子>(地图->野外容器(), 3);
    // The tint tells the states apart: 0.4 is locked, 0.6 an area not open yet, 0.3 a challenge
    // not open yet, and 1.0 can be chosen.
    EXPECT_DOUBLE_EQ(聚龙岭->色调, 0.4);
    EXPECT_FALSE(地图->点击格子(3));
    EXPECT_EQ(最后提示(), "需完成成就【名称:boss_3】解锁聚龙岭");
    EXPECT_EQ(地图->当前选择的关卡, 1);

    auto* 碎风崖 = 格子<野外格子>(地图->野外容器(), 9);
    EXPECT_DOUBLE_EQ(碎风崖->色调, 0.6);
    EXPECT_FALSE(地图->点击格子(9));
    EXPECT_EQ(最后提示(), "该内容暂未开放，敬请期待");
    // Unlike a plain insert into the set, this also calls the unlock hook, so the cells already
    // built brighten without a new window.
    成就.解锁("boss_3");
    EXPECT_DOUBLE_EQ(碎风崖->色调, 0.6);
    EXPECT_DOUBLE_EQ(聚龙岭->色调, 1.0);

    地图->_on_北俱芦洲_pressed();
    auto* 锁妖塔 = 格子<挑战格子>(地图->挑战容器(), 2002);
    EXPECT_DOUBLE_EQ(锁妖塔->色调, 0.4);
    EXPECT_FALSE(地图->点击格子(2002));
    EXPECT_EQ(最后提示(), "需要完成成就「名称:challenge_wyz_100」才能解锁");
    成就.解锁("challenge_wyz_100");
    EXPECT_DOUBLE_EQ(锁妖塔->色调, 1.0);
    // The same click that was refused above now succeeds, so the lock is read at the time of the
    // click.
    EXPECT_TRUE(地图->点击格子(2002));
    EXPECT_EQ(地图->当前选择的挑战ID, 2002);

    auto* 修罗狱 = 格子<挑战格子>(地图->挑战容器(), 2003);
    EXPECT_DOUBLE_EQ(修罗狱->色调, 0.3);
    EXPECT_FALSE(地图->点击格子(2003));
    // A refused click leaves the earlier selection standing.
    EXPECT_EQ(地图->当前选择的挑战ID, 2002);

    地图->_on_南赡部洲_pressed();
    auto* 地府 = 格子<副本格子>(地图->副本容器(), 1002);
    EXPECT_DOUBLE_EQ(地府->色调, 0.4);
    EXPECT_FALSE(地图->点击格子(1002));
    EXPECT_EQ(最后提示(), "需要完成成就「名称:fb_dragon_hell」才能解锁");
}

TEST_F(地图窗口测试, 入场前给的图片在入场时显示) {
    野外格子 格;
    格.设置关卡信息(1, "花果前山", "resources/ui/map/花果前山.png");
    // This cell is not in the scene tree, so the picture it was given does not show yet.
    EXPECT_EQ(格.按钮图标, "");
    auto* 入场 = static_cast<野外格子*>(场景树.根节点().添加子节点(std::make_unique<野外格子>()));
    入场->设置关卡信息(1, "花果前山", "");
    EXPECT_EQ(入场->按钮图标, "");
    auto 待入 = std::make_unique<野外格子>();
    待入->设置关卡信息(2, "花果密林", "resources/ui/map/花果密林.png");
    // The tree takes ownership of the cell, and p only borrows it. Entering the tree is what puts
    // the stored picture on the button.
    auto* p = 场景树.根节点().添加子节点(std::move(待入));
    EXPECT_EQ(static_cast<野外格子*>(p)->按钮图标, "resources/ui/map/花果密林.png");
    EXPECT_EQ(static_cast<野外格子*>(p)->按钮文字, "花果密林");
}

}  // namespace

namespace {

TEST_F(地图窗口测试, 按钮栏的地图按钮与M键开关地图窗口) {
    // The map here comes with the main scene, so 建窗口 is not called and the fixture's pointer is
    // set from the scene's own node.
    auto* 场景 = 场景树.根节点().添加子节点(主场景::立即构建());
    地图 = dynamic_cast<地图窗口*>(场景->获取节点("UI层/地图窗口"));
    auto* 栏 = dynamic_cast<按钮层*>(场景->获取子节点("按钮层"));
    // A failed lookup or cast leaves a null pointer, so both are checked before use.
    ASSERT_TRUE(地图 && 栏);
    EXPECT_FALSE(地图->可见());
    EXPECT_TRUE(栏->处理按键(按键::M, false));
    EXPECT_TRUE(地图->可见());
    // The window is moved away from its home so that the next check can show that closing it puts
    // it back.
    地图->设置位置({10, 10});
    栏->_on_地图按钮_pressed();
    EXPECT_FALSE(地图->可见());
    EXPECT_EQ(地图->位置(), (二维{250, 100}));  // back home
    栏->_on_地图按钮_pressed();
    EXPECT_TRUE(地图->可见());
    栏->处理按键(按键::Escape, false);
    EXPECT_FALSE(地图->可见());
    auto 可拖拽 = 栏->可拖拽窗口();
    EXPECT_NE(std::find(可拖拽.begin(), 可拖拽.end(), 地图), 可拖拽.end());
}

}  // namespace
