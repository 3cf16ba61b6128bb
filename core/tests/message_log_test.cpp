// The message log: limit, filters, colours and the change signal.
#include <gtest/gtest.h>

#include "core/message_log.h"
#include "engine/services.h"
#include "engine/testing/test_world.h"

using 消息日志测试 = 世界测试;

// Checks the message log through its list, its change signal and its saved filter settings. A
// message first passes its category's filter, then joins the end of the list, pushing out the
// oldest beyond 100, and listeners are told.
TEST_F(消息日志测试, 第一百零一条挤掉最早一条) {
    int 通知 = 0;
    auto 连 = L消息.新消息添加.连接到([&](const 数组& 列表) {
        ++通知;
        // Comparing addresses proves that listeners receive the log's own list, not a copy.
        EXPECT_EQ(&列表, &L消息.消息列表);
    });
    for (int i = 0; i < 101; ++i) L消息.添加系统("第" + std::to_string(i));
    ASSERT_EQ(L消息.消息列表.size(), 100u);
    EXPECT_EQ(L消息.消息列表.front()["文本"], "第1");
    EXPECT_EQ(L消息.消息列表.back()["文本"], "第100");
    EXPECT_EQ(通知, 101);
    L消息.清空();
    EXPECT_TRUE(L消息.消息列表.empty());
    // Clearing notifies too, hence 101 + 1.
    EXPECT_EQ(通知, 102);
}

TEST_F(消息日志测试, 分类颜色与默认值) {
    L消息.添加战斗("a");
    L消息.添加物品("b");
    L消息.添加灵宠("c");
    L消息.添加系统("d");
    L消息.添加("e");
    L消息.添加("f", "#123456", "自定义");
    const char* 期望[][2] = {{"#FF6B6B", "战斗"}, {"#4FC3F7", "物品"}, {"#A5D6A7", "灵宠"},
                             {"#FFD700", "系统"}, {"#FFFFFF", "系统"}, {"#123456", "自定义"}};
    ASSERT_EQ(L消息.消息列表.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(L消息.消息列表[i]["颜色"], 期望[i][0]) << i;
        EXPECT_EQ(L消息.消息列表[i]["分类"], 期望[i][1]) << i;
    }
}

TEST_F(消息日志测试, 过滤只影响之后的消息) {
    L消息.添加战斗("之前");
    int 通知 = 0;
    auto 连 = L消息.新消息添加.连接到([&](const 数组&) { ++通知; });
    L消息.设置分类显示("战斗", false);
    L消息.添加战斗("被丢弃");
    // A filtered message is dropped for good and raises no signal.
    EXPECT_EQ(通知, 0);
    EXPECT_EQ(L消息.消息列表.size(), 1u);
    L消息.设置分类显示("战斗", true);
    L消息.添加战斗("之后");
    EXPECT_EQ(L消息.消息列表.size(), 2u);
    EXPECT_TRUE(L消息.获取分类显示("从未设置"));

    L消息.加载过滤设置({{"物品", false}, {"别的", false}, {"灵宠", "不是布尔"}});
    auto 存 = L消息.保存过滤设置();
    // Only a boolean for one of the four categories is taken: 别的 is ignored and 灵宠 stays true.
    EXPECT_EQ(存, 字典({{"战斗", true}, {"物品", false}, {"灵宠", true}, {"系统", true}}));
}

TEST_F(消息日志测试, 重启后四类全部恢复) {
    L消息.设置分类显示("系统", false);
    服务表::全部重建();
    服务表::全部启动();
    EXPECT_TRUE(L消息.获取分类显示("系统"));
}

TEST(标记转义测试, 方括号不再成为标签) {
    // Replacing the opening bracket is enough, so the closing one stays.
    EXPECT_EQ(转义标记("小白[b]"), "小白[lb]b]");
    EXPECT_EQ(转义标记("无括号"), "无括号");
}
