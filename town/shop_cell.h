// 商店格子: one product in the shop's grid. An item cell with a price, the remaining stock, a dimmed
// look for what cannot be bought, a product tooltip, and a left click that asks the shop to sell.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui_resources.h"
#include "inventory_ui/item_cell.h"

class LTooltip;

class 商店格子 : public 物品格子 {
  public:
    static constexpr 二维 格子尺寸{76, 92};
    static constexpr 颜色 变暗调制{0.5, 0.5, 0.5, 0.7};
    enum class 按键 { 左键, 右键, 其他 };

    商店格子();
    ~商店格子() override;

    字典 商品数据 = 空字典();
    std::string 货币类型 = "金币";
    std::int64_t 售价 = 0;
    std::int64_t 库存 = -1;
    bool 已购买 = false;
    bool 已解锁 = true;
    bool 满足条件 = true;
    std::string 条件描述;
    std::string 不可购买原因;  // the product would grant nothing

    // What the view draws besides the item cell's look, filled by 更新显示.
    struct 商品显示 {
        bool 价格可见 = false;
        std::string 价格文本;
        颜色 价格颜色;
        std::string 货币图标;
        std::string 库存文本;   // "" hides it
        bool 库存为零 = false;  // drawn red
        bool 变暗 = false;
    };
    const 商品显示& 商品外观() const { return _商品显示; }

    void 设置商品(const 字典& 数据);
    void 更新显示();
    void 更新库存(std::int64_t 新库存);
    void 标记已购买();
    bool 可购买外观() const;

    void _on_gui_input(按键 键);
    void _on_mouse_entered();
    void _on_mouse_exited();
    // Runs the click's tests in order; emits 购买请求 when all pass.
    void 请求购买();
    std::string 商品提示文本() const;
    LTooltip* 商品提示() const { return _提示; }

    信号<const 字典&> 购买请求;

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    void _移除提示();
    商品显示 _商品显示;
    LTooltip* _提示 = nullptr;
};
