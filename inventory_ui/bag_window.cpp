// The bag window's frame: its cells and panels, filling the grids from the bag, the warehouse pages,
// the gem view and the sort. Actions are in bag_actions.cpp, selling in bag_selling.cpp.
#include "inventory_ui/bag_window.h"

#include "character/backpack.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/item_data_center.h"
#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/toast.h"
#include "engine/format.h"
#include "inventory_ui/grid_container.h"
#include "inventory_ui/item_cell.h"

namespace {
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "背包窗口", [] { return std::make_unique<背包窗口>(); }), true);
}

背包窗口::背包窗口() : 控件("背包窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, 50});
    隐藏();
    _仓库背景 = 创建子节点<背包面板>("仓库背景");
    _仓库背景->设置尺寸({面板宽度 - 10, 高度});
    _仓库背景->隐藏();
    _仓库格子 = _仓库背景->创建子节点<格子容器>("仓库格子容器", 列数, 物品格子::边长, 格子间距);
    _仓库格子->设置位置(格子区位置);
    _背景 = 创建子节点<背包面板>("背景");
    _背景->设置位置({面板宽度, 0});
    _背景->设置尺寸({面板宽度, 高度});
    _背包格子 = _背景->创建子节点<格子容器>("背包格子容器", 列数, 物品格子::边长, 格子间距);
    _背包格子->设置位置(格子区位置);

    for (int i = 0; i < L背包类::容量; ++i) {
        auto* c = _新格子("背包", *_背包格子);
        _连接 += c->右键点击.连接到([this](物品格子* g) { _on_格子_右键点击(g); });
        _连接 += c->左键菜单操作.连接到([this](物品格子* g, std::string op) { _on_格子_菜单操作(g, op); });
    }
    for (int i = 0; i < L背包类::仓库容量; ++i) {
        auto* c = _新格子("仓库", *_仓库格子);
        _连接 += c->右键点击.连接到([this](物品格子* g) { _on_仓库格子_右键点击(g); });
        _连接 += c->左键点击.连接到([this](物品格子* g) { _on_仓库格子_左键点击(g); });
    }
    _背包格子->排列();
    _仓库格子->排列();

    // The window listens while hidden too: its grids and the auto sell stay current.
    _连接 += L背包.背包物品变化.连接到([this] {
        刷新显示();
        刷新仓库显示();
        _记录玩家装备();
        检查自动回收();
    });
    _连接 += L宝石.宝石仓库变化.连接到([this] { _on_宝石仓库变化(); });
    _连接 += L装备.装备物品变化.连接到([this] { _记录玩家装备(); });
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (!可见) _丢弃弹窗();
    });
    _记录玩家装备();
}

void 背包窗口::_进入树() {
    if (_已启动) return;
    _已启动 = true;
    刷新显示();
    刷新仓库显示();
    _读取自动回收设置();
    界面变化();
}

物品格子* 背包窗口::_新格子(const std::string& 类型, 节点& 容器) {
    auto* c = 容器.创建子节点<物品格子>(类型);
    c->设置名称(类型 + "格子");
    return c;
}

std::vector<物品格子*> 背包窗口::背包格子() const {
    std::vector<物品格子*> v;
    for (auto& c : _背包格子->子节点())
        if (auto* g = dynamic_cast<物品格子*>(c.get()); g && g->槽位类型 == "背包") v.push_back(g);
    return v;
}

std::vector<物品格子*> 背包窗口::仓库格子() const {
    std::vector<物品格子*> v;
    for (auto& c : _仓库格子->子节点())
        if (auto* g = dynamic_cast<物品格子*>(c.get())) v.push_back(g);
    return v;
}

// ---- filling the grids ----

void 背包窗口::_填充格子(物品格子& 格子, const 字典* 记录) {
    if (!记录) {
        格子.清空();
        return;
    }
    格子.唯一ID = 记录::取文本(*记录, "唯一ID");
    格子.物品模板 = 记录::取文本(*记录, "物品模板");
    格子.物品实例数据 = 记录::取整数(*记录, "品质", -1) >= 0 ? *记录 : 空字典();
    格子.设置物品数据(
        字典{{"图标", L物品数据中心.获取物品图标(格子.物品模板)}, {"数量", L背包类::_取数量(*记录)}});
}

void 背包窗口::刷新显示() {
    if (宝石显示模式) return;
    std::size_t i = 0;
    for (auto* g : 背包格子()) {
        _填充格子(*g, i < L背包.物品列表.size() ? &L背包.物品列表[i] : nullptr);
        ++i;
    }
}

void 背包窗口::刷新仓库显示() {
    const auto& 页 = L背包.仓库物品列表();
    std::size_t i = 0;
    for (auto* g : 仓库格子()) {
        _填充格子(*g, i < 页.size() ? &页[i] : nullptr);
        ++i;
    }
}

// ---- gem view ----

void 背包窗口::_on_宝石按钮_pressed() {
    宝石显示模式 = !宝石显示模式;
    if (宝石显示模式) {
        _移除宝石格子();
        for (auto* g : 背包格子()) g->隐藏();
        for (auto* 类别 : L宝石类::宝石类别顺序)
            for (int 级 = 1; 级 <= L宝石类::最高等级; ++级) {
                auto* c = _新格子("宝石仓库", *_背包格子);
                c->物品模板 = 格式("%s宝石%d", 类别, 级);
                _连接 +=
                    c->左键菜单操作.连接到([this](物品格子* g, std::string op) { _on_格子_菜单操作(g, op); });
                宝石格子列表.push_back(c);
            }
        刷新宝石显示();
        _仓库背景->隐藏();
    } else {
        _移除宝石格子();
        刷新显示();
    }
    _背包格子->排列();
    界面变化();
}

void 背包窗口::刷新宝石显示() {
    for (auto* g : 宝石格子列表) {
        const auto n = L宝石.获取宝石数量(g->物品模板);
        g->物品实例数据 = 字典{{"物品模板", g->物品模板}};
        g->调制 = n > 0 ? 物品格子::正常调制 : 物品格子::暗调制;
        g->设置物品数据(字典{{"图标", L物品数据中心.获取物品图标(g->物品模板)}, {"数量", n}});
        g->更新显示();
    }
}

void 背包窗口::_on_宝石仓库变化() {
    if (宝石显示模式) 刷新宝石显示();
}

void 背包窗口::_移除宝石格子() {
    for (auto* g : 宝石格子列表) _背包格子->移除子节点(g);
    宝石格子列表.clear();
    for (auto* g : 背包格子()) g->显示();
}

// ---- warehouse ----

void 背包窗口::_on_仓库按钮_pressed() {
    _仓库背景->设置可见(!_仓库背景->可见());
    界面变化();
}

void 背包窗口::_on_仓库页按钮_pressed(int 页码) {
    L背包.切换仓库页(页码);
    刷新仓库显示();
    界面变化();
}

// ---- sort and close ----

void 背包窗口::_on_整理按钮_pressed() {
    整理背包();
}

void 背包窗口::整理背包() {
    L背包.整理背包();
    L提示::弹出("✓ 背包整理完成", 1);
}

void 背包窗口::_on_关闭按钮_pressed() {
    _丢弃弹窗();
    退出镶嵌模式();
    隐藏();
}

void 背包窗口::_丢弃弹窗() {
    if (_当前弹窗 && !_弹窗存活.expired()) {
        _当前弹窗->关闭();
        _当前弹窗->队列释放();
    }
    _当前弹窗 = nullptr;
}

L弹窗* 背包窗口::_打开数量弹窗(const std::string& 标题, const std::string& 描述, int 最大, int 默认, int 单价,
                               const std::string& 模式, const std::string& 货币) {
    _丢弃弹窗();
    // Under the scene root, centred on the screen and above every window; the bag window keeps it.
    auto* d = L弹窗::创建();
    _当前弹窗 = d;
    _弹窗存活 = d->存活标记();
    d->设置内容(标题, 描述);
    d->启用数量选择(最大, 默认, 单价, 模式, 货币);
    return d;
}

// The player's own gear: every piece worn, staged or kept in the warehouse during this run keeps
// its id here, so the auto sell never takes a piece that came back into the bag by hand.
void 背包窗口::_记录玩家装备() {
    const auto 记下 = [this](const 字典& r) {
        if (auto id = 记录::取文本(r, "唯一ID"); !id.empty()) _玩家装备ID.insert(id);
    };
    for (auto* 槽 : L装备类::槽位顺序) 记下(L装备.获取装备实例(槽));
    for (auto& r : L背包.暂存物品列表) 记下(r);
    for (auto& 页 : L背包.仓库所有页)
        for (auto& r : 页) 记下(r);
}
