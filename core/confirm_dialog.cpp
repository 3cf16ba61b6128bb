// The confirm dialog: clamps, captions per mode, centring, and the single decision with its record.
#include "core/confirm_dialog.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/viewport.h"

// Copies the dialog's fields into a display state for the view, then turns the first OK or cancel
// into one result record. Content and quantity have to be set before 弹出, which fills the controls
// from them; slider moves rebuild the captions through the same refresh.
L弹窗::L弹窗() : 控件("L弹窗") {
    设置尺寸(固定尺寸);
    设置可见(false);
}

L弹窗* L弹窗::创建(节点* 父) {
    return (父 ? *父 : 场景树.根节点()).创建子节点<L弹窗>();
}

void L弹窗::设置内容(const std::string& 新标题, const std::string& 新描述) {
    标题 = 新标题;
    描述文本 = 新描述;
}

void L弹窗::启用数量选择(int 最大值, int 默认值, int 价格, const std::string& 模式, const std::string& 货币) {
    是否显示数量选择 = true;
    _允许最大 = 最大值;
    // std::clamp needs an upper bound no lower than 1, so a 最大值 of 0 gives a range of 1 to 1,
    // while _允许最大 keeps the 0 that disables OK.
    最大数量 = std::max(1, 最大值);
    当前数量 = std::clamp(默认值, 1, 最大数量);
    单价 = 价格;
    操作模式 = 模式;
    货币类型 = 货币;
}

void L弹窗::弹出(std::function<void(const 字典&)> 回调函数) {
    _用户已选择 = false;
    _回调 = std::move(回调函数);
    设置尺寸(对话框尺寸);
    _填充();
    显示();
    auto 存活 = 存活标记();
    场景树.延迟调用([this, 存活] {
        // The expiry test has to come first: if the dialog was freed before this deferred call,
        // this no longer points to anything.
        if (!存活.expired() && 可见()) _居中();
    });
}

void L弹窗::关闭() {
    隐藏();
}

void L弹窗::_填充() {
    _界面 = 控件状态{};
    _界面.标题标签 = 标题;
    _界面.描述标签 = 描述文本;
    _界面.数量选择容器可见 = 是否显示数量选择;
    _界面.总价容器可见 = 是否显示数量选择;
    if (是否显示数量选择) {
        最大数量 = std::max(1, 最大数量);
        当前数量 = std::clamp(当前数量, 1, 最大数量);
        _界面.滑动条最大 = 最大数量;
        _界面.滑动条值 = 当前数量;
        _刷新数量与总价();
        return;
    }
    界面变化();
}

void L弹窗::_刷新数量与总价() {
    _界面.数量显示标签 = 格式("数量: %d", 当前数量);
    // Widened before multiplying, so 100000 items at 50000 give 5000000000 instead of overflowing
    // int.
    long long 总价 = static_cast<long long>(当前数量) * 单价;
    if (操作模式 == "购买") {
        _界面.总价标签 = 格式("总计: %d", 总价);
        _界面.确定按钮 = 格式("确定购买 (%d个)", 当前数量);
    } else if (操作模式 == "出售" || 操作模式 == "分解") {
        _界面.总价标签 = 格式("获得: %d", 总价);
        _界面.确定按钮 = 格式(操作模式 == "出售" ? "确定出售 (%d个)" : "确定分解 (%d个)", 当前数量);
    } else if (操作模式 == "使用") {
        _界面.总价容器可见 = false;
        _界面.确定按钮 = 格式("确定使用 (%d个)", 当前数量);
    } else {
        _界面.确定按钮 = 格式("确定 (%d个)", 当前数量);
    }
    // A caller that allows no item at all (nothing affordable, nothing owned) gets no OK.
    _界面.确定可用 = _允许最大 >= 1;
    界面变化();
}

void L弹窗::_on_数量滑动条_value_changed(double 值) {
    if (!是否显示数量选择) return;
    当前数量 = std::clamp(static_cast<int>(值), 1, 最大数量);
    _界面.滑动条值 = 当前数量;
    _刷新数量与总价();
}

void L弹窗::_居中() {
    设置尺寸(对话框尺寸);
    二维 p{(视口.尺寸.x - 对话框尺寸.x) / 2, (视口.尺寸.y - 对话框尺寸.y) / 2};
    // The position is relative to the parent: a 360 × 280 dialog in a 1600 × 900 viewport belongs
    // at (620, 310), which under a parent at (100, 50) becomes (520, 260).
    if (父节点() && 父节点() != &场景树.根节点()) {
        二维 父位置 = 屏幕位置(父节点());
        p = {p.x - 父位置.x, p.y - 父位置.y};
    }
    设置位置(p);
}

void L弹窗::_on_确定按钮_pressed() {
    if (是否显示数量选择 && !_界面.确定可用) return;
    _决定(true);
}

void L弹窗::_on_取消按钮_pressed() {
    _决定(false);
}

void L弹窗::_决定(bool 确定) {
    if (_用户已选择) return;
    _用户已选择 = true;
    字典 结果数据 = 空字典();
    int 数量 = 是否显示数量选择 ? std::clamp(当前数量, 1, 最大数量) : 1;
    结果数据["确定"] = 确定;
    结果数据["数量"] = 确定 ? 数量 : 0;
    结果数据["单价"] = 确定 ? 单价 : 0;
    结果数据["总价"] = 确定 ? static_cast<long long>(数量) * 单价 : 0;
    结果数据["操作模式"] = 操作模式;
    // Taken out first: a listener of the signals may free the dialog.
    auto f = std::move(_回调);
    _回调 = nullptr;
    隐藏();
    if (!确定) 取消(结果数据);
    确认(结果数据);
    if (f) f(结果数据);
}
