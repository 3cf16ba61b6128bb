// 炼丹窗口: the alchemy window — one recipe, ten 兔骨 and ten 灵韵结晶 from the bag for one 回春丹.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"

class 炼丹窗口 : public 控件 {
  public:
    static constexpr double 宽度 = 420, 高度 = 300;
    static constexpr const char* 材料一 = "兔骨";
    static constexpr const char* 材料二 = "灵韵结晶";
    static constexpr const char* 产物 = "回春丹";
    static constexpr std::int64_t 材料数量 = 10;

    struct 炼制检查 {
        bool 可以 = false;
        std::string 消息;  // the refusal shown to the player, "" when none is shown
    };

    炼丹窗口();

    // Changes nothing: enough of both materials in the bag, and room there for the product.
    炼制检查 检查炼制() const;
    void _on_回春丹_pressed();
    void _on_关闭按钮_pressed() { 隐藏(); }
};
