// The dialogue box's text and buttons.
#include "town/quest_giver_box.h"

对话框::对话框() : 控件("对话框") {
    设置尺寸({900, 290});
    设置位置({350, 500});
}

std::vector<std::string> 对话框::按钮文本() const {
    std::vector<std::string> out;
    for (auto& b : _按钮) out.push_back(b.文本);
    return out;
}

void 对话框::设置内容(std::string 文本) {
    _内容 = std::move(文本);
    内容变化();
}

void 对话框::清空按钮() {
    _按钮.clear();
    内容变化();
}

void 对话框::添加按钮(std::string 文本, std::function<void()> 按下) {
    _按钮.push_back({std::move(文本), std::move(按下)});
    内容变化();
}

void 对话框::按下按钮(std::size_t 序号) {
    if (序号 >= _按钮.size()) return;
    auto 动作 = _按钮[序号].按下;  // the action clears the buttons it belongs to
    if (动作) 动作();
}
