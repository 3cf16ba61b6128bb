// Exploration: the gates of a start, the reward tick and its ledger, the payout with a full bag,
// and the save record with the repair of stray marks.
#include "pets/exploration.h"

#include <set>

#include "core/save.h"
#include "pets/exploration_status_panel.h"
#include "pets/pet_hooks.h"
#include "pets/tests/hostile_records.h"
#include "pets/tests/pet_fixture.h"

// Runs the exploration service on in-memory pets and moves time by calling _process by hand, so no
// test waits on a clock. 三只 gives three pets of different types and writes 状态 straight to 探索, the
// state a start asks for. With 1000 in each of four aptitudes a pet counts 4000, so the group's
// total is 12000, the figure behind several sums below. The tests then go through start, tick and
// end, or pass a record through saving and loading and compare what comes back.
class 探索测试 : public 灵宠测试 {
  protected:
    std::vector<std::string> 三只(std::int64_t 资质 = 1000) {
        std::vector<std::string> ids{宠("狐", 资质), 宠("狼", 资质), 宠("熊", 资质)};
        for (auto& i : ids) P(i)["状态"] = "探索";
        return ids;
    }
};

TEST_F(探索测试, 开始的条件依次检查) {
    auto g = 三只();
    auto& S = L灵宠探索;
    EXPECT_EQ(S.开始探索(1, {g[0], g[1]})["消息"], "至少需要3只灵宠才能开始探索");
    EXPECT_EQ(S.开始探索(9, g)["消息"], "无效的地图");
    L灵宠挂钩.是否地图解锁 = [](int 关) { return 关 != 3; };
    EXPECT_EQ(S.开始探索(3, g)["消息"], "该地图尚未解锁");
    EXPECT_EQ(S.开始探索(1, {g[0], g[1], "无"})["消息"], "灵宠不存在");
    P(g[2])["状态"] = "空闲";
    EXPECT_EQ(S.开始探索(1, g)["消息"], "只有探索状态的灵宠才能开始探索");
    auto 同 = 宠("狐");
    P(同)["状态"] = "探索";
    // g[2] is not in the next group; it is marked again for the successful start on map 2 further
    // down.
    P(g[2])["状态"] = "探索";
    EXPECT_EQ(S.开始探索(1, {g[0], g[1], 同})["消息"], "同类型灵宠只能参与1只");
    EXPECT_FALSE(S.是否探索中);
    EXPECT_EQ(S.开始探索(2, g), (字典{{"成功", true}}));
    EXPECT_EQ(S.上次探索地图ID, 2);
    // An exploration is running here, yet a group of one still gets the size message: the size is
    // checked before the running state.
    EXPECT_EQ(S.开始探索(1, {g[0]})["消息"], "至少需要3只灵宠才能开始探索");
    EXPECT_EQ(S.开始探索(1, g)["消息"], "已有探索正在进行中");
}

TEST_F(探索测试, 金币与权重随总资质增长) {
    // The rows fit a straight line from 200 at 6000 to 600 at 48000, flat on both sides: 24000
    // gives 200 + 400 × 18000 / 42000 = 371.4, cut to 371.
    struct 例 {
        std::int64_t 总;
        std::int64_t 金;
    } 表[] = {{5000, 200}, {6000, 200}, {24000, 371}, {48000, 600}, {60000, 600}};
    for (auto& c : 表) EXPECT_EQ(L灵宠探索类::计算单次金币(c.总), c.金) << c.总;
    EXPECT_NEAR(L灵宠探索类::计算总权重(0), 107.3, 1e-9);
    EXPECT_NEAR(L灵宠探索类::计算总权重(1), 136.5, 1e-9);
    EXPECT_NEAR(L灵宠探索类::计算物品权重("关卡材料", 1) / 136.5, 0.5861, 1e-4);
    EXPECT_EQ(L灵宠探索类::计算物品权重("无", 0.5), 0.0);
    L灵宠挂钩.探索间隔减少 = [] { return 150.0; };
    EXPECT_EQ(L灵宠探索.获取当前探索间隔(), 150.0);
    // A reduction of 150 leaves 150 of the 300 s. One of 1000 would go below zero, so the interval
    // stops at 60 s.
    L灵宠挂钩.探索间隔减少 = [] { return 1000.0; };
    EXPECT_EQ(L灵宠探索.获取当前探索间隔(), 60.0);
}

TEST_F(探索测试, 奖励每帧至多一次且卡顿后不为负) {
    auto g = 三只(2000);
    ASSERT_TRUE(L灵宠探索.开始探索(1, g)["成功"]);
    int 次 = 0;
    连接 c = L灵宠探索.探索奖励获得.连接到([&](const 字典&) { ++次; });
    L灵宠探索._process(299);
    EXPECT_EQ(次, 0);
    EXPECT_NEAR(L灵宠探索.获取剩余时间(), 1, 1e-9);
    L灵宠探索._process(700);  // a stall: one reward, 699 s carried
    EXPECT_EQ(次, 1);
    EXPECT_EQ(L灵宠探索.获取剩余时间(), 0.0);
    EXPECT_EQ(L灵宠探索.获取探索进度(), 1.0);
    EXPECT_EQ(L灵宠探索.收获记录["金币"], 371);
    // The 699 s carried still exceed one interval, so even a tiny tick pays: a backlog is worked
    // off one reward per tick.
    L灵宠探索._process(0.01);
    EXPECT_EQ(次, 2);
    // Direct calls pay without the timer. With the two rewards from the ticks they make the 202
    // gold payments expected below.
    for (int i = 0; i < 200; ++i) L灵宠探索._发放奖励();
    std::int64_t 物品 = 0;
    for (auto& [k, v] : L灵宠探索.收获记录.items())
        if (k != "金币") 物品 += v.get<std::int64_t>();
    EXPECT_GT(物品, 150);  // the stage material of area 1 is most of it
    EXPECT_EQ(L灵宠探索.收获记录["金币"], 202 * 371);
}

TEST_F(探索测试, 随机特殊技能书在没有特殊技能时只给金币) {
    // 神力 is the fixture's one skill of this category. It stays in 技能配置, so a draw that ignored the
    // category list could still return it.
    L灵宠.技能品质分类["特殊"] = 空数组();
    auto g = 三只();
    L灵宠探索.开始探索(1, g);
    for (int i = 0; i < 3000; ++i) {
        std::string 名 = L灵宠探索._抽取物品(1.0);
        EXPECT_NE(名, "神力");
    }
}

TEST_F(探索测试, 结束时背包放不下就拒绝且不丢收获) {
    auto g = 三只();
    L灵宠探索.开始探索(1, g);
    L灵宠探索.收获记录 = 字典{{"金币", 1000}, {"兔骨", 3}, {"修为丹", 2}};
    L属性.金币加成 = 0.1;
    const auto 金 = L属性.金币();
    填满背包();
    字典 r = L灵宠探索.结束探索();
    EXPECT_FALSE(r["成功"]);
    EXPECT_TRUE(L灵宠探索.是否探索中);
    EXPECT_EQ(L灵宠探索.收获记录["兔骨"], 3);
    // Gold needs no bag space but is held back as well. Were it paid on a refusal, the next
    // attempt would pay it twice.
    EXPECT_EQ(L属性.金币(), 金);

    L背包.物品列表.clear();
    r = L灵宠探索.结束探索();
    EXPECT_TRUE(r["成功"]);
    EXPECT_EQ(r["收获"]["兔骨"], 3);
    // The 10% bonus is applied at the payout, not in the ledger: 1000 × 1.1 = 1100.
    EXPECT_EQ(L属性.金币(), 金 + 1100);
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 3);
    EXPECT_EQ(L背包.获取物品数量("修为丹"), 2);
    EXPECT_TRUE(L灵宠探索.收获记录.empty());
    EXPECT_EQ(P(g[0])["状态"], "探索");  // the group stays chosen
    EXPECT_TRUE(L灵宠探索.开始探索(1, g)["成功"]);
    EXPECT_EQ(L灵宠探索.结束探索()["成功"], true);
    EXPECT_EQ(L灵宠探索.结束探索()["消息"], "没有进行中的探索");
}

TEST_F(探索测试, 存档读档后继续并修正无归属的探索标记) {
    auto g = 三只();
    // Taking a pet out of battle must not turn an exploring one idle, or the start below would
    // refuse it.
    L灵宠.设置出战状态(g[0], false);
    ASSERT_TRUE(L灵宠探索.开始探索(4, g)["成功"]);
    L灵宠探索._process(301);
    auto 游离 = 宠("熊");
    P(游离)["状态"] = "探索";
    // An old save that also lists an exploring pet as deployed, and marks one idle.
    P(g[1])["状态"] = "空闲";
    字典 存 = L存档.收集游戏数据();
    // The record now contradicts itself: g[1] is idle and deployed, yet listed in the exploring
    // group. The group wins on loading.
    存["灵宠数据"]["出战灵宠"] = 数组{g[1]};
    // Both services are emptied first, so what is checked afterwards can come only from the
    // restored record.
    L灵宠探索.加载数据(空字典());
    L灵宠.加载数据(空字典());
    L存档.恢复游戏数据(存);
    EXPECT_TRUE(L灵宠探索.是否探索中);
    EXPECT_EQ(L灵宠探索.当前探索地图ID, 4);
    EXPECT_NEAR(L灵宠探索.探索计时, 1, 1e-9);
    // One reward at a total of 12000: 200 + 400 × 6000 / 42000 = 257.
    EXPECT_EQ(L灵宠探索.收获记录["金币"], L灵宠探索类::计算单次金币(12000));
    for (auto& i : g) EXPECT_EQ(P(i)["状态"], "探索");
    EXPECT_TRUE(L灵宠.出战灵宠.empty());
    EXPECT_EQ(P(游离)["状态"], "空闲");
    EXPECT_TRUE(L灵宠探索.结束探索()["成功"]);

    // Without an exploration, seven marked pets keep the first six.
    for (int i = 0; i < 4; ++i) P(宠("狐"))["状态"] = "探索";
    P(游离)["状态"] = "探索";
    L灵宠探索._修复灵宠状态();
    int 标记 = 0;
    for (auto& p : L灵宠.灵宠列表) 标记 += p["状态"] == "探索";
    EXPECT_EQ(标记, 6);
}

TEST_F(探索测试, 状态面板按状态显示并以一键开始或结束) {
    auto g = 三只();
    探索窗口& 面板 = *场景树.根节点().创建子节点<探索窗口>();
    EXPECT_EQ(面板.探索信息(), "[color=#AAAAAA]暂无探索[/color]");
    面板._on_探索按钮_pressed();  // no achievement service and no last map: nothing to start on
    EXPECT_TRUE(有提示("无效的地图"));
    L灵宠挂钩.是否地图解锁 = [](int) { return true; };
    // No group is handed over; the panel's button starts with the pets already marked 探索.
    面板._on_探索按钮_pressed();
    EXPECT_TRUE(有提示("探索开始！灵宠们已出发", 1));
    EXPECT_EQ(L灵宠探索.当前探索地图ID, 1);
    EXPECT_EQ(面板.按钮文本(), "结束探索");
    // 3725 s is 3600 + 120 + 5, shown as 1:02:05. The timer at 0 leaves a full 300 s, and the item
    // count 3 is 2 + 1 without the gold.
    L灵宠探索.探索总时长 = 3725;
    L灵宠探索.探索计时 = 0;
    L灵宠探索.收获记录 = 字典{{"金币", 50}, {"兔骨", 2}, {"修为丹", 1}};
    面板.刷新();
    EXPECT_EQ(面板.探索信息(),
              "[color=#FFD700]花果前山[/color]\n探索时长：1:02:05\n下次奖励：5:00\n"
              "总资质：[color=#FFD700]12000[/color]\n金币：[color=#FFD700]50[/color]\n"
              "物品：[color=#4FC3F7]3[/color]");
    面板._on_探索按钮_pressed();
    EXPECT_TRUE(有提示("探索结束！获得： 金币×50 兔骨×2 修为丹×1"));
    EXPECT_EQ(面板.按钮文本(), "探索");
}

TEST_F(探索测试, 读档的探索记录经过检查且面板不显示负数) {
    auto g = 三只();
    L灵宠挂钩.是否地图解锁 = [](int) { return true; };
    ASSERT_TRUE(L灵宠探索.开始探索(2, g)["成功"]);
    L灵宠探索._process(350);
    L灵宠探索.收获记录["修为丹"] = 2;
    const 字典 好 = L灵宠探索.保存数据();
    L灵宠探索.加载数据(好);
    // A good record must come back unchanged and without a warning; otherwise the warning counts
    // below would prove nothing.
    EXPECT_EQ(L灵宠探索.保存数据(), 好);
    EXPECT_EQ(记录警告数("灵宠探索数据"), 0u);

    探索窗口& 面板 = *场景树.根节点().创建子节点<探索窗口>();
    for (const std::string 位置 : {"/探索灵宠列表", "/探索灵宠列表/0", "/当前探索地图ID", "/上次探索地图ID",
                                   "/是否探索中", "/探索计时", "/探索总时长", "/收获记录", "/收获记录/金币"})
        敌意记录::逐个敌意值(好, 位置, [&](const 字典& 坏, const 字典& v) {
            ASSERT_NO_THROW(L灵宠探索.加载数据(坏));
            const 字典 回 = L灵宠探索.保存数据();
            敌意记录::期望可写回(回);
            auto& S = L灵宠探索;
            std::set<std::string> 各一(S.探索灵宠列表.begin(), S.探索灵宠列表.end());
            EXPECT_EQ(各一.size(), S.探索灵宠列表.size());
            for (auto& id : S.探索灵宠列表) EXPECT_NE(L灵宠.查找灵宠(id), nullptr);
            // -1 stands for no map, so it is the one id allowed outside the configured maps.
            for (int 图 : {S.当前探索地图ID, S.上次探索地图ID})
                EXPECT_TRUE(图 == -1 || L灵宠探索类::地图配置.count(图)) << 图;
            EXPECT_GE(S.探索计时, 0.0);
            EXPECT_LE(S.探索计时, S.探索总时长);
            EXPECT_LE(S.探索总时长, static_cast<double>(记录::计数上限));
            for (auto& [名, 数] : S.收获记录.items()) {
                EXPECT_GE(记录::转整数(数), 0) << 名;
                EXPECT_LE(记录::转整数(数), 记录::计数上限) << 名;
            }
            // A boolean may be written as a number; anything else taken differently is a mend.
            const bool 可作布尔 = 位置 == "/是否探索中" && v.is_number() && std::isfinite(v.get<double>());
            const bool 改了 = !可作布尔 && !敌意记录::原样(回, 位置, v);
            // Read before the tick below, and the capture is cleared for each value, so the count
            // belongs to this load alone.
            EXPECT_EQ(记录警告数("灵宠探索数据"), 改了 ? 1u : 0u);
            // The rewards still come, and neither panel shows a negative time or count.
            S._process(S.获取当前探索间隔());
            // The tick adds to counts that may already sit at the limit, so the record is checked
            // again after it.
            敌意记录::期望可写回(S.保存数据());
            面板.刷新();
            EXPECT_EQ(面板.探索信息().find('-'), std::string::npos) << 面板.探索信息();
        });
}

TEST_F(探索测试, 读档的探索队伍去掉重复和不存在的灵宠) {
    auto g = 三只();
    数组 列表 = 空数组();
    // Even places name no pet. The odd ones start with i = 1, 3, 5, giving g[1], g[0], g[2], and
    // then repeat, so the cleaned list keeps the order of first appearance.
    for (int i = 0; i < 100000; ++i) 列表.push_back(i % 2 ? g[static_cast<std::size_t>(i % 3)] : "无此灵宠");
    L灵宠探索.加载数据({{"探索灵宠列表", 列表}, {"是否探索中", true}, {"当前探索地图ID", 1}});
    EXPECT_EQ(L灵宠探索.探索灵宠列表, (std::vector<std::string>{g[1], g[0], g[2]}));
    // One warning covers the whole load, however many entries were dropped.
    EXPECT_EQ(记录警告数("灵宠探索数据"), 1u);
    EXPECT_EQ(L灵宠探索.计算资质总和(L灵宠探索.探索灵宠列表), 12000);
    EXPECT_EQ(L灵宠探索.计算资质总和({g[0], g[0], "无此灵宠"}), 8000);  // an id counts each time it is named
}
