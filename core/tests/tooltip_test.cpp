// The tooltip: two-frame show, latest request wins, width rule, safe position and following.
#include <gtest/gtest.h>

#include "core/tooltip.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "engine/viewport.h"

class 提示框测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        视口.尺寸 = {800, 600};
        视口.鼠标 = {100, 100};
        提示框 = 场景树.根节点().创建子节点<LTooltip>();
    }
    LTooltip* 提示框 = nullptr;
};

TEST_F(提示框测试, 两帧后显示且宽度在上下限之间) {
    提示框->显示("短");
    EXPECT_FALSE(提示框->可见());
    场景树.推进(0.016);
    EXPECT_FALSE(提示框->可见());
    EXPECT_EQ(提示框->文本宽度(), 120);  // a short text gets the minimum width
    场景树.推进(0.016);
    EXPECT_TRUE(提示框->可见());
    EXPECT_EQ(提示框->名称(), "LTooltip");
    EXPECT_EQ(提示框->尺寸().x, 140);  // text width plus margins of 10
    EXPECT_EQ(提示框->位置(), (二维{118, 118}));
    EXPECT_TRUE(提示框->正在跟随());
    视口.鼠标 = {200, 150};
    场景树.推进(0.05);
    EXPECT_EQ(提示框->位置(), (二维{218, 168}));

    // A long line wraps at 280 px; markup takes no room in the default measure.
    提示框->更新内容("[color=#FF0000]" + std::string(90, 'x') + "[/color]");
    场景树.推进(0.016);
    EXPECT_TRUE(提示框->自动换行());
    EXPECT_EQ(提示框->文本宽度(), 280);
    提示框->更新内容("[b]" + std::string(15, 'x') + "[/b]");  // 195 px natural
    场景树.推进(0.016);
    EXPECT_FALSE(提示框->自动换行());
    EXPECT_EQ(提示框->文本宽度(), 195);
    EXPECT_TRUE(提示框->可见());
}

TEST_F(提示框测试, 安全位置表) {
    提示框->设置尺寸({200, 100});
    struct 例 {
        二维 点, 期望;
    };
    for (auto [点, 期望] : {例{{100, 100}, {100, 100}},
                            例{{700, 100}, {464, 100}},  // flips left: right edge 18 px left of the mouse
                            例{{100, 550}, {100, 414}},  // flips above
                            例{{700, 550}, {464, 414}}, 例{{150, 50}, {150, 50}}}) {
        EXPECT_EQ(提示框->安全位置(点), 期望) << 点.x << "," << 点.y;
    }
    提示框->设置尺寸({900, 700});  // larger than the screen
    EXPECT_EQ(提示框->安全位置({50, 50}), (二维{10, 10}));
}

TEST_F(提示框测试, 最新请求生效) {
    int 关闭次数 = 0;
    auto 连 = 提示框->关闭.连接到([&] { ++关闭次数; });
    提示框->显示("甲");
    提示框->隐藏();
    场景树.推进(0.016);
    场景树.推进(0.016);
    EXPECT_FALSE(提示框->可见());
    EXPECT_EQ(关闭次数, 1);

    提示框->显示("第一");
    场景树.推进(0.016);
    提示框->显示("第二", {300, 200});
    for (int i = 0; i < 3; ++i) 场景树.推进(0.016);
    EXPECT_TRUE(提示框->可见());
    EXPECT_EQ(提示框->内容(), "第二");
    EXPECT_EQ(提示框->位置(), (二维{300, 200}));
    EXPECT_FALSE(提示框->正在跟随());

    LTooltip 游离;
    游离.显示("不在树中");
    EXPECT_EQ(游离.内容(), "");
}
