// The bag window's item actions: right clicks and menu choices, using one or many, wearing,
// socketing mode and the inlay, gem removal from a carried piece, selling and breaking down, the
// warehouse moves and the enhancement window's slots.
#include <algorithm>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/consumables.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "core/confirm_dialog.h"
#include "core/message_log.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/viewport.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/bag_window_links.h"
#include "inventory_ui/item_cell.h"
#include "inventory_ui/item_menu.h"
#include "inventory_ui/percent_text.h"

namespace {
// Finds a sibling of the given window by name and returns it as the asked interface. A missing
// parent, a missing or hidden sibling and a sibling without that interface all give null, so
// callers test one pointer.
template <class 接口>
接口* 可见窗口(const 节点& 窗口, const char* 名称) {
    auto* 层 = 窗口.父节点();
    auto* n = 层 ? 层->获取子节点(名称) : nullptr;
    return n && n->可见() ? dynamic_cast<接口*>(n) : nullptr;
}

// Falls back to the template key when the resource is missing or carries an empty name.
std::string 显示名(const Item* t, const std::string& 模板) {
    return t && !t->名字.empty() ? t->名字 : 模板;
}

二维 菜单位置() {
    const auto p = 视口.鼠标位置();
    return {p.x + 5, p.y + 5};
}
}  // namespace

std::string 背包窗口::宝石属性文本(const 字典& 孔) {
    const auto 名 = 记录::取文本(孔, "属性名");
    const double 值 = 记录::取浮点(孔, "属性值");
    if (Item::是百分比属性(名)) return 格式("%s+%s", 名, 百分比文本(值, 0));
    return 格式("%s+%d", 名, static_cast<std::int64_t>(值));
}

// ---- clicks ----

void 背包窗口::_on_格子_右键点击(物品格子* 格子) {
    if (!格子 || 格子->槽位类型 != "背包" || 格子->唯一ID.empty()) return;
    // A copy, because the refreshes below rewrite the cell's own 唯一ID.
    const std::string id = 格子->唯一ID;
    // With the warehouse panel open, a right click means storing and nothing else: each branch
    // returns before the item could be used or worn.
    if (_仓库背景->可见()) {
        if (L背包.仓库是否已满()) return (void)L提示::弹出("❌ 仓库已满", 2);
        if (L背包.移入仓库(id)) {
            刷新显示();
            刷新仓库显示();
            L提示::弹出("已放入仓库", 1);
        } else {
            L提示::弹出("❌ 放入失败", 2);
        }
        return;
    }
    auto 记录 = L背包.获取物品实例(id);
    const auto 模板 = 记录::取文本(记录, "物品模板");
    const Item* t = 记录.empty() ? nullptr : L物品数据中心.获取物品资源(模板);
    // The enhancement window gets the click ahead of use, socketing and wear; false lets the usual
    // action follow.
    if (t && _放入强化窗口(id, 记录)) return;

    if (!t) return;
    if (Item::是消耗品(t->类型值())) return _使用一个(id, 模板);
    if (t->类型 == 物品类型::宝石) return 进入镶嵌模式(记录);
    // Whatever is neither consumable nor gem ends here; _穿戴 silently drops items that have no
    // equipment slot.
    _穿戴(id, 模板);
}

// Rules of the open enhancement window; true when the click was used there.
bool 背包窗口::_放入强化窗口(const std::string& 唯一ID, const 字典& 记录) {
    auto* 强化 = 可见窗口<强化窗口放入>(*this, "强化窗口");
    if (!强化) return false;
    const auto 模板 = 记录::取文本(记录, "物品模板");
    const auto* t = L物品数据中心.获取物品资源(模板);
    const bool 装备 = t && t->类型 == 物品类型::装备;
    const auto 页面 = 强化->当前页面();
    if (装备 && 页面 == "强化" && 强化->有强化槽()) {
        强化->放入强化槽(唯一ID);
        // The slot is read back to learn whether the piece was taken. A refusal still returns
        // true, so the click does not go on to wear the piece.
        if (强化->强化槽物品ID() == 唯一ID) L提示::弹出("已放入装备格", 1);
        return true;
    }
    if (装备 && 页面 == "承继") {
        // An enhanced piece goes to 原装备 while that is empty, otherwise to 新装备. A piece at 强化等级 0
        // skips 原装备 even when it is free.
        std::string 槽;
        if (强化->承继槽为空("原装备") && 记录::取整数(记录, "强化等级") > 0)
            槽 = "原装备";
        else if (强化->承继槽为空("新装备"))
            槽 = "新装备";
        // Both slots taken: the receiver's refusal says so; the piece is never worn from here.
        if (槽.empty()) 槽 = "新装备";
        if (强化->放入承继槽(唯一ID, 槽)) L提示::弹出(格式("已放入%s格", 槽), 1);
        return true;
    }
    // Charms are told apart by a substring of the template key. Other items on this page return
    // false and keep their normal right click.
    if (!装备 && 页面 == "强化") {
        std::string 类型;
        if (模板.find("保护") != std::string::npos)
            类型 = "保护符";
        else if (模板.find("幸运") != std::string::npos)
            类型 = "幸运符";
        if (类型.empty()) return false;
        if (强化->放入符槽(唯一ID, 类型)) L提示::弹出(格式("已放入%s格", 类型), 1);
        return true;
    }
    // Reached by equipment on other pages, or on the 强化 page without a slot, and by other items
    // off that page.
    return false;
}

void 背包窗口::_on_格子_菜单操作(物品格子* 格子, const std::string& 操作) {
    if (!格子) return;
    // Gem cells carry a template but no 唯一ID, so they are handled before the empty-id test below,
    // which would drop them.
    if (格子->槽位类型 == "宝石仓库") {
        const auto key = 格子->物品模板;
        if (操作 == "镶嵌") {
            if (L宝石.获取宝石数量(key) <= 0) return (void)L提示::弹出("没有该宝石", 2);
            进入镶嵌模式(key);
        } else if (操作 == "合成") {
            L宝石.合成宝石(key);
            刷新宝石显示();
        } else if (操作 == "合成全部") {
            L宝石.合成全部宝石(key);
            刷新宝石显示();
        }
        return;
    }
    if (格子->唯一ID.empty()) return;
    const std::string id = 格子->唯一ID, 模板 = 格子->物品模板;
    const auto 记录 = L背包.获取物品实例(id);
    if (记录.empty() || !L物品数据中心.获取物品资源(模板)) return;
    if (操作 == "使用")
        _使用(id, 模板);
    else if (操作 == "穿戴")
        _穿戴(id, 模板);
    else if (操作 == "镶嵌")
        进入镶嵌模式(记录);
    else if (操作 == "出售")
        _出售(id, 模板);
    else if (操作 == "拆卸宝石")
        _拆卸宝石(id);
}

void 背包窗口::_on_仓库格子_右键点击(物品格子* 格子) {
    if (!格子 || 格子->唯一ID.empty()) return;
    if (L背包.从仓库取回(格子->唯一ID)) {
        刷新显示();
        刷新仓库显示();
        L提示::弹出("已移回背包", 1);
    } else {
        L提示::弹出("❌ 移动失败", 2);
    }
}

void 背包窗口::_on_仓库格子_左键点击(物品格子* 格子) {
    _on_仓库格子_右键点击(格子);
}

// ---- use ----

std::int64_t 背包窗口::最大可用数量(const std::string& 物品模板, std::int64_t n) const {
    // Returns 0 for an unknown template, and 1 for items that are used singly, which makes _使用
    // skip its quantity dialog.
    const auto* t = L物品数据中心.获取物品资源(物品模板);
    if (!t) return 0;
    if (t->类型 == 物品类型::灵宠技能) return 1;
    const auto 效果 = L消耗品.获取效果类型(物品模板);
    if (效果 == "宝箱") return 1;
    if (效果 == "九转灵兽丹" || 效果 == "灵犀玉露") {
        // Pet items act on the pet selected in the shown pet window, and only then.
        auto* 灵宠 = 可见窗口<灵宠道具目标>(*this, "灵宠窗口");
        const auto 宠 = 灵宠 ? 灵宠->选中灵宠() : 空字典();
        if (宠.empty()) return 0;
        if (效果 == "九转灵兽丹") return 记录::取整数(宠, "强化等级") < 10 ? 1 : 0;
        const auto h = 灵宠->资质余量();
        // The smallest of stack, remaining capacity and batch limit: a stack of 50 with h at 30
        // allows 30, and h at 0 allows none.
        return h <= 0 ? 0 : std::min({n, h, 批量上限});
    }
    return std::min(n, 批量上限);
}

void 背包窗口::_使用一个(const std::string& 唯一ID, const std::string& 模板) {
    if (!L消耗品.是否可以使用(模板)) return;
    // The item leaves the bag only after its effect succeeded, so a failed use costs nothing.
    if (L消耗品.使用消耗品(模板).成功) L背包.移除物品(唯一ID, 1);
}

void 背包窗口::_使用(const std::string& 唯一ID, const std::string& 模板) {
    if (!L消耗品.是否可以使用(模板)) return;
    const auto n = L背包类::_取数量(L背包.获取物品实例(唯一ID));
    const auto m = 最大可用数量(模板, n);
    if (m <= 0) return (void)L提示::弹出("当前无法使用该物品", 2);
    // No dialog when there is no quantity to choose: a single item, or a limit of one.
    if (n <= 1 || m <= 1) return _使用一个(唯一ID, 模板);
    const auto* t = L物品数据中心.获取物品资源(模板);
    auto* d =
        _打开数量弹窗(格式("使用 - %s", 显示名(t, 模板)), 格式("拥有数量: %d个\n最大可使用: %d个", n, m),
                      static_cast<int>(m), 1, 0, "使用", "");
    // The callback can run after this window is gone, so it tests the liveness token before
    // touching any member. It holds copies of the id and template, not the cell, which may show
    // another item by then.
    d->弹出([this, 存活 = 存活标记(), 唯一ID, 模板](const 字典& 结果) {
        if (存活.expired()) return;
        // Cleared before the result is examined, so that cancelling also leaves no pointer to the
        // finished dialog.
        _当前弹窗 = nullptr;
        if (!记录::取布尔(结果, "确定")) return;
        _批量使用确认(唯一ID, 模板, 记录::取整数(结果, "数量"));
    });
}

// The record is read again: the stack may have shrunk or gone while the dialog was open.
void 背包窗口::_批量使用确认(const std::string& 唯一ID, const std::string& 模板, std::int64_t 数量) {
    const auto 记录 = L背包.获取物品实例(唯一ID);
    if (记录.empty()) return (void)L提示::弹出("物品不存在", 2);
    // Clamps to what is left: 20 chosen with 12 remaining uses 12.
    const auto q = std::min(数量, L背包类::_取数量(记录));
    if (q <= 0) return;
    const auto 结果 = L消耗品.批量使用消耗品(模板, q);
    // Only successful uses are paid for. The second clamp keeps the removal within q whatever
    // count the service reports.
    const auto u = std::min(结果.成功数量, q);
    if (u > 0) {
        L背包.移除物品(唯一ID, u);
        if (结果.达到上限)
            L提示::弹出(格式("成功使用%d个，%s已达到上限", u, 模板), 1);
        else
            L提示::弹出(格式("成功使用%d个%s", u, 模板), 1);
    } else if (!结果.描述.empty()) {
        L提示::弹出(结果.描述, 2);
    }
}

// ---- wear ----

void 背包窗口::_穿戴(const std::string& 唯一ID, const std::string& 模板) {
    const auto* t = L物品数据中心.获取物品资源(模板);
    if (!t || t->部位值() <= 0 || L装备类::获取槽位名称(t->部位值()).empty()) return;
    // The piece's cell is freed first, so the previous occupant always finds room.
    const auto r = L装备.从背包穿戴(唯一ID);
    if (!r.成功) L提示::弹出(r.消息, 2);
}

// ---- socketing ----

void 背包窗口::进入镶嵌模式(const 字典& 宝石数据) {
    镶嵌模式 = true;
    // Both input forms end as a record with 物品模板, the one field 执行镶嵌 reads: a plain key is
    // wrapped, a bag record is kept whole.
    待镶嵌宝石 = 宝石数据.is_string() ? 字典{{"物品模板", 宝石数据.get<std::string>()}} : 宝石数据;
    L消息.添加系统(格式("已选中 %s，请点击装备栏中的装备进行镶嵌",
                        L宝石类::获取显示名称(记录::取文本(待镶嵌宝石, "物品模板"))));
}

void 背包窗口::退出镶嵌模式() {
    镶嵌模式 = false;
    待镶嵌宝石 = 空字典();
}

// Runs for the equipment slot chosen while a gem is selected. A free socket is filled at once;
// only a piece without one opens the menu. An empty slot changes nothing and leaves the mode on.
void 背包窗口::执行镶嵌(const std::string& 槽位) {
    const auto key = 记录::取文本(待镶嵌宝石, "物品模板");
    if (key.empty() || !L宝石类::是宝石模板(key)) return;
    if (L宝石.获取宝石数量(key) <= 0) {
        L提示::弹出("宝石数量不足", 2);
        return 退出镶嵌模式();
    }
    const auto 实例 = L装备.获取装备实例(槽位);
    if (实例.empty()) return;
    if (const int 孔 = L装备类::获取空孔位(实例); 孔 >= 0) return _镶嵌到孔位(槽位, key, 孔);

    std::vector<字典> 选项;
    const auto 槽 = 记录::取数组(实例, "镶嵌槽位");
    // The label counts sockets from 1 while the operation text holds the index from 0: "孔位1" sends
    // "0", which the handler turns back with atoi.
    for (std::size_t i = 0; i < 槽.size(); ++i) {
        if (槽[i].is_object() && !槽[i].empty())
            选项.push_back(
                物品菜单::选项(格式("替换孔位%d: %s (%s)", i + 1,
                                    L宝石类::获取显示名称(记录::取文本(槽[i], "模板")), 宝石属性文本(槽[i])),
                               std::to_string(i), {1.0, 0.6, 0.6}));
        else
            选项.push_back(物品菜单::选项(格式("镶嵌到孔位%d", i + 1), std::to_string(i), {0.6, 1.0, 0.8}));
    }
    if (选项.empty()) return;
    auto* 菜单 = 物品菜单::弹出(选项, 菜单位置());
    _菜单连接 = 菜单->菜单选中.连接到([this, 槽位, key](const std::string& 操作) {
        // Counted again because the gem may have been spent while the menu was open.
        if (L宝石.获取宝石数量(key) <= 0) {
            L提示::弹出("宝石数量不足", 2);
            return 退出镶嵌模式();
        }
        _镶嵌到孔位(槽位, key, std::atoi(操作.c_str()));
    });
}

// The equipment service takes the gem from the store itself, and only when the inlay goes through.
void 背包窗口::_镶嵌到孔位(const std::string& 槽位, const std::string& 宝石, int 孔位) {
    // A refusal keeps the mode and the selected gem, so another piece can be tried; success ends
    // the mode, so one selection gives one inlay.
    if (!L装备.镶嵌宝石到孔位(槽位, 宝石, 孔位)) {
        日志::警告(格式("[背包窗口] ⚠️ 镶嵌被拒绝: %s -> %s 孔位%d", 宝石, 槽位, 孔位 + 1));
        L提示::弹出("镶嵌失败", 2);
        return;
    }
    L提示::弹出("镶嵌成功！", 1);
    退出镶嵌模式();
}

// ---- gem removal from a carried piece ----

void 背包窗口::_拆卸宝石(const std::string& 唯一ID) {
    const auto 记录 = L背包.获取物品实例(唯一ID);
    const auto 槽 = 记录::取数组(记录, "镶嵌槽位");
    std::vector<字典> 选项;
    // Only filled sockets are listed, each with its real index: with sockets 0 and 2 filled, the
    // second entry sends "2", not "1".
    for (std::size_t i = 0; i < 槽.size(); ++i)
        if (槽[i].is_object() && !槽[i].empty())
            选项.push_back(
                物品菜单::选项(格式("孔位%d: %s (%s)", i + 1,
                                    L宝石类::获取显示名称(记录::取文本(槽[i], "模板")), 宝石属性文本(槽[i])),
                               std::to_string(i), {0.6, 1.0, 0.8}));
    if (选项.empty()) return (void)L提示::弹出("该装备没有镶嵌宝石", 2);
    // The label takes the size before this entry is added, so it equals the number of gems: three
    // gems show 3颗.
    if (选项.size() > 1)
        选项.push_back(物品菜单::选项(格式("拆卸全部（%d颗）", 选项.size()), "全部", {1.0, 0.85, 0.4}));
    auto* 菜单 = 物品菜单::弹出(选项, 菜单位置());
    _菜单连接 = 菜单->菜单选中.连接到([唯一ID](const std::string& 操作) {
        // The menu stays open while the bag can change, so the piece is looked up again by id.
        if (!L背包.查找物品实例(唯一ID)) return (void)L提示::弹出("找不到装备", 2);
        if (操作 == "全部") {
            // -1 asks for all sockets at once; the result is the number of gems taken out.
            const int n = L背包.拆卸物品宝石(唯一ID, -1);
            if (n > 0)
                L提示::弹出(格式("成功拆卸%d颗宝石！", n), 1);
            else
                L提示::弹出("没有可拆卸的宝石", 2);
            return;
        }
        if (L背包.拆卸物品宝石(唯一ID, std::atoi(操作.c_str())) > 0) L提示::弹出("宝石拆卸成功！", 1);
    });
}

// ---- sell and break down ----

std::int64_t 分解材料(std::int64_t 品质, std::int64_t 关卡ID) {
    // A row whose value is 0 still yields 1. With a row value of 3, quality 5 gives 3 and quality
    // 6 gives 30.
    std::int64_t c = 1;
    if (关卡ID > 0)
        if (auto it = L物品数据中心类::关卡装备表.find(static_cast<int>(关卡ID));
            it != L物品数据中心类::关卡装备表.end())
            c = std::max(1, it->second.神话回收材料);
    return 品质 == 6 ? 10 * c : c;
}

void 背包窗口::_出售(const std::string& 唯一ID, const std::string& 模板) {
    const auto 记录 = L背包.获取物品实例(唯一ID);
    if (L装备类::装备有镶嵌宝石(记录)) return (void)L提示::弹出("请先拆卸宝石后再出售！", 2);
    const auto* t = L物品数据中心.获取物品资源(模板);
    const auto n = L背包类::_取数量(记录);
    const int p = t ? t->价格 : 0;
    const auto q = 记录::取整数(记录, "品质", 1);
    const bool 分解 = q == 5 || q == 6;
    // Tested before the split into selling and breaking down, so a piece without a price cannot be
    // broken down either.
    if (p <= 0) return (void)L提示::弹出("该物品不可出售", 2);
    const auto 名 = 显示名(t, 模板);
    L弹窗* d;
    if (分解) {
        const auto 每个 = 分解材料(q, 记录::取整数(记录, "关卡ID", 1));
        d = _打开数量弹窗(
            格式("分解 - %s", 名), 格式("分解为: 灵韵结晶 x%d/个\n", 每个) + 格式("拥有数量: %d个", n),
            static_cast<int>(n), static_cast<int>(n), static_cast<int>(每个), "分解", "灵韵结晶");
    } else {
        d = _打开数量弹窗(格式("出售 - %s", 名), 格式("单价: %d金币/个\n", p) + 格式("拥有数量: %d个", n),
                          static_cast<int>(n), static_cast<int>(n), p, "出售", "金币");
    }
    // 分解 is carried along so the confirmation does what the dialog announced.
    d->弹出([this, 存活 = 存活标记(), 唯一ID, 分解](const 字典& 结果) {
        if (存活.expired()) return;
        _当前弹窗 = nullptr;
        if (!记录::取布尔(结果, "确定")) return;
        _出售确认(唯一ID, 记录::取整数(结果, "数量"), 分解);
    });
}

void 背包窗口::_出售确认(const std::string& 唯一ID, std::int64_t k, bool 分解) {
    const auto 记录 = L背包.获取物品实例(唯一ID);
    if (记录.empty()) return (void)L提示::弹出("物品不存在", 2);
    const auto 现有 = L背包类::_取数量(记录);
    // Unlike batch use, a shrunken stack is refused rather than clamped: 5 asked with 3 left sells
    // nothing.
    if (现有 < k) return (void)L提示::弹出(格式("物品数量不足！当前: %d, 需要: %d", 现有, k), 2);
    if (k <= 0) return;
    const auto 模板 = 记录::取文本(记录, "物品模板");
    const auto* t = L物品数据中心.获取物品资源(模板);
    std::string 名 = 模板.empty() ? "未知物品" : 模板;
    if (t && !t->名字.empty()) 名 = t->名字;
    if (分解) {
        const auto 总数 = 分解材料(记录::取整数(记录, "品质", 1), 记录::取整数(记录, "关卡ID", 1)) * k;
        // The crystals must fit before the piece goes: in the bag as it is, or in the cell it frees.
        const auto* 结晶 = L物品数据中心.获取物品资源("灵韵结晶");
        const auto 检查 = L背包.检查可放入({{"灵韵结晶", 总数}});
        // The freed cell counts only when the whole stack goes and the crystals fit one stack. Two
        // quality 6 pieces at 30 each need a 最大数量 of at least 60.
        if (!检查 && !(结晶 && k == 现有 && 总数 <= 结晶->最大数量)) {
            日志::警告(格式("[背包窗口] ⚠️ 分解被拒绝: %s (%s)", 名, 检查.消息));
            return (void)L提示::弹出(检查.消息, 2);
        }
        // Removal comes first: it frees the cell the crystals may need, and its failure ends the
        // sale before anything is paid.
        if (!L背包.移除物品(唯一ID, k)) return (void)L提示::弹出("✗ 分解失败", 2);
        L背包.添加物品("灵韵结晶", 总数);
        L提示::弹出(格式("✓ 分解 %s x%d，+灵韵结晶 x%d 🔨", 名, k, 总数), 1);
        return;
    }
    const std::int64_t 价 = t ? t->价格 : 0;
    if (!L背包.移除物品(唯一ID, k)) return (void)L提示::弹出("✗ 出售失败", 2);
    // g is the amount credited, which can exceed the plain price: 3 pieces at 100 with g at 330
    // report a bonus of 30.
    const auto g = L属性.增加金币(价 * k);
    if (g > 价 * k)
        L提示::弹出(格式("✓ 出售 %s x%d，+%d 金币（含加成+%d）💰", 名, k, g, g - 价 * k), 1);
    else
        L提示::弹出(格式("✓ 出售 %s x%d，+%d 金币 💰", 名, k, g), 1);
}
