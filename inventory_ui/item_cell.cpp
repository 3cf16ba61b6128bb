// The item cell: its look from the shown record, the menu of its kind, clicks and the hover boxes.
#include "inventory_ui/item_cell.h"

#include <optional>

#include "character/backpack.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/viewport.h"
#include "inventory_ui/info_box_placement.h"
#include "inventory_ui/item_info_box.h"
#include "inventory_ui/item_menu.h"

namespace {
bool 有记录(const 字典& d) {
    return d.is_object() && !d.empty();
}
}  // namespace

物品格子::物品格子(std::string 槽位类型) : 控件("物品格子"), 槽位类型(std::move(槽位类型)) {
    设置尺寸({边长, 边长});
}

void 物品格子::_进入树() {
    初始化共享信息框();
    _显示.高亮 = false;
    更新显示();
}

void 物品格子::_离开树() {
    // The two boxes are shared by all cells, so a cell that is not under the pointer must leave
    // them alone: another may be showing its item there.
    if (鼠标在格子上) 隐藏物品信息();
    鼠标在格子上 = false;
}

void 物品格子::初始化共享信息框() {
    物品信息框::共享(物品信息框::新装备框名);
    物品信息框::共享(物品信息框::当前装备框名);
}

void 物品格子::设置物品数据(字典 数据) {
    // Anything that is not an object is stored as an empty record, so later reads can rely on an
    // object.
    _物品数据 = 数据.is_object() ? std::move(数据) : 空字典();
    // Outside the scene the record is only kept; _进入树 draws it later.
    if (!在树中()) return;
    更新显示();
    if (鼠标在格子上) 显示物品信息();
}

void 物品格子::清空() {
    // A cell that is already empty returns without a redraw or a signal.
    if (唯一ID.empty() && 物品模板.empty() && 物品实例数据.empty() && _物品数据.empty()) return;
    唯一ID.clear();
    物品模板.clear();
    物品实例数据 = 空字典();
    // Comes last because it redraws at once, and the drawing reads the three fields cleared above.
    设置物品数据(空字典());
}

字典 物品格子::查找记录() const {
    if (唯一ID.empty()) return 空字典();
    auto r = L背包.获取物品实例(唯一ID);
    if (有记录(r)) return r;
    r = L背包.获取暂存物品(唯一ID);
    if (有记录(r)) return r;
    if (槽位类型 == "装备" && !槽位名称.empty()) {
        r = L装备.获取装备实例(槽位名称);
        // The slot may hold another piece than the one this cell was given, so the id has to
        // match.
        if (记录::取文本(r, "唯一ID") == 唯一ID) return r;
    }
    return 空字典();
}

// Tries the assigned record, then the worn piece, then staging for the three slot kinds that use
// it. A result of -1 means that no quality was found, and 更新显示 then falls back to the template's.
int 物品格子::_查找品质() const {
    if (有记录(物品实例数据) && 物品实例数据.contains("品质"))
        return static_cast<int>(记录::取整数(物品实例数据, "品质", -1));
    if (槽位类型 == "装备" && !槽位名称.empty()) {
        const auto r = L装备.获取装备实例(槽位名称);
        if (r.contains("品质")) return static_cast<int>(记录::取整数(r, "品质", -1));
    }
    if ((槽位类型 == "强化" || 槽位类型 == "原装备" || 槽位类型 == "新装备") && !唯一ID.empty()) {
        const auto r = L背包.获取暂存物品(唯一ID);
        if (r.contains("品质")) return static_cast<int>(记录::取整数(r, "品质", -1));
    }
    return -1;
}

void 物品格子::更新显示() {
    if (!在树中()) return;
    // Icon and caption.
    _显示.图标 = 记录::取文本(_物品数据, "图标");
    _显示.标题.clear();
    if (_显示.图标.empty()) {
        if (槽位类型 == "装备")
            _显示.标题 = 槽位名称;
        else if (槽位类型 == "强化")
            _显示.标题 = "装备";
        else if (槽位类型 == "保护符" || 槽位类型 == "幸运符" || 槽位类型 == "原装备" || 槽位类型 == "新装备")
            _显示.标题 = 槽位类型;
    }
    // Count: a single item shows no number.
    const auto 数量 = 记录::取整数(_物品数据, "数量");
    _显示.数量文本 = 数量 > 1 ? std::to_string(数量) : "";
    // Enhancement label, for equipment only.
    std::int64_t 等级 = 0;
    // The record assigned by the window goes first; the lookup by id serves only cells that have
    // none.
    if (有记录(物品实例数据))
        等级 = 记录::取整数(物品实例数据, "强化等级");
    else if (!唯一ID.empty())
        等级 = 记录::取整数(查找记录(), "强化等级");
    bool 是装备 = false;
    if (有记录(物品实例数据)) {
        // The default of -1 keeps a record without a type from being taken for equipment.
        是装备 = 记录::取整数(物品实例数据, "物品类型", -1) == static_cast<int>(物品类型::装备);
    } else if (!物品模板.empty()) {
        const auto* t = L物品数据中心.获取物品资源(物品模板);
        是装备 = t && t->类型 == 物品类型::装备;
    }
    _显示.强化文本 = 是装备 && 等级 > 0 ? 格式("+%d", 等级) : "";
    // Border and shimmer.
    if (槽位类型 == "宝石仓库") {
        _显示.边框 = 空边框;
        // Quality 0 is a real value and is used here; only a negative result moves on to the
        // template.
        应用流光材质(0);
    } else if (const int 品质 = _查找品质(); 品质 >= 0) {
        _显示.边框 = Item::获取品质边框颜色(品质);
        应用流光材质(品质);
    } else if (const auto* t = 物品模板.empty() ? nullptr : L物品数据中心.获取物品资源(物品模板)) {
        _显示.边框 = Item::获取品质边框颜色(t->品质值());
        应用流光材质(t->品质值());
    } else {
        _显示.边框 = 空边框;
        应用流光材质(0);
    }
    显示变化();
}

void 物品格子::应用流光材质(int 品质) {
    // Any quality outside 4 to 6 is stored as 0, so the view has one value for no shimmer.
    _显示.流光品质 = 品质 >= 4 && 品质 <= 6 ? 品质 : 0;
}

// ---- the menu ----

bool 物品格子::是格子操作(const std::string& 操作) {
    // Has to contain each operation that 菜单选项 hands out, since a choice not found here is dropped
    // without a signal. These are operations, not captions: the option captioned 合成一个 reports 合成.
    static const char* 表[] = {"使用", "穿戴", "镶嵌", "拆卸宝石", "出售", "强化",
                               "卸下", "打孔", "合成", "合成全部", "装备", "取回"};
    for (auto* o : 表)
        if (操作 == o) return true;
    return false;
}

std::vector<字典> 物品格子::菜单选项() const {
    std::vector<字典> v;
    auto 加 = [&](const char* 文本, const char* 操作, 颜色 c) { v.push_back(物品菜单::选项(文本, 操作, c)); };
    // The tests are independent, so options add up: a wearable piece with gems and a price offers
    // 穿戴, 拆卸宝石 and 出售, in that order.
    if (槽位类型 == "背包") {
        const auto* t = L物品数据中心.获取物品资源(物品模板);
        if (!t) return v;
        if (Item::是消耗品(t->类型值())) 加("使用", "使用", {0.4, 0.9, 0.4});
        if (t->部位值() > 0) 加("穿戴", "穿戴", {0.4, 0.7, 1.0});
        if (t->类型 == 物品类型::宝石) 加("镶嵌", "镶嵌", {1.0, 0.6, 0.8});
        if (L装备类::装备有镶嵌宝石(物品实例数据)) 加("拆卸宝石", "拆卸宝石", {0.6, 1.0, 0.8});
        if (t->价格 > 0) 加("出售", "出售", {1.0, 0.85, 0.4});
    } else if (槽位类型 == "装备") {
        if (唯一ID.empty()) return v;
        加("强化", "强化", {1.0, 0.6, 0.2});
        加("卸下", "卸下", {0.4, 0.7, 1.0});
        if (L装备类::装备有镶嵌宝石(物品实例数据)) 加("拆卸宝石", "拆卸宝石", {0.6, 1.0, 0.8});
        if (记录::取整数(物品实例数据, "镶嵌孔数") < L装备类::最大孔数) 加("打孔", "打孔", {1.0, 0.85, 0.4});
    } else if (槽位类型 == "宝石仓库") {
        const auto n = L宝石.获取宝石数量(物品模板);
        if (n <= 0) return v;
        加("镶嵌", "镶嵌", {1.0, 0.6, 0.8});
        if (!L宝石类::获取合成目标(物品模板).empty()) {
            加("合成一个", "合成", {0.6, 1.0, 0.8});
            // Whole division, so this needs enough gems for two merges. If one merge took 3, then
            // 5 gems would give 1 and no option, while 6 would give 2.
            if (n / L宝石类::合成所需数量 > 1) 加("合成全部", "合成全部", {0.4, 0.9, 0.6});
        }
    } else if (槽位类型 == "强化") {
        if (唯一ID.empty()) return v;
        加("装备", "装备", {0.4, 0.7, 1.0});
        加("取回", "取回", {1.0, 0.85, 0.4});
    }
    return v;
}

// ---- input ----

void 物品格子::处理左键点击() {
    // Cleared for each click. A listener of 左键点击 sets it to handle the click itself and keep the
    // menu shut.
    阻止拾取 = false;
    auto 存活 = 存活标记();
    左键点击(this);
    // A listener may have destroyed this cell, so the mark is tested before any member is read.
    if (存活.expired() || 阻止拾取) return;
    if (唯一ID.empty() && 物品模板.empty()) return;
    弹出上下文菜单();
}

void 物品格子::处理右键点击() {
    右键点击(this);
}

void 物品格子::弹出上下文菜单() {
    const auto 选项 = 菜单选项();
    if (选项.empty()) return;
    // The menu opens where the hover boxes stand: they would cover each other.
    隐藏物品信息();
    const auto p = 视口.鼠标位置();
    auto* 菜单 = 物品菜单::弹出(选项, {p.x + 5, p.y + 5});
    // The menu knows nothing of cells; this passes its choice on together with the cell it was
    // opened for.
    _菜单连接 = 菜单->菜单选中.连接到([this](const std::string& 操作) {
        if (是格子操作(操作)) 左键菜单操作(this, 操作);
    });
}

void 物品格子::_on_mouse_entered() {
    鼠标在格子上 = true;
    _显示.高亮 = true;
    显示变化();
    显示物品信息();
}

void 物品格子::_on_mouse_exited() {
    鼠标在格子上 = false;
    _显示.高亮 = false;
    显示变化();
    隐藏物品信息();
}

// ---- hover ----

void 物品格子::隐藏物品信息() {
    物品信息框::共享(物品信息框::新装备框名)->隐藏信息框();
    物品信息框::共享(物品信息框::当前装备框名)->隐藏信息框();
}

void 物品格子::显示物品信息() {
    auto* 新框 = 物品信息框::共享(物品信息框::新装备框名);
    auto* 对比框 = 物品信息框::共享(物品信息框::当前装备框名);
    if (唯一ID.empty() && 物品模板.empty()) return 隐藏物品信息();
    字典 记录 = 唯一ID.empty() ? 空字典() : 查找记录();
    if (!有记录(记录)) {
        // With no live record the box can still describe the record the window assigned, provided
        // the template is set too.
        if (物品模板.empty() || !有记录(物品实例数据)) return 隐藏物品信息();
        记录 = 物品实例数据;
    }
    const auto* t = L物品数据中心.获取物品资源(记录::取文本(记录, "物品模板"));
    if (!t) return 隐藏物品信息();
    std::string 对比槽位;
    if (槽位类型 == "背包") {
        对比槽位 = L装备类::获取槽位名称(t->部位值());
        // With nothing worn in that slot there is nothing to compare, and the second box is hidden
        // below.
        if (!对比槽位.empty() && L装备.获取装备实例(对比槽位).empty()) 对比槽位.clear();
    }
    新框->显示物品实例(记录, 槽位类型, 槽位名称);
    if (对比槽位.empty())
        对比框->隐藏信息框();
    else
        对比框->显示当前装备(对比槽位);

    // Placed once their sizes are known: after this frame's work and one more frame.
    auto 存活 = 存活标记();
    场景树.延迟调用([this, 存活] {
        场景树.下一帧调用([this, 存活] {
            // Two waits have passed, so the cell may be gone or the pointer may have left it. The
            // mark is tested first because the other test reads a member.
            if (存活.expired() || !鼠标在格子上) return;
            auto* a = 物品信息框::共享(物品信息框::新装备框名);
            auto* b = 物品信息框::共享(物品信息框::当前装备框名);
            // The box may have been hidden in the meantime; then there is nothing to place.
            if (!a->可见()) return;
            // The comparison box's size is passed only while it shows, so a hidden one takes no
            // room in the placement.
            const auto 位 = 计算信息框位置(视口.鼠标位置(), 视口.尺寸, a->尺寸(),
                                           b->可见() ? std::optional<二维>(b->尺寸()) : std::nullopt);
            a->设置位置(位.新框);
            if (b->可见()) b->设置位置(位.对比框);
        });
    });
}
