// The game's own data folder, loaded as the game starts: every name that the code's tables refer to
// (stage loot, enhancement recipes, gems, chests, dungeon rewards, rosters, waves, skills) has its
// template, every picture, sound and video the data or the code names (pets, their skills, artifacts
// and looks included) is there, and start-up logs no warning.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/enemy_manager.h"
#include "battle/map_tables.h"
#include "character/aura.h"
#include "character/chests.h"
#include "character/consumables.h"
#include "character/enhancement.h"
#include "character/gem_store.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "character/skills.h"
#include "core/audio.h"
#include "core/main_scene.h"
#include "core/title_screen.h"
#include "core/ui_resources.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/testing/test_world.h"
#include "pets/appearances.h"
#include "pets/artifacts.h"
#include "pets/pets.h"
#include "town/npc_figure.h"
#include "town/quest_giver.h"

namespace {
// The checks read the tables and managers as the inherited set-up leaves them; the tests load no
// item, enemy or skill data themselves. One helper looks a name up as an item template and records
// a failure naming the table that referred to it; the other asks whether a relative path is an
// existing file of the data folder. Almost all checks are non-fatal, so one run can report many
// broken references. The last test also builds the main scene, and gathers missing files in a list
// to report them together.
class 游戏数据测试 : public 世界测试 {
  protected:
    // The template of that name and type; a failure names the referrer.
    const Item* 模板(const std::string& 名, int 类型, const std::string& 出处) {
        // A missing name is reported here and still returned as nullptr, so callers that read the
        // template guard it with an if. A negative 类型 skips the type check, for referrers that may
        // name items of several types.
        auto* t = L物品数据中心.获取物品资源(名);
        EXPECT_NE(t, nullptr) << 出处 << " 引用了不存在的物品: " << 名;
        if (t && 类型 >= 0) {
            EXPECT_EQ(t->类型值(), 类型) << 出处 << ": " << 名;
        }
        return t;
    }
    // An empty path counts as missing, so a record whose icon was never filled in is caught by the
    // picture test too.
    static bool 有文件(const std::string& 相对路径) {
        return !相对路径.empty() && 路径::文件存在(路径::数据文件(相对路径));
    }
};

TEST_F(游戏数据测试, 启动时没有警告) {
    // Nothing in this body runs before the loop, so the captured lines come from the set-up. Each
    // line that is not 信息 becomes a failure of its own.
    for (const auto& 行 : 日志::已捕获()) {
        if (行.级别 == 日志级别::信息) continue;
        ADD_FAILURE() << 行.文本;
    }
    // The counts are part of the expected text, so adding or removing an item or enemy means
    // changing them here. They would catch a resource that was left out without a warning.
    EXPECT_TRUE(日志::含有("已加载 207 个物品资源（自动扫描）"));
    EXPECT_TRUE(日志::含有("已加载 40 个敌人资源（自动扫描）"));
}

TEST_F(游戏数据测试, 关卡掉落表的套装材料与技能书都有模板) {
    for (const auto& [关卡, 行] : L物品数据中心类::关卡装备表) {
        const std::string 出处 = "关卡装备表 " + std::to_string(关卡);
        // Collects the slots the stage's pieces occupy. If two pieces sat in slot 3 and none in
        // slot 4, the set would be {1, 2, 3, 5, 6} and the comparison below would fail.
        std::set<int> 部位;
        for (const auto& 名 : 行.部件)
            if (auto* t = 模板(名, 1, 出处)) 部位.insert(t->部位值());
        EXPECT_EQ(部位, (std::set<int>{1, 2, 3, 4, 5, 6})) << 出处 << " 的六件装备应各占一个部位";
        模板(行.材料, 7, 出处);
        // A stage may have no skill book. What follows concerns the book alone, so the loop can
        // move on.
        if (行.技能书.empty()) continue;
        if (auto* 书 = 模板(行.技能书, 5, 出处)) {
            const auto 技能 = 记录::取文本(书->效果配置, "技能ID");
            EXPECT_NE(L技能.获取技能资源(技能), nullptr) << 行.技能书 << " 教的技能不存在: " << 技能;
        }
    }
}

TEST_F(游戏数据测试, 强化配方宝石宝箱与副本奖励的物品都有模板) {
    for (const auto& 配方 : L强化类::套装配方映射) 模板(配方.材料, 7, std::string("套装配方 ") + 配方.前缀);
    模板(L强化类::特殊材料, 7, "披风宝物配方");
    // Paired by index with the two recipe entries: entry 0 must occupy slot 7 and entry 1 slot 8,
    // so reordering either list means reordering both.
    const int 部位[] = {7, 8};
    for (int i = 0; i < 2; ++i)
        if (auto* t = 模板(L强化类::披风宝物配方[i], 1, "披风宝物配方")) {
            EXPECT_EQ(t->部位值(), 部位[i]);
        }

    // The key of a gem's entry is itself the item name, and that item's template must carry the
    // attribute the entry names.
    for (const auto& [键, 信息] : L宝石类::宝石配置())
        if (auto* t = 模板(键, 8, "宝石配置")) {
            EXPECT_TRUE(t->属性.contains(信息.属性名)) << 键;
        }

    for (const auto& [箱名, 配置] : 宝箱奖励表()) {
        if (auto* t = 模板(箱名, -1, "宝箱奖励表")) {
            EXPECT_EQ(记录::取文本(t->效果配置, "类型"), "宝箱") << 箱名;
        }
        // 金币 and 灵石 are exempt from the lookup; any other name in the pool must have a template.
        for (const auto& 行 : 配置.奖励池)
            if (行.物品 != "金币" && 行.物品 != "灵石") 模板(行.物品, -1, "宝箱奖励表 " + 箱名);
    }
    if (auto* t = 模板("宝石箱子", -1, "副本通关奖励")) {
        EXPECT_EQ(记录::取文本(t->效果配置, "类型"), "宝石箱子");
    }

    for (const auto& [副本, 行] : 敌人管理器.副本配置) {
        const std::string 出处 = "副本 " + std::to_string(副本);
        for (const auto& 奖励 : 行["通关奖励"]) 模板(记录::取文本(奖励, "物品"), -1, 出处);
        // A difficulty's reward must be of type 9 and carry a 法宝ID in its effect settings; the
        // general clear rewards above may be of any type.
        for (const auto& [难度, 奖励] : 行["难度奖励"].items()) {
            if (auto* t = 模板(记录::取文本(奖励, "物品"), 9, 出处 + " " + 难度)) {
                EXPECT_FALSE(记录::取文本(t->效果配置, "法宝ID").empty()) << t->名字;
            }
            // These two appear as keys of the reward row rather than in its 物品 field, so the key
            // itself is looked up, and only when the row has it.
            for (const char* 晶石 : {"翠灵晶", "冥魂结晶"})
                if (奖励.contains(晶石)) 模板(晶石, 7, 出处 + " " + 难度);
        }
    }
    // Items that the effect handlers and the decomposition hand out by name.
    for (const char* 名 : {"灵韵结晶", "幻天宝录", "瑶池蟠桃", "翠灵晶", "妖魂玉", "抽奖券", "宝箱券"})
        模板(名, -1, "效果与分解");
}

TEST_F(游戏数据测试, 每个消耗品的效果都有处理器) {
    const auto 已注册 = L消耗品.获取已注册效果类型();
    const std::set<std::string> 类型集(已注册.begin(), 已注册.end());
    for (const auto& [名, t] : L物品数据中心.物品资源字典) {
        const auto 类型 = L消耗品.获取效果类型(名);
        // The rule runs both ways: no effect type means the item must not be usable, and an effect
        // type means it must be usable and have a handler. Without the continue, each plain item
        // would fail the handler check with an empty type.
        if (类型.empty()) {
            EXPECT_FALSE(Item::是消耗品(t.类型值())) << 名 << " 可以使用却没有效果";
            continue;
        }
        EXPECT_TRUE(类型集.count(类型)) << 名 << ": " << 类型;
        EXPECT_TRUE(Item::是消耗品(t.类型值())) << 名 << " 有效果却不能使用";
    }
}

TEST_F(游戏数据测试, 野外名单与副本各波的敌人都有记录且首领在位) {
    for (const auto& [关卡, 名单] : 敌人管理器类::关卡敌人名单) {
        const auto& 记录们 = 敌人管理器.关卡敌人配置[关卡];
        // Fatal on purpose: the loop below indexes three records without checking the size.
        ASSERT_EQ(记录们.size(), 3u) << "关卡 " << 关卡 << " 的名单不全";
        for (int i = 0; i < 3; ++i) {
            const auto& e = 记录们[static_cast<std::size_t>(i)];
            // Position decides the kind: records 0 and 1 are ordinary enemies, record 2 is the
            // BOSS.
            EXPECT_EQ(e.类型, i == 2 ? 敌人类型::BOSS : 敌人类型::普通) << e.名字;
            // 地狱 is harder than 简单 in every number it sets.
            EXPECT_GT(e.地狱_攻击力, e.攻击力) << e.名字;
            EXPECT_GT(e.地狱_最大生命, e.最大生命) << e.名字;
            // Equal defence passes, unlike attack and life: an enemy with 0 in both modes is
            // accepted.
            EXPECT_GE(e.地狱_防御力, e.防御力) << e.名字;
        }
    }
    for (const auto& [副本, 行] : 敌人管理器.副本配置) {
        // Overwritten by each name in wave order, so it ends as the last enemy of the last wave.
        // For waves [a, b] and [c] it ends as c, which must be a BOSS.
        std::string 最后;
        for (const auto& 波 : 行["每波敌人"])
            for (const auto& 名 : 波) {
                最后 = 名.get<std::string>();
                EXPECT_NE(敌人管理器.获取敌人(最后), nullptr) << "副本 " << 副本 << " 的敌人不存在: " << 最后;
            }
        if (auto* 首领 = 敌人管理器.获取敌人(最后)) {
            EXPECT_EQ(首领->类型, 敌人类型::BOSS) << 最后;
        }
    }
}

TEST_F(游戏数据测试, 数据与代码提到的图片声音和视频都在) {
    std::vector<std::string> 缺少;
    auto 查 = [&](const std::string& p) {
        if (!有文件(p)) 缺少.push_back(p);
    };
    for (const auto& [名, t] : L物品数据中心.物品资源字典) 查(t.图标);
    for (const auto& [名, e] : 敌人管理器.敌人资源字典) 查(e.显示图标);
    for (const auto& [名, s] : L技能.技能资源字典) {
        查(s.图标);
        // The path is built from the status name, so a skill without an attached status has to be
        // passed over or it would ask for a file called ".png".
        if (!s.附加状态名.empty()) 查("resources/zt/" + s.附加状态名 + ".png");
    }
    // Listed by address so that both tables are walked in place instead of being copied into the
    // list.
    for (const auto* 配置 : {&L灵宠.灵宠类型配置, &L灵宠.技能配置})
        for (const auto& [名, 行] : 配置->items()) 查(记录::取文本(行, "图标"));
    for (const auto& [名, a] : L法宝.法宝资源字典) 查(a.图标);
    // The portraits of the default looks and of every look an item unlocks.
    std::vector<std::string> 形象(L换装类::默认解锁形象);
    for (const auto& [名, t] : L物品数据中心.物品资源字典)
        if (记录::取文本(t.效果配置, "类型") == "换装") 形象.push_back(记录::取文本(t.效果配置, "形象名称"));
    for (const auto& 名 : 形象) 查("resources/js/hz/" + 名 + ".png");
    for (auto* 表 : {&地图表::关卡配置(), &地图表::副本配置(), &地图表::挑战配置()})
        for (const auto& 行 : *表) 查(行.图标);
    // Currency and function icons are asked of the resource object rather than spelled out, so a
    // lookup that yields an empty path is listed as missing too.
    for (const char* 货币 : {"金币", "灵石", "灵气", "妖魂玉", "灵韵结晶"}) 查(LUI资源.获取货币图标(货币));
    for (const char* 功能 :
         {"背包", "装备", "技能", "任务", "地图", "商店", "法宝", "强化", "幻化", "图鉴", "战斗统计", "炼丹"})
        查(LUI资源.获取功能图标(功能));
    查(LUI资源.成就图标);
    for (int d = 0; d <= 9; ++d) 查("resources/font/" + std::to_string(d) + ".png");
    for (const char* 名 : {"传说流光材质", "神话流光材质", "仙器流光材质", "彩虹流光_从左到右"})
        查(std::string("resources/ui/") + 名 + ".png");
    for (const char* p : {开始场景::背景视频, 开始场景::背景图片, 开始场景::标题音乐, 开始场景::游戏音乐,
                          游戏场景::背景图片, L音频类::点击音效, L灵气类::图标路径,
                          "resources/js/hz/花果之星.png", "resources/items/默认图标.png"})
        查(p);
    // The town's figures as the main scene places them, and the quest giver's head icons.
    auto 场景 = 主场景::立即构建();
    // Counted so the check cannot pass with nothing checked: if the layer were absent or the casts
    // failed, no picture would be looked at and only the count would show it.
    int 人物数 = 0;
    if (auto* 层 = 场景->获取节点("NPC层"))
        for (auto& 子 : 层->子节点())
            if (auto* 人物 = dynamic_cast<NPC基类*>(子.get())) {
                查(人物->图片());
                ++人物数;
            }
    EXPECT_EQ(人物数, 8);
    for (const char* p : {npc老马猴::图标_可接取, npc老马猴::图标_可提交, npc老马猴::图标_进行中}) 查(p);
    EXPECT_TRUE(缺少.empty()) << ::testing::PrintToString(缺少);
}
}  // namespace
