// The scene tree and its frame: `推进(秒)` runs one frame.
//
// Order within one frame, fixed because the battle's outcome depends on it:
//   1. the elapsed time grows by the frame's seconds;
//   2. per-frame callbacks of the nodes in the tree, depth first in child order (parent before
//      children), each with the frame's seconds; nodes added during this step wait for the next frame;
//   3. every started timer whose due time is at or before the new elapsed time fires, earliest due
//      first, ties in the order the timers were started; a repeating timer that came due several
//      times fires each time, its next due time being the previous one plus its wait; a timer
//      started while firing counts its wait from the due time that is firing;
//   4. deferred calls (`延迟调用`, and `下一帧调用` made during the previous frame) in the order
//      they were made, including those that they make in turn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/node.h"

class 计时器;

class 场景树类 {
  public:
    场景树类();
    ~场景树类();

    节点& 根节点() { return *_根; }

    void 推进(double 秒);
    double 已运行秒数() const { return _已运行; }
    std::uint64_t 帧序号() const { return _帧; }

    // Work to run once the current frame's work is done (outside a frame: at the end of the next one).
    void 延迟调用(std::function<void()> f);
    // Work to run at the end of the next frame.
    void 下一帧调用(std::function<void()> f);

    // Nodes in the tree that belong to a group, in the order they joined it.
    std::vector<节点*> 获取组节点(std::string_view 组) const;
    节点* 获取组首个节点(std::string_view 组) const;

    信号<节点*> 节点进入树;  // every node entering the tree (the audio service hooks buttons here)

    // Tests: a new empty root, no timers, no queued calls, time back to 0.
    void 重置();

  private:
    friend class 节点;
    friend class 计时器;
    void _登记组(节点* n, const std::string& 组);
    void _注销组(节点* n, const std::string& 组);
    void _启动计时器(计时器* t);
    void _注销计时器(计时器* t);
    void _收集每帧(节点* n, std::vector<std::pair<std::weak_ptr<bool>, 节点*>>& out);
    void _执行每帧(double 秒);
    void _执行延迟();

    std::unique_ptr<节点> _根;
    double _已运行 = 0;
    double _计时基准 = 0;  // "now" for timers started while firing
    std::uint64_t _帧 = 0;
    std::uint64_t _计时器序号 = 0;
    std::vector<计时器*> _计时器;
    std::vector<std::function<void()>> _延迟;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _下一帧;
    std::unordered_map<std::string, std::vector<节点*>> _组;
    std::vector<std::pair<std::weak_ptr<bool>, 节点*>> _每帧列表;
    std::uint64_t _每帧版本 = ~std::uint64_t{0};
    bool _每帧进行中 = false;
};

// Never destroyed, so services that outlive main() may still stop their timers.
extern 场景树类& 场景树;
