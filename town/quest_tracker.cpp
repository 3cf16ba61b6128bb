// The quest tracker's list.
#include "town/quest_tracker.h"

#include "core/main_scene.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "town/quest_service.h"

// Shows the running quests as one rich text that is rebuilt from L任务 on each redraw. Signals from
// the service only trigger 刷新显示 and their arguments are ignored, so the panel holds no quest state
// that could go stale.
任务窗口::任务窗口() : 控件("任务窗口") {
    设置尺寸({270, 240});
    设置位置({游戏场景::宽度 - 290, 110});
}

void 任务窗口::_进入树() {
    // Clears earlier connections, so entering the tree again does not redraw twice per signal.
    _连接.断开全部();
    _连接 += L任务.任务状态变化.连接到([this](const std::string&, int) { 刷新显示(); });
    _连接 += L任务.任务进度更新.连接到([this](const std::string&, int, int) { 刷新显示(); });
    _连接 += L任务.数据已加载.连接到([this] { 刷新显示(); });
    // The first drawing is deferred, and the weak mark stops it if the window has been destroyed
    // meanwhile.
    场景树.延迟调用([this, 存活 = 存活标记()] {
        if (!存活.expired()) 刷新显示();
    });
}

void 任务窗口::显示面板() {
    显示();
    // Recounts collect goals before drawing, so items picked up before acceptance show up.
    L任务.检查收集进度();
    刷新显示();
}

void 任务窗口::刷新显示() {
    const auto 列表 = L任务.获取进行中任务();
    if (列表.empty()) {
        _内容 = "[color=#B8B8B8]去找老马猴聊聊吧[/color]";
        内容变化();
        return;
    }
    std::string 文本 = "[color=#FFD700]📜 当前任务[/color]\n";
    for (auto& 信息 : 列表) {
        const bool 可提交 = 记录::取整数(信息, "当前状态") == L任务类::可提交;
        const std::string 标记 = 可提交 ? "✅" : "🔄";
        const std::string 色 = 可提交 ? "#88FF88" : "#88CCFF";
        文本 += 格式("\n[color=%s]%s 【%s】[/color]", 色, 标记, 记录::取文本(信息, "名称"));
        文本 += 格式("\n[color=#CCCCCC]%s[/color]", 记录::取文本(信息, "描述"));
        文本 += 格式("\n[color=#FFFF88]进度: %d/%d[/color]", 记录::取整数(信息, "当前进度"),
                     记录::取整数(信息, "目标数量"));
        文本 += "\n[color=#AAAAAA]───────────────[/color]";
    }
    _内容 = std::move(文本);
    内容变化();
}
