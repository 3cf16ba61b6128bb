// 帮助窗口: the help window of the main scene. A column of buttons lists the built-in articles;
// each button's caption is the key of its article, shown as rich text.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"

class 帮助窗口 : public 控件 {
  public:
    帮助窗口();

    // Title → article (rich-text markup), in the order of the buttons.
    static const std::vector<std::pair<std::string, std::string>>& 帮助内容();
    static constexpr const char* 无内容 = "暂无内容";

    const std::string& 当前文本() const { return _当前文本; }
    const std::string& 当前标题() const { return _当前标题; }  // caption of the pressed button
    信号<> 内容变化;

    // A button's press: the article keyed by that caption, or "暂无内容".
    void 显示文章(const std::string& 按钮标题);
    void _on_关闭按钮_pressed() { 隐藏(); }

  protected:
    void _进入树() override;

  private:
    std::string _当前文本;
    std::string _当前标题;
};
