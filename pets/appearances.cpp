// The appearance service: its table of looks, the bonus table per star, and its save record.
#include "pets/appearances.h"

#include <algorithm>

#include "battle/encounter_hooks.h"
#include "character/attributes.h"
#include "character/hooks.h"
#include "core/save.h"
#include "core/save_values.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/utf8.h"
#include "inventory_ui/character_window.h"
#include "pets/unlock_effects.h"

L换装类 L换装;
QUORVEL_登记服务(L换装, 510);

const std::vector<std::string> L换装类::默认解锁形象 = {"花果之星"};

namespace {
constexpr const char* 属性窗口路径 = "游戏场景/UI层/属性窗口";

// One bonus key of a look: per star, a whole number, or thousandths for a fraction.
struct 加成步长 {
    const char* 键;
    int 步长;
    bool 千分 = false;
};
struct 形象加成行 {
    const char* 形象;
    std::vector<加成步长> 步长;
};

// The table is a local static built on first use, so it does not depend on the initialisation
// order of other files.
const std::vector<形象加成行>& 加成表() {
    static const std::vector<形象加成行> 表 = {
        {"花果之星", {{"攻击力", 5}}},
        {"兼职鬼差", {{"修为加成", 10, true}, {"掉率加成", 10, true}}},
        {"葛衣短打", {{"防御力", 2}}},
        {"八十八十", {{"暴击伤害", 50, true}}},
        {"莲花化身", {{"暴击率", 20, true}}},
        {"红粉佳猴", {{"修为加成", 10, true}}},
        {"紫色韵味", {{"掉率加成", 10, true}}},
        {"黑色神话", {{"暴击伤害", 50, true}, {"暴击率", 20, true}}},
        {"紫气东来", {{"攻击力", 5}, {"防御力", 2}}},
        {"铜环扣甲", {{"最大生命", 50}, {"防御力", 2}}},
        {"斩斩斩斩", {{"最大生命", 50}, {"攻击力", 5}}},
        {"方寸问心", {{"法力恢复", 2, true}}},
    };
    return 表;
}

// Adds a number to a key: whole numbers stay whole, anything else becomes a real.
void 累加(字典& 和, const std::string& 键, const 字典& 值) {
    const 字典* 旧 = 记录::找(和, 键);
    if (!旧) {
        和[键] = 值;
    } else if (旧->is_number_integer() && 值.is_number_integer()) {
        和[键] = 旧->get<std::int64_t>() + 值.get<std::int64_t>();
    } else {
        和[键] = 记录::转浮点(*旧) + 记录::转浮点(值);
    }
}

字典 新条目(const std::string& 形象名称) {
    const auto& 默认 = L换装类::默认解锁形象;
    const bool 解锁 = std::find(默认.begin(), 默认.end(), 形象名称) != 默认.end();
    return 字典{{"解锁", 解锁}, {"星级", 1}, {"熟练度", 0}};
}

// Holding the star in 1 to 8 lets callers use 星 - 1 as a threshold index once they have ruled out
// the highest star.
int 星级(const 字典& 条目) {
    return static_cast<int>(std::clamp<std::int64_t>(记录::取整数(条目, "星级", 1), 1, L换装类::最高星级));
}
}  // namespace

void L换装类::启动() {
    L角色挂钩.形象属性 = [this] { return 获取所有形象属性(); };
    L角色挂钩.形象定义表 = [this] { return get_形象定义表(); };
    _连接 += 熟练度变化.连接到(
        [](const std::string& 名, std::int64_t 熟练度) { L角色挂钩.形象熟练度变化(名, 熟练度); });
    L存档.注册存档记录(
        "形象数据", [this] { return 收集形象数据(); }, [this](const 字典& d) { 恢复形象数据(d); });
    L存档.注册新游戏步骤(3, [this] { 初始化默认形象(); });
    // The cached name is not part of the 形象数据 record, so it is worked out again from the portrait
    // path after each load.
    L存档.注册读档后步骤([this] { 当前形象名称 = 获取当前形象名称(); });
    注册换装效果();
    // The character window's portrait follows the worn look.
    _连接 += 形象纹理变化.连接到([](const std::string& 纹理) {
        auto* 窗口 = dynamic_cast<属性窗口*>(场景树.根节点().获取节点(属性窗口路径));
        if (窗口 && 窗口->形象()) 窗口->形象()->设置纹理(纹理);
    });
    // Every enemy of a won encounter is a point of proficiency for the worn look.
    _连接 += L遭遇挂钩.遭遇已结算.连接到([this](const 遭遇结算& 结算) {
        const auto 形象 = 获取当前形象名称();
        // Testing the kill count here also keeps a win without kills from reaching 增加形象熟练度, which
        // would log a warning for 0.
        if (结算.胜利 && 结算.击杀数量 > 0 && !形象.empty()) 增加形象熟练度(形象, 结算.击杀数量);
    });
}

// Returns a reference into _形象数据, which must not be kept across a call that replaces the table, as
// 恢复形象数据 does. The final lookup is repeated, not held from before the notifications, because
// handlers run in between.
字典& L换装类::_取或建(const std::string& 形象名称) {
    if (auto* 条目 = 记录::找(_形象数据, 形象名称)) return *条目;
    _形象数据[形象名称] = 新条目(形象名称);
    // A look unlocked by default that an older save lacks is unlocked now: it counts like any unlock.
    if (记录::取布尔(_形象数据[形象名称], "解锁")) {
        形象解锁.发出(形象名称);
        L角色挂钩.报告幻化星级(形象名称, 1);
        L属性.属性变更();
    }
    return _形象数据[形象名称];
}

void L换装类::初始化形象数据(const std::string& 形象名称) {
    _取或建(形象名称);
}

void L换装类::初始化所有形象(const std::vector<std::string>& 形象名称列表) {
    for (auto& 名 : 形象名称列表) _取或建(名);
}

void L换装类::初始化默认形象() {
    for (auto& 名 : 默认解锁形象) {
        // This must be read before _取或建, which creates the entry and reports star 1 for a new
        // default look. Only entries that existed already are reported here, so no look is
        // reported twice.
        const bool 已有 = 记录::有键(_形象数据, 名);
        auto& 条目 = _取或建(名);
        if (已有) L角色挂钩.报告幻化星级(名, 星级(条目));
    }
}

// Returns a copy and creates nothing. A name without an entry reads as locked, even one in 默认解锁形象,
// until _取或建 has run for it.
字典 L换装类::获取形象数据(const std::string& 形象名称) const {
    if (auto* 条目 = 记录::找(_形象数据, 形象名称)) return *条目;
    return 字典{{"解锁", false}, {"星级", 1}, {"熟练度", 0}};
}

bool L换装类::是否已解锁(const std::string& 形象名称) const {
    auto* 条目 = 记录::找(_形象数据, 形象名称);
    return 条目 && 记录::取布尔(*条目, "解锁");
}

void L换装类::解锁形象(const std::string& 形象名称) {
    auto& 条目 = _取或建(形象名称);
    // A default look that _取或建 has just created is already unlocked and announced, so it leaves
    // here without a second announcement or a toast.
    if (记录::取布尔(条目, "解锁")) return;
    条目["解锁"] = true;
    形象解锁.发出(形象名称);
    L提示::弹出(格式("🎭 解锁新形象: %s", 形象名称), 1);
    L角色挂钩.报告幻化星级(形象名称, 星级(条目));
    L属性.属性变更();
}

void L换装类::增加形象熟练度(const std::string& 形象名称, std::int64_t 数量) {
    if (数量 <= 0) {
        日志::警告(格式("[L换装] ⚠️ 熟练度数量无效: %s × %d", 形象名称, 数量));
        return;
    }
    auto& 条目 = _取或建(形象名称);
    if (!记录::取布尔(条目, "解锁")) return;
    // 数量 is capped before the addition, so a huge amount is bounded before it enters the sum and
    // not only by the clamp afterwards.
    const std::int64_t 熟练度 = 记录::夹取计数(记录::取整数(条目, "熟练度") + std::min(数量, 记录::计数上限));
    条目["熟练度"] = 熟练度;
    const int 星 = 星级(条目);
    // Proficiency is a running total that levelling does not spend, and one call raises at most
    // one star. A star 1 look at 900 that gains 200 reaches 1100, passes 1000 and becomes star 2
    // with 1100 kept.
    if (星 < 最高星级 && 熟练度 >= 形象升级经验[星 - 1]) {
        // The star is stored before the signals go out because handlers such as 换装窗口::_重绘形象 read
        // the entry back.
        条目["星级"] = 星 + 1;
        形象升级.发出(形象名称, 星 + 1);
        L提示::弹出(格式("★ 形象 %s 升级到 %d 星！", 形象名称, 星 + 1), 1);
        L角色挂钩.报告幻化星级(形象名称, 星 + 1);
    }
    熟练度变化.发出(形象名称, 熟练度);
    L属性.属性变更();
}

// At star 4, 修为加成 with step 10 gives 10 * 4 / 1000.0 = 0.04, and 防御力 with step 2 gives the integer
// 8. A name without a row gives an empty table. The star is used as passed, so callers clamp it
// first.
字典 L换装类::星级属性加成(const std::string& 形象名称, int 星级) {
    字典 加成 = 空字典();
    for (auto& 行 : 加成表()) {
        if (形象名称 != 行.形象) continue;
        for (auto& s : 行.步长) {
            if (s.千分)
                加成[s.键] = s.步长 * 星级 / 1000.0;
            else
                加成[s.键] = static_cast<std::int64_t>(s.步长) * 星级;
        }
    }
    return 加成;
}

字典 L换装类::获取形象属性加成(const std::string& 形象名称) const {
    if (!是否已解锁(形象名称)) return 空字典();
    return 星级属性加成(形象名称, 星级(获取形象数据(形象名称)));
}

// Sums every unlocked look, worn or not. The listed keys are present even when nothing is
// unlocked. With 花果之星 at star 2 and 紫气东来 at star 1, 攻击力 is 10 + 5 = 15 and 防御力 is 2.
字典 L换装类::获取所有形象属性() const {
    字典 和 = {{"攻击力", 0},     {"生命恢复", 0}, {"法力恢复", 0},   {"防御力", 0},  {"最大生命", 0},
               {"暴击伤害", 0.0}, {"暴击率", 0.0}, {"修为加成", 0.0}, {"掉率加成", 0}};
    for (auto& [名, 条目] : _形象数据.items()) {
        if (!记录::取布尔(条目, "解锁")) continue;
        const auto 加成 = 星级属性加成(名, 星级(条目));
        for (auto& [键, 值] : 加成.items()) 累加(和, 键, 值);
    }
    return 和;
}

字典 L换装类::获取当前形象属性() const {
    return 获取形象属性加成(获取当前形象名称());
}

std::vector<std::string> L换装类::get_已解锁形象() const {
    std::vector<std::string> 名单;
    for (auto& [名, 条目] : _形象数据.items())
        if (记录::取布尔(条目, "解锁")) 名单.push_back(名);
    return 名单;
}

std::string L换装类::形象名称(const std::string& 形象路径) {
    // The check comes first because the substring takes the folder prefix and the four-byte ".png"
    // ending for granted.
    if (!存档值规则::是玩家形象路径(形象路径)) return "";
    const auto 目录长 = 存档值规则::玩家形象目录.size();
    return 形象路径.substr(目录长, 形象路径.size() - 目录长 - 4);
}

std::string L换装类::形象路径(const std::string& 形象名称) {
    return std::string(存档值规则::玩家形象目录) + 形象名称 + ".png";
}

std::string L换装类::获取当前形象名称() const {
    return 形象名称(L存档.获取玩家形象());
}

// Changes only the cached name. 获取当前形象名称 reads the save instead, so wearing a look also needs
// L存档.设置玩家形象.
void L换装类::更新当前形象名称(const std::string& 形象名) {
    当前形象名称 = 形象名;
}

void L换装类::恢复形象数据(const 字典& data) {
    // Clearing first means a missing or malformed record leaves an empty table, not the looks of
    // the game played before.
    _形象数据 = 空字典();
    if (data.is_null()) return;
    记录校验 查("[L换装]", "形象数据");
    if (!data.is_object()) {
        查.记下("形象数据不是字典");
        return;
    }
    for (auto& [名, 条目] : data.items()) {
        if (!查.容得下("形象数据", _形象数据.size(), 最多形象数量)) break;
        const 字典* 解锁 = 记录::找(条目, "解锁");
        const 字典* 星 = 记录::找(条目, "星级");
        const 字典* 熟练 = 记录::找(条目, "熟练度");
        const bool 形状对 = 条目.is_object() && !名.empty() && 名.size() <= 记录校验::短文本上限 &&
                            utf8::有效(名) && (!解锁 || 解锁->is_boolean()) && (!星 || 记录::是数字(*星)) &&
                            (!熟练 || 记录::是数字(*熟练));
        if (!形状对) {
            查.记下("形象数据条目格式错误");
            continue;
        }
        // Each !! turns a found field into 1. An entry with 解锁, 星级 and one unknown key has size 3
        // against a count of 2, so it is noted but still kept.
        if (条目.size() != static_cast<std::size_t>(!!解锁 + !!星 + !!熟练))
            查.记下("形象数据条目中未知的字段");
        // The entry is rebuilt from the three known fields, so unknown ones do not find their way
        // into the next save.
        _形象数据[名] = 字典{{"解锁", 解锁 && 解锁->get<bool>()},
                             {"星级", 星 ? 查.整数值(*星, "星级", 1, 1, 最高星级) : 1},
                             {"熟练度", 熟练 ? 查.整数值(*熟练, "熟练度", 0, 0, 记录::计数上限) : 0}};
    }
}
