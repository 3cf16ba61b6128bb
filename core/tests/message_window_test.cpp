// The message window: redraw from the log and the category check boxes.
#include <gtest/gtest.h>

#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/message_log_window.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

using 消息窗口测试 = 世界测试;

// Checks that the message window mirrors the log: it draws existing messages and filter states
// when created, then redraws on each change.
TEST_F(消息窗口测试, 重绘勾选与清空) {
    L消息.添加系统("早");
    L消息.设置分类显示("物品", false);
    auto* 窗口 = 场景树.根节点().创建子节点<消息窗口>();
    EXPECT_EQ(窗口->显示文本(), "[color=#FFD700]早[/color]\n");
    ASSERT_EQ(窗口->勾选().size(), 4u);
    EXPECT_EQ(窗口->勾选()[1], (std::pair<std::string, bool>{"物品", false}));

    L消息.添加战斗("打[color=#00FF00]绿[/color]");
    // Markup inside a message is kept as it is, nested in the category colour.
    EXPECT_EQ(窗口->显示文本(),
              "[color=#FFD700]早[/color]\n[color=#FF6B6B]打[color=#00FF00]绿[/color][/color]\n");
    // Unticking a box changes the log's own filter, so the next 战斗 message is never stored.
    窗口->_on_勾选_toggled("战斗", false);
    L消息.添加战斗("丢弃");
    EXPECT_EQ(L消息.消息列表.size(), 2u);
    L消息.清空();
    EXPECT_EQ(窗口->显示文本(), "");
}

TEST_F(消息窗口测试, 主场景带有消息窗口) {
    auto 场景 = 主场景::立即构建();
    EXPECT_NE(dynamic_cast<消息窗口*>(场景->获取子节点("消息窗口")), nullptr);
}
