// The status bar: icons per active status, their times and tooltips, the refresh timer.
#include "character/status_window.h"

#include <algorithm>
#include <cmath>

#include "character/status_icon.h"
#include "character/statuses.h"
#include "core/main_scene.h"
#include "core/window_manager.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/timer.h"

namespace {
std::string 符号(double v) {
    return v >= 0 ? "+" : "";
}

// A flat amount prints whole when it is whole, else with its fraction (crit chance and the like).
// Only an amount a whole number can hold is converted to one.
std::string 固定数值文本(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 9e15) return 格式("%d", static_cast<std::int64_t>(v));
    return 格式("%.2f", v);
}

const char* 类型名(const 字典& v) {
    return v.type_name();
}
}  // namespace

状态窗口::状态窗口() : 控件("状态窗口") {
    设置尺寸({图标间距 * 12, 状态图标::高度});
    设置位置({(游戏场景::宽度 - 图标间距 * 12) / 2, 8});
    _容器 = 创建子节点<控件>("状态容器");
    创建子节点<控件>("帮助按钮");
    _刷新计时器 = 创建子节点<计时器>(1.0, false, "刷新计时器");
    _连接 += _刷新计时器->timeout.连接到([this] { 刷新(); });
    for (auto* s : {&L状态.状态添加, &L状态.状态移除, &L状态.状态过期})
        _连接 += s->连接到([this](const std::string& 名) { _状态变化(名); });
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (可见) {
            刷新();
            _按需计时();
        } else {
            _刷新计时器->停止();
        }
    });
}

状态窗口::~状态窗口() = default;

void 状态窗口::_进入树() {
    // Entering the scene visible is being shown: statuses restored before the bar existed appear
    // at once, not on the first tick.
    if (可见()) 刷新();
    _按需计时();
    _靠在资源面板旁();
}
void 状态窗口::_离开树() {
    _面板连接.断开全部();
    _刷新计时器->停止();
}

bool 状态窗口::计时中() const {
    return !_刷新计时器->已停止();
}

void 状态窗口::_按需计时() {
    if (!L状态.活跃状态列表.empty() && 可见() && 在树中()) {
        if (!计时中()) _刷新计时器->开始();
    } else {
        _刷新计时器->停止();
    }
}

void 状态窗口::_状态变化(const std::string& 状态名) {
    _图标缓存.erase(状态名);
    刷新();
    _按需计时();
}

状态图标* 状态窗口::图标(const std::string& 状态名) const {
    auto it = _控件缓存.find(状态名);
    return it == _控件缓存.end() ? nullptr : it->second;
}

std::string 状态窗口::获取状态图标(const std::string& 状态名) {
    if (auto it = _图标缓存.find(状态名); it != _图标缓存.end()) return it->second;
    std::string 图标;
    if (auto* s = L状态.获取状态(状态名); s && s->contains("图标")) {
        const auto& v = s->at("图标");
        if (v.is_string())
            图标 = v.get<std::string>();
        else if (!v.is_null())
            日志::警告(格式("[状态窗口] 状态'%s'有图标字段但类型异常: %s", 状态名, 类型名(v)));
    }
    if (图标.empty()) {
        auto 默认 = "resources/zt/" + 状态名 + ".png";
        if (路径::文件存在(路径::数据文件(默认))) 图标 = 默认;
    }
    _图标缓存[状态名] = 图标;
    return 图标;
}

std::string 状态窗口::生成提示(const std::string& 状态名) {
    auto* s = L状态.获取状态(状态名);
    if (!s) return "";
    const auto 属性 = 记录::取文本(*s, "属性");
    const auto 数值 = 记录::取浮点(*s, "数值");
    const bool 百分比 = 记录::取文本(*s, "类型") == "百分比";
    const auto 描述 = 记录::取文本(*s, "描述");
    if (描述.empty()) {
        if (百分比) return 格式("%s\n%s %s%.0f%%", 状态名, 属性, 符号(数值), 数值 * 100);
        return 格式("%s\n%s %s%s", 状态名, 属性, 符号(数值), 固定数值文本(数值));
    }
    auto 文本 = 格式("[color=#FFD700][b]%s[/b][/color]\n%s", 状态名, 描述);
    const auto 时间 = L状态.获取剩余时间文本(状态名);
    if (!记录::取布尔(*s, "永久") && !时间.empty() && 时间 != "已过期")
        文本 += 格式("\n[color=#AAAAAA]剩余时间: %s[/color]", 时间);
    if (百分比)
        文本 += 格式("\n[color=#87CEEB]效果: %s%s%.0f%%[/color]", 属性, 符号(数值), 数值 * 100);
    else if (数值 != 0)
        文本 += 格式("\n[color=#87CEEB]效果: %s%s%s[/color]", 属性, 符号(数值), 固定数值文本(数值));
    return 文本;
}

void 状态窗口::刷新() {
    for (auto it = _控件缓存.begin(); it != _控件缓存.end();) {
        if (L状态.是否有状态(it->first)) {
            ++it;
            continue;
        }
        _容器->移除子节点(it->second);
        it = _控件缓存.erase(it);
    }
    if (L状态.活跃状态列表.empty()) {
        while (!_容器->子节点().empty()) _容器->移除子节点(_容器->子节点().back().get());
        _控件缓存.clear();
        _刷新计时器->停止();
        return;
    }
    double x = 0;
    for (auto& s : L状态.活跃状态列表) {
        const auto 名 = 记录::取文本(s, "名称");
        auto*& 图标控件 = _控件缓存[名];
        if (!图标控件) {
            图标控件 = _容器->创建子节点<状态图标>("战斗状态图标");
            图标控件->设置(获取状态图标(名));
        }
        图标控件->设置位置({x, 0});
        x += 图标间距;
        图标控件->更新文本(L状态.获取剩余时间文本(名));
        图标控件->设置提示内容(生成提示(名));
    }
}

// In the main scene the bar stands right of the currency panel, centred on its height, and follows
// it as the panel's view gives it its size.
void 状态窗口::_靠在资源面板旁() {
    _面板连接.断开全部();
    控件* 面板 = nullptr;
    for (节点* n = 父节点(); n && !面板; n = n->父节点())
        面板 = dynamic_cast<控件*>(n->获取子节点("资源面板"));
    if (!面板) return;
    auto 靠 = [this, 面板](二维) {
        const 二维 位 = 面板->位置(), 尺 = 面板->尺寸();
        if (尺.x > 0) 设置位置({位.x + 尺.x + 与资源面板间距, 位.y + (尺.y - 尺寸().y) / 2});
    };
    靠({});
    _面板连接 += 面板->尺寸变化.连接到(靠);
    _面板连接 += 面板->位置变化.连接到(靠);
}

void 状态窗口::_on_帮助按钮_pressed() {
    for (节点* n = 父节点(); n; n = n->父节点()) {
        if (auto* 栏 = dynamic_cast<按钮层*>(n->获取子节点("按钮层"))) {
            栏->切换窗口("帮助窗口");
            return;
        }
    }
}
