// Closing the dialogue layer.
#include "core/dialogue_layer.h"

// Closing resets the talk of one NPC looked up in the parent, then hides.
对话层::对话层() : 控件("对话层") {
    创建子节点<控件>("隐藏关闭按钮");
    隐藏();
}

void 对话层::_on_隐藏关闭按钮_pressed() {
    auto* 场景 = 父节点();
    auto* npc = 场景 ? 场景->获取节点("NPC层/NPC老马猴") : nullptr;
    if (auto* 可重置 = dynamic_cast<可重置对话*>(npc)) 可重置->_重置对话状态();
    隐藏();
}
