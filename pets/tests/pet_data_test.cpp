// The game's own pet data: the types the game names, aptitude ranges that are ranges, innate skills
// that exist, skills in every category, and a skill book of the same name for each skill.
#include "character/item.h"
#include "character/item_data_center.h"
#include "engine/testing/test_world.h"
#include "pets/pets.h"

using 灵宠数据测试 = 世界测试;

TEST_F(灵宠数据测试, 游戏的灵宠类型技能与技能书) {
    for (const char* 名 : {"月茸", "芽芽", "黄小霸", "裂云牙", "浪里红", "无肠君", "乌刚鬣", "撼山儿",
                           "花点点", "寅拂衣", "敖剑霜", "夜孤愁"}) {
        auto* t = 记录::找(L灵宠.灵宠类型配置, 名);
        ASSERT_NE(t, nullptr) << 名;
        for (auto& [资质, r] : (*t)["资质范围"].items())
            EXPECT_LT(r["最小"].get<int>(), r["最大"].get<int>()) << 名 << 资质;
        for (auto& [技能, 概率] : (*t)["天生技能池"].items())
            EXPECT_TRUE(L灵宠.技能配置.contains(技能)) << 名 << " " << 技能;
    }
    for (auto& [品质, 列表] : L灵宠.技能品质分类.items()) EXPECT_FALSE(列表.empty()) << 品质;
    for (auto& [名, s] : L灵宠.技能配置.items()) {
        const Item* 书 = L物品数据中心.获取物品资源(名);
        ASSERT_NE(书, nullptr) << 名;
        EXPECT_EQ(书->类型, 物品类型::灵宠技能) << 名;
    }
}
