// 对话框: the box of the dialogue layer that the quest giver writes into: a rich-text line area
// (对话内容) and a column of buttons (任务按钮), each with its caption and its action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

class 对话框 : public 控件 {
  public:
    struct 按钮 {
        std::string 文本;
        std::function<void()> 按下;
    };

    对话框();

    const std::string& 对话内容() const { return _内容; }
    const std::vector<按钮>& 任务按钮() const { return _按钮; }
    std::vector<std::string> 按钮文本() const;
    信号<> 内容变化;

    void 设置内容(std::string 文本);
    void 清空按钮();
    void 添加按钮(std::string 文本, std::function<void()> 按下);
    // A press of the button at that place; its action may rebuild the buttons.
    void 按下按钮(std::size_t 序号);

  private:
    std::string _内容;
    std::vector<按钮> _按钮;
};
