// The battle window's settlement: victory and defeat, dungeon waves, clears and the end of a run,
// challenge layers won and lost, the restart timer and the statistics hook. An encounter is settled
// with the mode, ids and difficulty it was set up with (a won challenge layer is recorded as fought);
// the run's fields are advanced only while the map still has that run chosen.
#include <algorithm>

#include "battle/battle_window.h"
#include "battle/combatant.h"
#include "battle/enemy_manager.h"
#include "battle/stats_panel.h"
#include "character/attributes.h"
#include "character/aura.h"
#include "core/message_log.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/timer.h"

namespace {
// An empty list counts as a side with nobody standing, and null entries are passed over.
bool 存活(const std::vector<角色场景*>& 列表) {
    return std::any_of(列表.begin(), 列表.end(), [](角色场景* n) { return n && n->存活状态; });
}

字典 副本行(int 副本ID) {
    auto it = 敌人管理器.副本配置.find(副本ID);
    return it == 敌人管理器.副本配置.end() ? 空字典() : it->second;
}
}  // namespace

void 战斗窗口::_敌人阵亡() {
    if (!存活(敌人列表)) 胜利结算();
}

void 战斗窗口::_检查玩家方() {
    if (!存活(玩家角色列表)) 失败结算();
}

void 战斗窗口::_灵宠阵亡(const std::string& 灵宠ID) {
    std::string 名 = L遭遇挂钩.灵宠名称 ? L遭遇挂钩.灵宠名称(灵宠ID) : "";
    L消息.添加战斗(格式("[color=#FF5252]灵宠【%s】阵亡[/color]", 名.empty() ? "灵宠" : 转义标记(名)));
    _检查玩家方();
}

// The wave belongs to the match: if the same dungeon is chosen again and its wave is back at 0
// while wave index 3 is being fought, the old encounter no longer moves the run.
bool 战斗窗口::_仍是当前副本() const {
    return 敌人管理器.是否副本 && 敌人管理器.当前副本ID == _遭遇.副本ID && 敌人管理器.当前波数 == _遭遇.波数;
}

bool 战斗窗口::_仍是当前挑战() const {
    return 敌人管理器.是否挑战 && 敌人管理器.当前挑战ID == _遭遇.挑战ID &&
           敌人管理器.挑战层数 == _遭遇.挑战层数;
}

void 战斗窗口::_停止全部更新() {
    for (auto* 列表 : {&敌人列表, &玩家角色列表})
        for (auto* n : *列表) n->停止战斗更新();
}

void 战斗窗口::_保存灵宠状态() {
    if (L遭遇挂钩.保存灵宠状态) L遭遇挂钩.保存灵宠状态(*this, _遭遇.模式 == "副本");
}

void 战斗窗口::_开始重启() {
    // Even without a gap the timer gets 0.001, so the next encounter opens from the timer and not
    // from within the fighter's signal that led to this settlement; opening it there would remove
    // fighters while their signal is still running.
    const double 间隙 = L遭遇挂钩.战斗间隙时间 ? L遭遇挂钩.战斗间隙时间() : 0.0;
    _重启->开始(std::max(间隙, 0.001));
}

void 战斗窗口::_更新统计数据(const std::string& 类型, std::int64_t 数值) {
    auto* 面板 = dynamic_cast<统计窗口*>(场景树.根节点().获取节点(统计窗口::路径));
    if (!面板) return;
    if (类型 == "修为") 面板->增加修为(数值);
    if (类型 == "击杀") 面板->增加击杀(数值);
    if (类型 == "战败") 面板->增加战败(数值);
    if (类型 == "物品") 面板->记录掉落物品(数值);
    if (类型 == "装备") 面板->记录掉落装备(数值);
}

void 战斗窗口::胜利结算() {
    // The first outcome counts. The flag goes up before anything else, so a later death or the
    // countdown cannot settle the encounter twice; 战斗初始化 lowers it for the next one.
    if (_已结算) return;
    _已结算 = true;
    _倒计时->停止();
    if (_遭遇.模式 == "副本") {
        for (auto* n : 敌人列表) n->停止战斗更新();
        for (auto* n : 玩家角色列表) n->设置战斗更新(false);  // they fight on in the next wave
    } else {
        _停止全部更新();
    }
    _保存灵宠状态();
    _遭遇.胜利 = true;
    _遭遇.击杀数量 = 敌人数量;
    _更新统计数据("击杀", 敌人数量);

    if (_遭遇.模式 == "副本") {
        _波次结算();
    } else if (_遭遇.模式 == "挑战") {
        _挑战成功结算();
    } else {
        L消息.添加战斗(格式("战斗胜利（击败%d个敌人）", 敌人数量));
        _发放野外掉落();
    }
    // The hook comes after the branch above, because only then does _遭遇 hold the drops and the
    // clear flag.
    L遭遇挂钩.遭遇已结算(_遭遇);
    _开始重启();
}

void 战斗窗口::_波次结算() {
    const 字典 行 = 副本行(_遭遇.副本ID);
    if (行.empty()) return;
    // Must be read before the wave number moves on: _仍是当前副本 compares the waves and would be false
    // once 当前波数 has been raised.
    const bool 当前 = _仍是当前副本();
    // The stored wave counts from 0. With 5 waves, index 2 gives n = 3 and returns below, while
    // index 4 gives n = 5 and goes on to the clear.
    const int n = _遭遇.波数 + 1;
    const int 总数 = static_cast<int>(记录::取整数(行, "波数", 5));
    L消息.添加系统(格式("[color=#4FC3F7]⚔️ 第%d/%d波通过！继续挑战...[/color]", n, 总数));
    if (当前) 敌人管理器.当前波数 = n;
    _更新战斗信息显示();
    if (n < 总数) return;

    // The clear: paid first, recorded and rewarded only once paid.
    auto& m = 敌人管理器;
    const std::string 名称 = 记录::取文本(行, "name", "未知副本");
    const std::int64_t 消耗 = 记录::取整数(行, "消耗灵气", 20);
    // The start of the run only checked the energy, so it may have been used up since. Without
    // payment there is no clear, no count and no reward.
    if (!L灵气.消耗灵气(消耗)) {
        L消息.添加系统("[color=#FF5252]灵气不足，无法领取奖励[/color]");
        if (当前) _结束副本挑战();
        return;
    }
    L消息.添加系统(格式("[color=#FFD54F]💰 扣除%d灵气[/color]", 消耗));
    _遭遇.副本通关 = true;
    _遭遇.副本名称 = 名称;
    if (当前) m.已完成次数 += 1;
    const std::string 模式文本 = m.是否循环 ? "循环" : 格式("%d次", m.目标挑战次数);
    // If another run has been chosen meanwhile, the count was not raised and can be 0; the message
    // then still says the first clear.
    L消息.添加系统(
        格式("[color=#FFD54F]🎉 %s 通关！(第%d次/%s)[/color]", 名称, std::max(m.已完成次数, 1), 模式文本));

    for (auto& 奖励 : 记录::取数组(行, "通关奖励")) {
        const std::string 物品 = 记录::取文本(奖励, "物品");
        // A draw equal to the chance already misses, so a chance of 0 pays nothing; an entry
        // without one gets 0.5.
        if (物品.empty() || 全局随机.随机浮点() >= 记录::取浮点(奖励, "概率", 0.5)) continue;
        _添加奖励物品(物品, 1, 格式("[color=#FFD54F]🎁 通关奖励：获得%s[/color]", 物品), true);
    }
    const 字典 难度奖励 = 记录::取字典(记录::取字典(行, "难度奖励"), _遭遇.难度);
    if (!难度奖励.empty()) {
        const std::string 物品 = 记录::取文本(难度奖励, "物品");
        if (!物品.empty() && 全局随机.随机浮点() < 记录::取浮点(难度奖励, "概率", 0.01))
            _添加奖励物品(物品, 1, 格式("[color=#E040FB]🎁 难度奖励：获得%s[/color]", 物品), true);
        // Each crystal's entry is a pair of lowest and highest amount. Fewer than two values or a
        // drawn 0 grants nothing, and the false keeps crystals out of the item statistics.
        for (const char* 晶 : {"翠灵晶", "冥魂结晶"}) {
            const 数组 范围 = 记录::取数组(难度奖励, 晶);
            if (范围.size() < 2) continue;
            const std::int64_t 数量 = 全局随机.随机整数(记录::转整数(范围[0]), 记录::转整数(范围[1]));
            if (数量 > 0) _添加奖励物品(晶, 数量, 格式("[color=#00E5FF]获得%s×%d[/color]", 晶, 数量), false);
        }
    }
    灵宠掉落(记录::取字典(行, "灵宠掉落"), L属性.掉率加成);

    if (!当前) return;
    // With a target of 3, the first and second clears go back to wave 0 and the third ends the
    // run, unless it loops.
    if (m.已完成次数 < m.目标挑战次数 || m.是否循环) {
        m.当前波数 = 0;
        L消息.添加系统("[color=#4FC3F7]🏰 准备开始下一轮挑战...[/color]");
    } else {
        _结束副本挑战();
    }
}

// Puts the map back on the saved stage and difficulty but leaves _遭遇 alone, so a settlement under
// way still reports the dungeon it fought. 战斗初始化 also relies on this to turn an unaffordable
// dungeon into a wild encounter.
void 战斗窗口::_结束副本挑战() {
    auto& m = 敌人管理器;
    m.是否副本 = false;
    m.当前副本ID = 0;
    m.当前波数 = 0;
    m.已完成次数 = 0;
    m.目标挑战次数 = 1;
    m.是否循环 = false;
    m.是否战败重复 = false;
    m.关卡ID = m.保存的关卡ID;
    m.当前难度 = m.保存的难度;
    _副本运行难度.clear();
    _设置信息面板(false);
    L消息.添加系统(
        格式("[color=#4FC3F7]副本挑战结束，返回 %s - %s难度[/color]", m.保存的关卡名称, m.保存的难度));
}

// The layer fought is recorded whatever the map shows now; the climb moves on only while it runs.
void 战斗窗口::_挑战成功结算() {
    L消息.添加系统(格式("[color=#FFD54F]🎉 第%d层挑战成功！[/color]", _遭遇.挑战层数));
    if (auto* 地图 = dynamic_cast<挑战结果接收者*>(场景树.获取组首个节点("地图窗口")))
        地图->挑战成功(_遭遇.挑战ID, _遭遇.挑战层数);
    // Winning layer 7 moves the climb to 8 only while the map still stands at 7.
    if (_仍是当前挑战()) 敌人管理器.挑战层数 += 1;
    _更新战斗信息显示();
}

void 战斗窗口::_挑战失败结算() {
    auto& m = 敌人管理器;
    // The layer has to be read for the message before it is zeroed below.
    L消息.添加系统(格式("[color=#FF5252]💀 第%d层挑战失败！[/color]", m.挑战层数));
    if (auto* 地图 = dynamic_cast<挑战结果接收者*>(场景树.获取组首个节点("地图窗口"))) 地图->挑战失败();
    m.是否挑战 = false;
    m.挑战层数 = 0;
    m.关卡ID = m.保存的关卡ID;
    m.当前难度 = m.保存的难度;
    _设置信息面板(false);
    L消息.添加系统(格式("[color=#4FC3F7]挑战结束，返回 %s - %s难度[/color]", m.保存的关卡名称, m.保存的难度));
}

void 战斗窗口::失败结算() {
    if (_已结算) return;
    _已结算 = true;
    _倒计时->停止();
    _停止全部更新();
    _保存灵宠状态();
    _更新统计数据("战败", 1);
    auto& m = 敌人管理器;
    if (_遭遇.模式 == "副本") {
        if (_仍是当前副本()) {
            // A retry starts again at wave 0 and keeps the clears made so far. It costs nothing
            // extra, since energy is taken only at a clear.
            if (m.是否战败重复 && (m.是否循环 || m.已完成次数 < m.目标挑战次数)) {
                L消息.添加系统("[color=#FF8A80]💀 副本挑战失败！战败重复已开启，重新挑战...[/color]");
                m.当前波数 = 0;
            } else {
                L消息.添加系统("[color=#FF5252]💀 副本挑战失败！灵气未扣除，可再次尝试[/color]");
                _结束副本挑战();
            }
        }
    } else if (_遭遇.模式 == "挑战") {
        if (_仍是当前挑战()) _挑战失败结算();
    } else {
        L消息.添加系统("[color=#FF5252]💀 战斗失败！稍后重新开始战斗...[/color]");
    }
    L遭遇挂钩.遭遇已结算(_遭遇);
    // A defeat also leads to the next encounter; the timer's handler opens it only if the fighting
    // flag is still set.
    _开始重启();
}
