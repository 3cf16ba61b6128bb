// 任务窗口: the quest tracker panel of the main scene, listing the quests under way and ready to
// hand in with their progress; it redraws on every change the quest service reports.
#pragma once

#include <string>

#include "engine/node.h"

class 任务窗口 : public 控件 {
  public:
    任务窗口();

    // 背景/任务内容: the rich text of the list.
    const std::string& 任务内容() const { return _内容; }
    信号<> 内容变化;

    void 刷新显示();
    void 显示面板();
    void 隐藏面板() { 隐藏(); }

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    std::string _内容;
    连接组 _连接;
};
