// The message window: redraw from the log and the category check boxes.
#include "core/message_log_window.h"

#include "core/main_scene.h"
#include "core/message_log.h"
#include "engine/format.h"

// A panel of the main scene, at its lower left above the button bar; not one of the bar's windows.
[[maybe_unused]] static const bool 消息窗口已登记 =
    (主场景::注册节点("", "消息窗口", [] { return std::make_unique<消息窗口>(); }), true);

消息窗口::消息窗口() : 控件("消息窗口") {
    设置位置({20, 游戏场景::高度 - 90 - 250});
    设置尺寸({480, 240});
}

void 消息窗口::_进入树() {
    _勾选.clear();
    for (auto* 分类 : L消息类::消息分类列表) _勾选.emplace_back(分类, L消息.获取分类显示(分类));
    _日志连接 = L消息.新消息添加.连接到([this](const 数组&) { _重绘(); });
    _重绘();
}

void 消息窗口::_离开树() {
    _日志连接.断开();
}

void 消息窗口::_重绘() {
    _显示文本.clear();
    for (auto& 消息 : L消息.消息列表)
        _显示文本 +=
            格式("[color=%s]%s[/color]\n", 记录::取文本(消息, "颜色", "#FFFFFF"), 记录::取文本(消息, "文本"));
    已重绘();
}

void 消息窗口::_on_勾选_toggled(const std::string& 分类, bool 勾选) {
    for (auto& [名, 值] : _勾选)
        if (名 == 分类) 值 = 勾选;
    L消息.设置分类显示(分类, 勾选);
}
