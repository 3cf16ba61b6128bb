// The town's figures: hover, the windows their clicks open, the earth temple's fighting label; and
// the quest tracker's list.
#include "character/attributes.h"
#include "character/backpack.h"
#include "engine/log.h"
#include "town/tests/town_scene_fixture.h"

// These tests call the figures' and the tracker's own handlers on a full main scene, without any
// widgets. A click is checked by the visibility of the window it opens, a quest change by the text
// the tracker holds right afterwards. Windows are looked up by name under the UI layer, and quest
// and fight state is changed through the shared game objects, which the figures and the tracker
// then reflect.
TEST_F(城镇测试, 悬停放大并显示名字) {
    auto* 仙坊 = dynamic_cast<NPC基类*>(场景->获取节点("NPC层/npc仙坊"));
    ASSERT_NE(仙坊, nullptr);
    EXPECT_FALSE(仙坊->名称标签可见());
    仙坊->_on_按钮_mouse_entered();
    EXPECT_DOUBLE_EQ(仙坊->目标缩放(), 1.08);
    EXPECT_TRUE(仙坊->名称标签可见());
    仙坊->_on_按钮_mouse_exited();
    EXPECT_DOUBLE_EQ(仙坊->目标缩放(), 1.0);
    EXPECT_FALSE(仙坊->名称标签可见());
}

TEST_F(城镇测试, 人物点击打开各自的窗口) {
    auto* ui = 场景->获取节点("UI层");
    const std::pair<const char*, const char*> 表[] = {{"npc乞灵阁", "乞灵窗口"},
                                                      {"npc仙坊", "仙坊窗口"},
                                                      {"npc成就", "成就窗口"},
                                                      {"npc换装", "换装窗口"},
                                                      {"npc铁匠铺", "强化窗口"}};
    for (auto [人物, 窗口名] : 表) {
        SCOPED_TRACE(人物);
        // A plain control under the expected name serves when the scene has no such window, as the
        // test only looks at visibility.
        auto* 窗口 = ui->获取子节点(窗口名) ? ui->获取子节点(窗口名) : ui->创建子节点<控件>(窗口名);
        // Hidden first, so that being visible afterwards can only come from the click.
        窗口->隐藏();
        dynamic_cast<NPC基类*>(场景->获取节点(std::string("NPC层/") + 人物))->_on_按钮_pressed();
        EXPECT_TRUE(窗口->可见());
    }
    // Without its window a figure does nothing but log.
    ui->移除子节点(ui->获取子节点("仙坊窗口"));
    dynamic_cast<npc仙坊*>(场景->获取节点("NPC层/npc仙坊"))->_on_仙坊按钮_pressed();
    EXPECT_TRUE(日志::含有("找不到窗口: 仙坊窗口"));
    dynamic_cast<npc炼丹炉*>(场景->获取节点("NPC层/npc炼丹炉"))->_on_炼丹按钮_pressed();
    EXPECT_EQ(提示().back(), "正在完善");
}

TEST_F(城镇测试, 土地庙按战斗状态打开战斗或地图并显示状态) {
    auto* 土地 = dynamic_cast<NPC土地庙*>(场景->获取节点("NPC层/NPC土地庙"));
    auto* ui = 场景->获取节点("UI层");
    auto 窗口 = [ui](const char* 名) {
        return ui->获取子节点(名) ? ui->获取子节点(名) : ui->创建子节点<控件>(名);
    };
    auto* 地图 = 窗口("地图窗口");
    auto* 战斗 = 窗口("战斗窗口");
    ASSERT_TRUE(土地 && 地图 && 战斗);
    地图->隐藏();
    战斗->隐藏();
    EXPECT_EQ(土地->战斗状态文本(), "空闲中..");
    EXPECT_EQ(土地->战斗状态颜色(), "#70DB93");
    土地->_on_土地按钮_pressed();
    EXPECT_TRUE(地图->可见());
    EXPECT_FALSE(战斗->可见());
    // Both windows are hidden again before the second press, so it shows that fighting opens the
    // battle window and leaves the map closed.
    地图->隐藏();
    L属性.设置战斗状态(true);
    EXPECT_EQ(土地->战斗状态文本(), "战斗中..");
    EXPECT_EQ(土地->战斗状态颜色(), "#FF5500");
    土地->_on_土地按钮_pressed();
    EXPECT_TRUE(战斗->可见());
    EXPECT_FALSE(地图->可见());
}

TEST_F(城镇测试, 任务追踪随任务状态重绘) {
    EXPECT_EQ(追踪->任务内容(), "[color=#B8B8B8]去找老马猴聊聊吧[/color]");
    ASSERT_TRUE(L任务.接取任务("q_kill"));
    ASSERT_TRUE(L任务.接取任务("q_collect"));
    auto 内容 = 追踪->任务内容();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // heading comes first.
    EXPECT_EQ(内容.rfind("[color=#FFD700]📜 当前任务[/color]\n", 0), 0u);
    EXPECT_NE(内容.find("[color=#88CCFF]🔄 【除兔】[/color]\n[color=#CCCCCC]打兔子[/color]\n"
                        "[color=#FFFF88]进度: 0/10[/color]\n[color=#AAAAAA]───────────────[/color]"),
              std::string::npos);
    // Ten kills fill the 0/10 shown above, and the mark turns to done before the quest is handed
    // in.
    for (int i = 0; i < 10; ++i) L任务.更新击杀进度("兔天师");
    EXPECT_NE(追踪->任务内容().find("[color=#88FF88]✅ 【除兔】[/color]"), std::string::npos);
    L背包.添加物品("兔骨", 5);
    EXPECT_NE(追踪->任务内容().find("✅ 【收骨】"), std::string::npos);
    // A collecting quest follows the backpack: dropping from five bones to four takes the done
    // mark away again.
    L背包.移除物品By模板("兔骨", 1);
    EXPECT_NE(追踪->任务内容().find("🔄 【收骨】"), std::string::npos);
    ASSERT_TRUE(L任务.提交任务("q_kill"));
    EXPECT_EQ(追踪->任务内容().find("除兔"), std::string::npos);
}

TEST_F(城镇测试, 任务追踪进入场景时显示已读入的存档) {
    // The save is loaded before the new scene exists, so the new tracker gets no change to react
    // to and must read the state itself.
    L任务.加载数据(字典{{"当前任务", {{"q_kill", {{"状态", 1}, {"进度", 4}}}}}});
    场景树.根节点().移除子节点(场景);
    auto* 新场景 = 场景树.根节点().添加子节点(主场景::立即构建());
    auto* 新追踪 = dynamic_cast<任务窗口*>(新场景->获取节点("UI层/任务窗口"));
    // The text stays empty until the first frame has run. From here on the fixture's own pointers
    // still refer to the old scene.
    EXPECT_EQ(新追踪->任务内容(), "");
    场景树.推进(0.1);
    EXPECT_NE(新追踪->任务内容().find("进度: 4/10"), std::string::npos);
}
