// The codex service: start-up (tables, scans, the feeds it connects, its save record and window),
// the empty state and the new entries of each kind.
#include "codex/codex.h"

#include <algorithm>
#include <limits>

#include "battle/encounter_hooks.h"
#include "character/hooks.h"
#include "codex/codex_window.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/paths.h"
#include "engine/services.h"

// Sets up the codex state and wires it to the rest of the game. 启动 builds the level tables,
// empties the state and scans the folders, then plugs in the callbacks and registers the save
// record and the window. New entries start with zero counters and empty lists, which 条目已解锁 reads
// as locked. 分类数据 turns a category name into its dictionary for the other methods.
L图鉴类 L图鉴;
QUORVEL_登记服务(L图鉴, 650);

void L图鉴类::启动() {
    构建等级里程碑();
    // Has to come before the scan: it empties the six dictionaries and _记录文件, so the reverse order
    // would wipe what the scan registered.
    初始化图鉴系统();
    扫描并注册所有条目();

    L角色挂钩.功德里程碑等级 = [this] { return 获取当前功德里程碑等级(); };
    L角色挂钩.处理装备获得 = [this](const 字典& 实例) { 处理装备获得(实例); };
    L角色挂钩.更新技能等级 = [this](const std::string& 名, int 级) { 更新技能等级(名, 级); };
    L角色挂钩.更新幻化星级 = [this](const std::string& 名, int 级) { 更新幻化星级(名, 级); };
    L角色挂钩.更新法宝等级 = [this](const std::string& 名, int 级) { 更新法宝等级(名, 级); };
    _连接 += 功德变化.连接到([](std::int64_t 值) { L角色挂钩.功德变化(值); });
    _连接 += L遭遇挂钩.遭遇已结算.连接到([this](const 遭遇结算& 遭遇) {
        // Kills count only when the battle was won.
        if (!遭遇.胜利) return;
        for (auto& 名 : 遭遇.敌人名单)
            if (!名.empty()) 记录怪物击杀(名);
    });

    L存档.注册存档记录(
        "图鉴数据", [this] { return 保存图鉴数据(); }, [this](const 字典& d) { 从存档恢复(d); });
    主场景::注册节点("UI层", "图鉴窗口", [] { return std::make_unique<图鉴窗口>(); });
}

void L图鉴类::初始化图鉴系统() {
    当前总功德 = 0;
    已达成里程碑 = 空数组();
    for (auto* d : {&装备图鉴数据, &怪物图鉴数据, &幻化图鉴数据, &法宝图鉴数据, &技能图鉴数据, &仙缘图鉴数据})
        *d = 空字典();
    _记录文件.clear();
}

void L图鉴类::构建等级里程碑() {
    等级里程碑 = 空数组();
    // Levels 1 to 50 give 1 merit each, 50 in total; the second table gives 5 for each of 20
    // levels, 100 in total.
    for (int 级 = 1; 级 <= 50; ++级) 等级里程碑.push_back({{"等级", 级}, {"功德", 1}});
    法宝幻化等级里程碑 = 空数组();
    for (int 级 = 1; 级 <= 20; ++级) 法宝幻化等级里程碑.push_back({{"等级", 级}, {"功德", 5}});
}

bool L图鉴类::是过滤装备(const std::string& 名称) {
    return std::any_of(过滤装备前缀.begin(), 过滤装备前缀.end(),
                       [&](const char* 前缀) { return 名称.starts_with(前缀); });
}

const 字典* L图鉴类::分类数据(const std::string& 分类) const {
    if (分类 == "装备") return &装备图鉴数据;
    if (分类 == "怪物") return &怪物图鉴数据;
    if (分类 == "幻化") return &幻化图鉴数据;
    if (分类 == "法宝") return &法宝图鉴数据;
    if (分类 == "技能") return &技能图鉴数据;
    if (分类 == "仙缘") return &仙缘图鉴数据;
    return nullptr;
}

字典* L图鉴类::分类数据(const std::string& 分类) {
    // Reuses the const lookup; casting const away is allowed because this overload runs only on a
    // non-const object.
    return const_cast<字典*>(static_cast<const L图鉴类*>(this)->分类数据(分类));
}

字典 L图鉴类::新装备条目(std::int64_t 时间) {
    return 字典{{"已获品质集合", 空数组()}, {"品质获得次数", 空字典()}, {"品质当前进度", 0},
                {"品质累计功德", 0},        {"历史最高强化", 0},        {"已达成强化里程碑", 空数组()},
                {"强化当前进度", 0},        {"强化累计功德", 0},        {"条目总功德", 0},
                {"获得总次数", 0},          {"首次获得时间", 时间},     {"最后更新时间", 时间}};
}

字典 L图鉴类::新怪物条目(std::int64_t 时间) {
    return 字典{{"击杀总数", 0},
                {"当前等级", 0},
                {"累计功德", 0},
                {"首次击杀时间", 时间},
                {"已达成击杀里程碑", 空数组()}};
}

字典 L图鉴类::新等级条目(std::int64_t 时间) {
    return 字典{{"当前等级", 0}, {"累计功德", 0}, {"解锁时间", 时间}, {"已达成等级里程碑", 空数组()}};
}

std::filesystem::path L图鉴类::_目录(const std::string& 相对) const {
    return 数据根.empty() ? 路径::数据文件(相对) : 数据根 / 路径::从UTF8(相对);
}

std::int64_t L图鉴类::饱和加(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // limit was passed: the maximum plus 1 stays the maximum.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

void L图鉴类::_改变总功德(std::int64_t 变化) {
    // Changes the number only; 功德变化 is not emitted here.
    当前总功德 = 记录::加计数(当前总功德, 变化);
}
