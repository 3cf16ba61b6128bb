// The tooltip: request counter, the two-frame layout, the width rule, following and safe placement.
#include "core/tooltip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_tree.h"
#include "engine/timer.h"
#include "engine/utf8.h"
#include "engine/viewport.h"

// Returns a reference to one shared slot, so assigning through it installs the measure for every
// tooltip; while it is empty, 默认测量 is used.
std::function<二维(const std::string&, double)>& LTooltip::文本测量() {
    static std::function<二维(const std::string&, double)> 测量;
    return 测量;
}

二维 LTooltip::默认测量(const std::string& 内容, double 宽度限制) {
    // Markup tags take no room: count the characters outside brackets, 13 px each, 18 px a line.
    std::size_t 字数 = 0;
    bool 在标签内 = false;
    for (char32_t c : utf8::码点(内容)) {
        if (c == U'[')
            在标签内 = true;
        else if (c == U']')
            在标签内 = false;
        else if (!在标签内)
            ++字数;
    }
    double 自然 = static_cast<double>(字数) * 13.0;
    if (宽度限制 <= 0 || 自然 <= 宽度限制) return {自然, 18};
    // 30 characters are 390 px; at a limit of 280 that makes two lines, so {280, 36}.
    return {宽度限制, std::ceil(自然 / 宽度限制) * 18};
}

LTooltip::LTooltip() : 控件("LTooltip") {
    设置可见(false);
}

void LTooltip::_进入树() {
    设置名称("LTooltip");
}

void LTooltip::_离开树() {
    _停止跟随();
}

bool LTooltip::正在跟随() const {
    return _跟随计时器 && !_跟随计时器->已停止();
}

void LTooltip::_替换文本(const std::string& 内容) {
    _内容 = 内容;
    _自动换行 = false;
    _文本宽度 = 0;
    内容变化();
}

// Unlike _替换文本, this keeps the wrapping and width already fixed and leaves pending layout steps
// running.
void LTooltip::设置内容(const std::string& 内容) {
    _内容 = 内容;
    内容变化();
}

void LTooltip::_下一帧若未变(std::function<void()> f) {
    int id = _显示请求ID;
    auto 存活 = 存活标记();
    场景树.下一帧调用([this, id, 存活, f = std::move(f)] {
        // The marker is tested first, because reading the counter of a destroyed tooltip would be
        // invalid.
        if (存活.expired() || id != _显示请求ID) return;
        f();
    });
}

// Natural widths of 80, 200.7 and 390 give 120, 200 and a wrapped 280 with the default limits.
void LTooltip::_定宽() {
    auto 测量 = 文本测量() ? 文本测量() : 默认测量;
    double 自然 = 测量(_内容, 0).x;
    if (自然 > 最大宽度) {
        _自动换行 = true;
        _文本宽度 = 最大宽度;
    } else {
        _文本宽度 = std::max(std::floor(自然), static_cast<double>(最小宽度));
    }
    内容变化();
}

void LTooltip::_收缩到内容() {
    auto 测量 = 文本测量() ? 文本测量() : 默认测量;
    // Needs the wrapping and width that _定宽 settled: a limit of 0 asks for the unwrapped height.
    double 高 = 测量(_内容, _自动换行 ? _文本宽度 : 0).y;
    设置尺寸({_文本宽度 + 2.0 * 边距, 高 + 2.0 * 边距});
}

二维 LTooltip::安全位置(二维 点) const {
    二维 p = 点;
    auto [w, h] = 尺寸();
    // The point already includes the offset, so twice the offset is taken off to land on the
    // mouse's other side: mouse 1000, point 1018, width 300 gives 682, and the right edge sits at
    // 982.
    if (点.x + w > 视口.尺寸.x) p.x = 点.x - w - 2 * 偏移.x;
    if (点.y + h > 视口.尺寸.y) p.y = 点.y - h - 2 * 偏移.y;
    if (p.x < 0) p.x = 10;
    if (p.y < 0) p.y = 10;
    return p;
}

void LTooltip::_移到鼠标() {
    二维 m = 视口.鼠标位置();
    设置位置(安全位置({m.x + 偏移.x, m.y + 偏移.y}));
}

void LTooltip::_停止跟随() {
    if (_跟随计时器) _跟随计时器->停止();
}

void LTooltip::显示(const std::string& 内容, 二维 目标位置) {
    // Counted even outside the tree, so older pending steps are dropped either way.
    ++_显示请求ID;
    if (!在树中()) return;
    _替换文本(内容);
    // Width is fixed one frame and height the next, and the panel appears only after both, so it
    // is not shown half laid out.
    _下一帧若未变([this, 目标位置] {
        _定宽();
        _下一帧若未变([this, 目标位置] {
            _收缩到内容();
            设置可见(true);
            if (目标位置 != 二维{-1, -1}) {
                _停止跟随();
                设置位置(安全位置(目标位置));
                return;
            }
            _移到鼠标();
            if (!跟随鼠标) return;
            if (!_跟随计时器) {
                _跟随计时器 = 创建子节点<计时器>(0.033, false, "跟随计时器");
                _跟随连接 = _跟随计时器->timeout.连接到([this] { _移到鼠标(); });
            }
            _跟随计时器->开始();
        });
    });
}

void LTooltip::隐藏() {
    // Without this, a show still waiting for its frames would bring the tooltip back after it was
    // hidden.
    ++_显示请求ID;
    设置可见(false);
    _停止跟随();
    关闭();
}

void LTooltip::更新内容(const std::string& 内容) {
    if (!在树中()) return;
    ++_显示请求ID;
    _替换文本(内容);
    _下一帧若未变([this] {
        _定宽();
        _下一帧若未变([this] {
            _收缩到内容();
            // Only a visible tooltip that follows the mouse is placed again; one at a fixed point
            // keeps its position, and a hidden one is not shown.
            if (正在跟随() && 可见()) _移到鼠标();
        });
    });
}
