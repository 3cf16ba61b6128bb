// 资源面板: the gold, spirit-stone and aura totals of the main scene. The shell cannot see the
// character library, so whoever assembles the scene hands it where each total comes from. Its view
// gives it the size it takes on screen, so the status bar can stand beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/node.h"

struct 货币来源 {
    std::function<std::int64_t()> 读取;
    // Connects a listener to the total's change signal (it carries the new total).
    std::function<连接(std::function<void(std::int64_t)>)> 订阅;
};

class 资源面板 : public 控件 {
  public:
    资源面板(货币来源 金币, 货币来源 灵石, 货币来源 灵气);

    // "金币:%d", "灵石:%d", "灵气:%d" (序号 0, 1, 2) with the total.
    static std::string 格式化(int 序号, std::int64_t 总数);

    const std::string& 金币文本() const { return _文本[0]; }
    const std::string& 灵石文本() const { return _文本[1]; }
    const std::string& 灵气文本() const { return _文本[2]; }
    信号<> 文本变化;

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    void _设置(int 序号, std::int64_t 总数);

    货币来源 _来源[3];
    std::string _文本[3];
    连接组 _连接;
};
