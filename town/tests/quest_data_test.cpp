// The game's quest line in config/quests.json: every quest loads, in order, and names only enemies,
// items and pet types the game has.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "battle/enemy_manager.h"
#include "character/item_data_center.h"
#include "engine/format.h"
#include "engine/paths.h"
#include "engine/testing/test_world.h"
#include "town/quest_service.h"

namespace {
// Reads the quest table through the running service and checks it against the data the rest of the
// game holds. The first test walks the definitions in stored order and pins down numbering, chain
// and giver. The second looks up goals and rewards in the managers that own them, and leaves out
// the pet check where the template directory is absent.
class 任务数据测试 : public 世界测试 {};

// The pet types of the pet templates (their names), when the game has them.
std::set<std::string> 灵宠类型() {
    std::set<std::string> 类型;
    for (auto& e : std::filesystem::directory_iterator(路径::数据文件("resources/cw"))) {
        if (e.path().extension() != ".json") continue;
        auto 文本 = 路径::读取文件(e.path());
        if (auto d = 文本 ? 记录::解析JSON(*文本) : 字典(); d.is_object())
            类型.insert(记录::取文本(d, "名称"));
    }
    return 类型;
}
}  // namespace

TEST_F(任务数据测试, 主线任务按编号排列并逐个衔接) {
    ASSERT_EQ(L任务.任务定义.size(), 13u);
    // Starts empty, so main_001 must name no prerequisite, while main_002 must name main_001; a
    // gap or a swapped pair fails at the first quest out of place.
    std::string 上一个;
    int i = 1;
    for (auto& [ID, 定义] : L任务.任务定义.items()) {
        EXPECT_EQ(ID, 格式("main_%03d", i++));
        EXPECT_GE(ID, 上一个);
        EXPECT_EQ(记录::取文本(定义, "前置任务"), 上一个) << ID;
        EXPECT_EQ(记录::取文本(定义, "NPC接取"), L任务类::老马猴ID) << ID;
        EXPECT_EQ(记录::取文本(定义, "NPC提交"), L任务类::老马猴ID) << ID;
        上一个 = ID;
    }
    // The built-in quest stands in when the file cannot be used, so both must stay equal: an edit
    // to main_001 in the file needs the same edit in the code.
    EXPECT_EQ(L任务.任务定义["main_001"], L任务类::默认任务());
}

TEST_F(任务数据测试, 目标与奖励都指向游戏中存在的数据) {
    const bool 有灵宠 = std::filesystem::is_directory(路径::数据文件("resources/cw"));
    const auto 类型 = 有灵宠 ? 灵宠类型() : std::set<std::string>{};
    for (auto& [ID, 定义] : L任务.任务定义.items()) {
        SCOPED_TRACE(ID);
        const auto 目标类型 = 记录::取文本(定义, "目标类型");
        const auto 目标 = 记录::取文本(定义, "目标ID");
        EXPECT_GT(记录::取整数(定义, "目标数量"), 0);
        if (目标类型 == "kill") {
            EXPECT_NE(敌人管理器.获取敌人(目标), nullptr) << 目标;
        } else if (目标类型 == "collect") {
            EXPECT_NE(L物品数据中心.获取物品资源(目标), nullptr) << 目标;
        } else if (目标类型 == "challenge") {
            EXPECT_TRUE(目标 == "万妖冢" || 目标 == "锁妖塔") << 目标;
        } else {
            // A kind other than the four named here fails; an enhance goal has no ID to look up.
            EXPECT_EQ(目标类型, "enhance");
        }
        for (auto& 项 : 记录::取数组(定义, "奖励物品")) {
            EXPECT_NE(L物品数据中心.获取物品资源(记录::取文本(项, "模板")), nullptr) << 项.dump();
        }
        auto 灵宠 = 记录::取文本(定义, "奖励灵宠");
        if (有灵宠 && !灵宠.empty()) {
            EXPECT_TRUE(类型.count(灵宠)) << 灵宠;
        }
    }
}
