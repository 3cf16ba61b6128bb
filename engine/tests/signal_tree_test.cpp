// Signals, nodes, groups, timers and the order of one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "engine/timer.h"

using 场景测试 = 引擎测试;

TEST_F(场景测试, 销毁的监听者不再被调用) {
    信号<int> s;
    int 收到 = 0;
    {
        连接 c = s.连接到([&](int v) { 收到 += v; });
        s(2);
    }
    s(5);
    EXPECT_EQ(收到, 2);

    // A listener that disconnects another during emission: the removed one is skipped.
    连接 b;
    连接 a = s.连接到([&](int) { b.断开(); });
    b = s.连接到([&](int v) { 收到 += v * 100; });
    s(1);
    EXPECT_EQ(收到, 2);
    EXPECT_EQ(s.监听数量(), 1u);
}

TEST_F(场景测试, 发出途中加入断开与重入) {
    信号<int> s;
    std::vector<std::string> 顺序;
    连接 新, 自身, 后;
    连接 甲 = s.连接到([&](int v) {
        顺序.push_back("甲" + std::to_string(v));
        if (v == 1) {
            新 = s.连接到([&](int w) { 顺序.push_back("新" + std::to_string(w)); });
            s(2);  // a nested emission sees the listener just added, the outer one does not
        }
    });
    自身 = s.连接到([&](int v) {
        顺序.push_back("自" + std::to_string(v));
        自身.断开();
        后.断开();
    });
    后 = s.连接到([&](int v) { 顺序.push_back("后" + std::to_string(v)); });
    s(1);
    EXPECT_EQ(顺序, (std::vector<std::string>{"甲1", "甲2", "自2", "新2"}));
    EXPECT_EQ(s.监听数量(), 2u);

    顺序.clear();
    s(3);
    EXPECT_EQ(顺序, (std::vector<std::string>{"甲3", "新3"}));
}

TEST_F(场景测试, 信号在拥有者销毁后断开连接安全) {
    连接 c;
    {
        信号<> s;
        c = s.连接到([] {});
    }
    EXPECT_FALSE(c.已连接());
    c.断开();
}

TEST_F(场景测试, 节点查找与组) {
    auto& root = 场景树.根节点();
    auto* ui = root.创建子节点<节点>("UI层");
    auto* w = ui->创建子节点<控件>("背包窗口");
    w->创建子节点<节点>("背景");
    w->加入组("地图窗口");
    EXPECT_EQ(root.查找节点("背景")->父节点(), w);
    EXPECT_EQ(root.获取节点("UI层/背包窗口/背景"), w->获取子节点("背景"));
    EXPECT_EQ(root.获取节点("UI层/不存在"), nullptr);
    EXPECT_EQ(root.查找节点("不存在"), nullptr);
    EXPECT_EQ(场景树.获取组首个节点("地图窗口"), w);
    EXPECT_EQ(场景树.获取组首个节点("players"), nullptr);

    auto 拿出 = ui->移除子节点(w);
    EXPECT_EQ(场景树.获取组首个节点("地图窗口"), nullptr);
    ui->添加子节点(std::move(拿出));
    EXPECT_EQ(场景树.获取组首个节点("地图窗口"), w);
    w->队列释放();
    场景树.推进(0.01);
    EXPECT_EQ(ui->查找节点("背包窗口"), nullptr);
    EXPECT_EQ(场景树.获取组首个节点("地图窗口"), nullptr);
}

TEST_F(场景测试, 可见性信号与提升层级) {
    auto& root = 场景树.根节点();
    auto* a = root.创建子节点<节点>("a");
    root.创建子节点<节点>("b");
    std::vector<bool> 变化;
    连接 c = a->可见性变化.连接到([&](bool v) { 变化.push_back(v); });
    a->隐藏();
    a->隐藏();
    a->显示();
    EXPECT_EQ(变化, (std::vector<bool>{false, true}));
    a->移到最后();
    EXPECT_EQ(root.子节点().back().get(), a);
}

TEST_F(场景测试, 一帧之内先每帧回调再计时器再延迟调用) {
    std::vector<std::string> 顺序;
    auto& root = 场景树.根节点();
    auto* p = root.创建子节点<节点>("父");
    auto* k = p->创建子节点<节点>("子");
    p->每帧回调 = [&](double) { 顺序.push_back("父"); };
    k->每帧回调 = [&](double) {
        顺序.push_back("子");
        场景树.延迟调用([&] { 顺序.push_back("延迟"); });
    };
    计时器 t(0.5);
    连接 c = t.timeout.连接到([&] { 顺序.push_back("计时器"); });
    t.开始();
    场景树.推进(0.5);
    EXPECT_EQ(顺序, (std::vector<std::string>{"父", "子", "计时器", "延迟"}));
}

// The per-frame list follows every change of the tree between frames: a callback set on a node
// already in the tree, a node added or raised, one removed or cleared; changes made during a frame
// count from the next.
TEST_F(场景测试, 每帧回调跟随树的每次变化) {
    std::vector<std::string> 顺序;
    auto& root = 场景树.根节点();
    auto* a = root.创建子节点<节点>("a");
    auto* b = root.创建子节点<节点>("b");
    const auto 记下 = [&](节点* n) { n->每帧回调 = [&顺序, n](double) { 顺序.push_back(n->名称()); }; };
    记下(a);
    场景树.推进(0.1);
    EXPECT_EQ(顺序, (std::vector<std::string>{"a"}));
    记下(b);  // set while in the tree
    a->移到最后();
    顺序.clear();
    场景树.推进(0.1);
    EXPECT_EQ(顺序, (std::vector<std::string>{"b", "a"}));
    a->每帧回调 = [&](double) {
        顺序.push_back("a");
        记下(root.创建子节点<节点>("c"));  // added during the frame: from the next one
    };
    顺序.clear();
    场景树.推进(0.1);
    EXPECT_EQ(顺序, (std::vector<std::string>{"b", "a"}));
    a->每帧回调 = nullptr;
    auto 移走 = root.移除子节点(b);
    顺序.clear();
    场景树.推进(0.1);
    EXPECT_EQ(顺序, (std::vector<std::string>{"c"}));
}

TEST_F(场景测试, 计时器在不均匀步长下按到期顺序触发) {
    std::vector<std::string> 记录;
    计时器 一秒(1.0), 零点七(0.7, true), 晚启动(1.0);
    连接 a = 一秒.timeout.连接到([&] { 记录.push_back(格式("1s@%.2f", 场景树.已运行秒数())); });
    连接 b = 零点七.timeout.连接到([&] { 记录.push_back("0.7"); });
    连接 c = 晚启动.timeout.连接到([&] { 记录.push_back("晚"); });
    一秒.开始();
    零点七.开始();
    晚启动.开始();  // same due time as 一秒, started later: fires after it
    场景树.推进(0.3);
    EXPECT_TRUE(记录.empty());
    EXPECT_NEAR(一秒.剩余时间(), 0.7, 1e-9);
    场景树.推进(0.45);  // 0.75: the one-shot comes due
    EXPECT_EQ(记录, (std::vector<std::string>{"0.7"}));
    EXPECT_TRUE(零点七.已停止());
    场景树.推进(2.3);  // 3.05: the repeating timers came due at 1, 2 and 3
    EXPECT_EQ(记录, (std::vector<std::string>{"0.7", "1s@3.05", "晚", "1s@3.05", "晚", "1s@3.05", "晚"}));
    一秒.停止();
    场景树.推进(5);
    EXPECT_EQ(std::count(记录.begin(), 记录.end(), "晚"), 8);
}

TEST_F(场景测试, 下一帧调用等待一整帧) {
    int n = 0;
    场景树.推进(0.016);
    场景树.下一帧调用([&] { ++n; });
    EXPECT_EQ(n, 0);
    场景树.推进(0.016);
    EXPECT_EQ(n, 1);
    // Made during a frame: runs at the end of the following one.
    计时器 t(0.01, true);
    连接 c = t.timeout.连接到([&] { 场景树.下一帧调用([&] { ++n; }); });
    t.开始();
    场景树.推进(0.016);
    EXPECT_EQ(n, 1);
    场景树.推进(0.016);
    EXPECT_EQ(n, 2);
}

TEST_F(场景测试, 销毁运行中的计时器不会被触发) {
    int n = 0;
    auto t = std::make_unique<计时器>(0.1);
    连接 c = t->timeout.连接到([&] { ++n; });
    t->开始();
    t.reset();
    场景树.推进(1);
    EXPECT_EQ(n, 0);
}

TEST_F(场景测试, 计时器在触发中被启动停止或销毁) {
    std::vector<std::string> 记录;
    auto 自毁 = std::make_unique<计时器>(0.5);
    计时器 自停(0.5), 被停(0.5), 被启(0.3, true), 重启单次(0.4, true);
    连接 a = 自毁->timeout.连接到([&] {
        记录.push_back("自毁");
        自毁.reset();  // destroyed inside its own timeout
    });
    连接 b = 自停.timeout.连接到([&] {
        记录.push_back("自停");
        自停.停止();
        被停.停止();  // due at the same moment, not fired yet: stays silent
        被启.开始();  // counts from 0.5, the due time firing: due at 0.8, inside this frame
    });
    连接 c = 被停.timeout.连接到([&] { 记录.push_back("被停"); });
    连接 d = 被启.timeout.连接到([&] { 记录.push_back(格式("被启@%.1f", 被启.剩余时间())); });
    连接 e = 重启单次.timeout.连接到([&] {
        记录.push_back("单次");
        if (std::count(记录.begin(), 记录.end(), "单次") < 3) 重启单次.开始();
    });
    自毁->开始();
    自停.开始();
    被停.开始();
    重启单次.开始();
    场景树.推进(0.2);
    场景树.推进(0.7);  // 0.9
    // At 0.8 the restarted one-shot (started first) and the timer started while firing tie.
    EXPECT_EQ(记录, (std::vector<std::string>{"单次", "自毁", "自停", "单次", "被启@0.0"}));
    EXPECT_EQ(自毁, nullptr);
    EXPECT_TRUE(自停.已停止());
    EXPECT_TRUE(被停.已停止());
    EXPECT_TRUE(被启.已停止());
    EXPECT_NEAR(重启单次.剩余时间(), 0.3, 1e-9);  // restarted at its due time 0.8
    场景树.推进(3);
    EXPECT_EQ(std::count(记录.begin(), 记录.end(), "单次"), 3);
    EXPECT_EQ(记录.size(), 6u);
}
