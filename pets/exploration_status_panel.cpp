// The exploration status panel: its text by state, redrawn on the service's signals and each frame
// of a running exploration, and its start-or-end button.
#include "pets/exploration_status_panel.h"

#include "core/toast.h"
#include "engine/format.h"
#include "pets/exploration.h"
#include "pets/pets.h"

// Shows the exploration service's state as rich text, built anew at each redraw and followed by
// 界面变化. While the panel is in the tree the service's two signals trigger a redraw, and during an
// exploration so does each frame, because the countdown moves. The button ends a running
// exploration, or starts one on the default map with the pets marked 探索, and shows the service's
// refusal if there is one.
探索窗口::探索窗口() : 控件("探索窗口") {
    设置位置({1370, 560});
    设置尺寸({220, 160});
    每帧回调 = [this](double) {
        if (L灵宠探索.是否探索中) 刷新();
    };
}

void 探索窗口::_进入树() {
    _连接 += L灵宠探索.探索状态变化.连接到([this] { 刷新(); });
    _连接 += L灵宠探索.探索奖励获得.连接到([this](const 字典&) { 刷新(); });
    刷新();
}

void 探索窗口::_离开树() {
    _连接.断开全部();
}

void 探索窗口::刷新() {
    auto& S = L灵宠探索;
    if (!S.是否探索中) {
        _信息 = "[color=#AAAAAA]暂无探索[/color]";
        _按钮 = "探索";
    } else {
        // Whole seconds, fractions cut off: 3725.8 shows as 1:02:05.
        const auto 总 = static_cast<long long>(S.探索总时长);
        const auto 余 = static_cast<long long>(S.获取剩余时间());
        std::int64_t 金币 = 0, 物品 = 0;
        for (auto& [名, 数] : S.收获记录.items()) (名 == "金币" ? 金币 : 物品) += 记录::转整数(数);
        _信息 = 格式("[color=#FFD700]%s[/color]\n", L灵宠探索类::地图名称(S.当前探索地图ID)) +
                格式("探索时长：%d:%02d:%02d\n", 总 / 3600, 总 / 60 % 60, 总 % 60) +
                格式("下次奖励：%d:%02d\n", 余 / 60, 余 % 60) +
                格式("总资质：[color=#FFD700]%d[/color]\n", S.计算资质总和(S.探索灵宠列表)) +
                格式("金币：[color=#FFD700]%d[/color]\n", 金币) +
                格式("物品：[color=#4FC3F7]%d[/color]", 物品);
        _按钮 = "结束探索";
    }
    界面变化.发出();
}

void 探索窗口::_on_探索按钮_pressed() {
    auto& S = L灵宠探索;
    if (S.是否探索中) {
        字典 r = S.结束探索();
        if (记录::取布尔(r, "成功"))
            L提示::弹出(探索收获提示(记录::取字典(r, "收获")), 0);
        else
            L提示::弹出(记录::取文本(r, "消息", "无法结束探索"), 2);
        刷新();
        return;
    }
    // The group is not checked here; its size, types and map are left to 开始探索.
    std::vector<std::string> 组;
    for (auto& p : L灵宠.获取所有灵宠())
        if (记录::取文本(p, "状态") == "探索") 组.push_back(记录::取文本(p, "唯一ID"));
    字典 r = S.开始探索(S.默认地图(), 组);
    if (记录::取布尔(r, "成功")) {
        L提示::弹出("探索开始！灵宠们已出发", 1);
        刷新();
    } else {
        L提示::弹出(记录::取文本(r, "消息", "无法开始探索"), 2);
    }
}
