// 计时器: a wait time, one-shot or repeating, started and stopped, with a `timeout` signal. It is
// a node, so a window can own one as a child, but it ticks whenever it is started, in or out of
// the tree: the always-present services own theirs directly.
#pragma once

#include <cstdint>

#include "engine/node.h"

class 计时器 : public 节点 {
  public:
    explicit 计时器(double 等待秒数 = 1.0, bool 单次 = false, std::string 名称 = "计时器");
    ~计时器() override;

    double 等待时间() const { return _等待; }
    void 设置等待时间(double 秒);  // takes effect at the next start or repeat
    bool 单次() const { return _单次; }
    void 设置单次(bool v) { _单次 = v; }
    bool 自动开始 = false;  // starts when the timer enters the tree

    void 开始(double 秒 = -1);  // restarts; a positive argument becomes the wait time
    void 停止();
    bool 已停止() const { return !_运行中; }
    double 剩余时间() const;

    信号<> timeout;

  protected:
    void _进入树() override;

  private:
    friend class 场景树类;
    double _等待;
    bool _单次;
    bool _运行中 = false;
    double _到期 = 0;         // in the tree's elapsed seconds
    std::uint64_t _序号 = 0;  // start order: breaks ties between timers due at the same moment
};
