// The battle window's encounter set-up, formation, information panel, countdown and buttons.
#include "battle/battle_window.h"

#include <algorithm>
#include <limits>

#include "battle/combatant.h"
#include "battle/encounter_tables.h"
#include "battle/enemy_manager.h"
#include "character/attributes.h"
#include "character/aura.h"
#include "character/skills.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/timer.h"

namespace {
// The registration runs while static objects are initialized; the comma expression makes it the
// initializer of a constant, whose value is never read.
[[maybe_unused]] const bool 已登记 =
    (主场景::注册节点("UI层", "战斗窗口", [] { return std::make_unique<战斗窗口>(); }), true);

// Narrows the fighter's 64-bit values for the character's record: negative ones become 0 and
// larger ones stop at the largest int, where a plain cast could wrap.
int 截为整数(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

std::string 难度颜色(const std::string& 难度) {
    if (难度 == "简单") return "#81C784";
    if (难度 == "普通") return "#FFD54F";
    if (难度 == "困难") return "#FF8A65";
    if (难度 == "噩梦") return "#E57373";
    if (难度 == "地狱") return "#FF5252";
    return "#FFFFFF";
}

std::string 或简单(const std::string& 难度) {
    return 难度.empty() ? "简单" : 难度;
}
}  // namespace

战斗窗口::战斗窗口() : 控件("战斗窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, 60});
    隐藏();
    _敌人区域 = 创建子节点<战斗区域>("敌人角色");
    _敌人区域->设置位置({30, 150});
    _敌人区域->设置尺寸({区域宽度, 区域高度});
    _玩家区域 = 创建子节点<战斗区域>("玩家角色");
    _玩家区域->设置位置({宽度 - 30 - 区域宽度, 150});
    _玩家区域->设置尺寸({区域宽度, 区域高度});
    _倒计时 = 创建子节点<计时器>(1.0, false, "倒计时计时器");
    _重启 = 创建子节点<计时器>(0.001, true, "重启计时器");
    _连接 += _倒计时->timeout.连接到([this] { _倒计时到(); });
    // The flag is read when the timer fires, not when it is started, so a battle stopped during
    // the gap does not open another encounter.
    _连接 += _重启->timeout.连接到([this] {
        if (L属性.战斗状态) 战斗初始化();
    });
}

战斗窗口::~战斗窗口() {
    // Cut before any member is destroyed, so that no fighter can call back into a window that is
    // being torn down.
    _节点连接.断开全部();
}

void 战斗窗口::_进入树() {
    加入组(组名);
    _战斗状态连接 = L属性.战斗状态变化.连接到([this](bool 战斗中) { _设置开始按钮可见(!战斗中); });
    // The signal reports changes only, so the present state is taken over once by hand; otherwise
    // the button could be wrong until the next change.
    _设置开始按钮可见(!L属性.战斗状态);
}

void 战斗窗口::_离开树() {
    _战斗状态连接.断开();
    _倒计时->停止();
    _重启->停止();
}

void 战斗窗口::_设置开始按钮可见(bool 可见) {
    _开始按钮可见 = 可见;
    开始按钮变化();
}

void 战斗窗口::_设置信息面板(bool 可见) {
    _信息面板可见 = 可见;
    战斗信息变化();
}

// --- set-up ---------------------------------------------------------------------------------------

bool 战斗窗口::_副本可以开始() {
    auto it = 敌人管理器.副本配置.find(敌人管理器.当前副本ID);
    const 字典 行 = it == 敌人管理器.副本配置.end() ? 空字典() : it->second;
    // The same default of 20 is used when _波次结算 charges for the clear. The two must stay equal, or
    // the amount announced here would differ from the one taken.
    const std::int64_t 消耗 = 记录::取整数(行, "消耗灵气", 20);
    // Only a check: nothing is spent here, so a run that fails costs no energy.
    if (!L灵气.灵气是否足够(消耗)) {
        L消息.添加系统(格式("[color=#FF5252]灵气不足（需要%d），无法开启副本[/color]", 消耗));
        return false;
    }
    L消息.添加系统(格式("[color=#4FC3F7]🏰 副本挑战开始！通关后将消耗%d灵气[/color]", 消耗));
    return true;
}

// Takes a copy of the mode, ids and difficulty, because the map can change 敌人管理器 while the fight
// is on. Set-up, panel and settlement read this copy, and the dungeon flag wins if both flags are
// set.
void 战斗窗口::_记下遭遇() {
    _遭遇 = 遭遇结算{};
    auto& m = 敌人管理器;
    if (m.是否副本) {
        // Taken at the first wave and kept for the rest. A difficulty chosen during a later wave
        // therefore counts only from the next round, when the wave is 0 again.
        if (m.当前波数 == 0 || _副本运行难度.empty()) _副本运行难度 = 或简单(m.当前副本难度);
        _遭遇.模式 = "副本";
        _遭遇.副本ID = m.当前副本ID;
        _遭遇.波数 = m.当前波数;
        _遭遇.难度 = _副本运行难度;
    } else if (m.是否挑战) {
        _遭遇.模式 = "挑战";
        _遭遇.挑战ID = m.当前挑战ID;
        _遭遇.挑战层数 = m.挑战层数;
        _遭遇.难度 = 或简单(m.当前难度);
    } else {
        _遭遇.模式 = "野外";
        _遭遇.关卡ID = m.关卡ID;
        _遭遇.难度 = 或简单(m.当前难度);
    }
    当前奖励系数 = 遭遇数值::奖励系数(_遭遇.难度);
}

void 战斗窗口::战斗初始化() {
    // A dungeon that cannot be paid for ends at once; the loop goes on in the wild area.
    if (敌人管理器.是否副本 && 敌人管理器.当前波数 == 0 && !_副本可以开始()) _结束副本挑战();
    // Has to come before the panel and the fighters, which are built from _遭遇, and after the
    // dungeon check above, which may have switched the mode to wild.
    _记下遭遇();
    _已结算 = false;
    战斗倒计时 = 遭遇秒数;
    _更新战斗信息显示();
    _倒计时->开始();

    // From the second wave on the same fighters carry on, and only the enemies are replaced. _节点连接
    // is not cut here because it also holds the player side's defeat signals. With no fighters
    // left over, the full rebuild below is used.
    if (_遭遇.模式 == "副本" && _遭遇.波数 > 0 && !玩家角色列表.empty()) {
        _清空区域(_敌人区域);
        _波间重置玩家方();
        创建敌人角色();
        return;
    }
    _清空全部();
    创建玩家角色();
    创建敌人角色();
}

void 战斗窗口::_清空区域(战斗区域* 区域) {
    auto& 列表 = 区域 == _敌人区域 ? 敌人列表 : 玩家角色列表;
    列表.clear();
    if (区域 == _敌人区域) 敌人资源列表.clear();
    // The children are copied into a list of their own first, because removing one changes the
    // container that would be walked.
    std::vector<节点*> 子;
    for (auto& c : 区域->子节点()) 子.push_back(c.get());
    for (auto* c : 子) 区域->移除子节点(c);
}

void 战斗窗口::_清空全部() {
    _节点连接.断开全部();
    _清空区域(_敌人区域);
    _清空区域(_玩家区域);
}

// Life and mana are left alone, so losses carry over from wave to wave; only progress, pet
// cooldowns and the skill position start again. Updates are switched back on because 胜利结算 switched
// them off.
void 战斗窗口::_波间重置玩家方() {
    for (auto* n : 玩家角色列表) {
        n->行动进度 = 0;
        n->灵宠技能CD.clear();
        n->当前技能索引 = 0;
        n->设置战斗更新(true);
        n->更新血条();
        n->更新蓝条();
    }
}

角色场景* 战斗窗口::加入玩家方(const 字典& 属性数据) {
    auto* n = _玩家区域->创建子节点<角色场景>();
    n->设置属性字典(属性数据);
    if (n->是否灵宠) {
        // The id is captured by value, so the handler does not have to touch the fighter when it
        // falls.
        auto id = n->灵宠唯一ID;
        _节点连接 += n->战斗失败.连接到([this, id] { _灵宠阵亡(id); });
    } else {
        _节点连接 += n->战斗失败.连接到([this] { _检查玩家方(); });
    }
    玩家角色列表.push_back(n);
    return n;
}

void 战斗窗口::创建玩家角色() {
    玩家角色列表.clear();
    const 字典& 加成 = L属性.灵明石魄加成;
    // Added on top of the base stat, so 1000 life with a bonus of 200 gives 1200; a missing key
    // adds 0. The sum goes to the fighter only and L属性's own maximum is not changed.
    auto 加 = [&加成](const char* 键) { return 记录::取整数(加成, 键, 0); };
    字典 数据{{"名称", L属性.名称},
              {"最大生命", static_cast<std::int64_t>(L属性.最大生命) + 加("最大生命")},
              {"当前生命", L属性.当前生命},
              {"最大法力", static_cast<std::int64_t>(L属性.最大法力) + 加("最大法力")},
              {"当前法力", L属性.当前法力},
              {"攻击力", static_cast<std::int64_t>(L属性.攻击力) + 加("攻击力")},
              {"防御力", static_cast<std::int64_t>(L属性.防御力) + 加("防御力")},
              {"攻击速度", L属性.攻击速度},
              {"暴击率", L属性.暴击率},
              {"暴击伤害", L属性.暴击伤害},
              {"穿透", L属性.穿透},
              {"减伤", L属性.减伤},
              {"生命恢复", L属性.生命恢复},
              {"法力恢复", L属性.法力恢复},
              {"阵营", 角色场景::阵营玩家},
              {"图标", L存档.获取玩家形象()}};
    auto* 玩家 = 加入玩家方(数据);
    玩家->出战技能列表.assign(L技能.出战技能.begin(), L技能.出战技能.end());
    玩家->当前技能索引 = 0;

    // Replaces the current life set from the record: each newly built character starts at full
    // life, bonus included, and L属性 follows.
    玩家->当前生命 = 玩家->最大生命;
    L属性.当前生命 = 截为整数(玩家->最大生命);
    // In the wild, mana is not refilled between encounters; a dungeon's or challenge's start does
    // refill it.
    if (_遭遇.模式 != "野外") {
        玩家->当前法力 = 玩家->最大法力;
        L属性.当前法力 = 截为整数(玩家->最大法力);
    }
    L属性.生命变更信号.发出(L属性.当前生命, 截为整数(玩家->最大生命));
    玩家->更新血条();
    玩家->更新蓝条();

    // The pets come after the character, which keeps him first in the list, and before the
    // formation, whose places depend on how many fighters there are.
    if (L遭遇挂钩.创建灵宠角色) L遭遇挂钩.创建灵宠角色(*this);
    _布阵(玩家角色列表, false);
}

void 战斗窗口::创建敌人角色() {
    敌人列表.clear();
    敌人资源列表.clear();
    敌人数量 = 0;
    auto& m = 敌人管理器;
    // Holds pointers into 敌人管理器's tables, so those must not change before the loop at the end has
    // used them. Each mode only fills this list and the reason; the fighters themselves are made
    // in one place.
    std::vector<std::pair<const DiRen*, 字典>> 待建;
    std::string 原因;

    if (_遭遇.模式 == "副本") {
        const int id = _遭遇.副本ID, w = _遭遇.波数;
        auto it = m.副本配置.find(id);
        const 数组 波表 = it == m.副本配置.end() ? 空数组() : 记录::取数组(it->second, "每波敌人");
        if (it == m.副本配置.end()) {
            日志::警告(格式("副本 %d 没有配置", id));
        } else if (w < 0 || w >= static_cast<int>(波表.size()) ||
                   !波表[static_cast<std::size_t>(w)].is_array()) {
            日志::警告(格式("副本 %d 第%d波没有敌人配置", id, w));  // the wave index, from 0
        } else {
            // A name without a matching enemy is skipped, so a wave can be smaller than its list;
            // if none is left, the battle stops with the reason below.
            for (auto& 名 : 波表[static_cast<std::size_t>(w)])
                if (auto* e = m.获取敌人(记录::转文本(名)))
                    待建.emplace_back(e, 遭遇数值::副本敌人属性(*e, id, _遭遇.难度, w, 全局随机));
        }
        const std::string 名称 =
            it == m.副本配置.end() ? "未知副本" : 记录::取文本(it->second, "name", "未知副本");
        原因 = 格式("副本 %s 第%d波没有可用敌人", 名称, w + 1);
    } else if (_遭遇.模式 == "挑战") {
        if (m.敌人资源字典.empty()) {
            日志::警告("没有可用敌人资源");
        } else {
            std::vector<const DiRen*> 全部;
            for (auto& [名, e] : m.敌人资源字典) 全部.push_back(&e);
            // Enemies may repeat, since each is picked from the whole table. The last of the three
            // is the one flagged to 挑战敌人属性.
            for (int i = 0; i < 野外敌人数; ++i) {
                const DiRen* e = *全局随机.挑选(全部);
                待建.emplace_back(
                    e, 遭遇数值::挑战敌人属性(*e, _遭遇.挑战ID, _遭遇.挑战层数, i == 野外敌人数 - 1));
            }
        }
        原因 = "没有可用的敌人资源，挑战无法进行";
    } else {
        auto it = m.关卡敌人配置.find(_遭遇.关卡ID);
        if (it == m.关卡敌人配置.end() || it->second.empty()) {
            日志::警告(格式("关卡 %d 没有可用敌人", _遭遇.关卡ID));
        } else {
            const auto& 名单 = it->second;
            // Ordinary enemies come from the first two entries at most. The third entry is the
            // elite, which can appear only in the last place; when the roll misses or the roster
            // has fewer than three entries, that place gets an ordinary enemy.
            const std::size_t 普通数 = std::min<std::size_t>(名单.size(), 2);
            auto 普通 = [&] { return &名单[static_cast<std::size_t>(全局随机.挑选下标(普通数))]; };
            for (int i = 0; i < 野外敌人数; ++i) {
                const DiRen* e = nullptr;
                if (i == 野外敌人数 - 1) {
                    const bool 精英 = 全局随机.随机浮点() < 遭遇数值::精英怪出现概率(_遭遇.难度);
                    if (精英 && 名单.size() >= 3) e = &名单[2];
                }
                if (!e) e = 普通();
                待建.emplace_back(e, 遭遇数值::野外敌人属性(*e, _遭遇.难度, 全局随机));
            }
        }
        原因 = 格式("关卡 %d 没有可用敌人", _遭遇.关卡ID);
    }

    for (auto& [e, 数据] : 待建) {
        auto* n = _敌人区域->创建子节点<角色场景>();
        n->设置属性字典(数据);
        _节点连接 += n->战斗胜利.连接到([this] { _敌人阵亡(); });
        敌人列表.push_back(n);
        // Kept in the same order as 敌人列表; the wild drops look through it for a boss after a
        // victory.
        敌人资源列表.push_back(*e);
        _遭遇.敌人名单.push_back(e->名字);
        _遭遇.敌人是BOSS.push_back(e->类型 == 敌人类型::BOSS);
    }
    敌人数量 = _遭遇.模式 == "副本" ? static_cast<int>(敌人列表.size()) : 野外敌人数;
    _布阵(敌人列表, true);
    // Comes last because stopping clears both areas and the lists filled above.
    if (敌人列表.empty()) _无敌人停止(原因);
}

void 战斗窗口::_无敌人停止(const std::string& 原因) {
    L消息.添加系统(格式("[color=#FF5252]%s，战斗已停止[/color]", 原因));
    _停止战斗(false);
}

void 战斗窗口::_布阵(std::vector<角色场景*>& 列表, bool 敌方) {
    auto* 区域 = 敌方 ? _敌人区域 : _玩家区域;
    // An area without a size yet is laid out as 500 by 450.
    const double W = 区域->尺寸().x > 0 ? 区域->尺寸().x : 500, H = 区域->尺寸().y > 0 ? 区域->尺寸().y : 450;
    const double mid = (H - 100) / 2, R = W - 250;
    std::vector<二维> 位置;
    const std::size_t n = 列表.size();
    if (敌方 && n == 1) 位置 = {{50, mid}};
    if (敌方 && n == 2) 位置 = {{170, mid - 120}, {170, mid + 120}};
    // At 500 by 450, mid is 175, so three enemies stand at (50, 55), (50, 295) and (250, 175).
    if (敌方 && n == 3) 位置 = {{50, mid - 120}, {50, mid + 120}, {W - 250, mid}};
    if (!敌方 && n == 1) 位置 = {{R - 120, mid}};
    if (!敌方 && n == 2) 位置 = {{R - 120, mid - 120}, {R - 120, mid + 120}};
    if (!敌方 && n == 3) 位置 = {{50, mid}, {R, mid - 120}, {R, mid + 120}};
    for (std::size_t i = 0; i < n; ++i) {
        列表[i]->设置尺寸({200, 100});
        // Any other count becomes a centred column: at a width of 500, x is 150 and y runs 0, 115,
        // 230 and so on, without a limit at the area's height.
        列表[i]->设置位置(位置.empty() ? 二维{(W - 200) / 2, static_cast<double>(i) * 115} : 位置[i]);
    }
}

// --- information panel and countdown -------------------------------------------------------------

std::string 战斗窗口::_挑战名称(int 挑战ID) const {
    // The map's own name is preferred; the fixed names serve when there is no map or it returns an
    // empty one.
    if (auto* 地图 = dynamic_cast<挑战结果接收者*>(场景树.获取组首个节点("地图窗口"))) {
        auto 名 = 地图->挑战名称(挑战ID);
        if (!名.empty()) return 名;
    }
    if (挑战ID == 2001) return "万妖冢";
    if (挑战ID == 2002) return "锁妖塔";
    return "未知挑战";
}

void 战斗窗口::_更新战斗信息显示() {
    auto& m = 敌人管理器;
    std::string 类型, 标题, 难度, 进度;
    if (_遭遇.模式 == "副本") {
        auto it = m.副本配置.find(_遭遇.副本ID);
        const 字典 行 = it == m.副本配置.end() ? 空字典() : it->second;
        类型 = "副本";
        标题 = 记录::取文本(行, "name", "未知副本");
        难度 = _遭遇.难度;
        // After the last of 5 waves 当前波数 is already 5. Capping it at 4 before adding 1 shows 5/5
        // and not 6/5.
        进度 = 格式("第%d/%d波", std::min(m.当前波数, static_cast<int>(记录::取整数(行, "波数", 5)) - 1) + 1,
                    记录::取整数(行, "波数", 5));
    } else if (_遭遇.模式 == "挑战") {
        类型 = "挑战";
        标题 = _挑战名称(_遭遇.挑战ID);
        难度 = _遭遇.难度;
        // After a win the climb's own layer is shown, which is already the next one; once the
        // challenge is left, that field no longer applies and the layer fought is used.
        进度 = 格式("第%d层", m.是否挑战 ? m.挑战层数 : _遭遇.挑战层数);
    } else {
        类型 = "野外";
        标题 = m.保存的关卡名称;
        难度 = _遭遇.难度;
    }
    std::string 文本 = 格式("[b][color=#FFD54F]%s[/color][/b]\n", 标题) +
                       格式("类型: [color=#4FC3F7]%s[/color]\n", 类型) +
                       格式("难度: [color=%s]%s[/color]\n", 难度颜色(难度), 难度);
    if (!进度.empty()) 文本 += 格式("进度: [color=#BA68C8]%s[/color]\n", 进度);
    const char* 颜色 = 战斗倒计时 <= 5 ? "#FF5252" : 战斗倒计时 <= 10 ? "#FF8A65" : "#4FC3F7";
    文本 += 格式("\n[color=%s]⏱ 倒计时: %ds[/color]", 颜色, 战斗倒计时);
    _战斗信息 = std::move(文本);
    _设置信息面板(true);
}

// Runs once a second while the battle is on. The panel is redrawn before the test for zero, so the
// last text shows 0s, and running out of time counts as a defeat in any mode.
void 战斗窗口::_倒计时到() {
    if (!L属性.战斗状态) return;
    战斗倒计时 -= 1;
    _更新战斗信息显示();
    if (战斗倒计时 > 0) return;
    _倒计时->停止();
    L消息.添加系统("[color=#FF5252]⏰ 战斗时间耗尽！挑战失败[/color]");
    失败结算();
}

// --- buttons ---------------------------------------------------------------------------------------

void 战斗窗口::_on_开始战斗按钮_pressed() {
    if (L属性.战斗状态) return;
    // The flag goes up before the set-up, because 战斗初始化 may find no enemies and lower it again
    // through _停止战斗. Raised afterwards, it would stay set with no battle running.
    L属性.设置战斗状态(true);
    战斗初始化();
}

void 战斗窗口::_on_战斗控制_pressed() {
    if (L属性.战斗状态) _停止战斗(false);
}

void 战斗窗口::_on_结束战斗_pressed() {
    _停止战斗(true);
}

// Also reached from within the set-up, so it undoes what that has begun: the flag is lowered, the
// encounter marked as settled, fighters removed and both timers stopped. A run in progress is then
// closed, which restores the saved wild stage; no victory or defeat is recorded.
void 战斗窗口::_停止战斗(bool 结束) {
    L属性.设置战斗状态(false);
    _已结算 = true;
    _清空全部();
    _重启->停止();
    _倒计时->停止();
    _设置信息面板(false);
    if (敌人管理器.是否副本) {
        L消息.添加系统("[color=#FF5252]副本挑战已中止[/color]");
        _结束副本挑战();
    }
    if (敌人管理器.是否挑战) {
        L消息.添加系统("[color=#FF5252]挑战已中止[/color]");
        _挑战失败结算();
    }
    if (!结束) return;
    敌人管理器.是否挑战 = false;
    敌人管理器.是否副本 = false;
    隐藏();
}
