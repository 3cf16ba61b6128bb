// The pet window's exploration panel: the map chooser with its locks, six pet choosers (idle pets,
// one per type, reserved as "探索" when chosen), the ability and harvest fields, start and end.
#include <set>

#include "character/item_data_center.h"
#include "core/toast.h"
#include "engine/format.h"
#include "pets/exploration.h"
#include "pets/pet_hooks.h"
#include "pets/pet_window.h"
#include "pets/pets.h"

namespace {
// True when none of the places holds a pet id. The refresh methods take that as the sign to refill
// them from the pets' saved status.
bool 全空(const std::array<std::string, 灵宠窗口::探索位置数量>& 位置) {
    for (auto& s : 位置)
        if (!s.empty()) return false;
    return true;
}

// The pets marked 探索 go into the empty places from the first on, in list order.
void 按状态填入(std::array<std::string, 灵宠窗口::探索位置数量>& 位置) {
    // i moves on only when a pet matches, so the places fill without gaps, and matches beyond the
    // sixth are left out.
    std::size_t i = 0;
    for (auto& p : L灵宠.获取所有灵宠())
        if (i < 位置.size() && 记录::取文本(p, "状态") == "探索") 位置[i++] = 记录::取文本(p, "唯一ID");
}

// The first row of each pet chooser. Its empty pet id is what makes choosing it clear the place.
灵宠窗口::选项 未选择() {
    return {0, "未选择", "", true};
}

std::int64_t 资质和(const 字典& p) {
    const 字典 资质 = 记录::取字典(p, "资质");
    std::int64_t 和 = 0;
    for (const char* n : L灵宠类::资质名列表) 和 += 记录::取整数(资质, n);
    return 和;
}
}  // namespace

void 灵宠窗口::_初始化探索() {
    // The choosers need their placeholder row and the places must be empty before the refreshes
    // below, which refill empty places from the pets marked 探索.
    for (auto& 框 : 探索灵宠选择框列表) 框 = 选择框{{未选择()}, 0, true};
    探索选中灵宠ID列表 = {};
    _刷新探索地图选择();
    _刷新探索窗口();
    // An achievement can change which maps are unlocked, so the map rows are rebuilt before the
    // drop text that depends on the chosen map.
    _连接 += L灵宠挂钩.成就解锁.连接到([this](const std::string&, const std::string&) {
        _刷新探索地图选择();
        _更新探索能力统计();
        探索面板变化.发出();
    });
    _连接 += L灵宠探索.探索状态变化.连接到([this] {
        _刷新探索窗口();
        刷新灵宠列表();
    });
    // A reward changes the harvest text alone, so the lighter signal is sent and the choosers are
    // not rebuilt.
    _连接 += L灵宠探索.探索奖励获得.连接到([this](const 字典&) {
        _更新探索收获统计();
        探索文本变化.发出();
    });
}

// Gives -1 when no row is chosen or the index no longer fits the rows.
int 灵宠窗口::选中地图ID() const {
    if (地图选中 < 0 || 地图选中 >= static_cast<int>(地图选项.size())) return -1;
    return 地图选项[static_cast<std::size_t>(地图选中)].id;
}

void 灵宠窗口::_刷新探索地图选择() {
    // The choice is remembered by map id, and before the clear, because 选中地图ID reads the rows
    // about to be dropped.
    const int 记住 = 选中地图ID();
    地图选项.clear();
    for (auto& [id, m] : L灵宠探索类::地图配置) {
        const bool 开 = L灵宠挂钩.地图已解锁(id);
        地图选项.push_back({id, m.名称 + (开 ? "" : " [未解锁]"), "", 开});
    }
    // The remembered map is kept if it is still unlocked, otherwise the first unlocked one is
    // taken. With every map locked the index stays -1.
    地图选中 = -1;
    for (std::size_t i = 0; i < 地图选项.size(); ++i)
        if (地图选项[i].id == 记住 && 地图选项[i].可用) 地图选中 = static_cast<int>(i);
    for (std::size_t i = 0; 地图选中 < 0 && i < 地图选项.size(); ++i)
        if (地图选项[i].可用) 地图选中 = static_cast<int>(i);
}

void 灵宠窗口::_刷新探索灵宠选项() {
    if (L灵宠探索.是否探索中) return;
    // Refilled only when all six places are empty, so a partly made choice is never overwritten.
    if (全空(探索选中灵宠ID列表)) 按状态填入(探索选中灵宠ID列表);
    // While this is set, _on_探索灵宠选择变化 ignores changes, so rebuilding the rows cannot count as a
    // choice and free or reserve pets.
    正在刷新探索选项 = true;
    for (std::size_t 框 = 0; 框 < 探索位置数量; ++框) {
        // Types held by the other five places; pets of these types are not offered here.
        std::set<std::string> 他处类型;
        for (std::size_t j = 0; j < 探索位置数量; ++j)
            if (j != 框 && !探索选中灵宠ID列表[j].empty())
                if (auto* p = L灵宠.查找灵宠(探索选中灵宠ID列表[j]))
                    他处类型.insert(记录::取文本(*p, "类型"));
        auto& 选 = 探索灵宠选择框列表[框];
        选.选项们 = {未选择()};
        选.选中 = 0;
        // Counts skipped pets too, so a row's id is the pet's place in the list: if the second of
        // three pets is deployed, the rows get ids 1 and 3.
        int 位置 = 0;
        for (auto& p : L灵宠.获取所有灵宠()) {
            ++位置;
            const std::string id = 记录::取文本(p, "唯一ID");
            // This chooser's own pet passes the filters below; it is marked 探索, so the idle test
            // alone would drop it from its own rows.
            const bool 本框 = id == 探索选中灵宠ID列表[框];
            if (!本框 && 记录::取文本(p, "状态", "空闲") != "空闲") continue;
            if (!本框 && std::find(探索选中灵宠ID列表.begin(), 探索选中灵宠ID列表.end(), id) !=
                             探索选中灵宠ID列表.end())
                continue;
            if (!本框 && 他处类型.count(记录::取文本(p, "类型"))) continue;
            选.选项们.push_back(
                {位置, 格式("%s Lv.%d (%d)", L灵宠类::显示名称(p), 记录::取整数(p, "等级", 1), 资质和(p)),
                 id});
            // The row was just appended, so its index is the size less one; row 0 is the
            // placeholder.
            if (本框) 选.选中 = static_cast<int>(选.选项们.size()) - 1;
        }
    }
    正在刷新探索选项 = false;
    探索面板变化.发出();
}

// The variant for a running exploration: it offers just the pets marked 探索 and sends no signal,
// because _刷新探索窗口 does that once all fields are set.
void 灵宠窗口::_恢复探索灵宠选中状态() {
    if (全空(探索选中灵宠ID列表)) 按状态填入(探索选中灵宠ID列表);
    正在刷新探索选项 = true;
    for (std::size_t 框 = 0; 框 < 探索位置数量; ++框) {
        auto& 选 = 探索灵宠选择框列表[框];
        选.选项们 = {未选择()};
        选.选中 = 0;
        int n = 0;
        for (auto& p : L灵宠.获取所有灵宠()) {
            const std::string id = 记录::取文本(p, "唯一ID");
            const bool 本框 = id == 探索选中灵宠ID列表[框];
            if (!本框 && 记录::取文本(p, "状态") != "探索") continue;
            选.选项们.push_back({++n,
                                 格式("%s[%s] Lv.%d", L灵宠类::显示名称(p), 记录::取文本(p, "品级"),
                                      记录::取整数(p, "等级", 1)),
                                 id});
            if (本框) 选.选中 = static_cast<int>(选.选项们.size()) - 1;
        }
    }
    正在刷新探索选项 = false;
}

void 灵宠窗口::_on_灵宠列表变化刷新探索() {
    if (!L灵宠探索.是否探索中) _刷新探索灵宠选项();
}

void 灵宠窗口::_on_探索灵宠选择变化(int 选择索引, int 框索引) {
    if (正在刷新探索选项 || 框索引 < 0 || 框索引 >= 探索位置数量) return;
    auto& 选 = 探索灵宠选择框列表[static_cast<std::size_t>(框索引)];
    if (选择索引 < 0 || 选择索引 >= static_cast<int>(选.选项们.size())) return;
    auto& 位置 = 探索选中灵宠ID列表[static_cast<std::size_t>(框索引)];
    // The former pet is freed before the new one is looked at, so choosing the placeholder simply
    // empties the place, and choosing the same pet again frees and reserves it.
    if (auto* 旧 = 位置.empty() ? nullptr : L灵宠.查找灵宠(位置)) (*旧)["状态"] = "空闲";
    位置.clear();
    const std::string id = 选.选项们[static_cast<std::size_t>(选择索引)].灵宠ID;
    if (auto* 宠 = id.empty() ? nullptr : L灵宠.查找灵宠(id)) {
        // The type is compared again with the other places. On a clash the former pet has already
        // been freed, so the place ends empty and the chooser returns to row 0.
        bool 同类 = false;
        for (std::size_t j = 0; j < 探索位置数量; ++j)
            if (static_cast<int>(j) != 框索引 && !探索选中灵宠ID列表[j].empty())
                if (auto* p = L灵宠.查找灵宠(探索选中灵宠ID列表[j]))
                    同类 = 同类 || 记录::取文本(*p, "类型") == 记录::取文本(*宠, "类型");
        if (同类) {
            L提示::弹出("同类型灵宠只能选择1只", 2);
            选.选中 = 0;
            _更新探索能力统计();
            刷新灵宠列表();
            return;
        }
        位置 = id;
        (*宠)["状态"] = "探索";
    }
    // All six choosers are rebuilt, since one choice changes which pets and types the others may
    // offer.
    _刷新探索灵宠选项();
    _更新探索能力统计();
    刷新灵宠列表();
}

void 灵宠窗口::_on_探索地图选择变化(int 索引) {
    if (索引 < 0 || 索引 >= static_cast<int>(地图选项.size()) ||
        !地图选项[static_cast<std::size_t>(索引)].可用)
        return;
    地图选中 = 索引;
    _更新探索能力统计();
    探索面板变化.发出();
}

void 灵宠窗口::_更新探索能力统计() {
    std::string t = "[b]能力统计[/b]\n";
    std::vector<std::string> ids;
    for (auto& s : 探索选中灵宠ID列表)
        if (!s.empty()) ids.push_back(s);
    if (ids.empty()) {
        探索能力统计 = t + "请选择灵宠";
        return;
    }
    t += 格式("已选灵宠：%d只\n\n总资质：[color=#FFD700]%d[/color]\n", static_cast<long long>(ids.size()),
              L灵宠探索.计算资质总和(ids));
    // The drops are found in two steps, map id to 关卡ID to the equipment table. A missing row or an
    // empty name leaves 无.
    int 关卡 = 0;
    if (auto it = L灵宠探索类::地图配置.find(选中地图ID()); it != L灵宠探索类::地图配置.end())
        关卡 = it->second.关卡ID;
    std::string 材料 = "无", 书 = "无";
    if (auto it = L物品数据中心类::关卡装备表.find(关卡); it != L物品数据中心类::关卡装备表.end()) {
        if (!it->second.材料.empty()) 材料 = it->second.材料;
        if (!it->second.技能书.empty()) 书 = it->second.技能书;
    }
    探索能力统计 = t + "\n关卡专属掉落：\n" + 格式("材料：[color=#00FF00]%s[/color]\n", 材料) +
                   格式("技能书：[color=#00BFFF]%s[/color]\n", 书) +
                   "\n[color=#AAAAAA]总资质越高，获取特殊物品的概率越高[/color]";
}

void 灵宠窗口::_显示探索中信息() {
    // Whole seconds are split for display: 125 left gives 2:05.
    const auto 余 = static_cast<long long>(L灵宠探索.获取剩余时间());
    探索能力统计 = "[b]探索中[/b]\n" + 格式("地图：%s\n", L灵宠探索类::地图名称(L灵宠探索.当前探索地图ID)) +
                   格式("灵宠数量：%d只\n", static_cast<long long>(L灵宠探索.探索灵宠列表.size())) +
                   格式("下次奖励：%d:%02d", 余 / 60, 余 % 60);
}

void 灵宠窗口::_更新探索收获统计() {
    std::string t = "[b]收获统计[/b]\n";
    if (L灵宠探索.收获记录.empty()) {
        探索收获统计 = t + "暂无收获";
        return;
    }
    int i = 0;
    for (auto& [名, 数] : L灵宠探索.收获记录.items()) {
        // Three entries to a line: the second and third follow two spaces, the fourth (i = 3)
        // starts a new line.
        if (i > 0) t += i % 3 == 0 ? "\n" : "  ";
        t += 格式("%s×%d", 名, 记录::转整数(数));
        ++i;
    }
    探索收获统计 = t;
}

void 灵宠窗口::_刷新探索窗口() {
    const bool 探索中 = L灵宠探索.是否探索中;
    探索按钮文本 = 探索中 ? "结束探索" : "开始探索";
    地图选择可用 = !探索中;
    for (auto& 框 : 探索灵宠选择框列表) 框.可用 = !探索中;
    if (探索中) {
        _恢复探索灵宠选中状态();
        _显示探索中信息();
        _更新探索收获统计();
    } else {
        // The ability text comes last because it reads both the chosen map and the places, which
        // the two calls before it may change.
        _刷新探索地图选择();
        _刷新探索灵宠选项();
        _更新探索能力统计();
        探索收获统计 = "[b]收获统计[/b]\n暂无收获";
    }
    探索面板变化.发出();
}

void 灵宠窗口::_on_探索按钮_pressed() {
    if (L灵宠探索.是否探索中) {
        const 字典 r = L灵宠探索.结束探索();
        if (!记录::取布尔(r, "成功")) {
            L提示::弹出(记录::取文本(r, "消息", "无法结束探索"), 2);
            return;
        }
        // The harvest shown comes from the result itself; the refresh after it resets the panel's
        // harvest text.
        L提示::弹出(探索收获提示(记录::取字典(r, "收获")), 0);
        _刷新探索窗口();
        刷新灵宠列表();
        return;
    }
    // Empty places are squeezed out, so the service receives just the chosen ids, in chooser
    // order.
    std::vector<std::string> ids;
    for (auto& s : 探索选中灵宠ID列表)
        if (!s.empty()) ids.push_back(s);
    const 字典 r = L灵宠探索.开始探索(选中地图ID(), ids);
    if (记录::取布尔(r, "成功")) {
        L提示::弹出("探索开始！灵宠们已出发", 1);
        _刷新探索窗口();
        刷新灵宠列表();
    } else {
        L提示::弹出(记录::取文本(r, "消息", "无法开始探索"), 2);
    }
}

void 灵宠窗口::_on_探索开关_pressed() {
    探索面板可见 = !探索面板可见;
    探索面板变化.发出();
}

void 灵宠窗口::_on_关闭按钮2_pressed() {
    探索面板可见 = false;
    探索面板变化.发出();
}
