// The sign-in window: button states, status text, the one-second refresh and its toasts.
#include <gtest/gtest.h>

#include "town/sign_in.h"
#include "town/sign_in_window.h"
#include "town/tests/shop_world_fixture.h"

// These tests drive the sign-in window through its button handlers and read back its button text,
// status text and toasts. Steam is enabled and the server time set before the window is created,
// with the clock three seconds short of midnight in UTC+8, so the countdown starts at 00:00:03 and
// one short walk crosses into the next day.
class 签到窗口测试 : public 仙坊世界测试 {
  protected:
    void SetUp() override {
        仙坊世界测试::SetUp();
        启用Steam();
        设东八区时间(某日零点 + 23 * 时 + 59 * 分 + 57);
        窗口 = UI层->创建子节点<签到窗口>();
    }
    // Frames and the clocks together: the server's time moves with the game's.
    void 走(double 秒) {
        // The small margin keeps rounding in the summed t from adding a frame: 1.05 gives 21
        // steps. The clock moves before the tree, so each frame sees the new time.
        for (double t = 0; t + 1e-9 < 秒; t += 0.05) {
            时钟->前进秒(0.05);
            场景树.推进(0.05);
        }
    }
    签到窗口* 窗口 = nullptr;
};

TEST_F(签到窗口测试, 签到后倒计时每秒走并在零点重新可签) {
    窗口->显示();
    EXPECT_EQ(窗口->按钮文本, "📅 点击签到");
    EXPECT_TRUE(窗口->按钮可用);
    EXPECT_NE(窗口->状态文本.find("✨ 今天还可以签到，快点击上方按钮！"), std::string::npos);
    EXPECT_NE(窗口->状态文本.find("📆 上次签到：[color=cyan]从未签到[/color]"), std::string::npos);
    EXPECT_NE(窗口->状态文本.find("(还需[color=red]3[/color]天)"), std::string::npos);

    窗口->_on_签到按钮_pressed();
    EXPECT_TRUE(有提示("🎉 签到成功！", 1));
    EXPECT_EQ(窗口->按钮文本, "✅ 今日已签到");
    EXPECT_FALSE(窗口->按钮可用);
    EXPECT_NE(窗口->状态文本.find("⏱️ 距离下次签到：[color=lime]00:00:03[/color]"),
              std::string::npos);
    EXPECT_NE(窗口->状态文本.find("🎯 距离 [color=yellow]3天[/color] 连续签到 (还需[color=red]2[/color]天)"),
              std::string::npos);

    走(1.05);
    EXPECT_NE(窗口->状态文本.find("00:00:02"), std::string::npos);
    走(3.0);
    EXPECT_EQ(窗口->按钮文本, "📅 点击签到");

    // Hidden, the window stops refreshing.
    窗口->隐藏();
    const auto 文本 = 窗口->状态文本;
    走(2.0);
    EXPECT_EQ(窗口->状态文本, 文本);
}

TEST_F(签到窗口测试, 失败的两种提示与关闭回到乞灵窗口) {
    窗口->显示();
    窗口->_on_签到按钮_pressed();
    窗口->_on_签到按钮_pressed();
    EXPECT_TRUE(有提示("ℹ️ 今天已经签过到了哦~", 2));

    // The reset clears today's sign-in, so the next press fails on the zero server time and not as
    // a repeat.
    L签到.强制重置();
    static_cast<测试Steam客户端*>(Lsteam.客户端.get())->时间 = 0;
    窗口->_on_签到按钮_pressed();
    EXPECT_TRUE(有提示("⚠️ 签到失败，请稍后重试", 2));

    auto* 乞灵 = UI层->创建子节点<控件>("乞灵窗口");
    乞灵->隐藏();
    窗口->_on_关闭按钮_pressed();
    EXPECT_FALSE(窗口->可见());
    EXPECT_TRUE(乞灵->可见());
}
