// 套装获取页: the GM panel's page that grants the six pieces of an equipment suit at a chosen
// quality, rolled for the suit's stage.
#pragma once

#if QUORVEL_DEV_BUILD

#include <string>

#include "engine/node.h"
#include "engine/record.h"

class 套装获取页 : public 控件 {
  public:
    // suit name → {"关卡ID", "装备列表"}, in button order.
    static const 字典& _GM_套装定义();

    套装获取页() { 设置名称("套装获取"); }

    int _套装_品质选择 = 3;  // quality 0 "未知" to 6 "仙器"

    // The number of pieces that reached the bag.
    int _on_获取套装按钮_pressed(const std::string& 套装名);
};

#endif
