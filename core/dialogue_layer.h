// 对话层: the layer the quest giver writes its dialogue into. Closing it makes the next talk start
// from the first line.
#pragma once

#include "engine/node.h"

// What an NPC figure offers so that the dialogue layer can start its talk over.
class 可重置对话 {
  public:
    virtual ~可重置对话() = default;
    virtual void _重置对话状态() = 0;
};

class 对话层 : public 控件 {
  public:
    对话层();
    void _on_隐藏关闭按钮_pressed();
};
