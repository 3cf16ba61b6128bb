// The main scene's layers, its fade-in and the step-wise builder.
#include "core/main_scene.h"

#include <algorithm>
#include <cmath>

#include "core/dialogue_layer.h"
#include "core/help_window.h"
#include "core/info_panel.h"
#include "core/message_log.h"
#include "core/settings_window.h"
#include "core/window_manager.h"
#include "engine/log.h"

namespace {
// Keeps a registry of named node factories and builds the scene from it one node per step, after a
// first step that makes the root and its fixed layers. 立即构建 runs the same steps in a loop. Once
// the scene enters the tree, a per-frame callback fades the cover out, then the welcome lines go
// into the message log.
struct 登记项 {
    std::string 层;
    std::string 名称;
    主场景::节点工厂 工厂;
};

// A function-local static exists from its first use, so static initialisers in other source files
// can register nodes before main runs.
std::vector<登记项>& 登记表() {
    // The shell's own windows are always there; other subsystems add theirs when they start.
    static std::vector<登记项> 表 = {
        {"UI层", "设置窗口", [] { return std::make_unique<设置窗口>(); }},
        {"UI层", "帮助窗口", [] { return std::make_unique<帮助窗口>(); }},
    };
    return 表;
}
}  // namespace

游戏场景::游戏场景() : 控件("游戏场景") {
    设置尺寸({宽度, 高度});
    for (auto* 层 : {"NPC层", "UI层"}) 创建子节点<控件>(层)->设置尺寸({宽度, 高度});
    创建子节点<展示窗口>()->设置位置({20, 104});  // below the resource panel
    创建子节点<对话层>()->设置尺寸({宽度, 高度});
    auto* 栏 = 创建子节点<按钮层>();
    栏->设置位置({0, 高度 - 90});
    栏->设置尺寸({宽度, 90});
}

const std::vector<std::string>& 游戏场景::欢迎消息() {
    static const std::vector<std::string> 行 = {
        "[color=#FFD700]万妖伏首，仙途启程！[/color]",
        "[color=#87CEEB]欢迎加入玩家社区，攻略交流与更新消息都在这里：[url=https://quorvel.example/community]"
        "https://quorvel.example/community[/url][/color]",
        "[color=#AAAAAA]💡 按下 [color=#FFD700]Ctrl+Z[/color] 可快速最小化窗口（老板键）[/color]",
    };
    return 行;
}

std::vector<std::uint8_t> 游戏场景::圆点图标(bool 选中) {
    auto 字节 = [](double c) { return static_cast<std::uint8_t>(std::lround(c * 255)); };
    const std::uint8_t 边框[4] = {字节(0.6), 字节(0.6), 字节(0.65), 255};
    const std::uint8_t 填充[4] = {字节(0.2), 字节(0.6), 字节(0.6), 255};
    std::vector<std::uint8_t> 像素(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double d = std::hypot(x - 8.0, y - 8.0);
            // Distance from (8, 8) picks the colour: pixel (13, 8) at 5 is ring, (8, 8) at 0 is
            // dot when checked, and the rest stay transparent.
            const std::uint8_t* c = d > 4 && d <= 6 ? 边框 : (选中 && d <= 4 ? 填充 : nullptr);
            if (c) std::copy(c, c + 4, 像素.begin() + (y * 16 + x) * 4);
        }
    return 像素;
}

void 游戏场景::_进入树() {
    _已过 = 0;
    _淡入完成 = false;
    _淡入遮罩透明度 = 1.0;
    每帧回调 = [this](double 秒) {
        if (_淡入完成) return;
        _已过 += 秒;
        // Capped at 1 so a long frame cannot overshoot; 0.25 s of the 0.5 s gives t = 0.5 and an
        // alpha of 0.25.
        double t = std::min(_已过 / 淡入秒数, 1.0);
        _淡入遮罩透明度 = (1 - t) * (1 - t);  // ease-out: quick at first, gentle at the end
        淡入变化(_淡入遮罩透明度);
        if (t >= 1.0) _淡入结束();
    };
}

void 主场景::注册节点(const std::string& 层, const std::string& 名称, 节点工厂 工厂) {
    auto& 表 = 登记表();
    // A replaced entry keeps its place in the list, and with it its turn in the build order.
    auto it = std::find_if(表.begin(), 表.end(), [&](auto& e) { return e.名称 == 名称; });
    if (it != 表.end())
        *it = {层, 名称, std::move(工厂)};
    else
        表.push_back({层, 名称, std::move(工厂)});
}

void 主场景::注销节点(const std::string& 名称) {
    std::erase_if(登记表(), [&](auto& e) { return e.名称 == 名称; });
}

主场景::构建器::构建器() = default;

bool 主场景::构建器::已完成() const {
    return _场景 && _下一个 >= 登记表().size();
}

bool 主场景::构建器::推进() {
    if (!_场景) {
        _场景 = std::make_unique<游戏场景>();
        return 已完成();
    }
    if (已完成()) return true;
    // The index moves on before the factory runs, so a node that cannot be made is logged and
    // skipped, not retried.
    auto& 项 = 登记表()[_下一个++];
    // The layer is looked up in what has been built so far, so a panel that sits inside another
    // registered node must be registered after it.
    节点* 父 = 项.层.empty() ? static_cast<节点*>(_场景.get()) : _场景->获取节点(项.层);
    auto n = 父 && 项.工厂 ? 项.工厂() : nullptr;
    if (!n) {
        日志::警告(格式("[游戏场景] ⚠️ 无法创建节点: %s", 项.名称));
    } else {
        n->设置名称(项.名称);
        父->添加子节点(std::move(n));
    }
    if (!已完成()) return false;
    // Panels added at the root sit on the town; the bar above them, the windows above the bar,
    // and the quest giver's dialogue above everything.
    for (auto* 层 : {"按钮层", "UI层", "对话层"}) _场景->获取子节点(层)->移到最后();
    return true;
}

std::unique_ptr<游戏场景> 主场景::构建器::取出() {
    return 已完成() ? std::move(_场景) : nullptr;
}

std::unique_ptr<游戏场景> 主场景::立即构建() {
    构建器 b;
    while (!b.推进()) {
    }
    return b.取出();
}

void 游戏场景::_淡入结束() {
    _淡入完成 = true;
    _淡入遮罩透明度 = 0;
    每帧回调 = nullptr;
    for (auto& 行 : 欢迎消息()) L消息.添加系统(行);
}
