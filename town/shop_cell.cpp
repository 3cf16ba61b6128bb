// The shop cell: its product fields, price and stock texts, dimmed look, tooltip and click tests.
#include "town/shop_cell.h"

#include "core/toast.h"
#include "core/tooltip.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "town/shop_rules.h"

// Holds one product for the shop's grid and derives its look, its tooltip and its purchase
// request. 设置商品 copies the product record into the fields, 更新显示 computes the drawn values from
// them, and 请求购买 tests them on a click before emitting 购买请求. No money or stock moves here: the
// listener of that signal does the selling, and 更新库存 and 标记已购买 change both the field and 商品数据 to
// keep them in step.
商店格子::商店格子() : 物品格子("商店") {
    设置名称("商店格子");
    阻止拾取 = true;
    设置尺寸(格子尺寸);
}

// The tooltip is a child of the scene root, not of the cell, so it would outlive the cell if it
// were not released here.
商店格子::~商店格子() {
    _移除提示();
}

void 商店格子::_进入树() {
    物品格子::_进入树();
    槽位类型 = "商店";
    阻止拾取 = true;
    更新显示();
}

void 商店格子::_离开树() {
    _移除提示();
    物品格子::_离开树();
}

void 商店格子::设置商品(const 字典& 数据) {
    商品数据 = 数据.is_object() ? 数据 : 空字典();
    if (记录::有键(商品数据, "物品模板")) 物品模板 = 记录::取文本(商品数据, "物品模板");
    if (记录::有键(商品数据, "图标")) {
        字典 显示 = 物品数据();
        显示["图标"] = 记录::取文本(商品数据, "图标");
        设置物品数据(std::move(显示));
    }
    if (const auto* 实例 = 记录::找(商品数据, "物品实例数据"); 实例 && 实例->is_object())
        物品实例数据 = *实例;
    货币类型 = 记录::取文本(商品数据, "货币类型", "金币");
    售价 = 记录::取整数(商品数据, "售价");
    // A product without a stock entry gets -1, which stands for unlimited.
    库存 = 记录::取整数(商品数据, "库存", -1);
    已购买 = 记录::取布尔(商品数据, "已购买");
    已解锁 = 记录::取布尔(商品数据, "已解锁", true);
    满足条件 = 记录::取布尔(商品数据, "满足条件", true);
    条件描述 = 记录::取文本(商品数据, "条件描述");
    不可购买原因 = 记录::取文本(商品数据, "不可购买原因");
    更新显示();
}

// The balance is left out on purpose of this test: a product the player cannot afford stays bright
// and is refused at the click.
bool 商店格子::可购买外观() const {
    return !已购买 && 库存 != 0 && 已解锁 && 满足条件 && 不可购买原因.empty();
}

void 商店格子::更新显示() {
    // Nothing is computed outside the tree. _进入树 calls this again, so a product set earlier is
    // drawn then.
    if (!在树中()) return;
    auto& s = _商品显示;
    s.价格可见 = 售价 > 0;
    s.价格文本 = s.价格可见 ? 仙坊规则::格式化价格(售价) : "";
    s.价格颜色 = LUI资源.获取货币颜色(货币类型);
    s.货币图标 = s.价格可见 ? LUI资源.获取货币图标(货币类型) : "";
    s.库存为零 = 库存 == 0 || 已购买;
    // Stock 5 reads "5", sold out or bought reads "0", and unlimited gives "", which hides the
    // text.
    s.库存文本 = s.库存为零 ? "0" : 库存 > 0 ? std::to_string(库存) : "";
    s.变暗 = !可购买外观();
    调制 = s.变暗 ? 变暗调制 : 正常调制;
    物品格子::更新显示();
}

void 商店格子::更新库存(std::int64_t 新库存) {
    库存 = 新库存;
    商品数据["库存"] = 新库存;
    更新显示();
}

void 商店格子::标记已购买() {
    已购买 = true;
    库存 = 0;
    商品数据["已购买"] = true;
    商品数据["库存"] = 0;
    更新显示();
}

// ---- input ----

void 商店格子::_on_gui_input(按键 键) {
    if (键 == 按键::左键) 请求购买();
}

void 商店格子::请求购买() {
    // This test must precede the stock test: 标记已购买 also sets the stock to 0, and the player would
    // otherwise be told that the product is sold out.
    if (已购买) return void(L提示::弹出("该商品已购买过！", 2));
    if (库存 == 0) return void(L提示::弹出("该商品已售罄！", 2));
    if (!已解锁) return void(L提示::弹出("该商品尚未解锁！完成对应条件后可购买", 2));
    if (!满足条件) return void(L提示::弹出(" 未满足购买条件！请查看商品详情", 2));
    if (!不可购买原因.empty()) return void(L提示::弹出("❌ " + 不可购买原因, 2));
    const auto 余额 = 仙坊规则::货币余额(货币类型);
    if (余额 < 售价)
        return void(
            L提示::弹出(格式("%s不足！需要: %d, 当前: %d", 仙坊规则::货币名称(货币类型), 售价, 余额), 2));
    购买请求(商品数据);
}

void 商店格子::_on_mouse_entered() {
    if (已购买 || 库存 == 0) return;
    // Drops a tooltip still open before _提示 is overwritten, since the old one could not be reached
    // afterwards.
    _移除提示();
    if (const auto 文本 = 商品提示文本(); !文本.empty()) {
        _提示 = 场景树.根节点().创建子节点<LTooltip>();
        _提示->显示(文本);
    }
    if (已解锁 && 满足条件) 物品格子::_on_mouse_entered();
}

void 商店格子::_on_mouse_exited() {
    _移除提示();
    物品格子::_on_mouse_exited();
}

// Can be called repeatedly, because the pointer is reset. The tooltip is hidden at once, as its
// release is only queued.
void 商店格子::_移除提示() {
    if (!_提示) return;
    _提示->隐藏();
    _提示->队列释放();
    _提示 = nullptr;
}

std::string 商店格子::商品提示文本() const {
    std::string t;
    if (const auto 名称 = 记录::取文本(商品数据, "名称"); !名称.empty())
        t += 格式("[color=#FFD700][b]%s[/b][/color]\n", 名称);
    if (const auto 描述 = 记录::取文本(商品数据, "描述"); !描述.empty()) t += 描述 + "\n";
    if (!满足条件 && !条件描述.empty())
        t += "\n[color=#FF6347][b]━━━ 购买条件 ━━━[/b][/color]\n" + 条件描述 + "\n";
    if (!不可购买原因.empty()) t += 格式("[color=#FF6347]✗ %s[/color]\n", 不可购买原因);
    if (售价 > 0)
        t += 格式("[color=%s]价格: %s%s[/color]", 仙坊规则::价格颜色(货币类型), 仙坊规则::格式化价格(售价),
                  仙坊规则::货币名称(货币类型));
    if (库存 >= 0)
        t += 格式("\n[color=%s]库存: %d[/color]", 库存 > 0 ? "#00FF00" : "#FF0000", 库存);
    else
        t += "\n[color=#88CC88]库存: 无限[/color]";
    if (记录::取布尔(商品数据, "一次性")) t += "\n[color=yellow]⚠️ 一次性商品[/color]";
    // Trimmed at both ends.
    const auto 首 = t.find_first_not_of(" \n\t");
    if (首 == std::string::npos) return "";
    const auto 尾 = t.find_last_not_of(" \n\t");
    return t.substr(首, 尾 - 首 + 1);
}
