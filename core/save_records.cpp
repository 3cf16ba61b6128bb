// The 27 records of the save: their fixed write and restore orders, the owners' plug-ins and the
// records the save service builds itself.
#include <exception>

#include "core/save.h"
#include "core/save_values.h"
#include "core/save_windows.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/scene_tree.h"

namespace {
struct 键信息 {
    const char* 键;
    bool 自有;  // built by the save service itself, not by a plugged-in owner
    bool 恢复;  // handed back on load
};

// Write order; restoring walks the same list, skipping what is never read back.
constexpr 键信息 键表[] = {
    {"版本", true, false},        {"保存时间", true, false}, {"存档唯一ID", true, true},
    {"抽奖次数", true, true},     {"翻牌次数", true, true},  {"角色属性", false, true},
    {"背包数据", false, true},    {"装备数据", false, true}, {"宝石数据", false, true},
    {"状态数据", false, true},    {"技能数据", false, true}, {"消耗品数据", false, true},
    {"法宝数据", false, true},    {"灵宠数据", false, true}, {"灵宠探索数据", false, true},
    {"游戏进度", true, true},     {"成就数据", false, true}, {"玩家形象", true, true},
    {"形象数据", false, true},    {"任务数据", false, true}, {"签到数据", false, true},
    {"图鉴数据", false, true},    {"翻牌进度", true, true},  {"仙坊购买记录", true, true},
    {"仙坊每日购买", true, true}, {"仙缘数据", false, true}, {"收集数据", false, true},
};

const 键信息* 找键(const std::string& 键) {
    for (auto& k : 键表)
        if (键 == k.键) return &k;
    return nullptr;
}

仙坊购买记录持有者* 仙坊窗口() {
    return dynamic_cast<仙坊购买记录持有者*>(场景树.根节点().获取节点(仙坊窗口路径));
}
}  // namespace

const std::vector<std::string>& L存档类::存档键() {
    static const std::vector<std::string> 键 = [] {
        std::vector<std::string> v;
        for (auto& k : 键表) v.emplace_back(k.键);
        return v;
    }();
    return 键;
}

void L存档类::注册存档记录(const std::string& 键, std::function<字典()> 收集,
                           std::function<void(const 字典&)> 恢复) {
    auto* k = 找键(键);
    if (!k || k->自有) {
        日志::错误(格式("[L存档] ❌ 不能注册存档记录: %s", 键));
        return;
    }
    _插件[键] = 记录插件{std::move(收集), std::move(恢复)};
}

void L存档类::注册新游戏步骤(int 序号, std::function<void()> 步骤) {
    _新游戏步骤.emplace(序号, std::move(步骤));
}

void L存档类::注册读档后步骤(std::function<void()> 步骤) {
    _读档后步骤.push_back(std::move(步骤));
}

void L存档类::注册自动存档后步骤(std::function<void()> 步骤) {
    _自动存档后步骤.push_back(std::move(步骤));
}

字典 L存档类::收集游戏数据() {
    字典 数据 = 空字典();
    for (auto& k : 键表) {
        const std::string 键 = k.键;
        if (!k.自有) {
            auto it = _插件.find(键);
            数据[键] = it != _插件.end() && it->second.收集 ? it->second.收集() : 空字典();
        } else if (键 == "版本") {
            数据[键] = QUORVEL_VERSION;
        } else if (键 == "保存时间") {
            数据[键] = 时钟::本地时间文本();
        } else if (键 == "存档唯一ID") {
            数据[键] = 存档唯一ID;
        } else if (键 == "抽奖次数") {
            数据[键] = 抽奖次数;
        } else if (键 == "翻牌次数") {
            数据[键] = 翻牌次数;
        } else if (键 == "游戏进度") {
            数据[键] = _收集进度数据();
        } else if (键 == "玩家形象") {
            数据[键] = _玩家形象路径;
        } else if (键 == "翻牌进度") {
            数据[键] = _收集翻牌进度();
        } else if (键 == "仙坊购买记录" || 键 == "仙坊每日购买") {
            if (auto* 仙坊 = 仙坊窗口())
                _仙坊记录缓存[键] = 键 == "仙坊购买记录" ? 仙坊->已购买记录 : 仙坊->每日购买记录;
            数据[键] = 记录::取字典(_仙坊记录缓存, 键);
        }
    }
    return 数据;
}

void L存档类::恢复游戏数据(const 字典& save_data) {
    for (auto& k : 键表) {
        if (!k.恢复) continue;
        const std::string 键 = k.键;
        const 字典* v = 记录::找(save_data, 键);
        if (键 == "存档唯一ID") {
            // An id is the seed base of chests and draws: a save without one, or with one the game
            // never writes (not a short text), gets a fresh one.
            记录校验 查("[L存档]", 键);
            std::string id = v ? 查.文本值(*v, 键) : "";
            存档唯一ID = id.empty() ? _新存档ID() : id;
            continue;
        }
        if (!v) {
            if (键 == "抽奖次数") 抽奖次数 = 0;
            if (键 == "翻牌次数") 翻牌次数 = 0;
            if (键 == "仙坊购买记录" || 键 == "仙坊每日购买") _仙坊记录缓存.erase(键);
            continue;
        }
        if (键 == "抽奖次数" || 键 == "翻牌次数") {
            // Each draw adds one: a damaged count is held where that cannot overflow.
            const auto 次数 = 记录::转计数(*v);
            if (!v->is_number_integer() || 次数 != v->get<std::int64_t>())
                日志::警告(格式("[L存档] ⚠️ 存档%s异常: %s，已修正为 %d", 键,
                                记录::日志文本(*v), 次数));
            (键 == "抽奖次数" ? 抽奖次数 : 翻牌次数) = 次数;
        } else if (键 == "游戏进度") {
            记录校验 查("[L存档]", 键);
            _挑战进度数据 = 存档值规则::游戏进度(*v, 查);
            _挑战进度已交接 = false;
        } else if (键 == "玩家形象") {
            _恢复玩家形象(*v);
        } else if (键 == "翻牌进度") {
            记录校验 查("[L存档]", 键);
            _翻牌进度缓存 = 存档值规则::翻牌进度(*v, 查);
        } else if (键 == "仙坊购买记录" || 键 == "仙坊每日购买") {
            // The shop window reads its records from the file itself; these stand in while it is absent.
            记录校验 查("[L存档]", 键);
            _仙坊记录缓存[键] =
                键 == "仙坊购买记录" ? 存档值规则::仙坊购买记录(*v, 查) : 存档值规则::仙坊每日购买(*v, 查);
        } else if (auto it = _插件.find(键); it != _插件.end() && it->second.恢复) {
            _恢复插件记录(键, it->second, *v);
        }
    }
    for (auto& 步骤 : _读档后步骤) 步骤();
}

// One owner's fault must not keep the others from their records: a loader that throws leaves its
// record as it stood before the load (at start, the fresh state), rebuilt from what it collected.
void L存档类::_恢复插件记录(const std::string& 键, const 记录插件& 插件, const 字典& 值) {
    字典 之前 = 插件.收集 ? 插件.收集() : 空字典();
    std::string 原因;
    try {
        插件.恢复(值);
        return;
    } catch (const std::exception& e) {
        原因 = e.what();
    } catch (...) {
        原因 = "未知异常";
    }
    日志::警告(格式("[L存档] ⚠️ 存档记录%s无法读取(%s)，已使用读档前的数据", 键,
                    记录::日志文本(字典(原因))));
    try {
        插件.恢复(之前);
    } catch (...) {
        日志::错误(格式("[L存档] ❌ 存档记录%s无法恢复为读档前的数据", 键));
    }
}

void L存档类::_恢复玩家形象(const 字典& 值) {
    const std::string 形象 = 记录::转文本(值, _玩家形象路径);
    if (存档值规则::是玩家形象路径(形象)) {
        _玩家形象路径 = 形象;
        return;
    }
    日志::警告(
        格式("[L存档] ⚠️ 存档玩家形象无效: %s，已使用默认形象", 记录::日志文本(值)));
    _玩家形象路径 = 存档值规则::默认玩家形象;
}

字典 L存档类::_收集进度数据() {
    if (auto* 地图 = dynamic_cast<挑战进度提供者*>(场景树.获取组首个节点("地图窗口"))) 地图->保存挑战进度();
    字典 进度 = {{"当前关卡", 1}, {"通关次数", 0}};
    字典 挑战 = 当前挑战进度();
    if (挑战.is_object() && !挑战.empty()) 进度["挑战进度"] = std::move(挑战);
    return 进度;
}

字典 L存档类::_收集翻牌进度() {
    auto* 翻牌 = dynamic_cast<翻牌进度提供者*>(场景树.根节点().获取节点(翻牌窗口路径));
    if (!翻牌) return 空字典();
    字典 进度 = 翻牌->保存进度();
    return 进度.is_object() ? 进度 : 空字典();
}

字典 L存档类::当前挑战进度() const {
    return _挑战进度已交接 ? _挑战进度数据 : 记录::取字典(_挑战进度数据, "挑战进度");
}

void L存档类::更新挑战进度(const 字典& 进度) {
    _挑战进度数据 = 进度.is_object() ? 进度 : 空字典();
    _挑战进度已交接 = true;
}
