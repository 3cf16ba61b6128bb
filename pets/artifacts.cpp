// The artifact service: the template scan, unlocking and advancing, the bonus totals and the record.
#include "pets/artifacts.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/hooks.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/record_check.h"
#include "engine/resource_folder.h"
#include "engine/services.h"
#include "pets/unlock_effects.h"

// Keeps the artifact templates, the unlocked names and their stages in one global service and
// turns them into bonus totals on demand. Start-up scans the templates, gives the character's
// hooks callbacks that compute the totals anew at each call, and registers the save record.
// Unlocking and advancing first run their check, then change the list or the stage map, and then
// send the signals and the level report. The unlock list decides: a stage entry whose name is not
// listed counts as 0 and is not saved.
L法宝类 L法宝;
QUORVEL_登记服务(L法宝, 520);

const std::array<const char*, 5> L法宝类::幽冥地府法宝 = {"判官笔", "幽魂灯", "招魂幡", "镇魂钉", "轮回盘"};

namespace {
// Adds each value of a bonus table into the total, as reals.
void 累加(字典& 和, const 字典& 加成) {
    // A key is created by its first value, so the total holds just the keys that some artifact
    // gives.
    for (auto& [键, 值] : 加成.items()) 和[键] = 记录::取浮点(和, 键) + 记录::转浮点(值);
}
}  // namespace

void L法宝类::启动() {
    // Templates that are already registered stay as they are; the scan fills an empty list only.
    if (法宝资源字典.empty()) 扫描法宝目录(路径::游戏数据目录());
    L角色挂钩.法宝固定属性 = [this] { return 获取总固定属性加成(); };
    L角色挂钩.法宝百分比属性 = [this] { return 获取总百分比属性加成(); };
    L角色挂钩.法宝效率属性 = [this] { return 获取总效率加成(); };
    L角色挂钩.技能经验加成 = [this] {
        // The real total is truncated, so a summed 技能经验倍率 of 2.7 counts as 2.
        return static_cast<std::int64_t>(记录::取浮点(获取总效率加成(), "技能经验倍率"));
    };
    L存档.注册存档记录(
        "法宝数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    注册法宝效果();
}

void L法宝类::扫描法宝目录(const std::filesystem::path& 数据根) {
    const auto 文件列表 = 资源::列出文件(数据根 / 法宝目录);
    if (文件列表.empty()) {
        日志::警告(格式("无法扫描法宝目录: %s", 法宝目录));
        return;
    }
    int 数量 = 0;
    for (auto& 文件 : 文件列表) {
        auto d = 资源::读取JSON对象(文件, "[L法宝]");
        // A file that yields no object, or a template without a name, is passed over and the scan
        // goes on.
        if (!d) continue;
        auto t = Artifact::从字典(*d);
        if (t.名字.empty()) continue;
        auto it = std::find_if(法宝资源字典.begin(), 法宝资源字典.end(),
                               [&](auto& p) { return p.first == t.名字; });
        if (it != 法宝资源字典.end())
            it->second = std::move(t);
        else
            法宝资源字典.emplace_back(t.名字, std::move(t));
        // Counts replacements too, so the logged number can exceed the number of templates.
        ++数量;
    }
    日志::信息(格式("已加载 %d 个法宝资源（自动扫描）", 数量));
}

// The pointer leads into the vector's storage: a later scan that adds a template can invalidate
// it, so use it at once and do not keep it.
const Artifact* L法宝类::获取法宝资源(const std::string& 法宝名) const {
    for (auto& [名, t] : 法宝资源字典)
        if (名 == 法宝名) return &t;
    return nullptr;
}

bool L法宝类::是否已解锁(const std::string& 法宝名) const {
    return std::find(已解锁列表.begin(), 已解锁列表.end(), 法宝名) != 已解锁列表.end();
}

int L法宝类::获取法宝阶数(const std::string& 法宝名) const {
    if (!是否已解锁(法宝名)) return 0;
    auto it = 法宝阶数.find(法宝名);
    return it == 法宝阶数.end() ? 1 : std::max(1, it->second);
}

法宝检查结果 L法宝类::检查解锁(const std::string& 法宝名) const {
    if (!获取法宝资源(法宝名)) return {false, 格式("法宝不存在：%s", 法宝名)};
    if (是否已解锁(法宝名)) return {false, "已解锁该法宝"};
    return {};
}

bool L法宝类::解锁法宝(const std::string& 法宝名, bool) {
    if (!检查解锁(法宝名)) return false;
    // List and stage are both set before the signals, so a listener that asks for the stage
    // already gets 1.
    已解锁列表.push_back(法宝名);
    法宝阶数[法宝名] = 1;
    法宝解锁.发出(法宝名);
    法宝变更.发出();
    L属性.属性变更();
    L角色挂钩.报告法宝等级(法宝名, 1);
    return true;
}

int L法宝类::_计算进阶材料需求(const std::string& 法宝名, int 当前阶) const {
    // The index is the stage less one: leaving stage 1 reads entry 0 and costs 30, or 60 for a
    // name in 幽冥地府法宝.
    const int i = std::max(0, 当前阶 - 1);
    if (i >= static_cast<int>(东海龙宫进阶需求.size())) return 597 + (i - 18) * 31;
    const bool 幽冥 = std::find(幽冥地府法宝.begin(), 幽冥地府法宝.end(), 法宝名) != 幽冥地府法宝.end();
    return 东海龙宫进阶需求[i] * (幽冥 ? 2 : 1);
}

法宝检查结果 L法宝类::检查进阶(const std::string& 法宝名) const {
    auto* t = 获取法宝资源(法宝名);
    if (!t) return {false, 格式("法宝不存在：%s", 法宝名)};
    if (!是否已解锁(法宝名)) return {false, "请先使用法宝宝箱解锁"};
    const int 阶 = 获取法宝阶数(法宝名);
    if (阶 >= t->最大阶数) return {false, "法宝已满阶"};
    if (L背包.获取物品数量(t->进阶材料) < _计算进阶材料需求(法宝名, 阶))
        return {false, 格式("%s不足", t->进阶材料)};
    return {};
}

bool L法宝类::进阶法宝(const std::string& 法宝名) {
    if (!检查进阶(法宝名)) return false;
    const int 阶 = 获取法宝阶数(法宝名);
    // Payment comes before the stage: if the bag refuses the removal, nothing has changed and no
    // signal goes out. The check above has proved that the template exists.
    if (!L背包.移除物品By模板(获取法宝资源(法宝名)->进阶材料, _计算进阶材料需求(法宝名, 阶))) return false;
    法宝阶数[法宝名] = 阶 + 1;
    法宝进阶.发出(法宝名, 阶 + 1);
    法宝变更.发出();
    L属性.属性变更();
    L角色挂钩.报告法宝等级(法宝名, 阶 + 1);
    return true;
}

字典 L法宝类::获取总百分比属性加成() const {
    字典 和 = 空字典();
    for (auto& 名 : 已解锁列表)
        if (auto* t = 获取法宝资源(名)) 累加(和, t->获取百分比属性加成(获取法宝阶数(名)));
    return 和;
}

字典 L法宝类::获取总固定属性加成() const {
    字典 和 = 空字典();
    for (auto& 名 : 已解锁列表)
        if (auto* t = 获取法宝资源(名)) 累加(和, t->获取固定属性加成(获取法宝阶数(名)));
    return 和;
}

字典 L法宝类::获取总效率加成() const {
    字典 和 = 空字典();
    for (auto& 名 : 已解锁列表)
        if (auto* t = 获取法宝资源(名)) 累加(和, t->获取效率加成(获取法宝阶数(名)));
    return 和;
}

字典 L法宝类::保存数据() const {
    字典 阶数 = 空字典();
    for (auto& 名 : 已解锁列表) 阶数[名] = 获取法宝阶数(名);
    return 字典{{"已解锁", 已解锁列表}, {"阶数", 阶数}};
}

void L法宝类::加载数据(const 字典& data) {
    记录校验 查("[L法宝]", "法宝数据");
    已解锁列表.clear();
    法宝阶数.clear();
    // The views point into the strings of the record being read, which outlives this set.
    std::unordered_set<std::string_view> 已见;
    std::size_t 无模板 = 0;
    const 字典* 已解锁 = 记录::找(data, "已解锁");
    if (已解锁 && !已解锁->is_array()) 查.记下("已解锁");
    if (已解锁 && 已解锁->is_array()) {
        for (auto& 名 : *已解锁) {
            if (!记录校验::是合格文本(名)) {
                查.记下("已解锁的法宝名");
                continue;
            }
            const auto& 文本 = 名.get_ref<const std::string&>();
            if (!已见.insert(文本).second) {
                查.记下("重复的法宝");
                continue;
            }
            // An artifact whose template is gone stays unlocked, so that it returns with its file.
            if (!获取法宝资源(文本) && !查.容得下("无模板的法宝", 无模板++, 最多无模板法宝)) continue;
            已解锁列表.push_back(文本);
        }
    }
    const 字典* 阶数 = 记录::找(data, "阶数");
    if (阶数 && !阶数->is_object()) 查.记下("阶数");
    // Each accepted name starts at stage 1, so a missing stage table still leaves valid stages,
    // and the map's keys then tell which saved stages belong to an unlocked artifact.
    for (auto& 名 : 已解锁列表) 法宝阶数[名] = 1;
    if (阶数 && 阶数->is_object()) {
        for (auto& [名, 值] : 阶数->items()) {
            auto it = 法宝阶数.find(名);
            if (it == 法宝阶数.end())
                查.记下("未解锁法宝的阶数");
            else
                it->second = static_cast<int>(查.整数值(值, "法宝阶数", 1, 1, Artifact::阶数上限));
        }
    }
}
