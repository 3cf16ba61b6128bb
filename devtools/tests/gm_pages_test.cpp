// The GM panel's frame and its suit, attribute and system pages on the headless world.
#if QUORVEL_DEV_BUILD

#include <gtest/gtest.h>

#include "battle/map_window.h"
#include "character/attributes.h"
#include "character/backpack.h"
#include "character/equipment.h"
#include "codex/achievements.h"
#include "core/confirm_dialog.h"
#include "core/dev_config.h"
#include "core/save.h"
#include "core/steam.h"
#include "core/steam_client.h"
#include "devtools/attribute_page.h"
#include "devtools/gm_panel.h"
#include "devtools/suit_grant_page.h"
#include "devtools/system_page.h"
#include "devtools/tests/gm_fixture.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/viewport.h"

// Presses the pages' buttons by calling their handlers and reads the outcome from the global
// services, the captured log and the pages' fields. The panel works on the temporary folder, while
// the registry is refilled from the game's own templates before the panel is created. Dialogs are
// answered through their OK and cancel handlers, so a test goes through question and action
// without input events.
class GM页面测试 : public GM测试 {
  protected:
    void SetUp() override {
        GM测试::SetUp();
        L物品数据中心.物品资源字典.clear();
        L物品数据中心.加载所有装备资源();  // the game's own templates: the suits are there
        面板 = 场景树.根节点().创建子节点<LGM面板>(数据根);
    }
    LGM面板* 面板 = nullptr;
};

TEST_F(GM页面测试, 面板居中且一次只显示一页) {
    EXPECT_FALSE(面板->可见());
    EXPECT_EQ(面板->尺寸().x, 800);
    EXPECT_EQ(面板->位置().x, (视口.尺寸.x - 800) / 2);
    // The panel itself is still hidden during these checks, so 可见 answers for the page alone,
    // whatever its parent shows.
    auto 可见页 = [this] {
        std::vector<std::string> v;
        for (auto& c : 面板->页面容器()->子节点())
            if (c->可见()) v.push_back(c->名称());
        return v;
    };
    EXPECT_EQ(可见页(), std::vector<std::string>{"物品管理"});
    // A value typed but not applied has to outlast both the tab switch and the hiding of the
    // panel.
    面板->属性页()->金币 = 1234;
    面板->_on主标签页切换(4);
    EXPECT_EQ(可见页(), std::vector<std::string>{"商店管理"});
    面板->显示面板();
    面板->隐藏面板();
    面板->显示面板();
    EXPECT_EQ(面板->当前标签, 4);
    EXPECT_EQ(面板->属性页()->金币, 1234);
}

TEST_F(GM页面测试, 紧急禁用关上打开的面板且不再显示) {
    面板->显示面板();
    ASSERT_TRUE(面板->可见());
    L开发配置.紧急禁用所有调试();
    EXPECT_FALSE(面板->可见());
    面板->显示面板();
    EXPECT_FALSE(面板->可见());
}

TEST_F(GM页面测试, 属性页经由守护的写入) {
    auto* 页 = 面板->属性页();
    std::vector<std::int64_t> 灵石信号;
    auto c = L属性.灵石变更信号.连接到([&](std::int64_t v) { 灵石信号.push_back(v); });
    页->灵石 = 1501;  // exactly what was typed
    页->_on_设置灵石按钮_pressed();
    EXPECT_EQ(L属性.灵石(), 1501);
    页->灵石 = 0;
    页->_on_设置灵石按钮_pressed();
    EXPECT_EQ(L属性.灵石(), 0);
    EXPECT_EQ(灵石信号, (std::vector<std::int64_t>{1501, 0}));
    // Adding -5 to a balance of 0 leaves 0, not a negative balance.
    页->灵石 = -5;
    页->_on_增加灵石按钮_pressed();
    EXPECT_EQ(L属性.灵石(), 0);

    // Out-of-range levels are clamped, not refused: 0 becomes 1, 200 becomes 满级等级, and 37 passes
    // through.
    for (auto [输入, 期望] : std::vector<std::pair<int, int>>{{0, 1}, {200, L属性类::满级等级}, {37, 37}}) {
        页->玩家等级 = 输入;
        页->_on_设置等级按钮_pressed();
        EXPECT_EQ(L属性.等级, 期望) << 输入;
    }
    页->精魂 = 2'000'000'000;
    页->_on_设置精魂按钮_pressed();
    EXPECT_EQ(L属性.精魂(), 属性设置页::数值上限);
}

TEST_F(GM页面测试, 解锁全部从内存中的挑战进度抬高) {
    auto* 地图 = 场景树.根节点().创建子节点<地图窗口>();
    // 2001 starts above the 100 layers the unlocking raises to and 2002 has no entry, so one run
    // shows both cases: 150 stays and the missing entry becomes 100.
    地图->挑战进度["2001"] = 字典{{"最高层数", 150}, {"当前层数", 151}};
    L存档.更新挑战进度(地图->挑战进度);
    // Each slot wears a quality 6 item beforehand, so the last loop can tell whether unlocking
    // replaced or downgraded worn equipment.
    for (const char* 槽 : L装备类::槽位顺序) {
        auto 实例 = L物品数据中心.创建品质装备实例("玄兔棍", 6, 1);
        ASSERT_FALSE(实例.empty());
        L装备.装备槽位[槽] = 实例;
    }
    const int 新 = 面板->属性页()->_on_解锁全部成就按钮_pressed();
    const auto 全部 = L成就.获取全部成就ID();
    int 已解锁 = 0;
    for (auto& id : 全部) 已解锁 += L成就.是否已解锁(id);
    // The return value counts new unlocks only; it equals the total here because nothing was
    // unlocked before this run.
    EXPECT_EQ(新, 已解锁);
    EXPECT_TRUE(L成就.是否已解锁("challenge_wyz_100"));
    EXPECT_TRUE(L成就.是否已解锁("challenge_syt_100"));
    EXPECT_EQ(地图->挑战进度["2001"]["最高层数"], 150);  // never lowered
    EXPECT_EQ(地图->挑战进度["2002"]["最高层数"], 100);
    EXPECT_EQ(L存档.当前挑战进度()["2002"]["最高层数"], 100);
    EXPECT_EQ(L成就.总击杀数, 1000000);
    for (const char* 槽 : L装备类::槽位顺序) EXPECT_EQ(L装备.装备槽位[槽]["品质"], 6);

    日志::清空捕获();
    EXPECT_EQ(面板->属性页()->_on_解锁全部成就按钮_pressed(), 0);
    EXPECT_TRUE(日志::含有(格式("已解锁: %d, 新解锁: 0", 已解锁)));
}

TEST_F(GM页面测试, 没有地图窗口时挑战成就不解锁但存档副本抬高) {
    // The saved copy is raised from 7 to 100 and its 当前层数 stays 8, yet the challenge achievement
    // stays locked because no map window holds the progress in memory.
    L存档.更新挑战进度({{"2001", {{"最高层数", 7}, {"当前层数", 8}}}});
    const int 新 = 面板->属性页()->_on_解锁全部成就按钮_pressed();
    EXPECT_FALSE(L成就.是否已解锁("challenge_wyz_100"));
    EXPECT_EQ(L存档.当前挑战进度()["2001"]["最高层数"], 100);
    EXPECT_EQ(L存档.当前挑战进度()["2001"]["当前层数"], 8);
    EXPECT_LT(新, static_cast<int>(L成就.获取全部成就ID().size()));
}

TEST_F(GM页面测试, 套装获取与满背包) {
    auto* 页 = 面板->套装页();
    EXPECT_EQ(页->_on_获取套装按钮_pressed("葵水套装"), 6);
    for (auto& r : L背包.物品列表) {
        EXPECT_EQ(r["品质"], 3);
        EXPECT_EQ(r["关卡ID"], 6);
    }
    while (L背包.物品列表.size() < L背包类::容量 - 2) ASSERT_TRUE(L背包.添加物品("玄兔棍"));
    日志::清空捕获();
    // Two slots are free, so the first two of the six pieces go in and the other four are named in
    // the failure line. A full bag does not undo the pieces already added.
    EXPECT_EQ(页->_on_获取套装按钮_pressed("玄兔套装"), 2);
    EXPECT_TRUE(日志::含有("[GM] 🎉 已获取 玄兔套装 x2/6件 (品质3)"));
    EXPECT_TRUE(日志::含有("[GM] ❌ 以下装备获取失败: 玄兔马甲, 玄兔鞋子, 玄兔戒指, 玄兔项链"));
    EXPECT_EQ(页->_on_获取套装按钮_pressed("无此套装"), 0);
}

TEST_F(GM页面测试, Steam清除先确认且须开启写入) {
    auto c = std::make_unique<本地Steam客户端>();
    Lsteam.客户端 = std::move(c);
    // The client is initialised by a frame of the tree, not by the assignment, so an achievement
    // can be set only after this step.
    场景树.推进(0.016);
    ASSERT_TRUE(Lsteam.is_initialized);
    Lsteam.设置成就("ACHIEVEMENT_1");
    auto* 页 = 面板->系统页();

    // With the switch off the button must not even open a dialog.
    L成就.Steam镜像启用 = false;
    页->_on_清除Steam成就按钮_pressed();
    EXPECT_EQ(页->确认弹窗, nullptr);
    EXPECT_TRUE(Lsteam.检查成就是否解锁("ACHIEVEMENT_1"));

    L成就.Steam镜像启用 = true;
    页->_on_清除Steam成就按钮_pressed();
    ASSERT_NE(页->确认弹窗, nullptr);
    页->确认弹窗->_on_取消按钮_pressed();
    EXPECT_TRUE(Lsteam.检查成就是否解锁("ACHIEVEMENT_1"));
    // The cancelled question has changed nothing, so the one achievement is still there for this
    // run to count.
    页->_on_全部清除Steam按钮_pressed();
    页->确认弹窗->_on_确定按钮_pressed();
    EXPECT_FALSE(Lsteam.检查成就是否解锁("ACHIEVEMENT_1"));
    EXPECT_TRUE(日志::含有("[GM] 🗑️ 已清除 1 个Steam成就"));
    EXPECT_TRUE(日志::含有("本地成就记录 (L成就) 已保留"));
}

#endif
