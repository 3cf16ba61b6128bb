// One frame of the game: per-frame callbacks, then due timers, then deferred calls.
#include "engine/scene_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/timer.h"

场景树类& 场景树 = *new 场景树类;

场景树类::场景树类() : _根(std::make_unique<节点>("root")) {
    _根->_在树中 = true;
}

场景树类::~场景树类() = default;

void 场景树类::重置() {
    for (auto* t : std::vector<计时器*>(_计时器)) t->停止();
    _根 = std::make_unique<节点>("root");
    _根->_在树中 = true;
    ++节点结构版本;
    _计时器.clear();
    _延迟.clear();
    _下一帧.clear();
    _组.clear();
    _已运行 = 0;
    _计时基准 = 0;
    _帧 = 0;
}

void 场景树类::_收集每帧(节点* n, std::vector<std::pair<std::weak_ptr<bool>, 节点*>>& out) {
    if (n->每帧回调) out.emplace_back(n->存活标记(), n);
    for (auto& c : n->子节点()) _收集每帧(c.get(), out);
}

void 场景树类::_执行每帧(double 秒) {
    const auto 调用 = [秒](const auto& 列表) {
        for (auto& [标记, n] : 列表)
            if (!标记.expired() && n->在树中() && n->每帧回调) n->每帧回调(秒);
    };
    // A frame run from inside a callback (a nested event loop) walks the tree afresh.
    if (_每帧进行中) {
        std::vector<std::pair<std::weak_ptr<bool>, 节点*>> 列表;
        _收集每帧(_根.get(), 列表);
        调用(列表);
        return;
    }
    // The list is kept while no tree changed its shape, order or callbacks, so a steady frame
    // neither walks the tree nor allocates. Changes made by the callbacks count from the next frame.
    if (_每帧版本 != 节点结构版本) {
        _每帧列表.clear();
        _收集每帧(_根.get(), _每帧列表);
        _每帧版本 = 节点结构版本;
    }
    _每帧进行中 = true;
    调用(_每帧列表);
    _每帧进行中 = false;
}

void 场景树类::推进(double 秒) {
    if (秒 < 0) 秒 = 0;
    ++_帧;
    _已运行 += 秒;
    _计时基准 = _已运行;

    _执行每帧(秒);

    // Fire due timers one at a time, earliest first; the list may change while firing.
    for (;;) {
        计时器* 下一个 = nullptr;
        for (auto* t : _计时器) {
            if (t->_到期 > _已运行 + 1e-9) continue;
            if (!下一个 || t->_到期 < 下一个->_到期 - 1e-12 ||
                (std::abs(t->_到期 - 下一个->_到期) <= 1e-12 && t->_序号 < 下一个->_序号))
                下一个 = t;
        }
        if (!下一个) break;
        _计时基准 = 下一个->_到期;
        if (下一个->_单次) {
            下一个->停止();
        } else {
            下一个->_到期 += 下一个->_等待;
        }
        auto 标记 = 下一个->存活标记();
        下一个->timeout();
        (void)标记;
    }
    _计时基准 = _已运行;

    _执行延迟();
}

void 场景树类::_执行延迟() {
    std::vector<std::function<void()>> 到期;
    for (auto it = _下一帧.begin(); it != _下一帧.end();) {
        if (it->first <= _帧) {
            到期.push_back(std::move(it->second));
            it = _下一帧.erase(it);
        } else {
            ++it;
        }
    }
    _延迟.insert(_延迟.begin(), std::make_move_iterator(到期.begin()), std::make_move_iterator(到期.end()));
    for (int 轮 = 0; !_延迟.empty(); ++轮) {
        if (轮 > 10000) {
            日志::错误("[场景树] 延迟调用无法结束，已丢弃剩余调用");
            _延迟.clear();
            break;
        }
        auto 本轮 = std::move(_延迟);
        _延迟.clear();
        for (auto& f : 本轮) f();
    }
}

void 场景树类::延迟调用(std::function<void()> f) {
    _延迟.push_back(std::move(f));
}

void 场景树类::下一帧调用(std::function<void()> f) {
    _下一帧.emplace_back(_帧 + 1, std::move(f));
}

std::vector<节点*> 场景树类::获取组节点(std::string_view 组) const {
    auto it = _组.find(std::string(组));
    return it == _组.end() ? std::vector<节点*>{} : it->second;
}

节点* 场景树类::获取组首个节点(std::string_view 组) const {
    auto it = _组.find(std::string(组));
    return it == _组.end() || it->second.empty() ? nullptr : it->second.front();
}

void 场景树类::_登记组(节点* n, const std::string& 组) {
    auto& v = _组[组];
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
}

void 场景树类::_注销组(节点* n, const std::string& 组) {
    auto it = _组.find(组);
    if (it != _组.end()) std::erase(it->second, n);
}

void 场景树类::_启动计时器(计时器* t) {
    t->_序号 = ++_计时器序号;
    if (std::find(_计时器.begin(), _计时器.end(), t) == _计时器.end()) _计时器.push_back(t);
}

void 场景树类::_注销计时器(计时器* t) {
    std::erase(_计时器, t);
}
