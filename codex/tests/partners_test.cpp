// The fate partners: levels from affection, the timer reductions, tokens and gifts, the window's
// detail, and the save record with its checks.
#include <gtest/gtest.h>

#include <limits>

#include "battle/encounter_hooks.h"
#include "battle/map_hooks.h"
#include "battle/map_window.h"
#include "character/aura.h"
#include "character/backpack.h"
#include "character/consumables.h"
#include "character/hooks.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "codex/achievements.h"
#include "codex/partner_window.h"
#include "codex/partners.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "core/window_manager.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/testing/hostile_data.h"
#include "engine/testing/test_world.h"
#include "engine/timer.h"
#include "pets/pet_hooks.h"

// Exercises the partner service through affection, tokens, gifts and saves, and checks the effect
// on the timers of other services. Affection is the base value: levels follow from it, and the
// reductions follow from levels through hooks that re-time meditation, pets, maps and encounters.
// Gifts also need the partner window, because its selection names the receiver. The save tests
// feed both well-formed and broken records through the load path and read back what the service
// would write.
class 仙缘测试 : public 世界测试 {
  protected:
    // The partner window under 游戏场景/UI层, as the main scene holds it.
    仙缘窗口* 建窗口() {
        auto* 场景 = 场景树.根节点().创建子节点<节点>("游戏场景");
        return 场景->创建子节点<节点>("UI层")->创建子节点<仙缘窗口>();
    }
    // Adds just the difference to the level's threshold, so it also works on an unlocked partner:
    // from 500 to level 30 it adds 84100 - 500 = 83600. The assertion ends this helper alone; the
    // calling test goes on.
    static void 升到(const std::string& 名, int 等级) {
        L仙缘.解锁伙伴(名);
        L仙缘.增加好感度(名, L仙缘类::获取累计好感度阈值(等级) - L仙缘.获取好感度(名));
        ASSERT_EQ(L仙缘.获取亲密度(名), 等级);
    }
};

TEST_F(仙缘测试, 好感度与等级) {
    // Level n begins at 100 × (n - 1)², held between 1 and 30: 399 is still level 2, 400 is level
    // 3, and 84100 reaches 30. Negative affection reads as level 1.
    const std::pair<std::int64_t, int> 表[] = {{-5, 1},
                                               {0, 1},
                                               {99, 1},
                                               {100, 2},
                                               {399, 2},
                                               {400, 3},
                                               {900, 4},
                                               {100 * 29 * 29 - 1, 29},
                                               {100 * 29 * 29, 30},
                                               {10000000, 30}};
    for (auto& [a, L] : 表) EXPECT_EQ(L仙缘类::好感度对应等级(a), L) << a;
    EXPECT_EQ(L仙缘类::获取升级所需好感度(1), 100);
    // The result is the total at which the next level begins, 100 × 3² = 900, not the step from
    // level 3. The top level has no next one and gives 0.
    EXPECT_EQ(L仙缘类::获取升级所需好感度(3), 900);
    EXPECT_EQ(L仙缘类::获取升级所需好感度(30), 0);
    EXPECT_EQ(L仙缘类::获取累计好感度阈值(1), 0);
    EXPECT_EQ(L仙缘类::获取累计好感度阈值(5), 1600);
}

TEST_F(仙缘测试, 解锁与加好感) {
    int 变更 = 0;
    auto c = L仙缘.仙缘变更.连接到([&] { ++变更; });
    EXPECT_FALSE(L仙缘.解锁伙伴("无名氏"));
    EXPECT_EQ(L仙缘.增加好感度("风铃渡使", 100), 0);  // locked
    EXPECT_TRUE(L仙缘.解锁伙伴("风铃渡使"));
    EXPECT_FALSE(L仙缘.解锁伙伴("风铃渡使"));
    // The return value is the number of levels gained: 500 lifts the partner from 1 to 3.
    EXPECT_EQ(L仙缘.增加好感度("风铃渡使", 500), 2);
    EXPECT_EQ(L仙缘.获取好感度("风铃渡使"), 500);
    EXPECT_EQ(L仙缘.获取亲密度("风铃渡使"), 3);
    EXPECT_EQ(L仙缘.增加好感度("风铃渡使", 0), 0);
    // Two signals, one for the unlock and one for the 500. Refused calls, the repeated unlock and
    // the zero gain stay silent.
    EXPECT_EQ(变更, 2);
    升到("风铃渡使", 30);
    // At the top level further affection is refused, so the total stays at 84100.
    EXPECT_EQ(L仙缘.增加好感度("风铃渡使", 100), 0);
    EXPECT_EQ(L仙缘.获取好感度("风铃渡使"), 100 * 29 * 29);
    const auto 序 = L仙缘.获取排序伙伴列表();
    ASSERT_EQ(序.size(), 16u);
    EXPECT_EQ(序[4], "紫霞仙子");
    EXPECT_EQ(序[5], "纸鸢灵使");
}

TEST_F(仙缘测试, 各伙伴的计时减少) {
    EXPECT_EQ(L角色挂钩.取感悟天地CD减少(), 0.0);
    L仙缘.解锁伙伴("风铃渡使");
    // Level 1 counts at once: the meditation timer is re-timed by the unlock.
    EXPECT_DOUBLE_EQ(L灵气.感悟计时器()->等待时间(), 59.0);
    升到("风铃渡使", 30);
    // One comes off per level from a base of 60, which gives 59 at level 1 and 30 here.
    EXPECT_DOUBLE_EQ(L灵气.感悟计时器()->等待时间(), 30.0);
    升到("锦鲤仙姬", 30);
    // These three partners take off 5 per level: 30 × 5 here, then 12 × 5 and 2 × 5.
    EXPECT_DOUBLE_EQ(L灵宠挂钩.间隔减少(), 150.0);
    升到("九尾狐仙", 12);
    EXPECT_DOUBLE_EQ(L地图挂钩.取万妖冢间隔减少(), 60.0);
    升到("金狐执符", 2);
    EXPECT_DOUBLE_EQ(L地图挂钩.取锁妖塔间隔减少(), 10.0);
    升到("紫霞仙子", 30);
    EXPECT_DOUBLE_EQ(L仙缘.获取寻怪时间减少比例(), 0.6);
    // The gap is not simply scaled by the 0.6 above, which would leave 2.0 of 5.0; at this level
    // it is gone altogether.
    EXPECT_EQ(L仙缘.获取战斗间隙时间(5.0), 0.0);
    ASSERT_TRUE(L遭遇挂钩.战斗间隙时间);
    EXPECT_EQ(L遭遇挂钩.战斗间隙时间(), 0.0);
}

TEST_F(仙缘测试, 信物解锁或兑换) {
    // No token is put in the bag first: the service works from the template name and reports
    // success, and the bag window does the spending.
    EXPECT_TRUE(L消耗品.使用消耗品("风铃渡使信物").成功);
    EXPECT_TRUE(L仙缘.是否已解锁("风铃渡使"));
    const auto 前 = L背包.获取物品数量("瑶池蟠桃");
    auto r = L消耗品.使用消耗品("风铃渡使信物");
    EXPECT_TRUE(r.成功);
    EXPECT_EQ(r.描述, "风铃渡使已解锁，信物自动兑换为瑶池蟠桃×3");
    EXPECT_EQ(L背包.获取物品数量("瑶池蟠桃"), 前 + 3);

    // Refusals report failure, so the bag window spends no token: a full bag, an unknown partner.
    L背包.物品列表.clear();
    while (!L背包.背包是否已满()) ASSERT_TRUE(L背包.添加物品("玄兔棍"));
    r = L消耗品.使用消耗品("风铃渡使信物");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.描述, "背包已满，无法兑换");
    // Clearing the bag also removed the three peaches from before, so zero shows that the refused
    // exchange added none.
    EXPECT_EQ(L背包.获取物品数量("瑶池蟠桃"), 0);
    // A well-formed token whose partner is not in the configuration, which reaches the refusal for
    // the name itself.
    L物品数据中心.物品资源字典.insert_or_assign(
        "无名信物",
        Item::从字典(
            {{"名字", "无名信物"}, {"类型", 11}, {"效果配置", {{"类型", "信物"}, {"伙伴名", "无名氏"}}}}));
    r = L消耗品.使用消耗品("无名信物");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.描述, "无效的信物配置");
}

TEST_F(仙缘测试, 礼物只给窗口中选中的已解锁伙伴) {
    // Refusals come in order: first the window must be open, then an unlocked partner must be
    // selected in it.
    EXPECT_EQ(L消耗品.使用消耗品("瑶池蟠桃").描述, "请先打开仙缘窗口并选中伙伴");
    auto* 窗 = 建窗口();
    窗->显示();
    EXPECT_EQ(L消耗品.使用消耗品("瑶池蟠桃").描述, "请先在仙缘窗口选中已解锁的伙伴");
    L仙缘.解锁伙伴("紫霞仙子");
    窗->选择伙伴("紫霞仙子");
    auto r = L消耗品.使用消耗品("瑶池蟠桃");
    EXPECT_TRUE(r.成功);
    EXPECT_EQ(r.描述, "紫霞仙子好感度+100（当前：100），亲密度提升至2级");
    EXPECT_EQ(L仙缘.获取亲密度("紫霞仙子"), 2);
    // A batch is cut to what the cap still takes.
    L仙缘.增加好感度("紫霞仙子", 100 * 29 * 29 - 150 - 100);
    // Affection stands at 83950, 150 below the cap. The first gift makes 84050 and the second
    // fills the rest, so two of the hundred are used.
    auto b = L消耗品.批量使用消耗品("瑶池蟠桃", 100);
    EXPECT_EQ(b.成功数量, 2);
    EXPECT_TRUE(b.达到上限);
    EXPECT_EQ(L消耗品.使用消耗品("瑶池蟠桃").描述, "好感度已满");
}

TEST_F(仙缘测试, 零好感的礼物被拒) {
    auto* 窗 = 建窗口();
    窗->显示();
    L仙缘.解锁伙伴("紫霞仙子");
    窗->选择伙伴("紫霞仙子");
    // A gift worth nothing or less must fail in both the single and the batch call, or it would be
    // spent for no gain or lower the affection.
    for (int 值 : {0, -100}) {
        L物品数据中心.物品资源字典.insert_or_assign(
            "空礼",
            Item::从字典({{"名字", "空礼"}, {"类型", 12}, {"效果配置", {{"类型", "礼物"}, {"好感度", 值}}}}));
        EXPECT_EQ(L消耗品.使用消耗品("空礼").描述, "无效的礼物配置") << 值;
        EXPECT_EQ(L消耗品.批量使用消耗品("空礼", 5).成功数量, 0) << 值;
    }
    EXPECT_EQ(L仙缘.获取好感度("紫霞仙子"), 0);
}

TEST_F(仙缘测试, 窗口的列表与详情) {
    auto* 窗 = 建窗口();
    升到("紫霞仙子", 3);
    ASSERT_EQ(窗->选择列表().size(), 16u);
    EXPECT_EQ(窗->选择列表()[4].文本, "紫霞仙子 Lv.3");
    EXPECT_EQ(窗->选择列表()[0].文本, "风铃渡使");
    窗->选择伙伴("紫霞仙子");
    EXPECT_TRUE(窗->选择列表()[4].选中);
    EXPECT_NE(窗->信息展示().find("每级 +2%，当前 +6%"), std::string::npos) << 窗->信息展示();
    L仙缘.增加好感度("紫霞仙子", 50);  // 450 at level 3
    // Level 3 runs from 400 to 900, so 450 is 50 of the 500 in this level.
    EXPECT_NE(窗->信息展示().find("好感度：[color=#4FC3F7]450[/color] / 900（本级：50/500）"),
              std::string::npos);
    窗->选择伙伴("九尾狐仙");
    EXPECT_NE(窗->信息展示().find("亲密度：[color=#AAAAAA]未解锁[/color]"), std::string::npos);
    EXPECT_NE(窗->信息展示().find("每级 +5，当前 +0"), std::string::npos);
    窗->选择伙伴("纸鸢灵使");
    EXPECT_NE(窗->信息展示().find("[color=#AAAAAA]增益效果：待定[/color]"), std::string::npos);
}

TEST_F(仙缘测试, 九尾狐仙升级时地图计时器重新计时) {
    auto* 场景 = 场景树.根节点().创建子节点<节点>("游戏场景");
    auto* 地图 = 场景->创建子节点<节点>("UI层")->创建子节点<地图窗口>();
    // The map window exists before the level-up, so the new interval has to reach a running timer:
    // 300 - 12 × 5 = 240.
    升到("九尾狐仙", 12);
    EXPECT_DOUBLE_EQ(地图->万妖冢间隔(), 240.0);
}

TEST_F(仙缘测试, 存读档与检查) {
    升到("风铃渡使", 5);
    const 字典 存 = L仙缘.保存数据();
    L仙缘.加载数据(空字典());
    EXPECT_FALSE(L仙缘.是否已解锁("风铃渡使"));
    L仙缘.加载数据(存);
    EXPECT_EQ(L仙缘.保存数据(), 存);

    日志::清空捕获();
    // A bare number is read as a level and becomes that level's threshold, 5 giving 1600, with 99
    // cut to 30. In a full record the affection decides and the stored level is ignored: 450 means
    // level 3, not 30. Negative affection becomes 0, and unknown names or non-records are dropped.
    L仙缘.加载数据({{"伙伴数据",
                     {{"风铃渡使", 5},
                      {"锦鲤仙姬", 99},
                      {"九尾狐仙", {{"好感度", 450}, {"等级", 30}}},
                      {"金狐执符", {{"好感度", -20}, {"等级", 0}}},
                      {"无名氏", 3},
                      {"紫霞仙子", "坏"}}}});
    EXPECT_EQ(L仙缘.获取好感度("风铃渡使"), 1600);
    EXPECT_EQ(L仙缘.获取亲密度("风铃渡使"), 5);
    EXPECT_EQ(L仙缘.获取亲密度("锦鲤仙姬"), 30);
    EXPECT_EQ(L仙缘.获取亲密度("九尾狐仙"), 3);
    EXPECT_EQ(L仙缘.获取好感度("金狐执符"), 0);
    EXPECT_EQ(L仙缘.获取亲密度("金狐执符"), 1);
    EXPECT_FALSE(L仙缘.是否已解锁("无名氏"));
    EXPECT_FALSE(L仙缘.是否已解锁("紫霞仙子"));
    EXPECT_TRUE(日志::含有("未知伙伴"));
    // The save's restore re-applies the bonuses.
    EXPECT_DOUBLE_EQ(L灵气.获取感悟间隔(), 55.0);
}

TEST_F(仙缘测试, 主场景里的窗口由按钮栏管理) {
    auto* 场景 = 场景树.根节点().添加子节点(主场景::立即构建());
    auto* 栏 = dynamic_cast<按钮层*>(场景->获取节点("按钮层"));
    ASSERT_NE(栏, nullptr);
    auto* 窗 = dynamic_cast<仙缘窗口*>(场景树.根节点().获取节点(仙缘窗口::路径));
    ASSERT_NE(窗, nullptr);
    EXPECT_FALSE(窗->可见());
    EXPECT_TRUE(栏->处理按键(按键::X, false));
    EXPECT_TRUE(窗->可见());
    for (auto* 名 : {"仙缘窗口", "成就窗口", "炼丹窗口"}) {
        auto* w = 场景->获取节点(std::string("UI层/") + 名);
        ASSERT_NE(w, nullptr) << 名;
        // Held in one variable so that begin and end come from the same container.
        const auto 可拖 = 栏->可拖拽窗口();
        EXPECT_NE(std::find(可拖.begin(), 可拖.end(), w), 可拖.end()) << 名;
    }
    EXPECT_NE(场景->获取节点("NPC层/隐藏物品"), nullptr);
}

TEST_F(仙缘测试, 成就与仙缘随存档往返) {
    L成就.增加击杀(120);
    L成就.记录副本通关("东海龙宫", "地狱");
    升到("风铃渡使", 10);
    const 字典 存档 = L存档.收集游戏数据();
    EXPECT_EQ(存档["成就数据"]["总击杀数"], 120);
    EXPECT_EQ(存档["仙缘数据"]["伙伴数据"]["风铃渡使"]["等级"], 10);

    // Fresh services hold none of the values set above, so what follows can come only from the
    // saved record.
    服务表::全部重建();
    服务表::全部启动();
    L存档.恢复游戏数据(存档);
    EXPECT_EQ(L成就.已解锁成就, (std::vector<std::string>{"kill_100", "fb_dragon_hell"}));
    EXPECT_EQ(L成就.副本通关统计["东海龙宫_地狱"], 1);
    EXPECT_EQ(L仙缘.获取亲密度("风铃渡使"), 10);
    EXPECT_DOUBLE_EQ(L灵气.感悟计时器()->等待时间(), 50.0);
}

TEST_F(仙缘测试, 敌意存档记录读成范围内的值) {
    for (auto& v : 敌意值()) {
        SCOPED_TRACE(记录::日志文本(v, 40));
        日志::清空捕获();
        L存档.恢复游戏数据({{"仙缘数据",
                             {{"伙伴数据",
                               {{"风铃渡使", {{"好感度", v}, {"等级", v}}},
                                {"锦鲤仙姬", v},
                                {"无名氏", {{"好感度", 1}}}}}}}});
        EXPECT_EQ(记录警告数("仙缘数据"), 1u);
        const 字典 写出 = L仙缘.保存数据();
        // The JSON library writes NaN and infinity as null, so this search finds a non-finite
        // number anywhere in the record.
        EXPECT_EQ(写出.dump().find("null"), std::string::npos);
        for (auto& [名, 记录项] : 写出["伙伴数据"].items()) {
            EXPECT_GE(记录项["好感度"].get<std::int64_t>(), 0) << 名;
            EXPECT_LE(记录项["好感度"].get<std::int64_t>(), 记录::计数上限) << 名;
            EXPECT_EQ(记录项["等级"], L仙缘类::好感度对应等级(记录项["好感度"])) << 名;
        }
        EXPECT_FALSE(L仙缘.是否已解锁("无名氏"));
    }
    // Affection given on from the counter cap stays there.
    L仙缘.加载数据({{"伙伴数据", {{"风铃渡使", {{"好感度", 记录::计数上限 - 1}}}}}});
    // Sets the level below the top by hand, since a partner at level 30 refuses affection. The
    // addition then runs and must stop at the counter cap instead of overflowing.
    L仙缘.伙伴数据["风铃渡使"]["等级"] = 29;
    L仙缘.增加好感度("风铃渡使", std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(L仙缘.获取好感度("风铃渡使"), 记录::计数上限);
}

TEST_F(仙缘测试, 最满的仙缘记录原样往返) {
    字典 伙伴 = 空字典();
    // Every partner at the top level is the largest record play can produce; the checks on loading
    // must neither warn about it nor alter it.
    for (auto& [名, _] : L仙缘类::伙伴配置().items())
        伙伴[名] = {{"好感度", L仙缘类::获取累计好感度阈值(L仙缘类::亲密度上限)},
                    {"等级", L仙缘类::亲密度上限}};
    const 字典 记录 = {{"伙伴数据", 伙伴}};
    日志::清空捕获();
    L存档.恢复游戏数据({{"仙缘数据", 记录}});
    EXPECT_EQ(记录警告数("仙缘数据"), 0u);
    EXPECT_EQ(L存档.收集游戏数据()["仙缘数据"], 记录);
}
