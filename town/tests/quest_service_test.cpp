// The quest service: reading the file, the state machine on every goal kind, rewards, save and load.
#include <filesystem>

#include "battle/encounter_hooks.h"
#include "battle/map_hooks.h"
#include "character/attributes.h"
#include "character/backpack.h"
#include "character/enhancement.h"
#include "core/message_log.h"
#include "core/save.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/testing/hostile_data.h"
#include "town/tests/quest_fixture.h"

namespace {
// Runs the quest service together with the backpack, attributes, enhancement, map and save
// services, feeding it mostly through the hooks and calls those use. A quest is accepted into
// state 1, becomes ready at 2 and is handed in at 3; a collect goal can also fall back from 2 to
// 1. Later tests put records in through a load, damaged ones included, and compare what is kept
// and written out. 胜利 reports a settled encounter with the given enemies, won unless told
// otherwise.
void 胜利(std::vector<std::string> 敌人, bool 胜 = true) {
    遭遇结算 r;
    r.胜利 = 胜;
    r.敌人名单 = std::move(敌人);
    L遭遇挂钩.遭遇已结算(r);
}
}  // namespace

TEST_F(任务测试, 读取文件跳过缺项的任务并保持文件顺序) {
    std::vector<std::string> ids;
    for (auto& q : L任务.获取所有任务列表()) ids.push_back(记录::取文本(q, "ID"));
    // The order is that of the file, not of the alphabet, which would put q_challenge first.
    EXPECT_EQ(ids, (std::vector<std::string>{"q_kill", "q_collect", "q_enhance", "q_talk", "q_explore",
                                             "q_challenge", "q_pet"}));
    for (auto* 名 : {"bad_no_name", "bad_no_desc", "bad_no_count", "bad_not_object"})
        EXPECT_TRUE(日志::含有(std::string("跳过任务 \"") + 名)) << 名;
    EXPECT_TRUE(日志::含有("[L任务] ✅ 已加载 7 个任务定义"));
}

TEST_F(任务测试, 无法使用的文件在开局时只给出内置首个任务) {
    for (auto* 文件 : {"quests_array_root.json", "quests_broken.json", "no_such_file.json"}) {
        // Emptied before each load because a failed load keeps the definitions it finds; leftovers
        // would make the count differ from one.
        L任务.任务定义 = 空字典();
        载入(文件);
        ASSERT_EQ(L任务.任务定义.size(), 1u) << 文件;
        EXPECT_EQ(L任务.任务定义["main_001"], L任务类::默认任务()) << 文件;
    }
    EXPECT_TRUE(日志::含有("[L任务] ❌ 任务配置格式错误"));
    EXPECT_TRUE(日志::含有("[L任务] ❌ JSON解析失败: [json.exception.parse_error"));
    EXPECT_TRUE(日志::含有("[L任务] ❌ 任务配置文件不存在"));
    EXPECT_TRUE(日志::含有("[L任务] ⚠️ 使用默认任务配置"));
}

TEST_F(任务测试, 重新加载失败时保留已有定义且不覆盖文件的首个任务) {
    临时目录 目录;
    auto 文件 = 目录.路径() / "quests.json";
    std::filesystem::copy_file(std::string(QUORVEL_TEST_FIXTURES) + "/quests_all_kinds.json", 文件);
    L任务.设置配置路径(文件);
    L任务.重新加载配置();
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    // A copy taken before the file goes, to compare with what the failed reload leaves.
    const auto 原定义 = L任务.任务定义;
    std::filesystem::remove(文件);
    L任务.重新加载配置();
    // The file had no main_001: the built-in one joins, everything else stays.
    EXPECT_EQ(L任务.任务定义.size(), 原定义.size() + 1);
    EXPECT_EQ(L任务.任务定义["q_kill"], 原定义["q_kill"]);
    EXPECT_EQ(状态("q_kill"), L任务类::进行中);

    字典 自有 = 字典{{"main_001", {{"名称", "自有首任务"}, {"描述", "d"}}}};
    ASSERT_EQ(路径::原子写入(文件, 自有.dump()), 0);
    L任务.重新加载配置();
    std::filesystem::remove(文件);
    L任务.重新加载配置();
    // The built-in quest only fills a gap: the file's own main_001, loaded before the file was
    // removed, keeps its name.
    EXPECT_EQ(记录::取文本(L任务.任务定义["main_001"], "名称"), "自有首任务");
    EXPECT_TRUE(日志::含有("[L任务] ✅ 任务配置已重新加载"));
}

TEST_F(任务测试, 击杀目标只数胜利的同名敌人并在达标后停止) {
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    EXPECT_EQ(事件.back(), "状态:q_kill:1");
    // Three of the four names match, giving 3; the lost battle after it adds nothing.
    胜利({"兔天师", "兔仙师", "兔天师", "兔天师"});
    胜利({"兔天师"}, false);
    EXPECT_EQ(进度("q_kill"), 3);
    EXPECT_EQ(事件.back(), "进度:q_kill:3/10");
    // From 3, the seventh call reaches 10 and makes the quest ready; the eighth finds it no longer
    // in progress, so progress stays at 10.
    for (int i = 0; i < 8; ++i) L任务.更新击杀进度("兔天师");
    EXPECT_EQ(状态("q_kill"), L任务类::可提交);
    EXPECT_EQ(进度("q_kill"), 10);
    // The state signal comes after the last progress signal, so a listener that hears it can
    // already read the final count.
    EXPECT_EQ(事件.back(), "状态:q_kill:2");
}

TEST_F(任务测试, 收集目标随背包上下并且提交不取走物品) {
    ASSERT_TRUE(L任务.接取任务("q_collect"));
    EXPECT_EQ(进度("q_collect"), 0);
    // Seven are held but the goal is 5, so progress stops at 5. Removing four leaves 3, counted
    // from the bag and not from the capped progress, which would give 1.
    L背包.添加物品("兔骨", 7);
    EXPECT_EQ(进度("q_collect"), 5);
    EXPECT_EQ(状态("q_collect"), L任务类::可提交);
    L背包.移除物品By模板("兔骨", 4);
    EXPECT_EQ(进度("q_collect"), 3);
    EXPECT_EQ(事件.back(), "状态:q_collect:1");
    L背包.添加物品("兔骨", 2);
    ASSERT_EQ(状态("q_collect"), L任务类::可提交);
    EXPECT_TRUE(L任务.提交任务("q_collect"));
    // 3 plus 2 makes 5 in the bag, and handing in leaves all five there.
    EXPECT_EQ(L背包.获取物品数量("兔骨"), 5);
    EXPECT_EQ(状态("q_collect"), L任务类::已完成);
}

TEST_F(任务测试, 强化对话与探索目标) {
    for (auto* id : {"q_enhance", "q_talk"}) ASSERT_TRUE(L任务.接取任务(id));
    ASSERT_TRUE(L任务.接取任务("q_explore"));
    // One success counts once whatever number comes with it: the 3 here still gives progress 1.
    L强化.强化成功("青铜剑", 3);
    EXPECT_EQ(进度("q_enhance"), 1);
    L强化.强化成功("布衣", 1);
    EXPECT_EQ(状态("q_enhance"), L任务类::可提交);
    L任务.更新对话进度("npc别人");
    EXPECT_EQ(状态("q_talk"), L任务类::进行中);
    L任务.更新对话进度("npc老马猴");
    EXPECT_EQ(状态("q_talk"), L任务类::可提交);
    L任务.更新探索进度("水帘洞");
    L任务.更新探索进度("水帘洞");
    EXPECT_EQ(状态("q_explore"), L任务类::可提交);
}

TEST_F(任务测试, 挑战目标由地图的通关层数推进) {
    ASSERT_TRUE(L任务.接取任务("q_challenge"));
    ASSERT_TRUE(L地图挂钩.更新挑战进度);
    L地图挂钩.更新挑战进度("锁妖塔", 9);
    EXPECT_EQ(进度("q_challenge"), 0);
    // Progress keeps the highest floor and does not add floors up: 3, then 2 leaves 3, then 8 is
    // cut to the goal of 5. The 锁妖塔 call before it is for another map and changes nothing.
    L地图挂钩.更新挑战进度("万妖冢", 3);
    EXPECT_EQ(事件.back(), "进度:q_challenge:3/5");
    L地图挂钩.更新挑战进度("万妖冢", 2);
    EXPECT_EQ(进度("q_challenge"), 3);
    L地图挂钩.更新挑战进度("万妖冢", 8);
    EXPECT_EQ(进度("q_challenge"), 5);
    EXPECT_EQ(状态("q_challenge"), L任务类::可提交);
}

TEST_F(任务测试, 读档后在帧末按存档的最高层检查挑战任务) {
    ASSERT_TRUE(L任务.接取任务("q_challenge"));
    // Written straight into the save service, so no clear is reported through the map hook and
    // progress stays 0.
    L存档._挑战进度数据 = 字典{{"挑战进度", {{"2001", {{"最高层数", 8}}}}}};
    EXPECT_EQ(进度("q_challenge"), 0);  // accepted above the goal: waits for a clear or a load
    L任务.加载数据(L任务.保存数据());
    // The load only queues the check. The state moves once the scene tree has advanced, and the
    // stored floor 8 then counts as 5.
    EXPECT_EQ(状态("q_challenge"), L任务类::进行中);
    场景树.推进(0.1);
    EXPECT_EQ(状态("q_challenge"), L任务类::可提交);
    EXPECT_EQ(进度("q_challenge"), 5);
}

TEST_F(任务测试, 接取规则) {
    EXPECT_FALSE(L任务.接取任务("q_nope"));
    EXPECT_FALSE(L任务.can_accept_quest("q_pet"));  // its prerequisite is not handed in
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    EXPECT_FALSE(L任务.接取任务("q_kill"));
    for (int i = 0; i < 10; ++i) L任务.更新击杀进度("兔天师");
    EXPECT_FALSE(L任务.can_accept_quest("q_pet"));  // submittable is not enough
    ASSERT_TRUE(L任务.提交任务("q_kill"));
    EXPECT_TRUE(L任务.can_accept_quest("q_pet"));
    EXPECT_FALSE(L任务.接取任务("q_kill"));  // handed in: never taken again
    EXPECT_EQ(状态("q_kill"), L任务类::已完成);
}

TEST_F(任务测试, 提交发放全部奖励) {
    // Room for exactly one pet, which the hand-in of q_pet uses up.
    安装灵宠服务(1);
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    for (int i = 0; i < 10; ++i) L任务.更新击杀进度("兔天师");
    const auto 金币 = L属性.金币();
    ASSERT_TRUE(L任务.提交任务("q_kill"));
    EXPECT_GT(L属性.金币(), 金币);
    EXPECT_EQ(L背包.获取物品数量("回春丹"), 2);
    // A second hand-in is refused, so the reward cannot be drawn twice.
    EXPECT_FALSE(L任务.提交任务("q_kill"));
    ASSERT_TRUE(L任务.接取任务("q_pet"));
    L任务.更新对话进度("npc土地");
    ASSERT_TRUE(L任务.提交任务("q_pet"));
    EXPECT_EQ(已创建灵宠, std::vector<std::string>{"小猴"});
    // The message carries the name returned by the creation hook, 小猴儿, while the hook itself was
    // given the type 小猴.
    EXPECT_NE(L消息.消息列表.dump().find("获得灵宠【小猴儿】！"), std::string::npos);
}

// Each refusal pays nothing and keeps the quest ready to hand in.
TEST_F(任务测试, 奖励无法全部交付时拒绝提交且分文不付) {
    struct 情形 {
        const char* 名;
        std::function<void(任务测试&)> 布置;
        const char* 任务;
        const char* 提示;
    };
    const 情形 表[] = {
        {"背包已满",
         [](任务测试&) {
             // Placeholders go directly into the list, filling it to 容量 without needing an item
             // template.
             for (int i = 0; i < L背包类::容量; ++i)
                 L背包.物品列表.push_back(字典{{"唯一ID", "占位" + std::to_string(i)}, {"物品模板", "占位"}});
         },
         "q_kill", "无法领取任务奖励：背包已满"},
        {"灵宠栏已满", [](任务测试& t) { t.安装灵宠服务(0); }, "q_pet", "无法领取任务奖励：灵宠数量已达上限"},
        {"没有灵宠服务", [](任务测试&) {}, "q_pet", "无法领取任务奖励：灵宠系统未开放"},
    };
    for (auto& c : 表) {
        SCOPED_TRACE(c.名);
        // Each round starts from the same records, no pet hooks and an empty bag; otherwise the
        // obstacle of the previous row could cause the refusal instead of its own.
        L任务.加载数据(字典{
            {"当前任务", {{"q_kill", {{"状态", 2}, {"进度", 10}}}, {"q_pet", {{"状态", 2}, {"进度", 1}}}}}});
        L任务挂钩.检查可创建灵宠 = nullptr;
        L任务挂钩.创建灵宠 = nullptr;
        L背包.重置();
        c.布置(*this);
        const auto 金币 = L属性.金币();
        EXPECT_FALSE(L任务.提交任务(c.任务));
        // Gold is compared as well as items, since a reward paid in part before the refusal could
        // be collected again on the next try.
        EXPECT_EQ(L属性.金币(), 金币);
        EXPECT_EQ(L背包.获取物品数量("回春丹"), 0);
        EXPECT_EQ(状态(c.任务), L任务类::可提交);
        ASSERT_FALSE(提示().empty());
        EXPECT_EQ(提示().back(), c.提示);
        EXPECT_TRUE(已创建灵宠.empty());
    }
}

TEST_F(任务测试, 存档与读档保留进行中的任务) {
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    L任务.更新击杀进度("兔天师");
    ASSERT_TRUE(L任务.接取任务("q_talk"));
    L任务.更新对话进度("npc老马猴");
    ASSERT_TRUE(L存档.保存游戏());
    // Clears the records in memory, so what is compared below can only have come from the save.
    L任务.初始化新存档();
    EXPECT_TRUE(L任务.当前任务.empty());
    int 已加载 = 0;
    auto c = L任务.数据已加载.连接到([&] { ++已加载; });
    L存档.加载游戏();
    EXPECT_EQ(已加载, 1);
    EXPECT_EQ(L任务.保存数据().dump(),
              R"({"当前任务":{"q_kill":{"状态":1,"进度":1},"q_talk":{"状态":2,"进度":1}}})");
    // The loaded record is live again: one more kill takes it from 1 to 2.
    L任务.更新击杀进度("兔天师");
    EXPECT_EQ(进度("q_kill"), 2);
}

TEST_F(任务测试, 读档容忍缺失与损坏的记录) {
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    int 已加载 = 0;
    auto c = L任务.数据已加载.连接到([&] { ++已加载; });
    // Data without 当前任务 empties the records and sends no 数据已加载.
    L任务.加载数据(字典{{"别的", 1}});
    EXPECT_TRUE(L任务.当前任务.empty());
    EXPECT_EQ(已加载, 0);
    // Whole numbers stored as 1.0 and 4.0 come back as integers. State 9 and the record that is a
    // string are dropped, while q_gone is kept although no definition matches it.
    L任务.加载数据(字典{{"当前任务",
                         {{"q_kill", {{"状态", 1.0}, {"进度", 4.0}}},
                          {"q_talk", {{"状态", 9}}},
                          {"q_enhance", "坏"},
                          {"q_gone", {{"状态", 1}, {"进度", 2}}}}}});
    EXPECT_EQ(已加载, 1);
    EXPECT_EQ(L任务.保存数据().dump(),
              R"({"当前任务":{"q_kill":{"状态":1,"进度":4},"q_gone":{"状态":1,"进度":2}}})");
    // A record of a quest the file no longer has stays, but is not listed and never moves.
    EXPECT_EQ(L任务.获取进行中任务().size(), 1u);
    L任务.更新击杀进度("兔天师");
    EXPECT_EQ(进度("q_gone"), 2);
    EXPECT_FALSE(L任务.提交任务("q_gone"));
}

TEST_F(任务测试, NPC任务列表按文件顺序) {
    auto 列表 = L任务.获取NPC可交互任务("npc老马猴");
    EXPECT_EQ(列表["可接取"], (数组{"q_kill", "q_collect", "q_enhance", "q_talk", "q_challenge"}));
    ASSERT_TRUE(L任务.接取任务("q_collect"));
    ASSERT_TRUE(L任务.接取任务("q_talk"));
    // Makes q_talk ready while q_collect stays in progress, so both lists have one entry to tell
    // apart.
    L任务.更新对话进度("npc老马猴");
    列表 = L任务.获取NPC可交互任务("npc老马猴");
    EXPECT_EQ(列表["进行中"], 数组{"q_collect"});
    EXPECT_EQ(列表["可提交"], 数组{"q_talk"});
    ASSERT_TRUE(L任务.提交任务("q_talk"));
    列表 = L任务.获取NPC可交互任务("npc老马猴");
    EXPECT_EQ(列表["可提交"], 空数组());
    // q_talk leaves the ready list without returning here, and q_collect is missing because it is
    // still in progress.
    EXPECT_EQ(列表["可接取"], (数组{"q_kill", "q_enhance", "q_challenge"}));
    EXPECT_EQ(L任务.获取已完成任务ID列表(), std::vector<std::string>{"q_talk"});
}

TEST_F(任务测试, 新游戏清空记录) {
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    // The reset goes through the save service; the test never calls the quest service to clear.
    L存档.新建游戏();
    EXPECT_TRUE(L任务.当前任务.empty());
}

TEST_F(任务测试, 敌意存档记录读成范围内的值) {
    for (const char* 键 : {"状态", "进度"})
        for (auto& v : 敌意值()) {
            SCOPED_TRACE(std::string(键) + " = " + 记录::日志文本(v, 40));
            字典 记录 = {{"状态", 1}, {"进度", 3}};
            记录[键] = v;
            日志::清空捕获();
            // The record under the 300-character ID is dropped every time, so there is always
            // something to warn about, and one warning covers the whole section.
            L存档.恢复游戏数据(
                {{"任务数据", {{"当前任务", {{"q_kill", 记录}, {std::string(300, 'q'), 记录}}}}}});
            EXPECT_EQ(记录警告数("任务数据"), 1u);
            const 字典 写出 = L存档.收集游戏数据()["任务数据"];
            EXPECT_EQ(写出.dump().find("null"), std::string::npos);
            ASSERT_EQ(写出["当前任务"].size(), L任务.当前任务.contains("q_kill") ? 1u : 0u);
            // Dropping q_kill is an accepted outcome for a bad value; the range checks below apply
            // only when it was kept.
            if (!L任务.当前任务.contains("q_kill")) continue;
            EXPECT_GE(状态("q_kill"), L任务类::进行中);
            EXPECT_LE(状态("q_kill"), L任务类::已完成);
            EXPECT_GE(L任务.当前任务["q_kill"]["进度"].get<std::int64_t>(), 0);
            EXPECT_LE(L任务.当前任务["q_kill"]["进度"].get<std::int64_t>(), 记录::计数上限);
            // A progress already at 计数上限 must not be pushed past it by one more kill.
            L任务.更新击杀进度("兔天师");
            EXPECT_LE(L任务.当前任务["q_kill"]["进度"].get<std::int64_t>(), 记录::计数上限);
        }
}

TEST_F(任务测试, 未定义任务的记录留到文件能有的数目) {
    字典 记录表 = 空字典();
    大对象追加(记录表, 100000, [](int i) {
        return std::pair{"旧任务" + std::to_string(i), 字典{{"状态", 3}, {"进度", 1}}};
    });
    // The defined quest is added last, after far more unknown ones than are kept, and must still
    // survive: the limit counts only records without a definition, hence the limit plus 1.
    大对象追加(记录表, 1, [](int) {
        return std::pair{std::string("q_kill"), 字典{{"状态", 1}, {"进度", 2}}};
    });
    日志::清空捕获();
    L存档.恢复游戏数据({{"任务数据", {{"当前任务", 记录表}}}});
    EXPECT_EQ(记录警告数("任务数据"), 1u);
    EXPECT_EQ(L任务.当前任务.size(), L任务类::未定义任务记录上限 + 1);
    EXPECT_EQ(进度("q_kill"), 2);

    // At that size a save loads back as it was.
    const 字典 存 = L存档.收集游戏数据()["任务数据"];
    // Cleared so that the count below covers the second load alone; a warning there would mean the
    // service writes more than it accepts back.
    日志::清空捕获();
    L存档.恢复游戏数据({{"任务数据", 存}});
    EXPECT_EQ(记录警告数("任务数据"), 0u);
    EXPECT_EQ(L存档.收集游戏数据()["任务数据"], 存);
}
