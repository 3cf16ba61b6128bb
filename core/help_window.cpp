// The help window's article lookup and its first display.
#include "core/help_window.h"

#include "core/main_scene.h"

帮助窗口::帮助窗口() : 控件("帮助窗口") {
    auto* 背景 = 创建子节点<控件>("背景");
    背景->创建子节点<控件>("下拉容器")->创建子节点<控件>("按钮容器");
    背景->创建子节点<控件>("文本信息");
    设置尺寸({880, 640});
    设置位置({(游戏场景::宽度 - 880) / 2, (游戏场景::高度 - 640) / 2 - 30});
    隐藏();
}

void 帮助窗口::_进入树() {
    // The first article is already there, its button pressed, when the player first opens the window.
    if (_当前标题.empty() && !帮助内容().empty()) 显示文章(帮助内容().front().first);
}

void 帮助窗口::显示文章(const std::string& 按钮标题) {
    _当前标题 = 按钮标题;
    _当前文本 = 无内容;
    for (auto& [标题, 文章] : 帮助内容())
        if (标题 == 按钮标题) _当前文本 = 文章;
    内容变化();
}
