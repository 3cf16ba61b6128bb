// The title screen's start sequence, reset and quit.
#include "core/title_screen.h"

#include <algorithm>

#include "core/audio.h"
#include "core/confirm_dialog.h"
#include "core/game_start.h"
#include "core/save.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_tree.h"

const char* const 开始场景::点[3] = {".", "..", "..."};

const std::vector<std::string>& 开始场景::有趣提示() {
    static const std::vector<std::string> 提示 = {
        "正在为盔甲打蜡",     "正在为筋斗云加油",     "正在擦拭金箍棒",   "正在整理背包",
        "正在唤醒土地公",     "正在检查丹炉火候",     "正在调试七十二变", "正在给老马猴梳毛",
        "正在帮白骨精敷面膜", "正在给雷公的锤子充电", "正在给哮天犬顺毛", "正在给玉兔喂胡萝卜",
        "正在帮千里眼擦眼镜"};
    return 提示;
}

开始场景::开始场景() : 控件("开始场景") {
    设置尺寸({游戏场景::宽度, 游戏场景::高度});
    创建子节点<控件>("背景")->创建子节点<控件>("视频播放");
    for (auto* 名 : {"版本显示", "开始按钮", "强制重置按钮", "退出按钮"}) 创建子节点<控件>(名);
}

void 开始场景::_进入树() {
    const char* 版本 = QUORVEL_VERSION;
    版本文本 = std::string("v") + (*版本 ? 版本 : "1.0.0");
    L音频.播放bgm(标题音乐);
    每帧回调 = [this](double 秒) { _每帧(秒); };
    状态变化();
}

void 开始场景::_on_开始按钮_pressed() {
    // Nothing in the sequence clears this flag again, so later presses cannot restart the fade or
    // the build.
    if (_正在加载) return;
    _正在加载 = true;
    _阶段 = 阶段::淡出;
    _已过 = 0;
}

void 开始场景::_每帧(double 秒) {
    if (_阶段 == 阶段::淡出) {
        _已过 += 秒;
        // The clamp ends the fade at exactly 1 even after a long frame; halfway, at 0.15 s, t is
        // 0.5 and the opacity 0.25.
        double t = std::min(_已过 / 淡出秒数, 1.0);
        _淡出遮罩透明度 = t * t;  // ease-in
        状态变化();
        if (t >= 1.0) _开始存档与加载();
        return;
    }
    if (_阶段 != 阶段::加载) return;
    if (++_帧计数 >= 每点帧数) {
        _帧计数 = 0;
        // The index starts at 0 and moves before use, so the first text, after 20 frames, ends in
        // "..", then "...", then ".".
        _点下标 = (_点下标 + 1) % 3;
        _加载提示文本 = _提示 + 点[_点下标];
        状态变化();
    }
    if (_构建器->推进()) _切换到主场景();
}

void 开始场景::_开始存档与加载() {
    开始游戏存档();
    // Runs once the save is settled; the check is needed because calling an empty std::function
    // throws.
    if (属性重算) 属性重算();
    L音频.播放bgm(游戏音乐);
    _提示 = *全局随机.挑选(有趣提示());
    _构建器 = std::make_unique<主场景::构建器>();
    _阶段 = 阶段::加载;
}

void 开始场景::_切换到主场景() {
    _阶段 = 阶段::空闲;
    auto 场景 = _构建器->取出();
    _构建器.reset();
    auto& 根 = 场景树.根节点();
    auto* 新场景 = 根.添加子节点(std::move(场景));
    // The toasts (and anything else at the root) stay above the scene, in their own order.
    std::vector<节点*> 其余;
    // Collected first, since moving nodes while walking the child list would disturb the loop:
    // title, A, B, scene becomes title, scene, A, B.
    for (auto& c : 根.子节点())
        if (c.get() != 新场景 && c.get() != this) 其余.push_back(c.get());
    for (auto* n : 其余) n->移到最后();
    // Queued rather than immediate, because this runs inside the node's own frame callback.
    队列释放();
}

void 开始场景::_on_强制重置按钮_pressed() {
    // Deleting the save cannot be undone: ask first.
    if (!_重置弹窗标记.expired()) _重置弹窗->队列释放();
    auto* 弹窗 = L弹窗::创建(this);
    _重置弹窗 = 弹窗;
    // The marker expires with the dialog, so the next press can tell whether the raw pointer may
    // still be used.
    _重置弹窗标记 = 弹窗->存活标记();
    弹窗->设置内容("重置存档",
                   "[color=#FF5252]确定要删除当前存档吗？[/color]\n\n删除后无法恢复，游戏将会退出。\n"
                   "本地备份与设置不会被删除。");
    auto 标记 = 存活标记();
    弹窗->弹出([this, 标记](const 字典& 结果) {
        if (!标记.expired() && 记录::取布尔(结果, "确定")) _执行重置();
    });
    // After the dialog has centred itself (a deferred call made before this one).
    场景树.延迟调用([弹窗, 弹窗标记 = _重置弹窗标记] {
        if (弹窗标记.expired()) return;
        弹窗->设置位置({(游戏场景::宽度 - L弹窗::固定尺寸.x) / 2, 按钮区顶 - L弹窗::固定尺寸.y - 16});
    });
}

void 开始场景::_执行重置() {
    // Starts true so that a missing save counts as cleared; a failed deletion drops the final
    // message, but the program quits either way.
    bool 已清除 = true;
    if (L存档.存档是否存在()) {
        已清除 = L存档.删除存档();
        if (已清除)
            日志::信息("[开始场景] ✅ 已删除损坏的主存档");
        else
            日志::错误("[开始场景] ❌ 删除主存档失败");
    }
    if (已清除) 日志::信息("[开始场景] 🎉 存档已清除，请重启游戏");
    程序::退出();
}

void 开始场景::_on_退出按钮_pressed() {
    程序::退出();
}
