// Toasts: style fallback, slots of the stack, the glide, the life and the close-up.
#include <gtest/gtest.h>

#include <cmath>

#include "core/toast.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "engine/viewport.h"

class 提示测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        视口.尺寸 = {1000, 800};
    }
};

TEST_F(提示测试, 未知样式如同中性样式) {
    for (int t : {4, -1, 99}) EXPECT_EQ(&L提示::获取样式(t), &L提示::获取样式(0)) << t;
    EXPECT_NE(&L提示::获取样式(2), &L提示::获取样式(0));
    EXPECT_EQ(L提示::获取样式(1).文字, (颜色{0.6, 1.0, 0.5, 1}));
}

TEST_F(提示测试, 同帧三条占三个槽位且首条消失后其余上移) {
    auto* a = L提示::弹出("一");
    auto* b = L提示::弹出("二", 1);
    auto* c = L提示::弹出("三", 2);
    EXPECT_EQ(a->父节点(), &场景树.根节点());
    EXPECT_EQ(c->外观().边框, L提示::获取样式(2).边框);
    EXPECT_EQ(L提示::获取活跃数量(), 3);
    EXPECT_DOUBLE_EQ(a->目标Y坐标, 100);
    EXPECT_DOUBLE_EQ(b->目标Y坐标, 130);
    EXPECT_DOUBLE_EQ(c->目标Y坐标, 160);
    // Default anchor: centred on half the width, top edge at 0.4 of the height.
    EXPECT_DOUBLE_EQ(a->位置().x + a->尺寸().x / 2, 500);
    EXPECT_DOUBLE_EQ(a->位置().y, 320);

    EXPECT_EQ(L提示::获取活跃数量(), 3);
    推进秒(6.0);  // shown in one frame, gone in one frame
    EXPECT_EQ(L提示::获取活跃数量(), 0);
}

TEST_F(提示测试, 首条消失后年轻的上移一槽) {
    auto* a = L提示::弹出("一");
    推进秒(1.0);
    auto* b = L提示::弹出("二");
    auto* c = L提示::弹出("三");
    EXPECT_DOUBLE_EQ(c->目标Y坐标, 160);
    int 消失次数 = 0;
    auto 连 = a->消失.连接到([&] { ++消失次数; });
    auto 标记 = a->存活标记();
    推进秒(4.2);
    EXPECT_EQ(L提示::获取活跃数量(), 3);
    EXPECT_LT(a->不透明度(), 1.0);
    EXPECT_GT(a->不透明度(), 0.0);
    推进秒(0.7);
    EXPECT_EQ(消失次数, 1);
    EXPECT_TRUE(标记.expired());
    EXPECT_EQ(L提示::获取活跃数量(), 2);
    推进秒(0.1);
    EXPECT_DOUBLE_EQ(b->目标Y坐标, 100);
    EXPECT_DOUBLE_EQ(c->目标Y坐标, 130);
}

TEST_F(提示测试, 滑行沿四次缓出曲线并在一像素内停止) {
    auto* a = L提示::弹出("滑行", 0, {400, 500});
    EXPECT_DOUBLE_EQ(a->位置().x + a->尺寸().x / 2, 400);
    double x = a->位置().x;
    场景树.推进(0.5);
    // The move restarts every frame from where the toast is: one step covers ease(0.5 / 5).
    double 期望 = 500 + (100 - 500) * (1 - std::pow(1 - 0.1, 4));
    EXPECT_NEAR(a->位置().y, 期望, 1e-9);
    推进秒(4.0, 0.05);
    EXPECT_DOUBLE_EQ(a->位置().x, x);  // the horizontal position never changes
    EXPECT_LT(std::abs(a->位置().y - 100), 15);

    double y = a->位置().y;
    a->更新目标位置(y + 0.5);  // within 1 px: nothing changes
    EXPECT_DOUBLE_EQ(a->目标Y坐标, 100);

    // Outside the stack, a negative target rises by 20 from where the toast is.
    auto 独立 = std::make_unique<L提示>("独立");
    独立->目标Y坐标 = -1;
    独立->设置位置({0, 300});
    auto* p = static_cast<L提示*>(场景树.根节点().添加子节点(std::move(独立)));
    场景树.推进(5.0);
    EXPECT_NEAR(p->位置().y, 280, 1e-9);
    EXPECT_FALSE(p->正在移动());
}

TEST_F(提示测试, 三十条无上限且跨场景切换保留) {
    auto* 场景 = 场景树.根节点().创建子节点<节点>("标题界面");
    for (int i = 0; i < 30; ++i) L提示::弹出("第" + std::to_string(i));
    auto* 最后 = L提示::弹出("最后");
    EXPECT_DOUBLE_EQ(最后->目标Y坐标, 100 + 30 * 30);
    场景->队列释放();  // the scene changes: the toasts live under the root
    场景树.根节点().创建子节点<节点>("游戏场景");
    场景树.推进(0.1);
    EXPECT_EQ(L提示::获取活跃数量(), 31);
    auto* 队列 = dynamic_cast<L提示队列*>(场景树.根节点().获取子节点("_L提示队列"));
    ASSERT_NE(队列, nullptr);
    队列->队列释放();  // a freed restacking node comes back with the next toast
    场景树.推进(0.1);
    auto* 之后 = L提示::弹出("之后");
    EXPECT_EQ(L提示::获取活跃数量(), 32);
    EXPECT_NE(dynamic_cast<L提示队列*>(场景树.根节点().获取子节点("_L提示队列")), nullptr);
    场景树.推进(0.1);
    场景树.推进(0.1);
    EXPECT_GT(之后->位置().y, 320);  // restacked: heading down to its slot, not up to the first one
}

TEST_F(提示测试, 控件上方与无效控件) {
    EXPECT_EQ(L提示::在控件上方(nullptr, "x"), nullptr);
    EXPECT_TRUE(日志::含有("L提示.在控件上方(): 控件无效"));
    控件 游离;
    EXPECT_EQ(L提示::在控件上方(&游离, "x"), nullptr);
    EXPECT_TRUE(日志::含有("L提示.在控件上方(): 控件不在场景树中"));

    auto* 窗口 = 场景树.根节点().创建子节点<控件>("窗口");
    窗口->设置位置({100, 200});
    auto* 按钮 = 窗口->创建子节点<控件>("按钮");
    按钮->设置位置({20, 30});
    按钮->设置尺寸({60, 20});
    auto* t = L提示::在控件上方(按钮, "上方");
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->位置().x + t->尺寸().x / 2, 150);
    EXPECT_DOUBLE_EQ(t->位置().y, 220);
    auto* 中 = L提示::屏幕中央("中");
    EXPECT_DOUBLE_EQ(中->位置().y, 400);
}
