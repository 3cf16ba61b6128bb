// The achievement service: counters, checks and unlocks, the Steam mirror, the wild-area gate and
// the save record 成就数据.
#include "codex/achievements.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "battle/combat_hooks.h"
#include "battle/encounter_hooks.h"
#include "battle/map_hooks.h"
#include "battle/map_tables.h"
#include "battle/map_window.h"
#include "character/equipment.h"
#include "character/hooks.h"
#include "codex/achievement_window.h"
#include "codex/alchemy_window.h"
#include "codex/hidden_item.h"
#include "core/dev_config.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/save_values.h"
#include "core/steam.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/timer.h"
#include "pets/pet_hooks.h"

// Counts what the player does and unlocks achievements when a counter reaches its target. 启动
// connects the service to the timer, equipment, battle, map, pet and save code. An event updates
// its counter, then 检查成就 compares the definitions of that type through _当前值 and passes those
// reached to _解锁. The list 已解锁成就 is the shared record behind map gates, points, Steam and the
// save.
L成就类 L成就;
QUORVEL_登记服务(L成就, 600);

L成就类::L成就类() {
    // Gives each boss key a zero, so the record is complete before anything is defeated or loaded.
    for (auto& [名, 键] : BOSS计数键()) BOSS击败数[键] = 0;
}
L成就类::~L成就类() = default;

void L成就类::启动() {
    const char* 开关 = std::getenv("QUORVEL_DEV_STEAM");
    // Outside a development build the mirror is on. In one, the variable has to be exactly "1";
    // the null test comes first because a std::string can't be built from a null pointer.
    Steam镜像启用 = !L开发配置类::开发构建() || (开关 && std::string(开关) == "1");

    _在线计时器 = std::make_unique<计时器>(在线计时间隔, false, "在线计时器");
    _连接 += _在线计时器->timeout.连接到([this] {
        在线分钟数 = 记录::加计数(在线分钟数, 1);
        统计数据变化();
        检查成就("在线时长");
    });
    _在线计时器->开始();

    _连接 += L角色挂钩.装备物品变化.连接到([this] { _装备变化(); });
    _连接 += L遭遇挂钩.遭遇已结算.连接到([this](const 遭遇结算& r) {
        // A lost encounter adds no kills, bosses or clears; deaths arrive through the 记录死亡 hook
        // below.
        if (!r.胜利) return;
        // Each enemy of the encounter once: a boss counts for the encounter that defeated it.
        for (const auto& 名 : r.敌人名单) 记录击败BOSS(名);
        if (r.击杀数量 > 0) 增加击杀(r.击杀数量);
        if (r.副本通关) 记录副本通关(r.副本名称, r.难度);
    });
    L战斗挂钩.记录死亡 = [this] { 记录死亡(); };

    // The map code asks its questions through these hooks, and the methods of this service answer
    // them from its tables and unlock list.
    L地图挂钩.是否地图解锁 = [this](int id) { return 是否地图解锁(id); };
    L地图挂钩.获取地图解锁提示 = [this](int id) { return 获取地图解锁提示(id); };
    L地图挂钩.成就是否已解锁 = [this](const std::string& id) { return 是否已解锁(id); };
    L地图挂钩.获取成就名称 = [this](const std::string& id) { return 获取成就名称(id); };
    L地图挂钩.检查成就 = [this](const std::string& 类型) { 检查成就(类型); };
    // Passes each unlock on to the map's hook; the pet hook gets the same relay below.
    _连接 +=
        成就解锁.连接到([](const std::string& id, const std::string& 名) { L地图挂钩.成就解锁(id, 名); });
    L灵宠挂钩.是否地图解锁 = [this](int id) { return 是否地图解锁(id); };
    _连接 +=
        成就解锁.连接到([](const std::string& id, const std::string& 名) { L灵宠挂钩.成就解锁(id, 名); });

    L存档.注册存档记录(
        "成就数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    // Steam progress is sent after an autosave rather than at every kill or minute.
    L存档.注册自动存档后步骤([this] { 同步Steam进度(); });

    // The codex's nodes of the main scene: the achievement and alchemy windows, the hidden item.
    主场景::注册节点("UI层", "成就窗口", [] { return std::make_unique<成就窗口>(); });
    主场景::注册节点("UI层", "炼丹窗口", [] { return std::make_unique<炼丹窗口>(); });
    主场景::注册节点("NPC层", "隐藏物品", [] {
        auto n = std::make_unique<隐藏物品>();
        n->设置位置(隐藏物品::位置);
        return n;
    });
}

void L成就类::增加击杀(std::int64_t 数量) {
    总击杀数 = 记录::加计数(总击杀数, 数量);
    统计数据变化();
    检查成就("击杀");
}

void L成就类::记录死亡() {
    死亡次数 = 记录::加计数(死亡次数, 1);
    统计数据变化();
    检查成就("死亡");
}

void L成就类::发现隐藏物品() {
    隐藏物品发现 = 记录::加计数(隐藏物品发现, 1);
    统计数据变化();
    检查成就("隐藏物品");
}

// A name outside BOSS计数键 changes no counter, so ordinary enemies can be passed in too.
void L成就类::记录击败BOSS(const std::string& BOSS名称) {
    for (auto& [名, 键] : BOSS计数键())
        if (名 == BOSS名称) BOSS击败数[键] = 记录::加计数(记录::取整数(BOSS击败数, 键), 1);
    统计数据变化();
    检查成就("击败BOSS");
}

void L成就类::记录副本通关(const std::string& 副本名, const std::string& 难度) {
    const std::string 键 = 副本名 + "_" + 难度;
    if (!副本通关统计.is_object()) 副本通关统计 = 空字典();
    // Clears are counted per dungeon and difficulty, under keys such as 东海龙宫_地狱.
    副本通关统计[键] = 记录::加计数(记录::取整数(副本通关统计, 键), 1);
    统计数据变化();
    检查成就("副本通关");
}

std::int64_t L成就类::获取BOSS击败数(const std::string& BOSS名称) const {
    for (auto& [名, 键] : BOSS计数键())
        if (名 == BOSS名称) return 记录::取整数(BOSS击败数, 键);
    return 0;
}

void L成就类::检查成就(const std::string& 类型) {
    for (auto& [id, 定义] : 成就定义表().items()) {
        // An empty type checks every definition.
        if (!类型.empty() && 定义["类型"] != 类型) continue;
        if (是否已解锁(id)) continue;
        // One pass can unlock several tiers: going from 99 to 1000 kills reaches both kill_100 and
        // kill_1000.
        if (_当前值(定义) >= 定义["目标"].get<std::int64_t>()) _解锁(id);
    }
}

std::int64_t L成就类::_当前值(const 字典& 定义) const {
    const std::string 类型 = 定义["类型"];
    if (类型 == "击杀") return 总击杀数;
    if (类型 == "在线时长") return 在线分钟数;
    if (类型 == "总强化") return 总强化值;
    if (类型 == "死亡") return 死亡次数;
    if (类型 == "隐藏物品") return 隐藏物品发现;
    if (类型 == "击败BOSS") return 获取BOSS击败数(定义.value("BOSS", ""));
    if (类型 == "品质达标数") {
        // Counts worn items at or above the threshold; empty slots don't count.
        const std::int64_t 阈值 = 记录::取整数(定义, "品质阈值", 品质完美);
        std::int64_t n = 0;
        for (auto* 槽 : L装备类::槽位顺序) {
            const 字典 物 = L装备.获取装备实例(槽);
            if (!物.empty() && 记录::取整数(物, "品质") >= 阈值) ++n;
        }
        return n;
    }
    if (类型 == "挑战层数") {
        // The highest floor is held by the map window, so it reads as 0 while no such node is in
        // the scene tree.
        auto* 地图 = dynamic_cast<地图窗口*>(场景树.获取组首个节点(地图窗口::组名));
        return 地图 ? 地图->获取挑战最高层数(定义.value("挑战", "")) : 0;
    }
    if (类型 == "副本通关") {
        // Has to be built exactly as in 记录副本通关, or the lookup finds nothing.
        const std::string 键 = 定义.value("副本", "") + "_" + 定义.value("难度", "普通");
        return 副本通关统计.is_object() ? 记录::取整数(副本通关统计, 键) : 0;
    }
    return 0;
}

字典 L成就类::获取进度(const std::string& 成就ID) const {
    auto* 定义 = 记录::找(成就定义表(), 成就ID);
    if (!定义) return {{"当前", 0}, {"目标", 0}, {"已解锁", false}};
    const std::int64_t 目标 = (*定义)["目标"].get<std::int64_t>();
    const bool 已解锁 = 是否已解锁(成就ID);
    // An unlocked achievement reports its full target even if the live value has dropped. With
    // enhance_40 unlocked and gear now totalling 25, the progress is still 40 of 40.
    return {{"当前", 已解锁 ? 目标 : _当前值(*定义)}, {"目标", 目标}, {"已解锁", 已解锁}};
}

bool L成就类::是否已解锁(const std::string& 成就ID) const {
    return std::find(已解锁成就.begin(), 已解锁成就.end(), 成就ID) != 已解锁成就.end();
}

std::string L成就类::获取成就名称(const std::string& 成就ID) const {
    auto* 定义 = 记录::找(成就定义表(), 成就ID);
    // An unknown id serves as its own name.
    return 定义 ? (*定义)["名称"].get<std::string>() : 成就ID;
}

std::vector<std::string> L成就类::获取全部成就ID() const {
    std::vector<std::string> v;
    for (auto& [id, _] : 成就定义表().items()) v.push_back(id);
    return v;
}

void L成就类::_解锁(const std::string& 成就ID) {
    // Keeps ids unique, which matters because the achievement points are the length of this list.
    if (是否已解锁(成就ID)) return;
    // Added before the signal, because the achievement window counts this list in its handler.
    已解锁成就.push_back(成就ID);
    const std::string 名称 = 获取成就名称(成就ID);
    成就解锁(成就ID, 名称);
    // Without Steam the unlock still stands locally, and 同步Steam进度 can send it later.
    if (_可同步Steam())
        if (auto* s = 记录::找(Steam成就映射(), 成就ID)) Lsteam.设置成就(s->get<std::string>());
    L消息.添加系统(格式("[color=#FFD700]🏆 成就解锁：%s[/color]", 名称));
    L提示::弹出(格式("🏆 成就解锁：%s", 名称), 3);
    日志::信息(格式("[成就] 解锁: %s - %s", 成就ID, 名称));
}

bool L成就类::_可同步Steam() const {
    return Steam镜像启用 && Lsteam.is_initialized;
}

void L成就类::_装备变化() {
    // Summed afresh from the worn items, so taking one off lowers the total without revoking an
    // unlock.
    std::int64_t 总 = 0;
    for (auto* 槽 : L装备类::槽位顺序) {
        const 字典 物 = L装备.获取装备实例(槽);
        if (!物.empty()) 总 += 记录::取整数(物, "强化等级");
    }
    总强化值 = 总;
    // Reads 总强化值, which therefore has to be assigned first; the quality check reads the items
    // directly.
    检查成就("总强化");
    检查成就("品质达标数");
}

bool L成就类::是否地图解锁(int 关卡ID) const {
    auto* 行 = 记录::找(地图解锁配置(), std::to_string(关卡ID));
    // Only stages listed in the table are gated.
    if (!行) return true;
    const std::string 成就ID = (*行)["成就ID"];
    return 成就ID.empty() || 是否已解锁(成就ID);
}

std::string L成就类::获取地图解锁提示(int 关卡ID) const {
    auto* 行 = 记录::找(地图解锁配置(), std::to_string(关卡ID));
    if (!行) return "";
    // Stage 2 gives 需完成成就【兔妖杀手】解锁花果密林.
    return 格式("需完成成就【%s】解锁%s", 获取成就名称((*行)["成就ID"]), (*行)["地图名"].get<std::string>());
}

void L成就类::同步Steam进度() {
    if (!_可同步Steam()) return;
    for (auto& [类型, 行] : 进度同步类型().items()) {
        // Any type other than 击杀 reads the online minutes, so a further row in 进度同步类型 needs its
        // own value here.
        const std::int64_t 值 = 类型 == "击杀" ? 总击杀数 : 在线分钟数;
        const std::int64_t 上限 = 行["最大值"].get<std::int64_t>();
        // Clamping also makes the cast to int fit: 2500000 kills are sent as 1000000.
        Lsteam.设置统计值(行["统计名"], static_cast<int>(std::clamp<std::int64_t>(值, 0, 上限)));
    }
    // Catches up on unlocks that Steam doesn't have yet, such as those earned while it wasn't
    // available.
    for (const auto& id : 已解锁成就) {
        auto* s = 记录::找(Steam成就映射(), id);
        if (s && !Lsteam.检查成就是否解锁(*s)) Lsteam.设置成就(*s);
    }
}

字典 L成就类::保存数据() const {
    字典 d = {{"总击杀数", 总击杀数},
              {"在线分钟数", 在线分钟数},
              {"总强化值", 总强化值},
              {"死亡次数", 死亡次数},
              {"隐藏物品发现", 隐藏物品发现}};
    // Each boss count is a top-level field of the record, with 0 for a missing one.
    for (auto& [名, 键] : BOSS计数键()) d[键] = 记录::取整数(BOSS击败数, 键);
    d["副本通关统计"] = 副本通关统计;
    d["已解锁成就"] = 已解锁成就;
    return d;
}

void L成就类::加载数据(const 字典& data) {
    // Anything but a dictionary leaves the current state untouched.
    if (!data.is_object()) return;
    记录校验 查("[成就]", "成就数据");
    // Passes the member's present value along with the range from 0 to 最大, by default 计数上限.
    auto 取 = [&](const char* 键, std::int64_t& 成员, std::int64_t 最大 = 记录::计数上限) {
        成员 = 查.整数(data, 键, 成员, 0, 最大);
    };
    取("总击杀数", 总击杀数);
    取("在线分钟数", 在线分钟数);
    // Recomputed from the worn items at every change: no more than every slot at the highest level.
    取("总强化值", 总强化值, static_cast<std::int64_t>(L装备类::槽位顺序.size()) * 存档值规则::满级等级);
    取("死亡次数", 死亡次数);
    取("隐藏物品发现", 隐藏物品发现);
    for (auto& [名, 键] : BOSS计数键()) BOSS击败数[键] = 查.计数(data, 键, 记录::取整数(BOSS击败数, 键));
    // A record without this field keeps the present clears; one of the wrong type is noted and
    // also changes nothing.
    if (auto* 统计 = 记录::找(data, "副本通关统计")) {
        if (统计->is_object())
            副本通关统计 = _读副本通关(*统计, 查);
        else
            查.记下("副本通关统计不是字典");
    }
    if (auto* 列表 = 记录::找(data, "已解锁成就")) {
        if (列表->is_array())
            已解锁成就 = _读已解锁(*列表, 查);
        else
            查.记下("已解锁成就不是列表");
    }
}

// Only the clears the battle can count: a dungeon of the map at one of its difficulties.
字典 L成就类::_读副本通关(const 字典& 统计, 记录校验& 查) {
    // The accepted keys are every dungeon name joined to every difficulty, in the form 记录副本通关
    // writes.
    std::unordered_set<std::string> 可记键;
    for (auto& 副本 : 地图表::副本配置())
        for (auto* 难度 : 地图表::难度名) 可记键.insert(副本.name + "_" + 难度);
    字典 结果 = 空字典();
    for (auto& [键, 次数] : 统计.items()) {
        if (!可记键.count(键)) {
            查.记下("未知副本");
            continue;
        }
        结果[键] = 查.整数值(次数, "副本通关次数", 0, 0, 记录::计数上限);
    }
    return 结果;
}

// Points equal the achievements held: a repeat or an id the table does not know is dropped.
std::vector<std::string> L成就类::_读已解锁(const 数组& 列表, 记录校验& 查) {
    std::vector<std::string> 结果;
    std::unordered_set<std::string> 已有;
    for (const auto& e : 列表) {
        // The string test comes first, because get_ref on another type would throw.
        if (!e.is_string() || !成就定义表().contains(e.get_ref<const std::string&>())) {
            查.记下("未知成就");
            continue;
        }
        // insert reports false in second for a repeat, so the first occurrence and its order are
        // kept.
        if (已有.insert(e.get<std::string>()).second)
            结果.push_back(e.get<std::string>());
        else
            查.记下("重复成就");
    }
    return 结果;
}
