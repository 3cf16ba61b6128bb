// The status service: adding, re-timing, expiring, summing and saving the player's statuses.
#include "character/statuses.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/status_window.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/record_check.h"
#include "engine/services.h"
#include "engine/timer.h"

// Keeps the player's statuses as records in one list, 活跃状态列表, which the adders, expiry, the stat
// sums, the status bar and saving all share. When an entry joins or leaves the list a signal
// follows and, except on loading, L属性.属性变更, which reads the sums back through 获取固定加成 and 获取百分比加成.
// 启动 has to run before statuses can expire, since it starts the timer that calls _检查过期. Timed
// records hold an end time on the game clock, which 保存数据 turns into seconds left and 加载数据 turns
// back.
L状态类 L状态;
QUORVEL_登记服务(L状态, 220);

namespace {
// Attributes whose values are whole numbers: a flat status adds the whole part of its amount.
bool 是整数属性(const std::string& 名) {
    return 名 == "最大生命" || 名 == "最大法力" || 名 == "攻击力" || 名 == "防御力" || 名 == "气运" ||
           名 == "灵气";
}

// A damaged count is held to some thousand years, so the end time cannot overflow.
constexpr std::int64_t 最长剩余秒数 = 1'000'000'000'000;
// The game makes one status per buff item and the meditation one; its buffs stay far inside these
// amounts (a flat amount, a percent as a fraction).
constexpr std::size_t 最多状态数 = 100;
constexpr double 最大固定数值 = 1e6;
constexpr double 最大百分比数值 = 100;

// A flat amount stays an int in the record when it is whole, as older saves hold it.
字典 固定数值(double v) {
    // The bound lies just under 2^53, so the cast is exact and in range: 50.0 is stored as 50,
    // while 0.05 stays a real.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9e15) return static_cast<std::int64_t>(v);
    return v;
}
}  // namespace

// The header only declares 计时器; the unique_ptr member needs its full type here to destroy it.
L状态类::L状态类() = default;
L状态类::~L状态类() = default;

void L状态类::启动() {
    _过期计时器 = std::make_unique<计时器>(1.0, false, "状态过期计时器");
    _连接 += _过期计时器->timeout.连接到([this] { _检查过期(); });
    _过期计时器->开始();
    主场景::注册节点("UI层", "状态窗口", [] { return std::make_unique<状态窗口>(); });
    L存档.注册存档记录(
        "状态数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
}

// The pointer goes into the vector, so it holds only until the next add, removal or load.
字典* L状态类::_找(const std::string& 状态名) {
    for (auto& s : 活跃状态列表)
        if (记录::取文本(s, "名称") == 状态名) return &s;
    return nullptr;
}

const 字典* L状态类::获取状态(const std::string& 状态名) const {
    for (auto& s : 活跃状态列表)
        if (记录::取文本(s, "名称") == 状态名) return &s;
    return nullptr;
}

bool L状态类::是否有状态(const std::string& 状态名) const {
    return 获取状态(状态名) != nullptr;
}

// For a name already in the list the new amount, type, description and picture are dropped, and no
// rebuild follows, since no sum has changed.
void L状态类::_添加(const std::string& 状态名, const char* 类型, const std::string& 属性名, 字典 数值,
                    int 持续秒数, const std::string& 描述, bool 叠加时间, const std::string& 图标) {
    auto 现在 = 时钟::毫秒();
    if (auto* 已有 = _找(状态名)) {
        // Drinking again only changes the time; the amount stays the first one.
        if (!记录::取布尔(*已有, "永久") && 持续秒数 > 0) {
            auto 旧结束 = 记录::取整数(*已有, "结束tick");
            // Stacking counts from the later of the two times: at 10000 with an old end of 25000,
            // ten more seconds give 35000, without stacking 20000. The max matters when the old
            // end has passed but the one-second check has not yet removed the record.
            auto 起点 = 叠加时间 ? std::max(旧结束, 现在) : 现在;
            (*已有)["结束tick"] = 起点 + static_cast<std::int64_t>(持续秒数) * 1000;
        }
        状态添加.发出(状态名);
        return;
    }
    bool 永久 = 持续秒数 <= 0;
    字典 s = {{"名称", 状态名}, {"类型", 类型},
              {"属性", 属性名}, {"数值", 数值},
              {"永久", 永久},   {"结束tick", 永久 ? 0 : 现在 + std::int64_t{持续秒数} * 1000}};
    if (!描述.empty()) s["描述"] = 描述;
    s["图标"] = 图标.empty() ? 字典(nullptr) : 字典(图标);
    活跃状态列表.push_back(std::move(s));
    // The record is already in the list here, because the bar looks it up while handling the
    // signal.
    状态添加.发出(状态名);
    L属性.属性变更();
}

void L状态类::添加固定状态(const std::string& 状态名, const std::string& 属性名, double 数值, int 持续秒数,
                           const std::string& 描述, bool 叠加时间, const std::string& 图标) {
    _添加(状态名, "固定", 属性名, 固定数值(数值), 持续秒数, 描述, 叠加时间, 图标);
}

void L状态类::添加百分比状态(const std::string& 状态名, const std::string& 属性名, double 百分比,
                             int 持续秒数, const std::string& 描述, bool 叠加时间, const std::string& 图标) {
    _添加(状态名, "百分比", 属性名, 百分比, 持续秒数, 描述, 叠加时间, 图标);
}

void L状态类::添加永久状态(const std::string& 状态名, const std::string& 属性名, double 数值, bool 是百分比,
                           const std::string& 描述, const std::string& 图标) {
    // A timed status of the same name stops this too; _添加 would send 状态添加 again.
    if (是否有状态(状态名)) return;
    _添加(状态名, 是百分比 ? "百分比" : "固定", 属性名, 是百分比 ? 字典(数值) : 固定数值(数值), 0, 描述,
          false, 图标);
}

bool L状态类::移除状态(const std::string& 状态名) {
    auto it = std::find_if(活跃状态列表.begin(), 活跃状态列表.end(),
                           [&](const 字典& s) { return 记录::取文本(s, "名称") == 状态名; });
    if (it == 活跃状态列表.end()) return false;
    活跃状态列表.erase(it);
    // Sent after the erase, so the bar's 刷新 no longer finds the name and drops its icon.
    状态移除.发出(状态名);
    L属性.属性变更();
    return true;
}

bool L状态类::设置状态描述(const std::string& 状态名, const std::string& 描述) {
    auto* s = _找(状态名);
    if (!s) return false;
    (*s)["描述"] = 描述;
    return true;
}

double L状态类::获取固定加成(const std::string& 属性名) const {
    bool 整数 = 是整数属性(属性名);
    double 和 = 0;
    for (auto& s : 活跃状态列表) {
        if (记录::取文本(s, "类型") != "固定" || 记录::取文本(s, "属性") != 属性名) continue;
        auto v = 记录::取浮点(s, "数值");
        // Cut per status, not on the sum: two 攻击力 amounts of 1.6 add 2, not 3.
        和 += 整数 ? std::trunc(v) : v;
    }
    return 和;
}

double L状态类::获取百分比加成(const std::string& 属性名) const {
    double 和 = 0;
    for (auto& s : 活跃状态列表)
        if (记录::取文本(s, "类型") == "百分比" && 记录::取文本(s, "属性") == 属性名)
            和 += 记录::取浮点(s, "数值");
    return 和;
}

std::int64_t L状态类::获取剩余时间(const std::string& 状态名) const {
    auto* s = 获取状态(状态名);
    if (!s) return 0;
    if (记录::取布尔(*s, "永久")) return -1;
    auto 结束 = 记录::取整数(*s, "结束tick");
    if (结束 <= 0) return 0;
    // Rounds down: 1999 ms left reads as 1, and less than a second as 0.
    return std::max<std::int64_t>((结束 - 时钟::毫秒()) / 1000, 0);
}

std::string L状态类::剩余时间文本(std::int64_t 秒) {
    // Tested before the next line, which would call -1 expired.
    if (秒 == -1) return "永久";
    if (秒 <= 0) return "已过期";
    if (秒 >= 86400) return 格式("%.1f天", static_cast<double>(秒) / 86400.0);
    if (秒 >= 3600) return 格式("%.1f时", static_cast<double>(秒) / 3600.0);
    if (秒 / 60 > 0) return 格式("%d分", 秒 / 60);
    return 格式("%d秒", 秒);
}

std::string L状态类::获取剩余时间文本(const std::string& 状态名) const {
    return 剩余时间文本(获取剩余时间(状态名));
}

void L状态类::_检查过期() {
    auto 现在 = 时钟::毫秒();
    std::vector<std::string> 过期;
    // Runs backwards so that an erase shifts only entries already visited. The signals wait until
    // the loop is done, as their listeners read the same list.
    for (auto i = 活跃状态列表.size(); i-- > 0;) {
        auto& s = 活跃状态列表[i];
        auto 结束 = 记录::取整数(s, "结束tick");
        if (!记录::取布尔(s, "永久") && 结束 > 0 && 现在 >= 结束) {
            过期.push_back(记录::取文本(s, "名称"));
            活跃状态列表.erase(活跃状态列表.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (auto& 名 : 过期) {
        状态移除.发出(名);
        状态过期.发出(名);
        L属性.属性变更();
    }
}

字典 L状态类::保存数据() const {
    数组 列表 = 空数组();
    for (auto& s : 活跃状态列表) {
        字典 c = s;
        // The seconds left take its place, so a loaded status resumes with that time; the picture
        // is looked up anew on load.
        c.erase("结束tick");
        c.erase("图标");
        if (!记录::取布尔(s, "永久")) c["剩余秒数"] = 获取剩余时间(记录::取文本(s, "名称"));
        列表.push_back(std::move(c));
    }
    return 字典{{"活跃状态列表", 列表}};
}

namespace {
// One saved status as the game writes it, or nullopt for an entry it cannot use: no name, or a
// timed status with no time left.
std::optional<字典> 读状态(const 字典& e, std::int64_t 现在, 记录校验& 查) {
    if (!e.is_object()) {
        查.记下("状态记录无效");
        return std::nullopt;
    }
    auto 名 = 查.文本(e, "名称");
    if (名.empty()) {
        查.记下("状态记录无效");
        return std::nullopt;
    }
    auto 类型 = 查.文本(e, "类型", "固定");
    if (类型 != "固定" && 类型 != "百分比") {
        查.记下("类型");
        类型 = "固定";
    }
    const bool 百分比 = 类型 == "百分比";
    const bool 永久 = 查.布尔(e, "永久", false);
    std::int64_t 结束 = 0;
    if (!永久) {
        const auto 秒 = 查.整数(e, "剩余秒数", 0, 0, 最长剩余秒数);
        if (秒 <= 0) return std::nullopt;
        // The largest count accepted gives 1e15 ms, far inside 64 bits.
        结束 = 现在 + 秒 * 1000;
    }
    const double 上限 = 百分比 ? 最大百分比数值 : 最大固定数值;
    const double 数值 = 查.浮点(e, "数值", 0.0, -上限, 上限);
    字典 s = {{"名称", 名},
              {"类型", 类型},
              {"属性", 查.文本(e, "属性")},
              {"数值", 百分比 ? 字典(数值) : 固定数值(数值)},
              {"永久", 永久},
              {"结束tick", 结束}};
    if (auto 描述 = 查.文本(e, "描述", "", 记录校验::长文本上限); !描述.empty()) s["描述"] = std::move(描述);
    auto 图标 = L角色挂钩.物品图标 ? L角色挂钩.物品图标(名) : std::string();
    s["图标"] = 图标.empty() ? 字典(nullptr) : 字典(图标);
    return s;
}
}  // namespace

void L状态类::加载数据(const 字典& data) {
    活跃状态列表.clear();
    记录校验 查("[L状态]", "状态数据");
    const auto 现在 = 时钟::毫秒();
    std::unordered_set<std::string> 已有;
    // An lvalue of the same type as *列表, so the conditional below yields a reference and the saved
    // list is not copied.
    static const 字典 无 = 空数组();
    const 字典* 列表 = 记录::找(data, "活跃状态列表");
    if (列表 && !列表->is_array()) 查.记下("活跃状态列表");
    for (auto& e : 列表 && 列表->is_array() ? *列表 : 无) {
        if (!查.容得下("活跃状态列表", 活跃状态列表.size(), 最多状态数)) break;
        auto s = 读状态(e, 现在, 查);
        if (!s) continue;
        // The first record of a name wins; later ones are noted and dropped.
        if (!已有.insert(s->at("名称").get<std::string>()).second) {
            查.记下("重复的状态");
            continue;
        }
        活跃状态列表.push_back(std::move(*s));
    }
    查.结束();
    // Sent once the list is complete, as the bar reads all of it. A listener must not add or
    // remove statuses here, or the loop's iterator breaks.
    for (auto& s : 活跃状态列表) 状态添加.发出(s.at("名称").get<std::string>());
}
