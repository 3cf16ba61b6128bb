// Timers keep their due time in the tree's elapsed seconds; the tree fires them.
#include "engine/timer.h"

#include <algorithm>

#include "engine/scene_tree.h"

计时器::计时器(double 等待秒数, bool 单次, std::string 名称)
    : 节点(std::move(名称)), _等待(std::max(等待秒数, 0.001)), _单次(单次) {}

计时器::~计时器() {
    停止();
}

void 计时器::设置等待时间(double 秒) {
    _等待 = std::max(秒, 0.001);
}

void 计时器::开始(double 秒) {
    if (秒 > 0) 设置等待时间(秒);
    _到期 = 场景树._计时基准 + _等待;
    if (!_运行中) {
        _运行中 = true;
    }
    场景树._启动计时器(this);
}

void 计时器::停止() {
    if (!_运行中) return;
    _运行中 = false;
    场景树._注销计时器(this);
}

double 计时器::剩余时间() const {
    return _运行中 ? std::max(0.0, _到期 - 场景树.已运行秒数()) : 0.0;
}

void 计时器::_进入树() {
    if (自动开始 && !_运行中) 开始();
}
