// 消息窗口: the main scene's panel that lists the message log and holds one check box per category
// deciding whether new messages of it are recorded. The view draws 显示文本 and forwards input.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"

class 消息窗口 : public 控件 {
  public:
    消息窗口();

    // The log as markup, one line per record in its colour; redrawn on every change.
    const std::string& 显示文本() const { return _显示文本; }
    // Check boxes in the log's category order: category and ticked.
    const std::vector<std::pair<std::string, bool>>& 勾选() const { return _勾选; }

    void _on_勾选_toggled(const std::string& 分类, bool 勾选);

    信号<> 已重绘;

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    void _重绘();

    std::string _显示文本;
    std::vector<std::pair<std::string, bool>> _勾选;
    连接 _日志连接;
};
