// The combatant's setup, its action loop, the hits it deals and takes, healing, the one-second tick,
// the character's life mirrored into L属性, and death.
#include "battle/combatant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/combat_damage.h"
#include "battle/combat_hooks.h"
#include "character/attributes.h"
#include "character/skills.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/timer.h"

namespace {

// L属性 and the skill service are given int values, so larger numbers are held at the ends:
// 3000000000 becomes 2147483647.
int 截为int(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::uint32_t 伤害颜色(bool 真实伤害, int 类型) {
    // Tested first, so true damage keeps its colour whatever crit type comes with it.
    if (真实伤害) return 飘字颜色::真实伤害;
    if (类型 == 2) return 飘字颜色::双重暴击;
    if (类型 == 1) return 飘字颜色::暴击;
    return 飘字颜色::普通;
}

}  // namespace

角色场景::角色场景(std::string 名称) : 控件(std::move(名称)) {
    加入组(组名);
    _状态容器 = 创建子节点<控件>("状态容器");
    _状态计时器 = 创建子节点<计时器>(1.0, false, "Timer");
    _计时连接 = _状态计时器->timeout.连接到([this] { _每秒更新(); });
    每帧回调 = [this](double 秒) { _每帧(秒); };
}

角色场景::~角色场景() = default;

void 角色场景::设置属性字典(const 字典& 数据) {
    是否灵宠 = 记录::取布尔(数据, "是否灵宠");
    灵宠唯一ID = 记录::取文本(数据, "灵宠唯一ID");
    auto 阵营 = 记录::取文本(数据, "阵营");
    bool 角色本人 = 阵营 == 阵营玩家 && !是否灵宠;
    // The character's record may leave out penetration and reduction: its own stats stand in.
    double 默认穿透 = 角色本人 ? L属性.穿透 : 0.0, 默认减伤 = 角色本人 ? L属性.减伤 : 0.0;
    auto 图标值 = 记录::取文本(数据, "图标");
    设置属性(记录::取文本(数据, "名称"), 记录::取整数(数据, "最大生命", 100),
             记录::取整数(数据, "当前生命", 100), 记录::取整数(数据, "最大法力", 100),
             记录::取整数(数据, "当前法力", 100), 记录::取整数(数据, "攻击力", 10),
             记录::取整数(数据, "防御力", 0), 记录::取浮点(数据, "攻击速度", 1.0),
             记录::取浮点(数据, "暴击率", 0.05), 记录::取浮点(数据, "暴击伤害", 1.5),
             记录::取浮点(数据, "穿透", 默认穿透), 记录::取浮点(数据, "减伤", 默认减伤),
             记录::取浮点(数据, "生命恢复", 0.01), 记录::取浮点(数据, "法力恢复", 0.01), 阵营, 图标值);
}

void 角色场景::设置属性(const std::string& 名称, std::int64_t 最大生命值, std::int64_t 当前生命值,
                        std::int64_t 最大法力值, std::int64_t 当前法力值, std::int64_t 攻击力值,
                        std::int64_t 防御力值, double 攻击速度值, double 暴击率值, double 暴击伤害值,
                        double 穿透值, double 减伤值, double 生命恢复值, double 法力恢复值,
                        const std::string& 阵营, const std::string& 图标值) {
    角色名称 = 名称;
    图标 = 图标值;
    队伍 = 阵营;
    // 攻击速度 is the number of seconds between actions. Zero or less would trigger an action on each
    // frame and infinity would never trigger one; the negated comparison also catches NaN.
    if (!(攻击速度值 > 0) || !std::isfinite(攻击速度值)) {
        日志::警告(格式("[角色场景] ⚠️ %s 的攻击速度无效 (%s)，改用 1.0 秒", 名称,
                        std::to_string(攻击速度值)));
        攻击速度值 = 1.0;
    }
    基础最大生命 = 最大生命值;
    基础最大法力 = 最大法力值;
    基础攻击力 = 攻击力值;
    基础防御力 = 防御力值;
    基础攻击速度 = 攻击速度值;
    基础暴击率 = 暴击率值;
    基础暴击伤害 = 暴击伤害值;
    基础穿透 = 穿透值;
    基础减伤 = 减伤值;
    基础生命恢复 = 生命恢复值;
    基础法力恢复 = 法力恢复值;
    图标变化();

    _状态计时器->开始();
    // The actual stats must follow the new base before the bars are announced below, since their
    // texts read the maxima.
    刷新实际属性();

    // Drops the link from an earlier setup, so the character never listens twice and a fighter set
    // up as something else stops following L属性.
    _生命连接.断开();
    if (是玩家角色()) {
        当前生命 = L属性.当前生命;
        当前法力 = L属性.当前法力;
        _生命连接 = L属性.生命变更信号.连接到([this](int hp, int max) { 从全局同步血量(hp, max); });
    } else {
        当前生命 = 当前生命值;
        当前法力 = 当前法力值;
    }
    // A fighter starts with at least one point, even if its record or L属性 holds zero.
    当前生命 = std::max<std::int64_t>(当前生命, 1);
    当前法力 = std::max<std::int64_t>(当前法力, 0);
    _生命恢复余数 = 0;
    更新血条();
    更新蓝条();
    _战斗更新 = true;
    _已设置 = true;

    技能名称可见 = 队伍 == 阵营玩家;
    技能名称文本.clear();
    技能名称变化();
}

void 角色场景::_每帧(double 秒) {
    if (!_战斗更新 || !_已设置) return;
    行动进度 += 秒;
    if (行动进度 >= 攻击速度) 执行动作();
}

// The raw pointer is handed out only while its owner's marker lives, so a deleted target reads as
// nullptr. Callers should ask again after anything that may remove nodes.
角色场景* 角色场景::目标() const {
    return _目标存活.expired() ? nullptr : _目标;
}

void 角色场景::_设置目标(角色场景* t) {
    _目标 = t;
    _目标存活 = t ? t->存活标记() : std::weak_ptr<bool>{};
}

角色场景* 角色场景::寻找目标() {
    std::vector<角色场景*> 候选;
    for (auto* n : 场景树.获取组节点(组名)) {
        auto* c = dynamic_cast<角色场景*>(n);
        if (c && c != this && c->队伍 != 队伍 && c->存活状态) 候选.push_back(c);
    }
    // The pick points into the local list, or is null when that is empty; the fighter itself is
    // stored, and an empty list clears the old target.
    auto* 选中 = 全局随机.挑选(候选);
    _设置目标(选中 ? *选中 : nullptr);
    return 目标();
}

void 角色场景::执行动作() {
    if (!存活状态) return;
    auto* t = 目标();
    // A living target is kept from action to action; a new one is drawn only when it is dead or
    // gone.
    if (!t || !t->存活状态) t = 寻找目标();
    // Progress is not reset here, so a fighter without foes tries again on the next frame and
    // strikes as soon as one appears.
    if (!t) return;
    // The action can end the fight through signal handlers, and these may delete this very node.
    // The marker is a local, so it can still be tested afterwards without touching a member.
    auto 仍在 = 存活标记();
    if (是玩家角色()) {
        播放动画("玩家攻击");
        执行玩家技能();
    } else if (是否灵宠) {
        播放动画("玩家攻击");
        执行灵宠技能();
    } else {
        播放动画("怪物攻击");
        暴击判断(攻击力);
    }
    if (仍在.expired()) return;
    // Reset to zero rather than reduced by 攻击速度: the time by which a frame overshot is dropped,
    // and a long frame gives one action, not several.
    行动进度 = 0;
    if (是否灵宠) 递减灵宠技能CD();
}

void 角色场景::暴击判断(std::int64_t 攻击) {
    auto* t = 目标();
    if (!t) return;
    auto r = 战斗计算::暴击(攻击, 暴击率, 暴击伤害, 全局随机.随机浮点());
    t->受到伤害(r.伤害, false, r.类型, 穿透);
}

void 角色场景::_普通攻击(std::int64_t 攻击) {
    _显示技能名称("普通攻击");
    暴击判断(攻击);
}

void 角色场景::_显示技能名称(const std::string& 文本) {
    if (技能名称文本 == 文本) return;
    技能名称文本 = 文本;
    技能名称变化();
}

void 角色场景::执行玩家技能() {
    if (出战技能列表.empty() || 当前技能索引 < 0 || 当前技能索引 >= static_cast<int>(出战技能列表.size()))
        return _普通攻击(攻击力);
    // A copy, because the hit below runs signal handlers that might replace the list before the
    // name is used for the experience.
    const std::string 技能名 = 出战技能列表[static_cast<std::size_t>(当前技能索引)];
    // Advances before the checks below, so an empty or unaffordable slot still uses up its turn.
    // With four slots, index 3 goes back to 0.
    当前技能索引 = (当前技能索引 + 1) % static_cast<int>(出战技能列表.size());
    if (技能名.empty()) return _普通攻击(攻击力);
    auto 结果 = L技能.执行主动技能(技能名, 截为int(攻击力));
    if (结果.empty()) return _普通攻击(攻击力);
    auto 消耗 = 记录::取整数(结果, "法力消耗", 0);
    // Too little mana turns the action into a plain attack that costs nothing and earns no skill
    // experience.
    if (消耗 > 0 && 当前法力 < 消耗) return _普通攻击(攻击力);
    当前法力 = std::max<std::int64_t>(当前法力 - std::max<std::int64_t>(消耗, 0), 0);
    L属性.当前法力 = 截为int(当前法力);
    更新蓝条();
    _显示技能名称(技能名);

    // Rolled once per action: an area skill gives all its targets the same crit result.
    auto r = 战斗计算::暴击(记录::取整数(结果, "伤害", 攻击力), 暴击率, 暴击伤害, 全局随机.随机浮点());
    if (记录::取布尔(结果, "是否群攻")) {
        _群攻(r.伤害, r.类型, &结果, true, 穿透);
    } else if (auto* t = 目标()) {
        t->受到伤害(r.伤害, false, r.类型, 穿透);
        // The target is looked up again, because the hit may have removed it.
        _应用附加效果到目标(目标(), 结果);
    }
    L技能.增加技能经验(技能名, 1);
}

// Every foe in the order it joined the encounter, dead ones counted for the falloff but not hit.
void 角色场景::_群攻(std::int64_t 伤害, int 类型, const 字典* 技能结果, bool 衰减, double 忽略防御) {
    // A snapshot with life markers, since a hit may kill and remove fighters and so change the
    // group during the walk.
    std::vector<std::pair<角色场景*, std::weak_ptr<bool>>> 敌人;
    for (auto* n : 场景树.获取组节点(组名)) {
        auto* c = dynamic_cast<角色场景*>(n);
        if (c && c->队伍 != 队伍) 敌人.emplace_back(c, c->存活标记());
    }
    for (std::size_t i = 0; i < 敌人.size(); ++i) {
        auto [c, 标记] = 敌人[i];
        if (标记.expired() || !c->存活状态) continue;
        auto x = 伤害;
        if (衰减) {
            // i counts positions in the snapshot, dead fighters included: damage 200 becomes 160
            // for the third and 100 from the sixth on.
            double 系数 = std::max(1.0 - 0.1 * static_cast<double>(i), 0.5);
            x = std::max<std::int64_t>(战斗计算::取整(static_cast<double>(伤害) * 系数), 1);
        }
        c->受到伤害(x, false, 类型, 忽略防御);
        // Tested again after the hit, which may have deleted c.
        if (技能结果 && !标记.expired()) _应用附加效果到目标(c, *技能结果);
    }
}

void 角色场景::执行灵宠技能() {
    if (出战技能列表.empty()) return _普通攻击(攻击力);
    const 字典* 选中 = nullptr;
    const std::string* 选中名 = nullptr;
    std::int64_t 最高优先级 = 0;
    for (auto& 名 : 出战技能列表) {
        if (名.empty()) continue;
        auto* e = L战斗挂钩.灵宠技能(名);
        if (!e || 记录::取文本(*e, "类型") != "主动") continue;
        auto cd = 灵宠技能CD.find(名);
        if (cd != 灵宠技能CD.end() && cd->second > 0) continue;
        if (记录::取整数(*e, "消耗", 0) > 当前法力) continue;
        auto 优先级 = 记录::取整数(*e, "优先级", 1);
        // The comparison is strict, so on equal priority the skill listed first wins.
        if (!选中 || 优先级 > 最高优先级) {
            选中 = e;
            选中名 = &名;
            最高优先级 = 优先级;
        }
    }
    if (!选中) return _普通攻击(攻击力);
    const std::string 技能名 = *选中名;
    当前法力 =
        std::max<std::int64_t>(当前法力 - std::max<std::int64_t>(记录::取整数(*选中, "消耗", 0), 0), 0);
    更新蓝条();
    _显示技能名称(技能名);
    auto 基础 = 战斗计算::取整(static_cast<double>(攻击力) * 记录::取浮点(*选中, "伤害系数", 1.0));
    auto r = 战斗计算::暴击(基础, 暴击率, 暴击伤害, 全局随机.随机浮点());
    bool 群体 = 记录::取布尔(*选中, "是否群体");
    // Read before the hit, while the entry is known to be there, as handlers run during it.
    auto cd回合 = 记录::取整数(*选中, "CD回合", 0);
    if (群体) {
        _群攻(r.伤害, r.类型, nullptr, false, 0.0);
    } else if (auto* t = 目标()) {
        t->受到伤害(r.伤害, false, r.类型);
    }
    // The action that sets this also counts it down once in 执行动作: a value of 3 is 2 when the
    // action ends, so the skill misses the next two actions and is ready on the third.
    if (cd回合 > 0) 灵宠技能CD[技能名] = 截为int(cd回合);
}

void 角色场景::递减灵宠技能CD() {
    for (auto& [名, 剩余] : 灵宠技能CD)
        if (剩余 > 0) --剩余;
}

void 角色场景::受到伤害(std::int64_t 数值, bool 真实伤害, int 伤害类型, double 忽略防御比例) {
    if (!存活状态) return;
    std::int64_t 伤害 = 真实伤害 ? 数值 : 战斗计算::受到伤害(数值, 防御力, 忽略防御比例, 减伤);
    // Nothing is lost and no bar is redrawn here, but a zero still floats up to show the hit.
    if (伤害 <= 0) {
        显示飘字(飘字请求{0, 飘字颜色::零, {100, -20}, 0});
        return;
    }
    // The floor at zero makes the death test below exact: life 30 minus 50 is stored as 0, not
    // -20.
    当前生命 = std::max<std::int64_t>(战斗计算::相加(当前生命, -伤害), 0);
    if (是玩家角色()) _同步玩家生命();
    更新血条();
    显示飘字(飘字请求{伤害, 伤害颜色(真实伤害, 伤害类型), {100, -20}, 伤害类型});
    // Death comes last, after the life, the bar and the number have been announced, because its
    // handlers may end the battle.
    if (当前生命 == 0) _死亡();
}

void 角色场景::增加血量(std::int64_t 数值) {
    // A record may bring a maximum below zero: healing then leaves nothing, never a negative life.
    当前生命 = std::max<std::int64_t>(
        std::min(战斗计算::相加(当前生命, std::max<std::int64_t>(数值, 0)), 最大生命), 0);
    if (是玩家角色()) _同步玩家生命();
    更新血条();
}

void 角色场景::_同步玩家生命() {
    L属性.当前生命 = 截为int(当前生命);
    // The signal also comes back to this fighter through 从全局同步血量, which takes over the int value.
    // That method fires no life signal of its own, so the exchange stops there.
    L属性.生命变更信号(L属性.当前生命, 截为int(最大生命));
}

void 角色场景::从全局同步血量(int 当前生命值, int) {
    当前生命 = 当前生命值;
    // During battle the fighter's own mana leads and is written to L属性; only outside battle is it
    // read back.
    if (!L属性.战斗状态) 当前法力 = L属性.当前法力;
    更新血条();
    更新蓝条();
}

void 角色场景::_每秒更新() {
    if (生命恢复 > 0 && 存活状态) {
        // Fractions of a point add up, so a small rate on a small maximum still heals.
        _生命恢复余数 = 当前生命 >= 最大生命 ? 0.0 : _生命恢复余数 + static_cast<double>(最大生命) * 生命恢复;
        // Pays out whole points and carries the rest: a maximum of 50 at rate 0.01 gives 0.5 a
        // tick, so one point every second tick. At full life the carry is dropped, so none is
        // saved up for the next wound.
        auto 回复 = 战斗计算::取整(_生命恢复余数);
        _生命恢复余数 -= static_cast<double>(回复);
        增加血量(回复);
    }
    if (法力恢复 > 0 && 存活状态 && 当前法力 < 最大法力) {
        // Mana carries no fractions but restores at least one point: the same 50 at 0.01 gives 1
        // each tick.
        auto 回复 = std::max<std::int64_t>(战斗计算::取整(static_cast<double>(最大法力) * 法力恢复), 1);
        当前法力 = std::min(战斗计算::相加(当前法力, 回复), 最大法力);
        if (是玩家角色()) L属性.当前法力 = 截为int(当前法力);
        更新蓝条();
    }
    // Runs after regeneration, so life gained in this tick already counts against a periodic loss.
    _状态周期效果();
    // The icons' texts depend only on the statuses and the maximum life; every change of a status
    // redraws them at once.
    if (存活状态 && _图标最大生命 != 最大生命) _刷新状态显示();
}

void 角色场景::停止战斗更新() {
    _战斗更新 = false;
    _状态计时器->停止();
}

void 角色场景::_死亡() {
    if (!存活状态) return;
    // Set before any handler runs, so a further hit during the death returns at once and the end
    // is announced only once.
    存活状态 = false;
    // Also returns the stats to their base values and ends a status walk that may be what caused
    // this death.
    清除战斗状态();
    if (队伍 != 阵营玩家) {
        战斗胜利();
    } else if (是否灵宠) {
        战斗失败();
    } else {
        // Only the character's own death is recorded, and before the defeat signal hands control
        // to the battle's listeners.
        if (L战斗挂钩.记录死亡) L战斗挂钩.记录死亡();
        战斗失败();
    }
}

std::string 角色场景::血量文本() const {
    if (当前生命 <= 0) return "已击败";
    return std::to_string(当前生命) + "/" + std::to_string(最大生命);
}

std::string 角色场景::蓝量文本() const {
    return std::to_string(当前法力) + "/" + std::to_string(最大法力);
}
