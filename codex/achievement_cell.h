// 成就格子: one achievement of the achievement window — name, description, progress bar and count,
// tinted gold once unlocked.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"

class 成就格子 : public 控件 {
  public:
    static constexpr double 最小宽度 = 300, 最小高度 = 100;

    成就格子();

    std::string 成就ID;
    std::string 名称文本, 描述文本, 数值文本;
    std::int64_t 进度最大 = 1, 进度值 = 0;
    bool 已解锁 = false;  // gold (1, 0.85, 0.3) when unlocked, grey (0.6, 0.6, 0.6) when not

    信号<> 显示变化;

    void 设置成就(const std::string& achievement_id);
    void 更新显示();
    static std::string 格式化数量(std::int64_t 数值);
};
