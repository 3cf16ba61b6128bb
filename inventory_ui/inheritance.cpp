// The inheritance page: donor and receiver slots, the fee by the donor's stage, the preview, and
// the transfer, checked whole before any gold or level moves.
#include "character/attributes.h"
#include "character/backpack.h"
#include "character/enhancement.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "core/toast.h"
#include "engine/format.h"
#include "inventory_ui/enhance_window.h"
#include "inventory_ui/item_cell.h"

namespace {
bool 有记录(const 字典& d) {
    return d.is_object() && !d.empty();
}

// The level a piece takes, with a special piece's quality following it as an enhancement does.
字典 等级更新(const std::string& 模板, std::int64_t 等级) {
    字典 更新{{"强化等级", 等级}};
    // The update names 品质 only for special pieces; for others it holds the level alone.
    if (L强化类::是特殊装备(模板)) 更新["品质"] = L强化类::获取品质数值(模板, static_cast<int>(等级));
    return 更新;
}
}  // namespace

std::int64_t 强化窗口::承继金币消耗(std::int64_t 关卡ID) {
    // Indexed by stage minus one, so stage 3 costs 5000. A stage outside 1 to 10 costs 0, which
    // the preview shows as free and the transfer does not charge.
    static constexpr std::int64_t 表[] = {500,   2000,  5000,   10000,  20000,
                                          35000, 60000, 100000, 200000, 300000};
    return 关卡ID >= 1 && 关卡ID <= 10 ? 表[关卡ID - 1] : 0;
}

// False also when the cell does not exist or the kind is neither of the two slots, so false alone
// does not mean that the slot is occupied.
bool 强化窗口::承继槽为空(const std::string& 类型) const {
    auto* g = _槽(类型);
    return g && (类型 == L背包类::槽位_原装备 || 类型 == L背包类::槽位_新装备) && g->唯一ID.empty();
}

bool 强化窗口::放入承继槽(const std::string& 唯一ID, const std::string& 类型) {
    if (类型 != L背包类::槽位_原装备 && 类型 != L背包类::槽位_新装备) return false;
    if (!承继槽为空(类型)) {
        L提示::弹出(格式("❌ %s格已有装备，请先取回", 类型), 2);
        return false;
    }
    const auto 记录 = L背包.获取物品实例(唯一ID);
    const auto* t = 有记录(记录) ? L物品数据中心.获取物品资源(记录::取文本(记录, "物品模板")) : nullptr;
    if (!t || t->类型 != 物品类型::装备) return false;
    // The move comes after every other test, so a refusal above leaves the bag and the slot as
    // they were.
    if (!L背包.移入暂存(唯一ID, 类型)) return false;
    // Read again by id from staging, where the piece now lies; the slot shows this record, not the
    // one read from the bag.
    _承继数据(类型) = L背包.获取暂存物品(唯一ID);
    _显示暂存(*_槽(类型), _承继数据(类型), true);
    _刷新承继信息();
    return true;
}

void 强化窗口::_取出承继槽(const std::string& 类型) {
    auto* g = _槽(类型);
    if (!g || g->唯一ID.empty()) return;
    // Asked before anything changes: with a full bag the piece stays in staging and the slot keeps
    // showing it.
    if (L背包.背包是否已满()) {
        L提示::弹出("背包已满，无法取回装备", 2);
        return;
    }
    L背包.从暂存取回(g->唯一ID);
    g->清空();
    _承继数据(类型) = 空字典();
    _刷新承继信息();
}

// Only reads state, so it can run at any time. The tests go from the pieces to bag space to gold,
// and the first that fails supplies the message.
承继检查结果 强化窗口::检查承继() const {
    承继检查结果 r;
    if (原装备槽->唯一ID.empty() || 新装备槽->唯一ID.empty()) return r;
    const auto 原 = L背包.获取暂存物品(原装备槽->唯一ID);
    const auto 新 = L背包.获取暂存物品(新装备槽->唯一ID);
    if (原装备槽->物品模板 != 新装备槽->物品模板) return {false, "❌ 装备名称不同，无法承继"};
    if (!有记录(原) || !有记录(新)) return {false, "❌ 取回装备失败，请检查背包空间"};
    // Equal levels are refused too: +5 onto +5 would only reset the donor.
    if (记录::取整数(原, "强化等级") <= 记录::取整数(新, "强化等级"))
        return {false, "❌ 原装备强化等级不高于新装备"};
    // Both pieces return to the bag after the transfer, hence two free places.
    if (L背包.获取空位数() < 2) return {false, "❌ 背包空间不足，承继需要至少2个空位"};
    r.费用 = 承继金币消耗(记录::取整数(原, "关卡ID"));
    if (L属性.金币() < r.费用) return {false, 格式("❌ 金币不足，承继需要%d金币", r.费用), r.费用};
    r.成功 = true;
    return r;
}

void 强化窗口::_on_承继按钮_pressed() {
    if (原装备槽->唯一ID.empty() || 新装备槽->唯一ID.empty()) return;
    // The preview enables the button without looking at bag space, so the full check has to run on
    // the press.
    const auto 检查 = 检查承继();
    if (!检查.成功) {
        L提示::弹出(检查.消息, 2);
        _刷新承继信息();
        return;
    }
    // The last step that can refuse. It comes before either record is changed, so a failed payment
    // leaves both pieces untouched.
    if (检查.费用 > 0 && !L属性.减少金币(检查.费用)) {
        L提示::弹出(格式("❌ 金币不足，承继需要%d金币", 检查.费用), 2);
        return;
    }
    // Copied because clearing the cells below wipes their ids. One template serves both pieces,
    // since the check has found them equal.
    const auto 原ID = 原装备槽->唯一ID, 新ID = 新装备槽->唯一ID, 模板 = 原装备槽->物品模板;
    // Must be read before the donor is set to 0, or the receiver would get 0 as well.
    const auto 等级 = 记录::取整数(L背包.获取暂存物品(原ID), "强化等级");
    L背包.更新暂存物品属性(原ID, 等级更新(模板, 0));
    // The donor's level replaces the receiver's and is not added to it: +7 and +3 become 0 and +7.
    L背包.更新暂存物品属性(新ID, 等级更新(模板, 等级));
    L背包.从暂存取回(原ID);
    L背包.从暂存取回(新ID);
    for (auto* g : {原装备槽, 新装备槽}) g->清空();
    原装备数据 = 空字典();
    新装备数据 = 空字典();
    L提示::弹出("✅ 承继成功！强化等级已转移", 1);
    _刷新承继信息();
}

void 强化窗口::_刷新承继信息() {
    for (auto* 类型 : {L背包类::槽位_原装备, L背包类::槽位_新装备}) {
        auto& 数据 = _承继数据(类型);
        if (!有记录(数据)) continue;
        // Brings the cached records up to date before the text is built. If staging no longer has
        // the piece, the old copy stays.
        auto 新 = L背包.获取暂存物品(记录::取文本(数据, "唯一ID"));
        if (有记录(新)) 数据 = std::move(新);
    }
    const bool 有原 = !原装备槽->唯一ID.empty(), 有新 = !新装备槽->唯一ID.empty();
    if (!有原 && !有新) {
        std::string s = "[color=#FFD700]═══ 装备承继系统 ═══[/color]\n\n";
        s += "[color=#AAAAAA]【功能说明】[/color]\n";
        s += "[color=#FFFFFF]• 将原装备的强化等级转移至新装备[/color]\n";
        s += "[color=#FFFFFF]• 原装备和新装备必须同名[/color]\n";
        s += "[color=#FFFFFF]• 承继后原装备强化等级归零[/color]\n\n";
        s += "[color=gray]─────────────────────[/color]\n";
        s += "[color=gray]请放入需要承继的装备...[/color]";
        return _承继页->设置信息(s, false);
    }
    auto 行 = [](const char* 名, bool 有, const 字典& d) {
        if (!有) return 格式("[color=#AAAAAA]%s：[/color][color=gray]未放入[/color]\n", 名);
        return 格式("[color=#AAAAAA]%s：[/color][color=#FFFFFF]%s[/color] [color=#00FF00](+%d)[/color]\n", 名,
                    记录::取文本(d, "物品模板"), 记录::取整数(d, "强化等级"));
    };
    std::string s = 行("原装备", 有原, 原装备数据) + 行("新装备", 有新, 新装备数据) + "─────────────\n";
    if (!有原 || !有新) return _承继页->设置信息(s, false);

    const auto 原级 = 记录::取整数(原装备数据, "强化等级"), 新级 = 记录::取整数(新装备数据, "强化等级");
    if (记录::取文本(原装备数据, "物品模板") != 记录::取文本(新装备数据, "物品模板")) {
        s += "[color=#FF4444]❌ 装备名称不同，无法承继[/color]\n";
        return _承继页->设置信息(s, false);
    }
    if (原级 <= 新级) {
        s += "[color=#FF4444]❌ 原装备强化等级不高于新装备[/color]\n";
        return _承继页->设置信息(s, false);
    }
    const auto 费用 = 承继金币消耗(记录::取整数(原装备数据, "关卡ID"));
    const auto 金币 = L属性.金币();
    s += "[color=#00FF00]✓ 可承继！[/color]\n";
    // This is the gain, not the final level: +7 onto +3 shows +4 here and +7 in the last line.
    s += 格式("[color=#FFFFFF]转移强化等级：[/color][color=#FFD700]+%d[/color]\n", 原级 - 新级);
    s += "\n[color=#AAAAAA]承继消耗：[/color]\n";
    if (费用 <= 0)
        s += "[color=#FFFFFF]  金币：免费[/color]\n";
    else if (金币 >= 费用)
        s += 格式("[color=#FFFFFF]  金币：%d/%d[/color]\n", 金币, 费用);
    else
        s += 格式("[color=#FF4444]  金币：%d/%d（不足）[/color]\n", 金币, 费用);
    s += "\n[color=#AAAAAA]承继后：[/color]\n";
    s += "[color=#FFFFFF]• 原装备强化等级归零[/color]\n";
    s += 格式("[color=#FFFFFF]• 新装备强化等级：[/color][color=#00FF00]+%d[/color]", 原级);
    // The flag is true only when the gold covers the fee; the early returns above pass false.
    _承继页->设置信息(s, 金币 >= 费用);
}
