// The confirm dialog: clamps, captions, centring and the single decision with its record.
#include <gtest/gtest.h>

#include "core/confirm_dialog.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "engine/viewport.h"

using 弹窗测试 = 世界测试;

// Drives the confirm dialog without real input: each test configures it, opens it with 弹出, calls
// the button and slider handlers directly, then reads the state back through 界面(). The answer
// leaves by two routes, the 确认 and 取消 signals and the callback given to 弹出. One opening yields one
// decision, and only another 弹出 allows the next.
TEST_F(弹窗测试, 数量夹取) {
    struct 例 {
        int 最大, 默认, 期望最大, 期望当前;
    };
    // The maximum is raised to at least 1 before the current value is held within 1 and that
    // maximum, so {0, 5} ends as 1 and 1.
    for (auto [最大, 默认, 期望最大, 期望当前] :
         {例{0, 5, 1, 1}, 例{10, 0, 10, 1}, 例{10, 50, 10, 10}, 例{-3, -3, 1, 1}}) {
        L弹窗 d;
        d.启用数量选择(最大, 默认, 7);
        d.弹出();
        EXPECT_EQ(d.界面().滑动条最大, 期望最大) << 最大;
        EXPECT_EQ(d.界面().滑动条值, 期望当前) << 最大;
        EXPECT_EQ(d.当前数量, 期望当前) << 最大;
    }
}

TEST_F(弹窗测试, 上限不足一时确定不可用且不回答数量) {
    auto* d = L弹窗::创建();
    d->启用数量选择(0, 1, 100);
    int 回调次数 = 0;
    字典 结果;
    d->弹出([&](const 字典& r) {
        ++回调次数;
        结果 = r;
    });
    // The slider maximum still becomes 1 for a limit of 0, so the disabled button is what stops a
    // purchase; pressing it must neither answer nor close.
    EXPECT_FALSE(d->界面().确定可用);
    d->_on_确定按钮_pressed();
    EXPECT_EQ(回调次数, 0);
    EXPECT_TRUE(d->可见());
    d->_on_取消按钮_pressed();
    EXPECT_EQ(回调次数, 1);
    EXPECT_EQ(结果["数量"], 0);
}

TEST_F(弹窗测试, 结果记录且只决定一次) {
    auto* d = L弹窗::创建();
    d->设置内容("标题", "描述");
    int 回调次数 = 0, 确认次数 = 0;
    字典 结果;
    auto 连 = d->确认.连接到([&](const 字典&) { ++确认次数; });
    d->弹出([&](const 字典& r) {
        ++回调次数;
        结果 = r;
    });
    EXPECT_EQ(d->界面().确定按钮, "确定");
    EXPECT_FALSE(d->界面().数量选择容器可见);
    d->_on_确定按钮_pressed();
    d->_on_确定按钮_pressed();
    d->_on_取消按钮_pressed();
    EXPECT_EQ(回调次数, 1);
    EXPECT_EQ(确认次数, 1);
    EXPECT_FALSE(d->可见());
    EXPECT_EQ(结果, 字典({{"确定", true}, {"数量", 1}, {"单价", 0}, {"总价", 0}, {"操作模式", "购买"}}));

    // Cancel: zeros, the mode kept, 取消 before 确认.
    auto* e = L弹窗::创建();
    e->启用数量选择(20, 3, 15, "出售", "灵石");
    std::vector<std::string> 顺序;
    auto c1 = e->取消.连接到([&](const 字典&) { 顺序.push_back("取消"); });
    auto c2 = e->确认.连接到([&](const 字典&) { 顺序.push_back("确认"); });
    e->弹出([&](const 字典& r) { 结果 = r; });
    e->_on_取消按钮_pressed();
    // Cancelling emits 确认 as well, after 取消, so a 确认 listener must read the record to learn the
    // outcome.
    EXPECT_EQ(顺序, (std::vector<std::string>{"取消", "确认"}));
    EXPECT_EQ(结果, 字典({{"确定", false}, {"数量", 0}, {"单价", 0}, {"总价", 0}, {"操作模式", "出售"}}));

    // Opening again allows a new decision.
    e->弹出([&](const 字典& r) { 结果 = r; });
    // The fraction is cut off, not rounded: 4.7 becomes 4, and 4 * 15 gives the total of 60.
    e->_on_数量滑动条_value_changed(4.7);
    e->_on_确定按钮_pressed();
    EXPECT_EQ(结果, 字典({{"确定", true}, {"数量", 4}, {"单价", 15}, {"总价", 60}, {"操作模式", "出售"}}));
}

TEST_F(弹窗测试, 各模式的文字) {
    struct 例 {
        const char* 模式;
        bool 总价可见;
        const char *总价, *按钮;
    };
    for (auto [模式, 总价可见, 总价, 按钮] :
         {例{"购买", true, "总计: 30", "确定购买 (3个)"}, 例{"出售", true, "获得: 30", "确定出售 (3个)"},
          例{"分解", true, "获得: 30", "确定分解 (3个)"}, 例{"使用", false, "", "确定使用 (3个)"},
          例{"兑换", true, "", "确定 (3个)"}}) {
        L弹窗 d;
        d.启用数量选择(9, 3, 10, 模式);
        d.弹出();
        EXPECT_EQ(d.界面().数量显示标签, "数量: 3");
        EXPECT_EQ(d.界面().总价容器可见, 总价可见) << 模式;
        EXPECT_EQ(d.界面().总价标签, 总价) << 模式;
        EXPECT_EQ(d.界面().确定按钮, 按钮) << 模式;
    }
}

TEST_F(弹窗测试, 显示后一步居中) {
    视口.尺寸 = {1000, 800};
    auto* d = L弹窗::创建();
    d->弹出();
    // The position is checked only after one tree step.
    场景树.推进(0.016);
    EXPECT_EQ(d->位置(), (二维{320, 260}));

    auto* 窗口 = 场景树.根节点().创建子节点<控件>("窗口");
    窗口->设置位置({100, 50});
    auto* e = L弹窗::创建(窗口);
    e->弹出();
    场景树.推进(0.016);
    // Positions are relative to the parent: the centred spot 320, 260 less the window's 100, 50.
    EXPECT_EQ(e->位置(), (二维{220, 210}));
    EXPECT_EQ(e->尺寸(), L弹窗::固定尺寸);
}

TEST_F(弹窗测试, 监听者在决定时释放弹窗回调仍只调用一次) {
    auto* 窗口 = 场景树.根节点().创建子节点<控件>("窗口");
    auto* d = L弹窗::创建(窗口);
    int 回调次数 = 0;
    // The listener removes the dialog while its press handler is still running, so the later
    // checks go through 窗口, not d.
    auto 连 = d->确认.连接到([&](const 字典&) { 窗口->移除子节点(d); });
    d->弹出([&](const 字典& r) {
        ++回调次数;
        EXPECT_EQ(r["确定"], true);
    });
    d->_on_确定按钮_pressed();
    EXPECT_EQ(回调次数, 1);
    EXPECT_TRUE(窗口->子节点().empty());
}
