// The character window: the worn pieces in their cells, the socketing click, the slot menu's
// operations (enhance, take off, gem removal, drilling), and the realm tooltip.
#include "inventory_ui/character_window.h"

#include <cstdlib>

#include "character/attributes.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/item_data_center.h"
#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/toast.h"
#include "core/tooltip.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/viewport.h"
#include "inventory_ui/bag_window.h"
#include "inventory_ui/enhance_window.h"
#include "inventory_ui/grid_container.h"
#include "inventory_ui/item_cell.h"
#include "inventory_ui/item_menu.h"
#include "inventory_ui/stats_text.h"

namespace {
// The comma expression registers the window's factory during static initialisation and then yields
// true; the bool exists to give that call a place to run, since nothing reads it.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "属性窗口", [] { return std::make_unique<属性窗口>(); }), true);

// Shifts the menu by 5 on both axes from the mouse: a click at (200, 150) opens it at (205, 155).
二维 菜单位置() {
    const auto p = 视口.鼠标位置();
    return {p.x + 5, p.y + 5};
}
}  // namespace

角色形象::角色形象() : 控件("角色形象") {}

// The path is stored before the signal fires, so a listener reading 纹理() gets the new value.
// Setting the same path again fires the signal too.
void 角色形象::设置纹理(std::string 路径) {
    _纹理 = std::move(路径);
    纹理变化();
}

等级说明标签::等级说明标签() : 控件("等级说明") {}

属性窗口::属性窗口() : 控件("属性窗口") {
    设置尺寸({宽度, 高度});
    设置位置({20, 100});
    隐藏();
    _背景 = 创建子节点<控件>("背景");
    _背景->设置尺寸({宽度, 高度});
    _形象 = _背景->创建子节点<角色形象>();
    _形象->设置位置({78, 60});
    _形象->设置尺寸({160, 240});
    _格子容器 = _背景->创建子节点<格子容器>("装备格子容器", 4, 物品格子::边长, 12);
    _格子容器->设置位置({20, 316});
    // 槽位名称 ties a cell to its slot: 刷新显示 looks it up in L装备.装备槽位 and the click handlers pass it
    // on, so it must match the key there.
    for (auto* 名 : L装备类::槽位顺序) {
        auto* c = _格子容器->创建子节点<物品格子>("装备");
        c->设置名称(格式("%s格子", 名));
        c->槽位名称 = 名;
        _连接 += c->左键点击.连接到([this](物品格子* g) { _on_格子_左键点击(g); });
        _连接 += c->右键点击.连接到([this](物品格子* g) { _on_格子_右键点击(g); });
        _连接 +=
            c->左键菜单操作.连接到([this](物品格子* g, const std::string& op) { _on_格子_菜单操作(g, op); });
    }
    _格子容器->排列();
    _等级说明 = _背景->创建子节点<等级说明标签>();
    _等级说明->设置位置({18, 470});
    _等级说明->设置尺寸({280, 30});
    _连接 += _等级说明->鼠标进入.连接到([this] { _on_等级说明_mouse_entered(); });
    _连接 += _等级说明->鼠标离开.连接到([this] { _on_等级说明_mouse_exited(); });
    _属性文本 = _背景->创建子节点<属性展示文本>();
    _属性文本->设置位置({316, 60});
    _属性文本->设置尺寸({436, 480});

    // The operations below change L装备 and do not touch the cells themselves; they rely on this
    // signal for the repaint.
    _连接 += L装备.装备物品变化.连接到([this] { 刷新显示(); });
    // The tooltip and the drilling dialog hang under the scene root, so hiding this window does
    // not take them along; they are dismissed here by hand.
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (可见) return;
        _on_等级说明_mouse_exited();
        if (auto* d = 打孔弹窗()) d->队列释放();
    });
    // Pieces worn before the subscription above raise no signal for it, so the first fill is done
    // directly.
    刷新显示();
}

std::vector<物品格子*> 属性窗口::装备格子() const {
    std::vector<物品格子*> v;
    for (auto& c : _格子容器->子节点())
        if (auto* g = dynamic_cast<物品格子*>(c.get())) v.push_back(g);
    return v;
}

// Null for a slot name that no cell carries.
物品格子* 属性窗口::格子(const std::string& 槽位) const {
    for (auto* g : 装备格子())
        if (g->槽位名称 == 槽位) return g;
    return nullptr;
}

void 属性窗口::刷新显示() {
    for (auto* g : 装备格子()) {
        // A missing key, a value that is not an object and an empty object all count as "nothing
        // worn". For a worn piece the cell gets its 唯一ID, which the click handlers test to tell an
        // occupied cell from an empty one.
        auto it = L装备.装备槽位.find(g->槽位名称);
        if (it == L装备.装备槽位.end() || !it->is_object() || it->empty()) {
            g->清空();
            continue;
        }
        g->唯一ID = 记录::取文本(*it, "唯一ID");
        g->物品模板 = 记录::取文本(*it, "物品模板");
        g->物品实例数据 = *it;
        g->设置物品数据(字典{{"图标", L物品数据中心.获取物品图标(g->物品模板)}, {"数量", 1}});
    }
}

节点* 属性窗口::_兄弟窗口(const char* 名称) const {
    // Looks beside this window first, then at the fixed path from the root. The result may be
    // null; callers pass it through dynamic_cast, which turns null or a node of another type into
    // null.
    auto* 层 = 父节点();
    if (auto* n = 层 ? 层->获取子节点(名称) : nullptr) return n;
    return 场景树.根节点().获取节点(格式("游戏场景/UI层/%s", 名称));
}

// ---- clicks ----

void 属性窗口::_on_格子_左键点击(物品格子* 格子) {
    auto* 背包 = dynamic_cast<背包窗口*>(_兄弟窗口("背包窗口"));
    if (!格子 || !背包 || !背包->镶嵌模式 || 背包->待镶嵌宝石.empty()) return;
    // Set before the test for a piece, so in socketing mode a click on an empty cell blocks the
    // pick-up as well.
    格子->阻止拾取 = true;
    if (!格子->唯一ID.empty()) 背包->执行镶嵌(格子->槽位名称);
}

void 属性窗口::_on_格子_右键点击(物品格子* 格子) {
    if (格子 && !格子->唯一ID.empty()) 卸下(格子->槽位名称);
}

void 属性窗口::_on_格子_菜单操作(物品格子* 格子, const std::string& 操作) {
    if (!格子 || 格子->唯一ID.empty()) return;
    const auto 槽位 = 格子->槽位名称;
    if (操作 == "强化")
        打开强化(槽位);
    else if (操作 == "卸下")
        卸下(槽位);
    else if (操作 == "拆卸宝石")
        打开宝石菜单(槽位);
    else if (操作 == "打孔")
        打开打孔弹窗(槽位);
}

void 属性窗口::卸下(const std::string& 槽位) {
    if (L装备.获取装备实例(槽位).empty()) return;
    const auto r = L装备.卸下到背包(槽位);
    if (!r.成功 && !r.消息.empty()) L提示::弹出(r.消息, 2);
}

void 属性窗口::打开强化(const std::string& 槽位) {
    if (L装备.获取装备实例(槽位).empty()) return;
    auto* 强化 = dynamic_cast<强化窗口*>(_兄弟窗口("强化窗口"));
    if (!强化) return;
    // The enhancement window is shown before the piece goes in: its show handler first restores
    // whatever is still staged, and 从装备槽放入 then sends such a piece back before staging this one.
    隐藏();
    强化->显示();
    强化->移到最后();
    强化->从装备槽放入(槽位);
}

// ---- gems ----

void 属性窗口::打开宝石菜单(const std::string& 槽位) {
    const auto 实例 = L装备.获取装备实例(槽位);
    const auto 孔 = 记录::取数组(实例, "镶嵌槽位");
    std::vector<字典> 选项;
    for (std::size_t i = 0; i < 孔.size(); ++i) {
        if (!孔[i].is_object() || 孔[i].empty()) continue;
        // The operation carries the real socket index, not the position in the menu, because empty
        // sockets are skipped. With sockets {empty, gem, gem} the entries read 孔位2 and 孔位3 and
        // carry "1" and "2".
        选项.push_back(
            物品菜单::选项(格式("孔位%d: %s (%s)", i + 1, L宝石类::获取显示名称(记录::取文本(孔[i], "模板")),
                                背包窗口::宝石属性文本(孔[i])),
                           std::to_string(i), {0.6, 1.0, 0.8}));
    }
    if (选项.empty()) {
        L提示::弹出("该装备没有镶嵌宝石", 2);
        return;
    }
    // Offered from two gems up. The count is read before this entry is added, so it equals the
    // number of gems.
    if (选项.size() > 1)
        选项.push_back(物品菜单::选项(格式("拆卸全部（%d颗）", 选项.size()), "全部", {1.0, 0.85, 0.4}));
    auto* 菜单 = 物品菜单::弹出(选项, 菜单位置());
    _菜单连接 = 菜单->菜单选中.连接到([this, 槽位](const std::string& 操作) { 拆卸宝石(槽位, 操作); });
}

void 属性窗口::拆卸宝石(const std::string& 槽位, const std::string& 操作) {
    if (操作 != "全部") {
        char* 尾 = nullptr;
        // The whole text must be a number: "2x" leaves 尾 on the x and is refused. The test for an
        // empty text is needed because strtol gives 0 for it with 尾 on the terminator, which would
        // pass as socket 0.
        const long i = std::strtol(操作.c_str(), &尾, 10);
        const bool 成功 = !操作.empty() && *尾 == '\0' && L装备.拆卸宝石(槽位, static_cast<int>(i));
        L提示::弹出(成功 ? "宝石拆卸成功！" : "拆卸失败", 成功 ? 1 : 2);
        return;
    }
    const auto 孔 = 记录::取数组(L装备.获取装备实例(槽位), "镶嵌槽位");
    int 数 = 0;
    // Goes from the last socket to the first, so a removal that shifted later entries could not
    // disturb the indices still to come. 孔 is a copy taken before the loop; only removals that
    // succeed are counted.
    for (int i = static_cast<int>(孔.size()) - 1; i >= 0; --i)
        if (孔[static_cast<std::size_t>(i)].is_object() && !孔[static_cast<std::size_t>(i)].empty() &&
            L装备.拆卸宝石(槽位, i))
            ++数;
    if (数 > 0)
        L提示::弹出(格式("成功拆卸%d颗宝石！", 数), 1);
    else
        L提示::弹出("没有可拆卸的宝石", 2);
}

// ---- drilling ----

L弹窗* 属性窗口::打孔弹窗() const {
    // The token expires with the dialog, so a dialog that has already been freed is reported as
    // null instead of through a stale pointer.
    return _弹窗存活.expired() ? nullptr : _弹窗;
}

void 属性窗口::打开打孔弹窗(const std::string& 槽位) {
    const auto 实例 = L装备.获取装备实例(槽位);
    if (实例.empty()) return;
    const auto 孔数 = 记录::取整数(实例, "镶嵌孔数");
    if (孔数 >= L装备类::最大孔数) {
        L提示::弹出("孔位已满", 2);
        return;
    }
    if (auto* 旧 = 打孔弹窗()) 旧->队列释放();
    // Under the root, centred on the screen: inside this window it would be cut at its edge.
    _弹窗 = L弹窗::创建();
    _弹窗存活 = _弹窗->存活标记();
    const double 率 = L装备类::获取打孔成功率(实例);
    std::string 描述 = 格式("当前孔数: %d/%d\n\n", 孔数, L装备类::最大孔数);
    描述 += 格式("[color=#FFD700]打孔费用: %d 金币[/color]\n", L装备类::获取打孔价格(实例));
    描述 += 格式("[color=#4FC3F7]成功率: %.0f%%[/color]\n", 率 * 100);
    if (率 < 1.0) 描述 += "\n[color=#FF6B6B]失败不退回金币[/color]";
    _弹窗->设置内容(格式("打孔 - %s", 记录::取文本(实例, "物品模板", "装备")), 描述);
    // Runs after this function has returned, so the slot name is captured by value. Any result
    // without "确定" leaves the piece as it is.
    _弹窗->弹出([this, 槽位](const 字典& 结果) {
        if (记录::取布尔(结果, "确定")) 确认打孔(槽位);
    });
}

void 属性窗口::确认打孔(const std::string& 槽位) {
    const auto r = L装备.打孔(槽位);
    if (r.成功)
        L提示::弹出("✨ 打孔成功！", 1);
    else
        L提示::弹出(格式("❌ %s", r.消息.empty() ? "打孔失败" : r.消息), 2);
}

// ---- the realm tooltip ----

std::string 属性窗口::境界提示文本(int 等级) {
    // Ten levels make a realm: level 10 gives 0, level 11 gives 1, level 23 gives 2, so two rows
    // are ticked and the third is marked. The guard matters for level 0, where integer division
    // would turn -1 / 10 into 0 and mark the first realm; with -1 no row is marked.
    const int 当前 = 等级 > 0 ? (等级 - 1) / 10 : -1;
    std::string s = "[color=#FFD700][b]大境界一览[/b][/color]\n";
    for (int i = 0; i < static_cast<int>(L属性类::境界名称列表.size()); ++i) {
        const auto 名 = L属性类::境界名称列表[static_cast<std::size_t>(i)];
        const auto 范围 = 格式("Lv.%d-%d", 10 * i + 1, 10 * (i + 1));
        if (当前 >= 0 && i < 当前)
            s += 格式("[color=#4FC3F7]✔ %s[/color]  [color=#888888]%s[/color]\n", 名, 范围);
        else if (i == 当前)
            s += 格式("[color=#FFD700]▶ %s[/color]  [color=#AAAAAA]%s[/color]\n", 名, 范围);
        else
            s += 格式("[color=#555555]✦ %s  %s[/color]\n", 名, 范围);
    }
    return s;
}

void 属性窗口::_on_等级说明_mouse_entered() {
    // Created at the first hover and reused while it lives; once the token has expired, a new
    // tooltip and a new token replace the old pair.
    if (!境界提示()) {
        _境界提示 = 场景树.根节点().创建子节点<LTooltip>();
        _提示存活 = _境界提示->存活标记();
    }
    _境界提示->显示(境界提示文本(L属性.等级));
}

void 属性窗口::_on_等级说明_mouse_exited() {
    if (auto* t = 境界提示()) t->隐藏();
}
