// The map window's start buttons and their checks, the challenge progress with its hand-over to the
// save, a won or lost challenge layer, and the two challenges' spirit-stone income.
#include <algorithm>

#include "battle/enemy_manager.h"
#include "battle/map_hooks.h"
#include "battle/map_window.h"
#include "character/attributes.h"
#include "character/aura.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/save_values.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/timer.h"

namespace {
const char* 挑战键名(const std::string& 挑战名) {
    if (挑战名 == "万妖冢") return "2001";
    if (挑战名 == "锁妖塔") return "2002";
    return nullptr;
}
}  // namespace

字典 地图窗口::_新进度() {
    return 字典{{"最高层数", 0}, {"当前层数", 1}};
}

// A record held in range, as the save reads it: a missing or damaged value reads as a fresh
// challenge's.
字典 地图窗口::_规整进度(const 字典& 项) {
    return 存档值规则::挑战记录(项);
}

// One record for each challenge of the table, from the save's summary (already held to its shape
// and range); entries under other ids are left out.
void 地图窗口::加载挑战进度() {
    挑战进度 = 空字典();
    const 字典 信息 = L存档.获取存档信息();
    const 字典* 存档进度 = 记录::找(信息, "挑战进度");
    for (auto& r : 地图表::挑战配置()) {
        const auto id = std::to_string(r.id);
        const 字典* 项 = 存档进度 ? 记录::找(*存档进度, id) : nullptr;
        挑战进度[id] = 项 ? _规整进度(*项) : _新进度();
    }
}

void 地图窗口::保存挑战进度() {
    L存档.更新挑战进度(挑战进度);
}

字典 地图窗口::获取当前挑战数据() const {
    auto* 项 = 记录::找(挑战进度, std::to_string(当前选择的挑战ID));
    return 项 ? _规整进度(*项) : _新进度();
}

std::int64_t 地图窗口::获取当前挑战层数() const {
    return 记录::取整数(获取当前挑战数据(), "当前层数", 1);
}

std::int64_t 地图窗口::获取当前挑战最高层数() const {
    return 记录::取整数(获取当前挑战数据(), "最高层数", 0);
}

std::int64_t 地图窗口::获取挑战最高层数(const std::string& 挑战名) const {
    auto* 键 = 挑战键名(挑战名);
    auto* 项 = 键 ? 记录::找(挑战进度, 键) : nullptr;
    return 项 ? 记录::取整数(*项, "最高层数", 0) : 0;
}

std::string 地图窗口::获取挑战地图名称() const {
    auto* r = 地图表::查找(地图表::挑战配置(), 当前选择的挑战ID);
    return r ? r->name : "万妖冢";
}

int 地图窗口::获取当前挑战最高限制() const {
    auto* r = 地图表::查找(地图表::挑战配置(), 当前选择的挑战ID);
    return r ? r->最高层数 : 999;
}

std::string 地图窗口::挑战名称(int 挑战ID) const {
    auto* r = 地图表::查找(地图表::挑战配置(), 挑战ID);
    return r ? r->name : "";
}

void 地图窗口::_交给战斗窗口() {
    隐藏();
    if (auto* 战斗 = 场景树.获取组首个节点("战斗窗口")) 战斗->显示();
}

bool 地图窗口::_on_开始按钮_pressed() {
    if (当前模式 != "野外") return false;
    敌人管理器.关卡ID = 当前选择的关卡;
    敌人管理器.是否副本 = false;
    敌人管理器.是否挑战 = false;
    _交给战斗窗口();
    return true;
}

bool 地图窗口::_on_副本开始挑战_pressed() {
    if (当前选择的副本 <= 0) return false;
    auto it = 敌人管理器.副本配置.find(当前选择的副本);
    if (it == 敌人管理器.副本配置.end()) {
        L消息.添加系统("副本配置不存在");
        return false;
    }
    auto* 行 = 地图表::查找(地图表::副本配置(), 当前选择的副本);
    if (行 && !地图表::成就已达成(行->解锁成就)) {
        L提示::弹出(格式("⚠️ 需要完成成就「%s」才能进入", 地图表::成就名称(行->解锁成就)), 2);
        return false;
    }
    const int 次数 = std::max(挑战次数, 1);
    const std::int64_t 总消耗 = 记录::取整数(it->second, "消耗灵气", 20) * 次数;
    if (!L灵气.灵气是否足够(总消耗)) {
        L消息.添加系统(格式("灵气不足，需要%d点，当前%d点", 总消耗, L属性.灵气()));
        return false;
    }
    敌人管理器.是否副本 = true;
    敌人管理器.是否挑战 = false;
    敌人管理器.当前副本ID = 当前选择的副本;
    敌人管理器.当前副本难度 = 获取当前副本难度();
    敌人管理器.目标挑战次数 = 次数;
    敌人管理器.是否循环 = 循环选项;
    敌人管理器.是否战败重复 = 战败重复;
    敌人管理器.当前波数 = 0;
    敌人管理器.已完成次数 = 0;
    敌人管理器.保存的关卡ID = 当前选择的关卡;
    敌人管理器.保存的难度 = 获取当前难度();
    auto 名 = 地图表::关卡名称(当前选择的关卡);
    敌人管理器.保存的关卡名称 = 名.empty() ? "未知" : 名;
    _交给战斗窗口();
    return true;
}

bool 地图窗口::_on_挑战开始挑战_pressed() {
    auto* 行 = 地图表::查找(地图表::挑战配置(), 当前选择的挑战ID);
    if (行 && !地图表::成就已达成(行->解锁成就)) {
        L提示::弹出(格式("⚠️ 需要完成成就「%s」才能进入", 地图表::成就名称(行->解锁成就)), 2);
        return false;
    }
    if (获取当前挑战最高层数() >= 获取当前挑战最高限制()) {
        L消息.添加系统(格式("恭喜！你已通关%s！", 获取挑战地图名称()));
        return false;
    }
    敌人管理器.是否副本 = false;
    敌人管理器.是否挑战 = true;
    敌人管理器.挑战层数 = static_cast<int>(获取当前挑战层数());
    敌人管理器.当前挑战ID = 当前选择的挑战ID;
    敌人管理器.关卡ID = 1;
    敌人管理器.当前难度 = 获取当前难度();
    _交给战斗窗口();
    return true;
}

// The layer won is the one the battle fought, of the challenge it fought, whatever the map has
// chosen or started since: the saved progress follows the battle.
void 地图窗口::挑战成功(int 挑战ID, std::int64_t 层数) {
    const std::string id = std::to_string(挑战ID);
    const std::int64_t 层 = std::max<std::int64_t>(层数, 1);
    字典 项 = 挑战进度.contains(id) ? _规整进度(挑战进度[id]) : _新进度();
    const std::int64_t 最高 = std::max(记录::取整数(项, "最高层数"), 层);
    项["最高层数"] = 最高;
    项["当前层数"] = 层 + 1;
    挑战进度[id] = 项;
    保存挑战进度();
    L提示::弹出(格式("🎉 挑战成功！进入第%d层", 层 + 1), 3);
    if (L地图挂钩.检查成就) L地图挂钩.检查成就("挑战层数");
    if (L地图挂钩.更新挑战进度) L地图挂钩.更新挑战进度(挑战名称(挑战ID), 最高);
}

void 地图窗口::挑战失败() {
    保存挑战进度();
    _on_东胜神州_pressed();
    L提示::弹出("💀 挑战失败！已回到野外模式", 2);
}

double 地图窗口::万妖冢间隔() {
    return std::max(最短挑战间隔, 基础挑战间隔 - L地图挂钩.取万妖冢间隔减少());
}

double 地图窗口::锁妖塔间隔() {
    return std::max(最短挑战间隔, 基础挑战间隔 - L地图挂钩.取锁妖塔间隔减少());
}

void 地图窗口::更新挑战计时器() {
    if (_万妖冢计时器) _万妖冢计时器->设置等待时间(万妖冢间隔());
    if (_锁妖塔计时器) _锁妖塔计时器->设置等待时间(锁妖塔间隔());
}

void 地图窗口::_发放挑战灵石(const char* 挑战ID) {
    auto* 项 = 记录::找(挑战进度, 挑战ID);
    const std::int64_t 最高 = 项 ? 记录::取整数(*项, "最高层数", 0) : 0;
    if (最高 > 0) L属性.增加灵石(25 + 最高 - 1);
}
