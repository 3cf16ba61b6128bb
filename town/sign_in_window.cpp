// The sign-in window: its button and status text from the sign-in information, and its timer.
#include "town/sign_in_window.h"

#include "core/main_scene.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/timer.h"
#include "town/sign_in.h"

namespace {
// Shows the sign-in service's state and passes the button press on to it. 刷新 fetches the
// information record, fills the public text fields and signals the view; it runs on entering the
// tree, on showing, on each timer tick while visible and after a successful sign-in. The window
// keeps no sign-in state of its own beyond these texts.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "签到窗口", [] { return std::make_unique<签到窗口>(); }), true);
}

签到窗口::签到窗口() : 控件("签到窗口") {
    auto* 背景 = 创建子节点<控件>("背景");
    背景->创建子节点<控件>("签到按钮");
    背景->创建子节点<控件>("签到状态");
    背景->创建子节点<控件>("关闭按钮");
    设置尺寸({520, 560});
    设置位置({(游戏场景::宽度 - 520) / 2, (游戏场景::高度 - 560) / 2});
    隐藏();
}

void 签到窗口::_进入树() {
    // The timer doubles as the mark of the first entry: entering the tree again neither adds a
    // second timer nor connects twice.
    if (!_刷新计时器) {
        _刷新计时器 = 创建子节点<计时器>(1.0, false, "刷新计时器");
        _连接 += _刷新计时器->timeout.连接到([this] {
            if (可见()) 刷新();
        });
        _连接 += 可见性变化.连接到([this](bool 可见) {
            if (可见) {
                刷新();
                _刷新计时器->开始();
            } else {
                _刷新计时器->停止();
            }
        });
    }
    // Fills the fields before the window is first shown.
    刷新();
}

void 签到窗口::刷新() {
    const 字典 信息 = L签到.获取签到信息();
    // Tested first, so a day already signed disables the button whatever 可以签到 says.
    if (记录::取布尔(信息, "今日已签到")) {
        按钮文本 = "✅ 今日已签到";
        按钮可用 = false;
    } else if (记录::取布尔(信息, "可以签到")) {
        按钮文本 = "📅 点击签到";
        按钮可用 = true;
    } else {
        按钮文本 = "⏳ 等待刷新";
        按钮可用 = false;
    }
    状态文本 = 状态文本自(信息);
    界面变化();
}

// Builds the text from the record alone and asks no service, so it can be called without a window.
std::string 签到窗口::状态文本自(const 字典& 信息) {
    std::string t;
    auto 行 = [&t](const std::string& s) { t += s + "\n"; };
    行("[center][color=gold]═════════ 📅 每日签到 ═════════[/color][/center]");
    行("");
    行("[color=white]━━━ 签到信息 ━━━[/color]");
    行("");
    行(格式("📆 上次签到：[color=cyan]%s[/color]", 记录::取文本(信息, "上次签到时间")));
    const auto 连续 = 记录::取整数(信息, "连续天数");
    行(格式("🔥 连续签到：[color=orange]%d[/color] 天", 连续));
    行(格式("📊 总计签到：[color=aqua]%d[/color] 次", 记录::取整数(信息, "总天数")));
    行("");
    // 0 means that no milestone is left, and the section is dropped. With a streak of 8 and the
    // next milestone at 14, the text says 6 days remain.
    if (const auto 里程碑 = 记录::取整数(信息, "下一个里程碑"); 里程碑 > 0) {
        const 字典 奖励 = 记录::取字典(信息, "下一个奖励");
        行("[color=green]━━━ 下个里程碑 ━━━[/color]");
        行("");
        行(格式("🎯 距离 [color=yellow]%d天[/color] 连续签到 (还需[color=red]%d[/color]天)", 里程碑,
                里程碑 - 连续));
        行(格式("🎁 奖励：[color=pink]%s[/color]", 记录::取文本(奖励, "描述")));
        行(格式("   💰 金币 +%d", 记录::取整数(奖励, "金币")));
        行(格式("   💎 灵石 +%d", 记录::取整数(奖励, "灵石")));
        行("");
    }
    if (const auto 秒 = 记录::取整数(信息, "下次重置"); 秒 > 0) {
        行("[color=gray]━━━ 计时器 ━━━[/color]");
        行("");
        行(格式("⏱️ 距离下次签到：[color=lime]%s[/color]", L签到类::格式化倒计时(秒)));
    } else {
        行("");
        行("[color=lime]✨ 今天还可以签到，快点击上方按钮！[/color]");
    }
    行("");
    t += "[color=gray]═══════════════════════════[/color]";
    return t;
}

void 签到窗口::_on_签到按钮_pressed() {
    if (L签到.执行签到()) {
        L提示::弹出("🎉 签到成功！", 1);
        // Updates the button at once instead of at the next tick.
        刷新();
    } else if (记录::取布尔(L签到.获取签到信息(), "今日已签到")) {
        L提示::弹出("ℹ️ 今天已经签过到了哦~", 2);
    } else {
        L提示::弹出("⚠️ 签到失败，请稍后重试", 2);
    }
}

void 签到窗口::_on_关闭按钮_pressed() {
    隐藏();
    // Found by name, so this window needs no link to the other; if it is not in the tree, closing
    // just hides this one.
    if (auto* 乞灵 = 场景树.根节点().查找节点("乞灵窗口")) 乞灵->显示();
}
