// The enhancement window's frame and its staging: the slots and pages, pieces and charms in and out
// of staging, the attempt, the restore on show, and what close and hide give back.
#include "inventory_ui/enhance_window.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/enhancement.h"
#include "character/equipment.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "core/main_scene.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "inventory_ui/item_cell.h"

namespace {
// Static initialisation runs the registration; the lambda builds the window when the scene calls
// it.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "强化窗口", [] { return std::make_unique<强化窗口>(); }), true);

bool 有记录(const 字典& d) {
    return d.is_object() && !d.empty();
}

// The two groups are kept apart because charms are stacks shown with a count, while inheritance
// pieces are single items with a copy of their record in this window.
constexpr const char* 符槽类型[] = {L背包类::槽位_保护符, L背包类::槽位_幸运符};
constexpr const char* 承继槽类型[] = {L背包类::槽位_原装备, L背包类::槽位_新装备};
}  // namespace

// In the initialiser the name in brackets is the parameter, which hides the member of the same
// name; the member is const and can be set nowhere else.
强化窗口页面::强化窗口页面(std::string 名称, std::string 按钮文本)
    : 控件(std::move(名称)), 按钮文本(std::move(按钮文本)) {}

// Both values are stored before the signal, so a listener sees the text and the button state that
// belong together.
void 强化窗口页面::设置信息(std::string 文本, bool 按钮可用) {
    _信息 = std::move(文本);
    _按钮可用 = 按钮可用;
    内容变化();
}

强化窗口::强化窗口() : 控件("强化窗口") {
    设置尺寸({宽度, 高度});
    设置位置({60, 100});
    隐藏();
    _背景 = 创建子节点<控件>("背景");
    _背景->设置尺寸({宽度, 高度});

    auto 新页 = [this](const char* 名, const char* 按钮) {
        auto* p = _背景->创建子节点<强化窗口页面>(名, 按钮);
        p->设置位置({0, 96});
        p->设置尺寸({宽度, 高度 - 96});
        return p;
    };
    _强化页 = 新页("装备强化", "强化");
    _强化页->按钮按下 = [this] { _on_强化按钮_pressed(); };
    _承继页 = 新页("装备承继", "承继");
    _承继页->按钮按下 = [this] { _on_承继按钮_pressed(); };
    _承继页->隐藏();

    // The cell is built with its tag and then named for its place, so the name and the tag can
    // differ.
    auto 新槽 = [](强化窗口页面& 页, const char* 名, const char* 类型, double x) {
        auto* c = 页.创建子节点<物品格子>(类型);
        c->设置名称(名);
        c->设置位置({x, 16});
        return c;
    };
    // The x that centres one cell in the window. The charms sit 110 to either side and the
    // inheritance slots 80: with a cell edge of 60, 中 would be 250 and the charms would stand at
    // 140 and 360.
    const double 中 = (宽度 - 物品格子::边长) / 2;
    保护符槽 = 新槽(*_强化页, "保护符槽", L背包类::槽位_保护符, 中 - 110);
    强化槽 = 新槽(*_强化页, "强化槽", L背包类::槽位_强化, 中);
    幸运符槽 = 新槽(*_强化页, "幸运符槽", L背包类::槽位_幸运符, 中 + 110);
    原装备槽 = 新槽(*_承继页, "原装备槽", L背包类::槽位_原装备, 中 - 80);
    新装备槽 = 新槽(*_承继页, "新装备槽", L背包类::槽位_新装备, 中 + 80);

    _连接 += 强化槽->右键点击.连接到([this](物品格子*) { _取回强化装备(); });
    // "装备" needs a slot to go back to, so a piece from the bag is turned down with a message; "取回"
    // works for both origins.
    _连接 += 强化槽->左键菜单操作.连接到([this](物品格子*, const std::string& 操作) {
        if (操作 == "装备") {
            if (装备来源槽位.empty())
                L提示::弹出("该装备来自背包，无法直接装备", 2);
            else
                装备放回装备槽();
        } else if (操作 == "取回") {
            _取回强化装备();
        }
    });
    for (auto* 类型 : 符槽类型)
        _连接 += _槽(类型)->右键点击.连接到([this, 类型](物品格子*) { _取出特殊槽(类型); });
    for (auto* 类型 : 承继槽类型)
        _连接 += _槽(类型)->右键点击.连接到([this, 类型](物品格子*) { _取出承继槽(类型); });

    // Any bag change rebuilds both pages, so the material counts stay current. These connections
    // come after the 隐藏() above, so hiding during construction does not run the handler that gives
    // pieces back.
    _连接 += L背包.背包物品变化.连接到([this] { _刷新全部(); });
    _连接 += 可见性变化.连接到([this](bool 可见) { _on_窗口可见性变化(可见); });
}

void 强化窗口::_进入树() {
    // Restores staged pieces at the first entry into the tree; after that the show handler does
    // it.
    if (_已启动) return;
    _已启动 = true;
    _从暂存恢复();
    _刷新全部();
}

// Null for an unknown tag, which _放入特殊槽 uses to refuse it.
物品格子* 强化窗口::_槽(const std::string& 类型) const {
    if (类型 == L背包类::槽位_强化) return 强化槽;
    if (类型 == L背包类::槽位_保护符) return 保护符槽;
    if (类型 == L背包类::槽位_幸运符) return 幸运符槽;
    if (类型 == L背包类::槽位_原装备) return 原装备槽;
    if (类型 == L背包类::槽位_新装备) return 新装备槽;
    return nullptr;
}

// Any tag other than the donor's yields the receiver's record, so callers must pass one of the two
// inheritance tags.
字典& 强化窗口::_承继数据(const std::string& 类型) {
    return 类型 == L背包类::槽位_原装备 ? 原装备数据 : 新装备数据;
}

// 带实例 is true for pieces: the cell keeps the full record and shows 1. For charms it is false: the
// record is left out and the stack's count is shown, at least 1.
void 强化窗口::_显示暂存(物品格子& 格子, const 字典& 记录, bool 带实例) {
    格子.唯一ID = 记录::取文本(记录, "唯一ID");
    格子.物品模板 = 记录::取文本(记录, "物品模板");
    格子.物品实例数据 = 带实例 ? 记录 : 空字典();
    const std::int64_t 数量 = 带实例 ? 1 : std::max<std::int64_t>(1, L背包类::_取数量(记录));
    格子.设置物品数据(字典{{"图标", L物品数据中心.获取物品图标(格子.物品模板)}, {"数量", 数量}});
}

void 强化窗口::_刷新全部() {
    _刷新强化信息();
    _刷新承继信息();
}

// ---- pages ----

void 强化窗口::_切换到强化页面() {
    _当前页面 = "强化";
    _强化页->显示();
    _承继页->隐藏();
}

void 强化窗口::_切换到承继页面() {
    _当前页面 = "承继";
    _承继页->显示();
    _强化页->隐藏();
}

// ---- the strengthen slot ----

int 强化窗口::强化上限(const std::string& 模板) {
    return L强化类::是特殊装备(模板) ? L属性.等级 : 满级;
}

std::string 强化窗口::强化槽物品ID() const {
    return 强化槽 ? 强化槽->唯一ID : "";
}

// Drops the window's copy, its origin and the cell's content together. Staging is not touched, so
// the piece must have been dealt with before.
void 强化窗口::_忘记强化装备() {
    当前装备 = 空字典();
    装备来源槽位.clear();
    强化槽->清空();
}

void 强化窗口::_执行放入强化槽(const std::string& 唯一ID) {
    // Everything about the new piece is checked before the old one is put back.
    const auto 记录 = L背包.获取物品实例(唯一ID);
    if (!有记录(记录)) return;
    const auto 模板 = 记录::取文本(记录, "物品模板");
    const auto* t = L物品数据中心.获取物品资源(模板);
    if (!t) return;
    if (t->部位值() == 0) {
        日志::警告(格式("只能强化装备，当前物品: %s", 模板));
        return;
    }
    // A refusal to take the old piece back ends the call here, with the new piece still in the
    // bag.
    if (有记录(当前装备) && !_取回强化装备()) return;
    auto* 暂存 = L背包.移入暂存(唯一ID, L背包类::槽位_强化);
    if (!暂存) return;
    当前装备 = *暂存;
    // An empty origin marks the piece as coming from the bag; _取回强化装备 and 关闭所需空位 both decide by
    // it.
    装备来源槽位.clear();
    _显示暂存(*强化槽, 当前装备, true);
    _刷新强化信息();
}

void 强化窗口::从装备槽放入(const std::string& 槽位) {
    _切换到强化页面();
    // Tested before the old piece is sent back, so an empty equipment slot changes nothing but the
    // page shown.
    if (L装备.获取装备实例(槽位).empty()) return;
    if (有记录(当前装备) && !_取回强化装备()) return;
    auto* 暂存 = L背包.卸下装备到暂存(L装备.卸下装备(槽位), L背包类::槽位_强化);
    if (!暂存) return;
    当前装备 = *暂存;
    // Set after _取回强化装备 has run, since that call uses the old origin and then clears it.
    装备来源槽位 = 槽位;
    _显示暂存(*强化槽, 当前装备, true);
    _刷新强化信息();
}

bool 强化窗口::_取回强化装备() {
    if (!有记录(当前装备)) return true;
    const auto id = 记录::取文本(当前装备, "唯一ID");
    if (装备来源槽位.empty()) {
        // Only a piece from the bag is refused for lack of room; a worn one goes to its own slot
        // first and needs the bag only if that slot has been filled meanwhile.
        if (L背包.背包是否已满()) {
            L提示::弹出("背包已满，无法取回装备", 2);
            return false;
        }
        L背包.从暂存取回(id);
    } else {
        // Takes the record out of staging without putting it in the bag, so the branches below
        // decide where it goes.
        auto 记录 = L背包.从暂存取出(id);
        if (!有记录(记录)) {
            日志::警告(格式("强化窗口：从暂存取出装备失败，唯一ID=%s", id));
        } else if (L装备.获取装备实例(装备来源槽位).empty()) {
            L装备.放入槽位(装备来源槽位, 记录);
        } else if (!L背包.背包是否已满()) {
            L背包.添加物品实例(std::move(记录));
            L提示::弹出("原装备槽位已被占用，装备已放回背包", 2);
        } else {
            // Nowhere to go: it stays staged and comes back into the slot at the next show.
            L背包.卸下装备到暂存(记录, L背包类::槽位_强化);
        }
    }
    _忘记强化装备();
    _刷新强化信息();
    return true;
}

void 强化窗口::装备放回装备槽() {
    if (!有记录(当前装备) || 装备来源槽位.empty()) return;
    _取回强化装备();
    // The charms and the inheritance pieces stay in their slots while the character window shows.
    _正在关闭取回 = true;
    隐藏();
    _正在关闭取回 = false;
    auto* 层 = 父节点();
    auto* 属性 = 层 ? 层->获取子节点("属性窗口") : nullptr;
    if (!属性) 属性 = 场景树.根节点().获取节点("游戏场景/UI层/属性窗口");
    if (属性) {
        属性->显示();
        属性->移到最后();
    }
}

// ---- charm slots ----

bool 强化窗口::_放入特殊槽(const std::string& 唯一ID, const std::string& 类型) {
    auto* 格子 = _槽(类型);
    if (!格子 || (类型 != L背包类::槽位_保护符 && 类型 != L背包类::槽位_幸运符)) return false;
    const auto 记录 = L背包.获取物品实例(唯一ID);
    if (!有记录(记录)) return false;
    const auto 模板 = 记录::取文本(记录, "物品模板");
    // One record per tag: a stack of another template sends the staged one back first. The new
    // stack leaves the bag before, so its cell is free for the old one.
    const auto 已有 = L背包.获取暂存物品By类型(类型);
    const bool 换模板 = 有记录(已有) && 记录::取文本(已有, "物品模板") != 模板;
    std::int64_t 移入 = 0;
    // For a moment both stacks are staged under one tag, which is why they are taken back by 唯一ID
    // and not by tag.
    if (换模板) {
        if (!L背包.移入暂存(唯一ID, 类型)) return false;
        // 记录 was copied before the move, so it still holds the count of the stack that has left
        // the bag.
        移入 = L背包类::_取数量(记录);
        if (!有记录(L背包.从暂存取回(记录::取文本(已有, "唯一ID")))) {
            // Cannot happen with the cell just freed; undo rather than keep two stacks under one tag.
            L背包.从暂存取回(唯一ID);
            L提示::弹出("背包已满，无法取回装备", 2);
            return false;
        }
    } else {
        移入 = L背包.移入暂存叠加(唯一ID, 类型);
    }
    _刷新符槽();
    _刷新强化信息();
    return 移入 > 0;
}

void 强化窗口::_取出特殊槽(const std::string& 类型) {
    auto* 格子 = _槽(类型);
    // With a full bag the charm stays where it is, and no message is shown.
    if (!格子 || 格子->唯一ID.empty() || L背包.背包是否已满()) return;
    L背包.从暂存取回(格子->唯一ID);
    _刷新符槽();
    _刷新强化信息();
}

// The charm slots mirror their staged stacks: a used-up stack empties its slot.
void 强化窗口::_刷新符槽() {
    for (auto* 类型 : 符槽类型) {
        auto* 格子 = _槽(类型);
        const auto 记录 = L背包.获取暂存物品By类型(类型);
        if (有记录(记录))
            _显示暂存(*格子, 记录, false);
        else if (!格子->唯一ID.empty())
            格子->清空();
    }
}

// ---- the attempt ----

void 强化窗口::_on_强化按钮_pressed() {
    if (!有记录(当前装备)) return;
    const auto 模板 = 记录::取文本(当前装备, "物品模板");
    if (记录::取整数(当前装备, "强化等级") >= 强化上限(模板)) {
        L提示::弹出("⚠️ 已满级，无需强化", 2);
        return;
    }
    // The attempt works on a copy, because a bag signal during the call would run _刷新强化信息, which
    // assigns 当前装备. Afterwards the staged record counts; the copy stands in if staging no longer
    // has the piece.
    auto 实例 = 当前装备;
    L强化.执行强化(实例);
    auto 新 = L背包.获取暂存物品(记录::取文本(当前装备, "唯一ID"));
    当前装备 = 有记录(新) ? std::move(新) : std::move(实例);
    // The piece's ID and icon stay the same, so renewing the record and redrawing is enough.
    强化槽->物品实例数据 = 当前装备;
    强化槽->更新显示();
    _刷新符槽();
    _刷新强化信息();
}

// ---- showing, hiding, closing ----

void 强化窗口::_从暂存恢复() {
    const auto 强化 = L背包.获取暂存物品By类型(L背包类::槽位_强化);
    if (有记录(强化)) {
        // The origin is kept only while the same piece is staged. For a different piece it would
        // name the wrong equipment slot, so it is cleared and the piece then counts as coming from
        // the bag.
        if (记录::取文本(强化, "唯一ID") != 记录::取文本(当前装备, "唯一ID")) 装备来源槽位.clear();
        当前装备 = 强化;
        _显示暂存(*强化槽, 当前装备, true);
    }
    _刷新符槽();
    for (auto* 类型 : 承继槽类型) {
        const auto 记录 = L背包.获取暂存物品By类型(类型);
        if (!有记录(记录)) continue;
        _承继数据(类型) = 记录;
        _显示暂存(*_槽(类型), 记录, true);
    }
}

int 强化窗口::关闭所需空位() const {
    // A worn piece is not counted, as it goes back to its equipment slot. A bag piece, two charm
    // stacks and a donor need 4 places; a worn piece and one charm stack need 1.
    int n = 有记录(当前装备) && 装备来源槽位.empty() ? 1 : 0;
    for (auto* 类型 : 符槽类型) n += _槽(类型)->唯一ID.empty() ? 0 : 1;
    for (auto* 类型 : 承继槽类型) n += _槽(类型)->唯一ID.empty() ? 0 : 1;
    return n;
}

// What goes back on a close and on any other hide; what finds no room stays staged for the next show.
void 强化窗口::_归还全部() {
    // The cells supply the IDs for the returns below, so everything is given back before any slot
    // is cleared.
    if (有记录(当前装备)) {
        if (装备来源槽位.empty())
            L背包.从暂存取回(记录::取文本(当前装备, "唯一ID"));
        else
            _取回强化装备();
    }
    for (auto* 类型 : 符槽类型)
        if (auto* g = _槽(类型); !g->唯一ID.empty()) L背包.从暂存取回(g->唯一ID);
    for (auto* 类型 : 承继槽类型)
        if (auto* g = _槽(类型); !g->唯一ID.empty()) L背包.从暂存取回(g->唯一ID);
    _忘记强化装备();
    for (auto* 类型 : 符槽类型) _槽(类型)->清空();
    for (auto* 类型 : 承继槽类型) {
        _槽(类型)->清空();
        _承继数据(类型) = 空字典();
    }
    _刷新全部();
}

void 强化窗口::_on_关闭按钮_pressed() {
    // Room for everything is checked before the first piece moves, so a refused close leaves all
    // slots as they were.
    const int 需要 = 关闭所需空位();
    if (需要 > L背包.获取空位数()) {
        L提示::弹出(格式("背包已满，请先腾出%d个空间再关闭强化窗口", 需要), 3);
        return;
    }
    // Hiding fires the visibility handler; with the flag set it does not give everything back a
    // second time. The flag is lowered afterwards so that the next ordinary hide does.
    _正在关闭取回 = true;
    _归还全部();
    隐藏();
    _正在关闭取回 = false;
}

void 强化窗口::_on_窗口可见性变化(bool 可见) {
    if (可见) {
        _从暂存恢复();
        _刷新全部();
        return;
    }
    // Set by the close button and by 装备放回装备槽, which have already dealt with the slots in their own
    // way.
    if (_正在关闭取回) return;
    _归还全部();
}
