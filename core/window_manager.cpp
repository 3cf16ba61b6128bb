// The window tables and their rules: toggle, exclusive pair, Escape, boss key, hotkeys, dragging.
#include "core/window_manager.h"

#include <algorithm>
#include <cmath>

#include "core/dev_config.h"
#include "engine/log.h"

namespace {
// Opens, closes, stacks and drags the windows found by name under the sibling layer. Buttons and
// hotkeys meet in 切换窗口 or in the map's own toggle, and closing goes through _隐藏并归位, which also
// sends the window home. Home positions are recorded in _进入树, so a window that was not there at
// that moment is hidden but not moved.
bool 含有(const std::vector<std::string>& 表, std::string_view 名) {
    return std::find(表.begin(), 表.end(), 名) != 表.end();
}
}  // namespace

const std::vector<std::string> 按钮层::互斥窗口 = {"强化窗口", "属性窗口"};
// 切换窗口 acts only on names in this list or the exclusive one; 地图窗口 is in neither and has its own
// handler.
const std::vector<std::string> 按钮层::非互斥窗口 = {
    "背包窗口", "乞灵窗口", "仙缘窗口", "帮助窗口", "设置窗口", "签到窗口", "抽奖窗口",
    "翻牌窗口", "图鉴窗口", "技能窗口", "炼丹窗口", "法宝窗口", "仙坊窗口", "灵宠窗口"};
const std::vector<std::string> 按钮层::可关闭窗口 = {
    "属性窗口", "技能窗口", "强化窗口", "炼丹窗口", "法宝窗口", "背包窗口",
    "成就窗口", "灵宠窗口", "换装窗口", "地图窗口", "设置窗口", "仙坊窗口",
    "仙缘窗口", "帮助窗口", "乞灵窗口", "签到窗口", "抽奖窗口", "翻牌窗口"};
// Copies the list above, so it must stay below it: statics in one source file are initialised in
// the order they are defined.
const std::vector<std::string> 按钮层::层级窗口 = 按钮层::可关闭窗口;

按钮层::按钮层() : 控件("按钮层") {}

// Gives nullptr while the bar has no parent, when the layer is absent or when no window has that
// name; callers must check.
节点* 按钮层::获取窗口(std::string_view 窗口名) const {
    auto* 场景 = 父节点();
    auto* ui层 = 场景 ? 场景->获取子节点("UI层") : nullptr;
    return ui层 ? ui层->查找节点(窗口名) : nullptr;
}

void 按钮层::_进入树() {
    // Starting from empty keeps a second entry into the tree from connecting the same window
    // twice.
    窗口初始位置.clear();
    _连接.断开全部();
    for (auto& 名 : 层级窗口) {
        auto* w = dynamic_cast<控件*>(获取窗口(名));
        if (!w) continue;
        窗口初始位置[名] = w->位置();
        // However a window is hidden (its own close button too), it reopens where the scene placed it.
        _连接 += w->可见性变化.连接到([this, w](bool 可见) {
            if (!可见) {
                重置窗口位置(w);
                _拖拽中.erase(w);
            }
        });
    }

#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
    // Without the switch on there is no GM panel: the bar does not even ask for one.
    if (!L开发配置.GM面板启用 || !L开发配置.可以使用GM面板()) return;
    if (!L开发配置.GM面板工厂) {
        日志::警告("无法加载GM面板脚本");
        return;
    }
    auto 面板 = L开发配置.GM面板工厂();
    if (!面板) {
        日志::警告("无法加载GM面板脚本");
        return;
    }
    // The node tree takes over the panel and only a plain pointer is kept. The cast is unchecked,
    // so the factory must deliver a GM面板基类.
    _GM面板 = static_cast<GM面板基类*>(添加子节点(std::move(面板)));
#endif
}

void 按钮层::重置窗口位置(节点* 窗口) {
    auto* w = dynamic_cast<控件*>(窗口);
    if (!w) return;
    auto it = 窗口初始位置.find(w->名称());
    if (it != 窗口初始位置.end()) w->设置位置(it->second);
}

void 按钮层::提升窗口层级(节点* 窗口) {
    if (窗口) 窗口->移到最后();
}

// 窗口 must not be null. Ending the drag matters as well: with its entry left in place, further
// mouse moves would shift the hidden window away from home.
void 按钮层::_隐藏并归位(节点* 窗口) {
    重置窗口位置(窗口);
    窗口->隐藏();
    _拖拽中.erase(dynamic_cast<控件*>(窗口));
}

void 按钮层::切换窗口(const std::string& 窗口名) {
    auto* 窗口 = 获取窗口(窗口名);
    if (!窗口) return;
    if (含有(非互斥窗口, 窗口名)) {
        if (窗口->可见()) {
            _隐藏并归位(窗口);
        } else {
            提升窗口层级(窗口);
            窗口->显示();
        }
    } else if (含有(互斥窗口, 窗口名)) {
        if (窗口->可见()) {
            _隐藏并归位(窗口);
        } else {
            // This also covers the window about to open, which is already hidden, so it must come
            // before 显示.
            关闭所有互斥窗口();
            窗口->显示();
            提升窗口层级(窗口);
        }
    }
}

void 按钮层::关闭所有互斥窗口() {
    for (auto& 名 : 互斥窗口)
        if (auto* w = 获取窗口(名)) _隐藏并归位(w);
}

int 按钮层::_关闭可关闭窗口() {
    int 关闭数 = 0;
    for (auto& 名 : 可关闭窗口) {
        auto* w = 获取窗口(名);
        if (w && w->可见()) {
            _隐藏并归位(w);
            ++关闭数;
        }
    }
    return 关闭数;
}

void 按钮层::关闭所有UI窗口() {
    // The settings window is itself closable, so a count of 0 means it is hidden and the toggle
    // opens it. Escape with only the settings open closes them; pressing it again brings them
    // back.
    if (_关闭可关闭窗口() == 0) 切换窗口("设置窗口");
}

void 按钮层::老板键() {
    _关闭可关闭窗口();
    // Both callbacks are tested first because calling an empty std::function throws. Minimising
    // follows when there is no tray callback or it answers false.
    if (隐藏到托盘 && 隐藏到托盘()) return;
    if (最小化窗口) 最小化窗口();
}

#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
void 按钮层::切换GM面板() {
    if (!_GM面板) return;
    if (_GM面板->可见())
        _GM面板->隐藏面板();
    else
        _GM面板->显示面板();
}
#endif

bool 按钮层::处理按键(按键 键, bool ctrl按下, bool 文本框有焦点, bool 焦点在GM面板) {
    if (键 == 按键::其他) return false;
#if defined(QUORVEL_DEV_BUILD) && QUORVEL_DEV_BUILD
    // Comes before the text field check so that the keys still work from the GM panel's own
    // fields. The key counts as used even when the panel is switched off.
    if ((键 == 按键::F12 || (键 == 按键::G && ctrl按下)) && (!文本框有焦点 || 焦点在GM面板)) {
        if (L开发配置.GM面板启用) 切换GM面板();
        return true;
    }
#else
    (void)焦点在GM面板;
#endif
    if (文本框有焦点) return false;
    if (键 == 按键::Z && ctrl按下) {
        老板键();
        return true;
    }
    static const std::map<按键, const char*> 键位 = {
        {按键::C, "属性窗口"}, {按键::B, "背包窗口"}, {按键::K, "技能窗口"}, {按键::H, "图鉴窗口"},
        {按键::R, "法宝窗口"}, {按键::P, "灵宠窗口"}, {按键::X, "仙缘窗口"}};
    if (auto it = 键位.find(键); it != 键位.end()) {
        切换窗口(it->second);
        return true;
    }
    if (键 == 按键::M) {
        _on_地图按钮_pressed();
        return true;
    }
    if (键 == 按键::Escape) {
        关闭所有UI窗口();
        return true;
    }
    return false;
}

void 按钮层::_on_地图按钮_pressed() {
    auto* 地图 = 获取窗口("地图窗口");
    if (!地图) return;
    if (地图->可见()) {
        _隐藏并归位(地图);
        return;
    }
    提升窗口层级(地图);
    地图->显示();
}

void 按钮层::拖拽按下(控件* 窗口, 二维 鼠标位置) {
    if (!窗口) return;
    auto p = 窗口->位置();
    // Remembers where inside the window it was grabbed, so it doesn't jump to the pointer: pressed
    // at x 500 on a window at 420, the offset is 80, and a move to 530 places the window at 450.
    _拖拽中[窗口] = {鼠标位置.x - p.x, 鼠标位置.y - p.y};
    提升窗口层级(窗口);
}

void 按钮层::拖拽移动(控件* 窗口, 二维 鼠标位置) {
    auto it = _拖拽中.find(窗口);
    if (it == _拖拽中.end()) return;
    // Cutting off the fraction keeps windows on whole pixels; it rounds toward zero, so -3.7
    // becomes -3.
    窗口->设置位置({std::trunc(鼠标位置.x - it->second.x), std::trunc(鼠标位置.y - it->second.y)});
}

void 按钮层::拖拽松开(控件* 窗口) {
    _拖拽中.erase(窗口);
}

std::vector<控件*> 按钮层::可拖拽窗口() const {
    std::vector<控件*> out;
    for (auto& 名 : 层级窗口) {
        auto* w = dynamic_cast<控件*>(获取窗口(名));
        // Windows that are missing or have no 背景 to grab are left out.
        if (w && w->获取子节点("背景")) out.push_back(w);
    }
    return out;
}
