// 探索窗口: the small status panel of the running exploration — map, time out, next reward, total
// aptitude, gold and items so far — with one button that starts the chosen group or ends it.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/signal.h"

class 探索窗口 : public 控件 {
  public:
    探索窗口();

    void 刷新();
    void _on_探索按钮_pressed();

    const std::string& 探索信息() const { return _信息; }
    const std::string& 按钮文本() const { return _按钮; }
    信号<> 界面变化;

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    std::string _信息, _按钮 = "探索";
    连接组 _连接;
};
