// The context menu: its options, the pull back onto the screen, one choice and closing.
#include "inventory_ui/item_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/scene_tree.h"
#include "engine/utf8.h"
#include "engine/viewport.h"

物品菜单::物品菜单() : 控件("物品菜单") {
    隐藏();
}

物品菜单* 物品菜单::弹出(const std::vector<字典>& 选项列表, 二维 全局位置) {
    // Each call creates its own menu, which 关闭 later queues for release.
    auto* m = 场景树.根节点().创建子节点<物品菜单>();
    m->显示菜单(选项列表, 全局位置);
    return m;
}

字典 物品菜单::选项(const std::string& 文本, const std::string& 操作, 颜色 c) {
    return 字典{{"文本", 文本}, {"操作", 操作}, {"颜色", 数组{c.r, c.g, c.b}}};
}

颜色 物品菜单::选项颜色(const 字典& 选项) {
    auto* c = 记录::找(选项, "颜色");
    // Fewer than three channels count as no colour; a fourth is taken as the opacity.
    if (!c || !c->is_array() || c->size() < 3) return 颜色{};
    return 颜色{记录::转浮点((*c)[0], 1), 记录::转浮点((*c)[1], 1), 记录::转浮点((*c)[2], 1),
                c->size() > 3 ? 记录::转浮点((*c)[3], 1) : 1.0};
}

std::function<二维(const std::vector<字典>&)>& 物品菜单::尺寸测量() {
    static std::function<二维(const std::vector<字典>&)> 测量;
    return 测量;
}

二维 物品菜单::默认尺寸(const std::vector<字典>& 选项列表) {
    double 宽 = 按钮宽度;
    for (auto& o : 选项列表)
        宽 = std::max(宽, 14.0 * static_cast<double>(utf8::码点(记录::取文本(o, "文本")).size()) + 16);
    const double n = static_cast<double>(选项列表.size());
    // Gaps lie only between buttons. Three options with captions of up to 6 characters give 100 +
    // 4 wide and 3 * 32 + 2 * 2 + 4 = 104 high.
    return {宽 + 2 * 边框, n * 按钮高度 + std::max(0.0, n - 1) * 间距 + 2 * 边框};
}

void 物品菜单::显示菜单(const std::vector<字典>& 选项列表, 二维 全局位置) {
    _选项 = 选项列表;
    _已关闭 = false;
    设置尺寸(尺寸测量() ? 尺寸测量()(_选项) : 默认尺寸(_选项));
    设置位置({std::round(全局位置.x), std::round(全局位置.y)});
    内容变化();
    显示();
    auto 存活 = 存活标记();
    场景树.延迟调用([this, 存活] {
        if (!存活.expired()) _拉回屏幕();
    });
}

void 物品菜单::_拉回屏幕() {
    auto p = 位置();
    const auto s = 尺寸();
    // On a screen 1920 wide, a menu 104 wide opened at 1900 moves to 1920 - 104 - 5 = 1811.
    if (p.x + s.x > 视口.尺寸.x) p.x = 视口.尺寸.x - s.x - 屏幕边距;
    if (p.y + s.y > 视口.尺寸.y) p.y = 视口.尺寸.y - s.y - 屏幕边距;
    设置位置(p);
}

void 物品菜单::选择(std::size_t 下标) {
    if (_已关闭 || 下标 >= _选项.size()) return;
    const std::string 操作 = 记录::取文本(_选项[下标], "操作");
    auto 存活 = 存活标记();
    _已关闭 = true;  // one choice per menu, even if a listener presses again
    菜单选中(操作);
    // The listener may have destroyed the menu, so no member is touched before this test.
    if (存活.expired()) return;
    // 关闭 does nothing while the flag is set, so it is lifted just before the call.
    _已关闭 = false;
    关闭();
}

bool 物品菜单::鼠标按下(二维 屏幕位置) {
    if (_已关闭 || !可见()) return false;
    const auto p = 位置();
    const auto s = 尺寸();
    const bool 在内 =
        屏幕位置.x >= p.x && 屏幕位置.x < p.x + s.x && 屏幕位置.y >= p.y && 屏幕位置.y < p.y + s.y;
    // A press inside is not consumed, which leaves it to the buttons.
    if (在内) return false;
    关闭();
    return true;
}

void 物品菜单::焦点变化(bool 焦点在菜单内) {
    if (_已关闭) return;
    auto 存活 = 存活标记();
    // Decides a frame later with the focus state given now; by then the menu may be gone or
    // hidden.
    场景树.下一帧调用([this, 存活, 焦点在菜单内] {
        if (!存活.expired() && 可见() && !焦点在菜单内) 关闭();
    });
}

void 物品菜单::关闭() {
    if (_已关闭) return;
    _已关闭 = true;
    隐藏();
    队列释放();
}
