// The consumables service: the handler registry, single and batch use, the use check, the pill
// cooldown timer and the save record. The handlers themselves are in consumable_effects.cpp and
// chests.cpp.
#include "character/consumables.h"

#include <cmath>
#include <optional>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/chests.h"
#include "character/consumable_effects.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "character/skills.h"
#include "core/save.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/services.h"
#include "engine/timer.h"

L消耗品类 L消耗品;
QUORVEL_登记服务(L消耗品, 270);

// The order here is the order in which 获取已注册效果类型 lists the types, whatever the order of
// registration.
const std::array<const char*, 22> L消耗品类::效果类型列表 = {
    "比例回血", "固定回血",   "比例回蓝", "固定回蓝",   "固定", "百分比",  "固定增益", "掉率加成",
    "技能书",   "灵宠技能书", "灵犀玉露", "九转灵兽丹", "换装", "法宝",    "信物",     "礼物",
    "召唤灵宠", "随机金币",   "随机灵石", "幻化熟练度", "宝箱", "宝石箱子"};

L消耗品类::L消耗品类() = default;
L消耗品类::~L消耗品类() = default;

void L消耗品类::启动() {
    // Every type takes its place in the fixed order first; the handlers fill the places.
    for (auto* 类型 : 效果类型列表) _效果处理器.emplace_back(类型, nullptr);
    注册待接入效果(*this);
    注册基础效果(*this);
    注册宝箱效果(*this);
    _冷却计时器 = std::make_unique<计时器>(1.0, false, "丹药冷却计时器");
    _连接 += _冷却计时器->timeout.连接到([this] { _每秒冷却(); });
    _冷却计时器->开始();
    L存档.注册存档记录(
        "消耗品数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
}

// ---- registry ----

void L消耗品类::注册效果处理器(const std::string& 类型, 效果处理器 处理器) {
    // A known type is replaced in its place, which keeps the fixed order; a type not in the list
    // goes to the end.
    for (auto& [名, h] : _效果处理器)
        if (名 == 类型) {
            h = std::move(处理器);
            return;
        }
    _效果处理器.emplace_back(类型, std::move(处理器));
}

void L消耗品类::注册批量处理器(const std::string& 类型, 批量处理器 处理器) {
    _批量处理器[类型] = std::move(处理器);
}

// A reserved place without a handler counts as not found. The pointer leads into the registry's
// vector, so a registration that appends may invalidate it.
const 效果处理器* L消耗品类::_找处理器(const std::string& 类型) const {
    for (auto& [名, h] : _效果处理器)
        if (名 == 类型 && h) return &h;
    return nullptr;
}

std::vector<std::string> L消耗品类::获取已注册效果类型() const {
    std::vector<std::string> v;
    for (auto& [名, h] : _效果处理器)
        if (h) v.push_back(名);
    return v;
}

字典 L消耗品类::获取效果配置(const std::string& 物品名) {
    auto* t = L物品数据中心.获取物品资源(物品名);
    // An unknown item or a configuration that is not an object gives an empty object, so handlers
    // can read keys without checking first.
    return t && t->效果配置.is_object() ? t->效果配置 : 空字典();
}

// The configured 类型 comes first, then the template's own class, then the item name. An unknown
// item gives an empty text.
std::string L消耗品类::获取效果类型(const std::string& 物品名) {
    auto* t = L物品数据中心.获取物品资源(物品名);
    if (!t) return "";
    std::string 类型 = t->效果配置.is_object() ? 记录::取文本(t->效果配置, "类型") : "";
    if (类型.empty() && t->类型 == 物品类型::灵宠技能) 类型 = "灵宠技能书";
    if (类型.empty() && 物品名 == "灵犀玉露") 类型 = "灵犀玉露";
    return 类型;
}

// ---- use ----

消耗品使用结果 L消耗品类::使用消耗品(const std::string& 物品名, bool 显示单个提示) {
    if (!L物品数据中心.获取物品资源(物品名)) return {false, "物品不存在"};
    const auto 类型 = 获取效果类型(物品名);
    auto* 处理器 = _找处理器(类型);
    if (!处理器) {
        日志::警告(格式("[L消耗品] 未注册的效果类型: %s", 类型));
        return {false, "未知效果类型"};
    }
    // Only the effect is applied here; this method does not take the item out of the bag.
    auto 结果 = (*处理器)(物品名, 获取效果配置(物品名), L物品数据中心.获取物品图标(物品名));
    if (结果.成功) {
        // Sent even when toasts are off, so a batch that runs through single uses sends it once
        // per item, while a batch handler's result sends it once in all.
        消耗品使用完成.发出(物品名, 结果.描述);
        if (显示单个提示 && 结果.显示提示) L提示::弹出(结果.描述, 3);
    } else if (显示单个提示 && !结果.描述.empty()) {
        L提示::弹出(结果.描述, 2);
    }
    return 结果;
}

批量使用结果 L消耗品类::批量使用消耗品(const std::string& 物品名, std::int64_t 数量) {
    if (数量 <= 0) {
        日志::警告(格式("[L消耗品] ⚠️ 批量使用数量无效: %s × %d", 物品名, 数量));
        return {0, false, "数量无效"};
    }
    if (!L物品数据中心.获取物品资源(物品名)) return {0, false, "物品不存在"};
    const auto 类型 = 获取效果类型(物品名);
    // A batch handler gets the whole amount and sets its own limit; 是否可以使用 is not asked on this
    // path.
    if (auto it = _批量处理器.find(类型); it != _批量处理器.end() && it->second) {
        auto 结果 = it->second(物品名, 获取效果配置(物品名), 数量);
        if (结果.成功数量 > 0) 消耗品使用完成.发出(物品名, 结果.描述);
        return 结果;
    }
    批量使用结果 结果;
    // Asked before every use, since each one can change the answer: if life is full after 3 of 10
    // potions, the loop ends with 3 used. Ending this way sets neither text nor limit mark; only a
    // refused use fills them in.
    while (结果.成功数量 < 数量 && 是否可以使用(物品名)) {
        auto 一次 = 使用消耗品(物品名, false);
        if (!一次.成功) {
            结果.达到上限 = 一次.达到上限;
            结果.描述 = 一次.描述;
            break;
        }
        ++结果.成功数量;
    }
    return 结果;
}

// Healing and mana items pass only in battle and below the effective maximum. 使用消耗品 does not ask
// this, so the battle condition binds batches and callers that check for themselves.
bool L消耗品类::是否可以使用(const std::string& 物品名) {
    const auto 类型 = 获取效果类型(物品名);
    if (类型 == "比例回血" || 类型 == "固定回血")
        return L属性.战斗状态 && L属性.当前生命 < L属性.获取有效最大生命();
    if (类型 == "比例回蓝" || 类型 == "固定回蓝")
        return L属性.战斗状态 && L属性.当前法力 < L属性.获取有效最大法力();
    if (类型 == "技能书") {
        const auto 技能 = 记录::取文本(获取效果配置(物品名), "技能ID");
        return !(L技能.是否已学习(技能) && L技能.获取技能等级(技能) >= L技能类::最大等级);
    }
    // Passes every other type, even one without a handler; 使用消耗品 then refuses it.
    return true;
}

消耗品使用结果 L消耗品类::发放物品(const std::string& 物品模板, std::int64_t 数量, std::string 成功描述) {
    if (数量 <= 0) {
        日志::警告(格式("[L消耗品] ⚠️ 奖励数量无效: %s × %d", 物品模板, 数量));
        return {false, "无效的奖励配置"};
    }
    // The whole amount is checked before anything is added, so a reward is given in full or not at
    // all.
    if (auto 检查 = L背包.检查可放入({{物品模板, 数量}}); !检查) {
        // The check's refusal text does not tell a missing template from a full bag, so the
        // missing template is logged separately.
        if (!L物品数据中心.获取物品资源(物品模板))
            日志::错误(格式("[L消耗品] ❌ 奖励物品模板不存在: %s", 物品模板));
        return {false, 检查.消息};
    }
    L背包.添加物品(物品模板, 数量);
    return {true, std::move(成功描述), true};
}

// ---- cooldowns and record ----

void L消耗品类::_每秒冷却() {
    // The remaining cooldowns go into a new object, so nothing is erased from the one being
    // walked. An entry of 2.5 becomes 1.5, then 0.5, and is gone at the third tick.
    字典 余下 = 空字典();
    auto& 项 = 余下.get_ref<字典::object_t&>();
    for (auto& [名, 秒] : 丹药冷却剩余.items()) {
        const double 剩 = 记录::转浮点(秒) - 1.0;
        if (剩 > 0) 项.emplace_back(名, 剩);  // names are unique already: no search on the way
    }
    丹药冷却剩余 = std::move(余下);
}

字典 L消耗品类::保存数据() const {
    return 字典{{"丹药冷却剩余", 丹药冷却剩余}, {"宝箱开启次数", 宝箱开启次数}};
}

namespace {
// No pill of the game waits longer than this.
constexpr double 最长冷却秒数 = 86400;

// Each saved object as name -> value, for the names 认得 accepts; 读值 gives the value to keep, or
// nullopt to leave the entry out.
template <typename 认得类, typename 读值类>
字典 读表(const 字典& data, const char* 键, 记录校验& 查, 认得类 认得, 读值类 读值) {
    字典 表 = 空字典();
    // A missing table is accepted silently as empty; one of the wrong kind is noted and also gives
    // an empty table.
    auto* 存档表 = 记录::找(data, 键);
    if (!存档表) return 表;
    if (!存档表->is_object()) {
        查.记下(键);
        return 表;
    }
    auto& 项 = 表.get_ref<字典::object_t&>();
    for (auto& [名, 值] : 存档表->items()) {
        // One unknown name costs only its own entry; the rest still load.
        if (!认得(名)) {
            查.记下("未知物品");
            continue;
        }
        if (auto v = 读值(值)) 项.emplace_back(名, std::move(*v));
    }
    return 表;
}
}  // namespace

void L消耗品类::加载数据(const 字典& data) {
    记录校验 查("[L消耗品]", "消耗品数据");
    // Both tables are replaced outright, so nothing of the previous state survives a record that
    // lacks them.
    丹药冷却剩余 = 读表(
        data, "丹药冷却剩余", 查,
        [](const std::string& 名) { return L物品数据中心.获取物品资源(名) != nullptr; },
        [&](const 字典& v) -> std::optional<字典> {
            const double 秒 = 查.浮点值(v, "丹药冷却剩余", 0, 0, 最长冷却秒数);
            // Keeps only waits above 0, the same rule by which _每秒冷却 drops finished ones.
            return 秒 > 0 ? std::optional<字典>(秒) : std::nullopt;
        });
    // The counters seed the chest draws: whole numbers from 0 to 计数上限, so that one more opening
    // cannot overflow.
    宝箱开启次数 = 读表(
        data, "宝箱开启次数", 查, [](const std::string& 名) { return 宝箱奖励表().contains(名); },
        [&](const 字典& v) -> std::optional<字典> {
            // Anything that is not a number becomes -1 and fails the next test, as do negatives,
            // NaN and fractions such as 2.5; a whole number stored as 3.0 passes. A dropped
            // counter makes the next opening of that chest number 1 again.
            const double d = v.is_number() ? v.get<double>() : -1;
            if (!(d >= 0) || d != std::trunc(d)) {
                查.记下("宝箱开启次数");
                return std::nullopt;
            }
            return 字典(查.整数值(v, "宝箱开启次数", 0, 0, 记录::计数上限));
        });
}
