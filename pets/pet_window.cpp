// The pet window: start-up, the sorted list, the detail with its skill cells, deployment, one level
// (development builds), renaming and restoring a name.
#include "pets/pet_window.h"

#include <algorithm>

#include "character/attributes.h"
#include "core/confirm_dialog.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "pets/exploration.h"
#include "pets/pets.h"

namespace {
// Used for ordering the list only; 圣 has its rank set here and the other grades take theirs from
// 品级排序.
int 排序品级(const std::string& 品级) {
    if (品级 == "圣") return 4;
    return L灵宠类::品级排序(品级);
}
int 排序状态(const std::string& 状态) {
    return 状态 == "出战" ? 0 : 状态 == "探索" ? 1 : 2;
}
void 提示(const std::string& t, int 类型 = 2) {
    L提示::弹出(t, 类型);
}
}  // namespace

// A window that exists but is hidden counts as none, which is why the pet items refuse until it is
// open.
灵宠窗口* 显示中的灵宠窗口() {
    auto* w = dynamic_cast<灵宠窗口*>(场景树.根节点().获取节点(灵宠窗口::路径));
    return w && w->可见() ? w : nullptr;
}

灵宠窗口::灵宠窗口() : 控件("灵宠窗口") {
    设置位置({300, 130});
    设置尺寸({1000, 640});
    设置可见(false);
    初始化技能格子();  // before the window enters the scene, so their views sit inside its view
    // The countdown and the harvest follow every frame of a running exploration, shown or not.
    每帧回调 = [this](double) {
        if (!L灵宠探索.是否探索中) return;
        _显示探索中信息();
        _更新探索收获统计();
        探索文本变化.发出();
    };
}

// The menus and the exploration part are set up before the signals are connected, and the first
// full refresh comes after both.
void 灵宠窗口::_进入树() {
    _刷新批量放生菜单();
    _刷新自动放生菜单();
    _初始化探索();
    _连接 += L灵宠.灵宠列表变化.连接到([this] {
        刷新灵宠列表();
        _on_灵宠列表变化刷新探索();
    });
    // Each pet's change arrives here, but only the selected one is on display in the detail.
    _连接 += L灵宠.灵宠数据变化.连接到([this](const std::string& id) {
        if (id == 当前选中灵宠ID) 刷新当前灵宠详情();
    });
    // Pet stats are computed from the player's attributes, so the detail goes stale when those
    // change.
    _连接 += L属性.属性变更信号.连接到([this] { 刷新当前灵宠详情(); });
    刷新窗口();
    _设置自动放生按钮文本();
}

// The connected functions hold this window's pointer, so they must not outlive its time in the
// scene.
void 灵宠窗口::_离开树() {
    _连接.断开全部();
}

字典 灵宠窗口::选中灵宠() const {
    return 当前选中灵宠ID.empty() ? 空字典() : L灵宠.获取灵宠(当前选中灵宠ID);
}

std::int64_t 灵宠窗口::资质余量() const {
    const 字典 宠 = 选中灵宠();
    return 宠.empty() ? 0 : L灵宠.资质余量(宠);
}

// The guard makes repeated calls harmless: the constructor builds the cells and 刷新技能格子 calls this
// again.
void 灵宠窗口::初始化技能格子() {
    if (!技能格子.empty()) return;
    for (int i = 0; i < 技能格子数量; ++i) {
        auto* c = 创建子节点<灵宠技能格子>();
        // Six cells to a row, 76 apart: index 7 is column 1 of row 1, at 596, 506.
        c->设置位置({520.0 + (i % 6) * 76.0, 430.0 + (i / 6) * 76.0});
        c->设置尺寸({68, 68});
        技能格子.push_back(c);
    }
}

void 灵宠窗口::显示窗口() {
    显示();
    刷新窗口();
}

void 灵宠窗口::刷新窗口() {
    刷新灵宠列表();
    刷新当前灵宠详情();
}

void 灵宠窗口::刷新灵宠列表() {
    // A reference, so the sort below reorders the very list that L灵宠 hands out. A pointer to an
    // element taken before this call may afterwards point at another pet.
    auto& 宠们 = L灵宠.获取所有灵宠();
    数量标签 = 格式("灵宠数量:%d/100", static_cast<long long>(宠们.size()));
    // Sorts by state, then renamed pets first, then grade and level from high to low; the minus
    // signs turn those two round. The stable sort keeps equal pets in their order, so rows do not
    // jump between refreshes.
    std::stable_sort(宠们.begin(), 宠们.end(), [](const 字典& a, const 字典& b) {
        auto 键 = [](const 字典& p) {
            return std::tuple(排序状态(记录::取文本(p, "状态")),
                              记录::取文本(p, "自定义名称").empty() ? 1 : 0,
                              -排序品级(记录::取文本(p, "品级")), -记录::取整数(p, "等级", 1));
        };
        return 键(a) < 键(b);
    });
    // Done after the sort, so the default choice is the top row. An existing selection is kept.
    if (当前选中灵宠ID.empty() && !宠们.empty()) 当前选中灵宠ID = 记录::取文本(宠们[0], "唯一ID");
    列表.clear();
    for (auto& p : 宠们) {
        列表项 项;
        项.灵宠ID = 记录::取文本(p, "唯一ID");
        项.文本 = 格式("%s Lv.%d", L灵宠类::显示名称(p), 记录::取整数(p, "等级", 1));
        const std::string 状态 = 记录::取文本(p, "状态");
        if (状态 == "出战" || 状态 == "探索") 项.文本 += " (" + 状态 + ")";
        项.颜色 = L灵宠类::获取品级颜色(记录::取文本(p, "品级"));
        项.选中 = 项.灵宠ID == 当前选中灵宠ID;
        列表.push_back(std::move(项));
    }
    列表变化.发出();
    刷新当前灵宠详情();
}

// Moves the mark within the rows already built, without sorting or rebuilding the list.
void 灵宠窗口::选择灵宠(const std::string& 灵宠ID) {
    当前选中灵宠ID = 灵宠ID;
    for (auto& 项 : 列表) 项.选中 = 项.灵宠ID == 灵宠ID;
    列表变化.发出();
    刷新当前灵宠详情();
}

// Rebuilds the whole detail from the pet's record and emits 详情变化 once, after the texts, cells and
// button states agree with each other.
void 灵宠窗口::刷新当前灵宠详情() {
    // With nothing selected, every field is reset and the buttons are disabled, so nothing of an
    // earlier pet stays on view.
    if (当前选中灵宠ID.empty()) {
        图标.clear();
        信息文本 = "暂无灵宠";
        名称输入.clear();
        名称可编辑 = 确认改名可用 = false;
        清空技能格子();
        出战按钮可用 = 放生按钮可用 = false;
        详情变化.发出();
        return;
    }
    auto* 宠 = L灵宠.查找灵宠(当前选中灵宠ID);
    if (!宠) return;
    const 字典& p = *宠;
    图标 = L灵宠.获取灵宠图标(p);
    const 字典 属性 = L灵宠.计算灵宠属性(
        p,
        {{"攻击", L属性.攻击力}, {"防御", L属性.防御力}, {"生命", L属性.最大生命}, {"法力", L属性.最大法力}});
    const int 等级 = static_cast<int>(记录::取整数(p, "等级", 1));
    const std::string 品级 = 记录::取文本(p, "品级");
    const std::int64_t 强化 = 记录::取整数(p, "强化等级");
    名称输入 = L灵宠类::显示名称(p);
    名称颜色 = L灵宠类::获取品级颜色(品级);
    名称可编辑 = 确认改名可用 = true;

    std::string t = 格式("品级：[color=%s]%s[/color]", 名称颜色, 品级);
    if (强化 > 0) t += 格式("+%d", 强化);
    t += 格式("\n等级：%d\n修为：%d/%d\n\n[b]资质[/b]\n", 等级, 记录::取整数(p, "修为"),
              L灵宠.获取灵宠升级所需修为(等级));
    const 字典 资质 = 记录::取字典(p, "资质");
    for (const char* 名 : L灵宠类::资质名列表) {
        const std::int64_t v = 记录::取整数(资质, 名, 1000);
        // A strengthened pet shows base and bonus apart: a stored 1030 at +3 reads 1000 (+30).
        t += 强化 > 0 ? 格式("%s：%d [color=#4CAF50](+%d)[/color]\n", 名, v - 10 * 强化, 10 * 强化)
                      : 格式("%s：%d\n", 名, v);
    }
    t += 格式("\n[b]属性[/b]\n攻击：%d\n防御：%d\n生命：%d\n法力：%d\n\n[b]战斗属性[/b]\n",
              记录::取整数(属性, "攻击"), 记录::取整数(属性, "防御"), 记录::取整数(属性, "生命"),
              记录::取整数(属性, "法力"));
    // Rates are stored as fractions: 0.05 is shown as 5.0%.
    auto 百 = [&](const char* k) { return 记录::取浮点(属性, k) * 100; };
    t += 格式(
        "攻速：%.2f秒\n暴击率：%.1f%%\n暴击伤害：%.1f%%\n穿透：%.1f%%\n减伤：%.1f%%\n生命恢复：%.1f%%/"
        "秒\n法力恢复：%.1f%%/秒",
        记录::取浮点(属性, "攻速"), 百("暴击率"), 百("暴击伤害"), 百("穿透"), 百("减伤"), 百("生命恢复"),
        百("法力恢复"));
    信息文本 = t;
    刷新技能格子(p);
    出战按钮可用 = 放生按钮可用 = true;
    出战按钮文本 = 记录::取文本(p, "状态") == "出战" ? "休息" : "出战";
    详情变化.发出();
}

// Cell i shows the skill at position i of the list, and cells past its end are cleared so that a
// previous pet's skills do not remain.
void 灵宠窗口::刷新技能格子(const 字典& 灵宠数据) {
    初始化技能格子();
    const 数组 技能 = 记录::取数组(灵宠数据, "技能列表");
    for (int i = 0; i < 技能格子数量; ++i) {
        // The innate tint goes by position alone: the first five places get it, whatever way the
        // skill was gained.
        if (static_cast<std::size_t>(i) < 技能.size())
            技能格子[static_cast<std::size_t>(i)]->设置技能(记录::转文本(技能[static_cast<std::size_t>(i)]),
                                                            i, i < 5);
        else
            技能格子[static_cast<std::size_t>(i)]->清空技能();
    }
}

void 灵宠窗口::清空技能格子() {
    for (auto* c : 技能格子) c->清空技能();
}

// One button for both directions: a deployed pet is sent to rest, any other is deployed unless it
// is exploring or the team is full.
void 灵宠窗口::_on_出战按钮_pressed() {
    auto* 宠 = 当前选中灵宠ID.empty() ? nullptr : L灵宠.查找灵宠(当前选中灵宠ID);
    if (!宠) return;
    const std::string 状态 = 记录::取文本(*宠, "状态");
    if (状态 == "出战") {
        if (L灵宠.设置出战状态(当前选中灵宠ID, false)) 刷新窗口();
        return;
    }
    if (状态 == "探索") return 提示("探索中的灵宠无法出战");
    // Tested only on the way in, so a full team can still send a pet to rest.
    if (L灵宠.出战灵宠.size() >= L灵宠类::最大出战数量)
        return 提示(格式("最多只能同时出战%d个灵宠", L灵宠类::最大出战数量));
    if (L灵宠.设置出战状态(当前选中灵宠ID, true)) 刷新窗口();
}

void 灵宠窗口::_on_升级按钮_pressed() {
    // The condition is fixed at compile time; in builds without the button a call has no effect.
    if constexpr (!有升级按钮) return;
    if (当前选中灵宠ID.empty()) return 提示("请先选择一只灵宠");
    if (!L灵宠.升级灵宠(当前选中灵宠ID, 1)) return;
    刷新窗口();
    提示("灵宠等级+1", 1);
}

void 灵宠窗口::_on_确认改名按钮_pressed() {
    if (当前选中灵宠ID.empty()) return 提示("请先选择一只灵宠");
    const 字典 r = L灵宠.修改灵宠名称(当前选中灵宠ID, 名称输入);
    if (记录::取布尔(r, "成功")) {
        刷新当前灵宠详情();
        刷新灵宠列表();
        _刷新探索灵宠选项();
        提示("改名成功", 1);
        return;
    }
    // A refused name is replaced in the input by the pet's current one, and 详情变化 makes the view
    // show it again.
    提示(记录::取文本(r, "消息", "改名失败"));
    if (auto* p = L灵宠.查找灵宠(当前选中灵宠ID)) 名称输入 = L灵宠类::显示名称(*p);
    详情变化.发出();
}

void 灵宠窗口::_on_恢复改名按钮_pressed() {
    if (当前选中灵宠ID.empty()) return 提示("请先选择一只灵宠");
    auto* 宠 = L灵宠.查找灵宠(当前选中灵宠ID);
    if (!宠) return;
    // An empty custom name stands for the original name. Clearing it also lifts the lock by which
    // 检查放生 and 可放生灵宠 hold back renamed pets.
    if (记录::取文本(*宠, "自定义名称").empty()) return 提示("该灵宠未改过名");
    (*宠)["自定义名称"] = "";
    // Comes after the name is cleared, so the auras of a deployed pet are gathered from the
    // restored record.
    if (std::find(L灵宠.出战灵宠.begin(), L灵宠.出战灵宠.end(), 当前选中灵宠ID) != L灵宠.出战灵宠.end())
        L灵宠.更新出战光环列表();
    // The record was edited directly and not through a method of L灵宠, so the change has to be
    // announced here.
    L灵宠.灵宠数据变化.发出(当前选中灵宠ID);
    刷新当前灵宠详情();
    刷新灵宠列表();
    _刷新探索灵宠选项();
    提示("已恢复原始名称", 1);
}

void 灵宠窗口::_on_培养按钮_pressed() {
    提示("培养功能暂未开放");
}

// Creates the dialog on first use and then reuses it. Each call replaces the title and text, so
// the window holds one question at a time.
L弹窗& 灵宠窗口::_确认(const std::string& 标题, const std::string& 描述) {
    if (!_弹窗) _弹窗 = L弹窗::创建(this);
    _弹窗->设置内容(标题, 描述);
    return *_弹窗;
}
