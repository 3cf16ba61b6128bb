// The attribute service: tables, texts, experience, regeneration and currencies.
#include "character/attributes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "character/hooks.h"
#include "character/skills.h"
#include "core/main_scene.h"
#include "core/resource_panel.h"
#include "core/save.h"
#include "core/title_screen.h"
#include "core/value_guard.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/timer.h"

// Keeps the player's level, cultivation, HP, MP and six masked currencies, and tells listeners of
// changes through signals. 启动 ties skill and equipment changes to the stat rebuild, starts the
// one-second regeneration and registers the save and new-game steps. A gain of cultivation loops
// through 境界提升, which rebuilds the stats before it announces the new level. Currency calls go by
// name through the helpers 加, 减 and 设. The constructor builds both tables, so lookups work before
// 启动 has run.
L属性类 L属性;
QUORVEL_登记服务(L属性, 210);

const std::array<const char*, 14> L属性类::境界名称列表 = {"感灵期", "固元期", "凝丹期", "化婴期", "识神期",
                                                           "渡劫期", "地仙期", "天仙期", "真仙期", "太乙期",
                                                           "金仙期", "大罗期", "混元期", "鸿蒙期"};
const std::array<const char*, 10> L属性类::层数名称列表 = {"一层", "二层", "三层", "四层", "五层",
                                                           "六层", "七层", "八层", "九层", "圆满"};
const std::array<const char*, 6> L属性类::货币名称列表 = {"金币", "灵石", "灵气", "成就点数", "精魄", "精魂"};

L属性类::L属性类() {
    _掩码货币.fill(防作弊工具::xor_encode(0));
    _构建表();
}

L属性类::~L属性类() = default;

namespace {
货币来源 来源(std::int64_t (L属性类::*读取)() const, 信号<std::int64_t> L属性类::*变更) {
    return {[读取] { return (L属性.*读取)(); },
            [变更](std::function<void(std::int64_t)> f) { return (L属性.*变更).连接到(std::move(f)); }};
}
}  // namespace

void L属性类::启动() {
    _连接 += L技能.技能升级.连接到([this](const std::string&, int) { 属性变更(); });
    _连接 += L角色挂钩.装备物品变化.连接到([this] { 属性变更(); });
    _恢复计时器 = std::make_unique<计时器>(1.0, false, "生命恢复计时器");
    _连接 += _恢复计时器->timeout.连接到([this] { _每秒恢复(); });
    _恢复计时器->开始();
    L存档.注册存档记录(
        "角色属性", [this] { return 收集属性数据(); }, [this](const 字典& d) { 恢复属性数据(d); });
    L存档.注册新游戏步骤(4, [this] { 重置属性(1); });
    // The character's parts of the shell: its currencies on the main scene, and all its stats
    // recomputed when the title screen starts a game.
    主场景::注册节点("", "资源面板", [] {
        auto 面板 = std::make_unique<资源面板>(来源(&L属性类::金币, &L属性类::金币变更信号),
                                               来源(&L属性类::灵石, &L属性类::灵石变更信号),
                                               来源(&L属性类::灵气, &L属性类::灵气变更信号));
        面板->设置位置({20, 20});
        return 面板;
    });
    开始场景::开局属性重算 = [this] { 属性变更(); };
}

void L属性类::_构建表() {
    等级攻击力表.assign(满级等级, 0);
    等级攻击力表[0] = 10;
    int 增量 = 2;
    // The step grows after the row is written, so levels 11, 21 and so on still get the old step:
    // level 10 has 10 + 9 × 2 = 28, level 11 has 30, and level 12 is the first with 3 more, 33.
    for (int i = 2; i <= 满级等级; ++i) {
        等级攻击力表[i - 1] = 等级攻击力表[i - 2] + 增量;
        if (i % 10 == 1) ++增量;
    }

    // Nine rows cover levels 1 to 9; the 13 segments of ten rows carry on from level 10, which
    // makes 139. A segment includes both its ends, hence the division by 9: the first gives 30000,
    // then 30000 + 174000 / 9 = 49333, up to 204000.
    升级经验表 = {2900, 5800, 8700, 11600, 14400, 17300, 20200, 23100, 26000};
    static constexpr std::int64_t 段[13][2] = {
        {30000, 204000},       {100000, 680000},      {300000, 1780000},      {800000, 3880000},
        {2000000, 7828000},    {4000000, 17840000},   {18000000, 26200000},   {27000000, 42400000},
        {43000000, 69900000},  {70000000, 109400000}, {110000000, 171000000}, {172000000, 290000000},
        {292000000, 456000000}};
    for (auto& [S, E] : 段)
        for (int j = 0; j <= 9; ++j)
            升级经验表.push_back(std::llround(static_cast<double>(S) + static_cast<double>(E - S) * j / 9.0));
}

// --- currencies -------------------------------------------------------------------------------

std::int64_t L属性类::获取货币(std::string_view 名) const {
    for (std::size_t i = 0; i < 货币名称列表.size(); ++i)
        if (名 == 货币名称列表[i]) return 防作弊工具::xor_decode(_掩码货币[i]);
    return 0;
}

bool L属性类::写入货币(std::string_view 名, std::int64_t 值) {
    for (std::size_t i = 0; i < 货币名称列表.size(); ++i)
        if (名 == 货币名称列表[i]) {
            _掩码货币[i] = 防作弊工具::xor_encode(值);
            return true;
        }
    return false;
}

std::int64_t L属性类::金币() const {
    return 获取货币("金币");
}
std::int64_t L属性类::灵石() const {
    return 获取货币("灵石");
}
std::int64_t L属性类::灵气() const {
    return 获取货币("灵气");
}
std::int64_t L属性类::成就点数() const {
    return 获取货币("成就点数");
}
std::int64_t L属性类::精魄() const {
    return 获取货币("精魄");
}
std::int64_t L属性类::精魂() const {
    return 获取货币("精魂");
}

namespace {
// Adds a positive amount, held to 计数上限; a zero or negative amount changes nothing and emits
// nothing.
bool 加(L属性类& s, const char* 名, std::int64_t 量, const 信号<std::int64_t>& 变更) {
    if (量 <= 0) return false;
    s.写入货币(名, 记录::加计数(s.获取货币(名), 量));
    // Read back after the write, so listeners get the held balance even where the limit cut the
    // sum.
    变更.发出(s.获取货币(名));
    return true;
}

// Spends a positive amount when enough is held; a zero or negative amount is refused.
bool 减(L属性类& s, const char* 名, std::int64_t 量, const 信号<std::int64_t>& 变更) {
    // The sign is tested first because a negative amount would pass the balance test and the
    // subtraction would then add.
    if (量 <= 0 || s.获取货币(名) < 量) return false;
    s.写入货币(名, s.获取货币(名) - 量);
    变更.发出(s.获取货币(名));
    return true;
}

// Emits even when the value does not change, which is why 设置成就点数 compares before it calls this.
void 设(L属性类& s, const char* 名, std::int64_t 量, const 信号<std::int64_t>& 变更) {
    s.写入货币(名, 记录::夹取计数(量));
    变更.发出(s.获取货币(名));
}

// 灵气 and achievement points log what they spend and what they lack.
bool 减并记录(L属性类& s, const char* 名, std::int64_t 量, const 信号<std::int64_t>& 变更, const char* 成功行,
              const char* 不足行) {
    if (量 <= 0) return false;
    auto 当前 = s.获取货币(名);
    if (当前 < 量) {
        日志::警告(格式(不足行, 量, 当前));
        return false;
    }
    减(s, 名, 量, 变更);
    日志::信息(格式(成功行, 量, s.获取货币(名)));
    return true;
}
}  // namespace

std::int64_t L属性类::增加金币(std::int64_t amount) {
    // The bonus rounds a small gain up by one, but never turns nothing into gold.
    if (amount <= 0) return 0;
    std::int64_t 获得 = amount;
    // At a rate of 0.25 a gain of 100 pays 125. A gain of 3 at 0.01 works out at 3.03, below the
    // floor of 4, so 4 is paid.
    if (金币加成 > 0)
        获得 = std::max(记录::实数转计数(static_cast<double>(amount) * (1.0 + 金币加成)),
                        记录::加计数(amount, 1));
    加(*this, "金币", 获得, 金币变更信号);
    金币获取信号.发出(获得);
    return 获得;
}

void L属性类::设置金币(std::int64_t 数量) {
    设(*this, "金币", 数量, 金币变更信号);
}
bool L属性类::减少金币(std::int64_t amount) {
    return 减(*this, "金币", amount, 金币变更信号);
}
void L属性类::增加灵石(std::int64_t amount) {
    加(*this, "灵石", amount, 灵石变更信号);
}
bool L属性类::减少灵石(std::int64_t amount) {
    return 减(*this, "灵石", amount, 灵石变更信号);
}
void L属性类::增加精魄(std::int64_t amount) {
    加(*this, "精魄", amount, 精魄变更信号);
}
bool L属性类::减少精魄(std::int64_t amount) {
    return 减(*this, "精魄", amount, 精魄变更信号);
}
void L属性类::增加精魂(std::int64_t amount) {
    加(*this, "精魂", amount, 精魂变更信号);
}
bool L属性类::减少精魂(std::int64_t amount) {
    return 减(*this, "精魂", amount, 精魂变更信号);
}
void L属性类::增加灵气(std::int64_t 数量) {
    加(*this, "灵气", 数量, 灵气变更信号);
}
void L属性类::设置灵气(std::int64_t 数量) {
    设(*this, "灵气", 数量, 灵气变更信号);
}
void L属性类::设置成就点数(std::int64_t 数量) {
    // The achievement window pushes its count on every redraw and redraws on this signal: a push of
    // the count already held must stay silent, or the two would call each other without end.
    if (std::max<std::int64_t>(0, 数量) == 成就点数()) return;
    设(*this, "成就点数", 数量, 成就点数变更信号);
}

bool L属性类::减少灵气(std::int64_t 数量) {
    return 减并记录(*this, "灵气", 数量, 灵气变更信号, "[L属性] 💨 灵气-%d (当前: %d)",
                    "[L属性] ❌ 灵气不足！需要: %d, 当前: %d");
}

void L属性类::增加成就点数(std::int64_t 数量) {
    if (加(*this, "成就点数", 数量, 成就点数变更信号))
        日志::信息(格式("[L属性] 🏆 成就点数+%d (当前: %d)", 数量, 成就点数()));
}

bool L属性类::减少成就点数(std::int64_t 数量) {
    return 减并记录(*this, "成就点数", 数量, 成就点数变更信号, "[L属性] 💫 成就点数-%d (当前: %d)",
                    "[L属性] ❌ 成就点数不足！需要: %d, 当前: %d");
}

// --- tables and texts ---------------------------------------------------------------------------

std::int64_t L属性类::获取升级所需经验(int 等级值) const {
    // Levels outside the table use its nearest row. At level 140 the last row, 456000000, is read
    // again, so 升境修为 stays above zero at the top.
    auto 行 = std::clamp(等级值, 1, static_cast<int>(升级经验表.size()));
    return 升级经验表[static_cast<std::size_t>(行 - 1)];
}

int L属性类::获取等级攻击力(int 目标等级) const {
    return 等级攻击力表[static_cast<std::size_t>(std::clamp(目标等级, 1, 满级等级) - 1)];
}

// A negative argument means the current level. Level 25 gives (25 - 1) / 10 = 2 and a remainder of
// 4, so 凝丹期五层; level 140 gives 鸿蒙期圆满, and 141 runs past the names into 鸿蒙圆满.
std::string L属性类::获取境界显示(int 等级值) const {
    int 目标 = 等级值 >= 0 ? 等级值 : 等级;
    if (目标 <= 0) return "未入道";
    auto 境 = static_cast<std::size_t>((目标 - 1) / 10);
    if (境 >= 境界名称列表.size()) return "鸿蒙圆满";
    return std::string(境界名称列表[境]) + 层数名称列表[static_cast<std::size_t>((目标 - 1) % 10)];
}

std::string L属性类::获取境界简称(int 等级值) const {
    int 目标 = 等级值 >= 0 ? 等级值 : 等级;
    if (目标 <= 0) return "未入道";
    auto 境 = static_cast<std::size_t>((目标 - 1) / 10);
    if (境 >= 境界名称列表.size()) return "鸿蒙圆满";
    return 境界名称列表[境];
}

std::string L属性类::格式化数量(std::int64_t 数量) {
    if (数量 >= 10000) return 格式("%.1f万", static_cast<double>(数量) / 10000.0);
    return std::to_string(数量);
}

// --- experience and level -----------------------------------------------------------------------

std::int64_t L属性类::增加修为值(std::int64_t 数值) {
    std::int64_t 获得 = 数值;
    if (修为加成 > 0 && 数值 > 0) 获得 = 记录::实数转计数(static_cast<double>(数值) * (1.0 + 修为加成));
    // Cultivation is a counter: it keeps growing at the top level, held to 计数上限.
    当前修为 = 记录::加计数(当前修为, 获得);
    // Sent before the level-ups, so the first value may exceed the need; 境界提升 sends the reduced
    // pair again for each level.
    修为变更信号.发出(当前修为, 升境修为);
    while (等级 < 满级等级 && 当前修为 >= 升境修为) 境界提升();
    return 获得;
}

// Makes no test of its own: the caller must have checked the level limit and the need. The old
// need is paid before it is replaced, and the rebuild runs before the signals so that listeners
// read rebuilt stats.
void L属性类::境界提升() {
    当前修为 -= 升境修为;
    等级 += 1;
    升境修为 = 获取升级所需经验(等级);
    属性变更();
    等级变更信号.发出(等级);
    修为变更信号.发出(当前修为, 升境修为);
}

void L属性类::重置属性(int new_level) {
    等级 = new_level;
    当前修为 = 0;
    升境修为 = 获取升级所需经验(等级);
    属性变更();
    等级变更信号.发出(等级);
    修为变更信号.发出(当前修为, 升境修为);
    生命变更信号.发出(当前生命, 最大生命);
}

// --- HP and MP ----------------------------------------------------------------------------------

int L属性类::到整型(double 值) {
    // Clamping would pass NaN through, and converting NaN to int is undefined, so it is caught
    // first.
    if (std::isnan(值)) return 0;
    return static_cast<int>(std::clamp(值, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Sums of whole-number fields are taken as reals (exact far past an int) and held to an int.
int L属性类::获取有效最大生命() const {
    return 到整型(static_cast<double>(最大生命) + 记录::取浮点(灵明石魄加成, "最大生命"));
}

int L属性类::获取有效最大法力() const {
    return 到整型(static_cast<double>(最大法力) + 记录::取浮点(灵明石魄加成, "最大法力"));
}

void L属性类::增加血量(int amount) {
    当前生命 = std::min(到整型(static_cast<double>(当前生命) + amount), 获取有效最大生命());
    生命变更信号.发出(当前生命, 最大生命);
}

void L属性类::增加法力(int amount) {
    当前法力 = std::min(到整型(static_cast<double>(当前法力) + amount), 获取有效最大法力());
    // MP has no signal of its own; listeners to 生命变更信号 have to read 当前法力 from the service.
    生命变更信号.发出(当前生命, 最大生命);
}

// Ordinary damage is lowered by 防御力 but costs at least 1: against a defence of 5, 12 deals 7 and 3
// deals 1. True damage skips the defence and may be 0. HP stops at 0.
void L属性类::受到伤害(int amount, bool 真实伤害) {
    // True damage of a negative amount must not heal.
    const double 伤害 = 真实伤害 ? std::max(amount, 0) : std::max(static_cast<double>(amount) - 防御力, 1.0);
    当前生命 = 到整型(std::max(static_cast<double>(当前生命) - 伤害, 0.0));
    生命变更信号.发出(当前生命, 最大生命);
}

double L属性类::获取血量百分比() const {
    return 最大生命 == 0 ? 0.0 : static_cast<double>(当前生命) / 最大生命 * 100.0;
}

double L属性类::获取修为百分比() const {
    return 升境修为 == 0 ? 0.0 : static_cast<double>(当前修为) / static_cast<double>(升境修为) * 100.0;
}

void L属性类::设置战斗状态(bool 是否战斗中) {
    战斗状态 = 是否战斗中;
    战斗状态变化.发出(是否战斗中);
}

void L属性类::_每秒恢复() {
    if (当前生命 <= 0 || 战斗状态) return;
    int 生命上限 = 获取有效最大生命(), 法力上限 = 获取有效最大法力();
    // The effective limits may have dropped since the last tick; the excess goes first, without a
    // signal of its own.
    当前生命 = std::min(当前生命, 生命上限);
    当前法力 = std::min(当前法力, 法力上限);
    if (当前生命 < 生命上限 && 生命恢复 > 0) {
        当前生命 = std::min(到整型(当前生命 + std::trunc(生命上限 * 生命恢复)), 生命上限);
        生命变更信号.发出(当前生命, 最大生命);
    }
    if (法力恢复 > 0 && 当前法力 < 法力上限) {
        // MP gains at least 1 per tick, while the HP gain above is just cut to a whole number: at
        // a rate of 0.01 a limit of 50 gives 1 MP but 0 HP.
        当前法力 = std::min(到整型(当前法力 + std::max(std::trunc(法力上限 * 法力恢复), 1.0)), 法力上限);
        生命变更信号.发出(当前生命, 最大生命);
    }
}
