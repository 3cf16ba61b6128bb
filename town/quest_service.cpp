// The quest records: acceptance, the goal feeds, the quest giver's lists and the save record.
#include "town/quest_service.h"

#include <algorithm>

#include "battle/encounter_hooks.h"
#include "battle/map_hooks.h"
#include "character/enhancement.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "town/quest_hooks.h"

// Keeps one record per accepted quest and moves it from 进行中 to 可提交 as events arrive from battle,
// bag, enhancement and challenges. 启动 connects those sources; each feed first finds the matching
// running quests in 当前任务 and then updates them, sending 任务状态变化 or 任务进度更新. The query methods join
// records with 任务定义, and a quest without a record counts as not yet accepted. Saving writes only
// the records, and loading validates them before a deferred pass compares challenge goals with the
// saved best floors.
L任务类 L任务;
QUORVEL_登记服务(L任务, 710);
L任务挂钩类 L任务挂钩;
QUORVEL_登记服务(L任务挂钩, 700);

void L任务类::启动() {
    _读取配置();
    _连接 += L背包.背包物品变化.连接到([this] { 检查收集进度(); });
    // An enhancement has no target to match, so the empty ID is passed and _推进一步 skips its ID test
    // for this type.
    _连接 += L强化.强化成功.连接到([this](const std::string&, int) { _推进一步("enhance", ""); });
    _连接 += L遭遇挂钩.遭遇已结算.连接到([this](const 遭遇结算& r) {
        if (!r.胜利) return;
        // One step per list entry: three enemies of the same name advance a matching quest by
        // three.
        for (auto& 名 : r.敌人名单) 更新击杀进度(名);
    });
    L地图挂钩.更新挑战进度 = [this](const std::string& 名, std::int64_t 层) { 更新挑战进度(名, 层); };
    L存档.注册存档记录(
        "任务数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    L存档.注册新游戏步骤(9, [this] { 初始化新存档(); });
}

std::int64_t L任务类::_状态(const 字典& 记录) {
    return 记录::取整数(记录, "状态");
}
std::int64_t L任务类::_进度(const 字典& 记录) {
    return 记录::取整数(记录, "进度");
}

bool L任务类::can_accept_quest(const std::string& 任务ID) const {
    if (!任务定义.contains(任务ID)) return false;
    // A quest is taken once: a record in any state, handed in included, bars a second accept.
    if (当前任务.contains(任务ID)) return false;
    auto 前置 = 记录::取文本(任务定义[任务ID], "前置任务");
    return 前置.empty() || 是否任务已完成(前置);
}

bool L任务类::接取任务(const std::string& 任务ID) {
    if (!can_accept_quest(任务ID)) return false;
    // Progress starts at 0 for collect goals too. Items already in the bag are counted at the next
    // 检查收集进度, which runs on a bag change or when the tracker is opened.
    当前任务[任务ID] = 字典{{"状态", 进行中}, {"进度", 0}};
    任务状态变化(任务ID, 进行中);
    return true;
}

// The state is stored before the signal goes out, so a listener that queries the service sees the
// new value.
void L任务类::_设置状态(const std::string& 任务ID, int 状态) {
    当前任务[任务ID]["状态"] = 状态;
    任务状态变化(任务ID, 状态);
}

// Adds one to each running quest with this goal. The IDs are gathered first because a listener may
// accept another quest, which would change 当前任务 under the loop. With 10 needed, a step from 8 to 9
// sends 任务进度更新, while the step from 9 to 10 sends only the state change to 可提交.
void L任务类::_推进一步(const std::string& 目标类型, const std::string& 目标ID) {
    std::vector<std::string> 命中;
    for (auto& [ID, 记录] : 当前任务.items()) {
        if (_状态(记录) != 进行中 || !任务定义.contains(ID)) continue;
        const auto& 定义 = 任务定义[ID];
        if (记录::取文本(定义, "目标类型") != 目标类型) continue;
        if (目标类型 != "enhance" && 记录::取文本(定义, "目标ID") != 目标ID) continue;
        命中.push_back(ID);
    }
    // Listeners may read the records: each record is updated before its signal.
    for (auto& ID : 命中) {
        auto& 记录 = 当前任务[ID];
        const auto 需要 = 记录::取整数(任务定义[ID], "目标数量");
        const auto 进度 = 记录::夹取计数(_进度(记录) + 1);
        记录["进度"] = 进度;
        if (进度 >= 需要)
            _设置状态(ID, 可提交);
        else
            任务进度更新(ID, static_cast<int>(进度), static_cast<int>(需要));
    }
}

void L任务类::更新击杀进度(const std::string& 敌人ID) {
    _推进一步("kill", 敌人ID);
}
void L任务类::更新对话进度(const std::string& NPC名) {
    _推进一步("talk", NPC名);
}
void L任务类::更新探索进度(const std::string& 地点ID) {
    _推进一步("explore", 地点ID);
}

// Sets progress from the bag's present count instead of adding steps, so it can be called at any
// time and can also go backwards. With 5 needed, 7 held gives progress 5 and 可提交; if the count
// then drops to 3, progress is 3 and the quest is 进行中 again.
void L任务类::检查收集进度() {
    std::vector<std::string> 收集;
    for (auto& [ID, 记录] : 当前任务.items()) {
        const auto 状态 = _状态(记录);
        if ((状态 != 进行中 && 状态 != 可提交) || !任务定义.contains(ID)) continue;
        const auto& 定义 = 任务定义[ID];
        if (记录::取文本(定义, "目标类型") == "collect" && !记录::取文本(定义, "目标ID").empty())
            收集.push_back(ID);
    }
    for (auto& ID : 收集) {
        const auto& 定义 = 任务定义[ID];
        const auto 需要 = 记录::取整数(定义, "目标数量");
        const auto 数量 = L背包.获取物品数量(记录::取文本(定义, "目标ID"));
        auto& 记录 = 当前任务[ID];
        const auto 旧进度 = _进度(记录);
        const auto 旧状态 = _状态(记录);
        const auto 新进度 = std::min(数量, 需要);
        // Unchanged progress is skipped to avoid needless signals. The exception is a record
        // marked 可提交 whose items are short, such as a loaded one with progress 3 of 5 and 3 held:
        // its state must still fall back.
        if (新进度 == 旧进度 && !(旧状态 == 可提交 && 数量 < 需要)) continue;
        记录["进度"] = 新进度;
        if (新进度 >= 需要) {
            _设置状态(ID, 可提交);
        } else {
            // Written directly instead of through _设置状态, so that a plain progress change does not
            // also announce a state change.
            记录["状态"] = 进行中;
            if (旧状态 == 可提交)
                任务状态变化(ID, 进行中);
            else
                任务进度更新(ID, static_cast<int>(新进度), static_cast<int>(需要));
        }
    }
}

// The floor is an absolute value, not a step, and progress only rises: with a goal of 10, reaching
// floor 7 stores 7, a later run to floor 3 leaves it at 7, and floor 12 stores 10 and makes the
// quest 可提交.
void L任务类::更新挑战进度(const std::string& 挑战名, std::int64_t 当前层数) {
    std::vector<std::string> 命中;
    for (auto& [ID, 记录] : 当前任务.items()) {
        if (_状态(记录) != 进行中 || !任务定义.contains(ID)) continue;
        const auto& 定义 = 任务定义[ID];
        if (记录::取文本(定义, "目标类型") == "challenge" && 记录::取文本(定义, "目标ID") == 挑战名)
            命中.push_back(ID);
    }
    for (auto& ID : 命中) {
        auto& 记录 = 当前任务[ID];
        const auto 目标层 = 记录::取整数(任务定义[ID], "目标数量");
        if (当前层数 >= 目标层) {
            记录["进度"] = 目标层;
            _设置状态(ID, 可提交);
        } else if (_进度(记录) < 当前层数) {
            记录["进度"] = 当前层数;
            任务进度更新(ID, static_cast<int>(当前层数), static_cast<int>(目标层));
        }
    }
}

// After a load: a running challenge quest whose challenge's best floor already meets its goal.
void L任务类::_检查挑战存档进度() {
    // Pairs a goal's 目标ID with the key of that challenge in the saved 挑战进度. A challenge absent
    // from this table is skipped by the check.
    static const std::pair<const char*, const char*> 挑战表[] = {{"万妖冢", "2001"}, {"锁妖塔", "2002"}};
    const auto 挑战进度 = 记录::取字典(L存档._挑战进度数据, "挑战进度");
    std::vector<std::string> 完成;
    for (auto& [ID, 记录] : 当前任务.items()) {
        if (_状态(记录) != 进行中 || !任务定义.contains(ID)) continue;
        const auto& 定义 = 任务定义[ID];
        if (记录::取文本(定义, "目标类型") != "challenge") continue;
        const auto 名 = 记录::取文本(定义, "目标ID");
        auto it = std::find_if(std::begin(挑战表), std::end(挑战表), [&](auto& p) { return 名 == p.first; });
        if (it == std::end(挑战表)) continue;
        const auto 最高 = 记录::取整数(记录::取字典(挑战进度, it->second), "最高层数");
        if (最高 >= 记录::取整数(定义, "目标数量")) 完成.push_back(ID);
    }
    for (auto& ID : 完成) {
        当前任务[ID]["进度"] = 记录::取整数(任务定义[ID], "目标数量");
        _设置状态(ID, 可提交);
    }
}

// Returns a copy of the definition with three keys added, so callers can change it freely. State 0
// means only that there is no record; whether the prerequisite is met is answered by
// can_accept_quest.
字典 L任务类::获取任务信息(const std::string& 任务ID) const {
    if (!任务定义.contains(任务ID)) return 空字典();
    字典 信息 = 任务定义[任务ID];
    信息["ID"] = 任务ID;
    const auto* 记录 = 记录::找(当前任务, 任务ID);
    信息["当前状态"] = 记录 ? _状态(*记录) : 0;
    信息["当前进度"] = 记录 ? _进度(*记录) : 0;
    return 信息;
}

// Sorts quest IDs for one NPC, who may be named for acceptance or for hand-in. A finished quest
// lands in none of the three lists.
字典 L任务类::获取NPC可交互任务(const std::string& NPC名) const {
    字典 列表{{"可接取", 空数组()}, {"可提交", 空数组()}, {"进行中", 空数组()}};
    for (auto& [ID, 定义] : 任务定义.items()) {
        if (记录::取文本(定义, "NPC接取") != NPC名 && 记录::取文本(定义, "NPC提交") != NPC名) continue;
        if (const auto* 记录 = 记录::找(当前任务, ID)) {
            if (_状态(*记录) == 可提交) 列表["可提交"].push_back(ID);
            if (_状态(*记录) == 进行中) 列表["进行中"].push_back(ID);
        } else if (can_accept_quest(ID)) {
            列表["可接取"].push_back(ID);
        }
    }
    return 列表;
}

std::vector<字典> L任务类::获取进行中任务() const {
    std::vector<字典> 列表;
    for (auto& [ID, 记录] : 当前任务.items()) {
        const auto 状态 = _状态(记录);
        if ((状态 == 进行中 || 状态 == 可提交) && 任务定义.contains(ID)) 列表.push_back(获取任务信息(ID));
    }
    return 列表;
}

std::vector<std::string> L任务类::获取已完成任务ID列表() const {
    std::vector<std::string> 列表;
    for (auto& [ID, 记录] : 当前任务.items())
        if (_状态(记录) == 已完成) 列表.push_back(ID);
    return 列表;
}

std::vector<字典> L任务类::获取所有任务列表() const {
    std::vector<字典> 列表;
    for (auto& [ID, 定义] : 任务定义.items()) 列表.push_back(获取任务信息(ID));
    return 列表;
}

// Reads the record alone, so a finished prerequisite still counts after its definition has left
// the quest file.
bool L任务类::是否任务已完成(const std::string& 任务ID) const {
    const auto* 记录 = 记录::找(当前任务, 任务ID);
    return 记录 && _状态(*记录) == 已完成;
}

字典 L任务类::保存数据() const {
    return 字典{{"当前任务", 当前任务}};
}

void L任务类::加载数据(const 字典& 数据) {
    // Cleared before the new data is looked at, so records of the previous game cannot survive
    // into this one.
    当前任务 = 空字典();
    const auto* 记录表 = 记录::找(数据, "当前任务");
    if (!记录表) return;
    记录校验 查("[L任务]", "任务数据");
    if (记录表->is_object()) {
        std::size_t 未定义数 = 0;
        for (auto& [ID, 记录] : 记录表->items()) {
            const auto* 状态值 = 记录::找(记录, "状态");
            // A missing or non-numeric state becomes -1 and fails the range test below. State 0
            // fails it as well, because 可接取 is expressed by having no record.
            const auto 状态 = 状态值 && 记录::是数字(*状态值) ? 记录::转整数(*状态值, -1) : -1;
            if (状态 < 进行中 || 状态 > 已完成 || !记录校验::是合格键(ID)) {
                查.记下("无效的任务记录");
                continue;
            }
            // Records of quests the file no longer defines stay, as many as a file could have held.
            if (!任务定义.contains(ID) && !查.容得下("未定义任务的记录", 未定义数++, 未定义任务记录上限))
                continue;
            当前任务[ID] = 字典{{"状态", 状态}, {"进度", 查.计数(记录, "进度")}};
        }
    } else {
        查.记下("当前任务不是字典");
    }
    查.结束();
    数据已加载();
    // The deferred call may run after this object is gone. The weak pointer expires together with
    // _存活, and the call then does nothing.
    auto 存活 = std::weak_ptr<bool>(_存活);
    场景树.延迟调用([this, 存活] {
        if (!存活.expired()) _检查挑战存档进度();
    });
}

void L任务类::初始化新存档() {
    当前任务 = 空字典();
}
