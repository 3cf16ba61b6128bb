// The whole game's main scene after a new game: the town's figures open their real windows, the
// character window's portrait follows the worn look, the wild areas open by achievement, and the
// map's tower layers reach the quest line.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/enemy_manager.h"
#include "battle/map_cells.h"
#include "battle/map_tables.h"
#include "battle/map_window.h"
#include "codex/achievements.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "inventory_ui/character_window.h"
#include "pets/appearance_window.h"
#include "town/npc_figure.h"
#include "town/quest_service.h"

class 主场景接线测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L存档.新建游戏();
        auto 场景所有 = 主场景::立即构建();
        场景 = 场景所有.get();
        场景树.根节点().添加子节点(std::move(场景所有));
    }

    // The map window's cell of a wild area, nullptr when it has none.
    static 野外格子* 野外格(const 节点& 根, int 关卡ID) {
        for (auto& 子 : 根.子节点()) {
            if (auto* g = dynamic_cast<野外格子*>(子.get()); g && g->关卡ID == 关卡ID) return g;
            if (auto* g = 野外格(*子, 关卡ID)) return g;
        }
        return nullptr;
    }

    节点* 场景 = nullptr;
};

TEST_F(主场景接线测试, 城镇人物打开各自的真窗口) {
    const std::pair<const char*, const char*> 表[] = {
        {"npc换装", "换装窗口"}, {"npc成就", "成就窗口"}, {"npc乞灵阁", "乞灵窗口"}, {"npc仙坊", "仙坊窗口"}};
    for (auto [人物, 窗口名] : 表) {
        SCOPED_TRACE(人物);
        auto* 窗口 = 场景->获取节点(std::string("UI层/") + 窗口名);
        auto* 按钮 = dynamic_cast<NPC基类*>(场景->获取节点(std::string("NPC层/") + 人物));
        ASSERT_TRUE(窗口 && 按钮);
        EXPECT_FALSE(窗口->可见());
        按钮->_on_按钮_pressed();
        EXPECT_TRUE(窗口->可见());
    }
}

TEST_F(主场景接线测试, 属性窗口的形象随所穿形象) {
    auto* 换装 = dynamic_cast<换装窗口*>(场景->获取节点("UI层/换装窗口"));
    auto* 属性 = dynamic_cast<属性窗口*>(场景->获取节点("UI层/属性窗口"));
    ASSERT_TRUE(换装 && 属性);
    auto* 形象 = dynamic_cast<角色形象*>(场景->获取节点("UI层/属性窗口/背景/角色形象"));
    ASSERT_EQ(形象, 属性->形象());
    const auto& 穿着 = 换装->形象列表.at(static_cast<std::size_t>(换装->当前选中索引));
    EXPECT_EQ(形象->纹理(), 穿着.纹理);

    ASSERT_FALSE(穿着.纹理.empty());

    // Wearing a look again from the window puts its picture back into the portrait.
    形象->设置纹理("");
    换装->_on_换装选择(穿着.路径, 穿着.纹理);
    EXPECT_EQ(形象->纹理(), 穿着.纹理);
}

TEST_F(主场景接线测试, 野外区域随首领成就开放) {
    auto* 地图 = 场景->获取节点("UI层/地图窗口");
    ASSERT_NE(地图, nullptr);
    auto* 二区 = 野外格(*地图, 2);
    ASSERT_TRUE(野外格(*地图, 1) && 二区);
    EXPECT_TRUE(地图表::区域已开放(1));
    EXPECT_FALSE(地图表::区域已开放(2));
    EXPECT_FALSE(野外格(*地图, 1)->是否锁定);
    EXPECT_TRUE(二区->是否锁定);
    for (int i = 0; i < 100; ++i) L成就.记录击败BOSS("兔女王");
    ASSERT_TRUE(L成就.是否已解锁("boss_rabbit"));
    EXPECT_TRUE(地图表::区域已开放(2));
    EXPECT_FALSE(二区->是否锁定);
    EXPECT_FALSE(地图表::区域已开放(3));
}

// A tower layer won on the real map reaches the real quest line's tower goal.
TEST_F(主场景接线测试, 地图上的挑战通关推进任务) {
    auto* 地图 = dynamic_cast<地图窗口*>(场景->获取节点("UI层/地图窗口"));
    ASSERT_NE(地图, nullptr);
    L任务.当前任务["main_006"] = 字典{{"状态", L任务类::已完成}, {"进度", 10}};
    ASSERT_TRUE(L任务.接取任务("main_007"));
    for (int 层 = 1; 层 <= 5; ++层) 地图->挑战成功(2001, 层);
    EXPECT_EQ(记录::取整数(L任务.当前任务["main_007"], "进度"), 5);
    EXPECT_EQ(记录::取整数(L任务.当前任务["main_007"], "状态"), L任务类::可提交);
}
