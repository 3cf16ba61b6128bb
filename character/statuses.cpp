// The status service: adding, re-timing, expiring, summing and saving the player's statuses.
#include "character/statuses.h"

#include <algorithm>
#include <cmath>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/status_window.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/timer.h"

L状态类 L状态;
QUORVEL_登记服务(L状态, 220);

namespace {
// Attributes whose values are whole numbers: a flat status adds the whole part of its amount.
bool 是整数属性(const std::string& 名) {
    return 名 == "最大生命" || 名 == "最大法力" || 名 == "攻击力" || 名 == "防御力" || 名 == "气运" ||
           名 == "灵气";
}

constexpr std::int64_t 最长剩余秒数 = 1'000'000'000'000;

// A flat amount stays an int in the record when it is whole, as older saves hold it.
字典 固定数值(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9e15) return static_cast<std::int64_t>(v);
    return v;
}
}  // namespace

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

void L状态类::_添加(const std::string& 状态名, const char* 类型, const std::string& 属性名, 字典 数值,
                    int 持续秒数, const std::string& 描述, bool 叠加时间, const std::string& 图标) {
    auto 现在 = 时钟::毫秒();
    if (auto* 已有 = _找(状态名)) {
        // Drinking again only changes the time; the amount stays the first one.
        if (!记录::取布尔(*已有, "永久") && 持续秒数 > 0) {
            auto 旧结束 = 记录::取整数(*已有, "结束tick");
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
    if (是否有状态(状态名)) return;
    _添加(状态名, 是百分比 ? "百分比" : "固定", 属性名, 是百分比 ? 字典(数值) : 固定数值(数值), 0, 描述,
          false, 图标);
}

bool L状态类::移除状态(const std::string& 状态名) {
    auto it = std::find_if(活跃状态列表.begin(), 活跃状态列表.end(),
                           [&](const 字典& s) { return 记录::取文本(s, "名称") == 状态名; });
    if (it == 活跃状态列表.end()) return false;
    活跃状态列表.erase(it);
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
    return std::max<std::int64_t>((结束 - 时钟::毫秒()) / 1000, 0);
}

std::string L状态类::剩余时间文本(std::int64_t 秒) {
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
        c.erase("结束tick");
        c.erase("图标");
        if (!记录::取布尔(s, "永久")) c["剩余秒数"] = 获取剩余时间(记录::取文本(s, "名称"));
        列表.push_back(std::move(c));
    }
    return 字典{{"活跃状态列表", 列表}};
}

void L状态类::加载数据(const 字典& data) {
    活跃状态列表.clear();
    auto 现在 = 时钟::毫秒();
    std::vector<std::string> 已加;
    for (auto& e : 记录::取数组(data, "活跃状态列表")) {
        auto 名 = 记录::取文本(e, "名称");
        if (!e.is_object() || 名.empty() || 是否有状态(名)) {
            日志::警告(格式("[L状态] ⚠️ 跳过无效的状态记录: %s", 记录::日志文本(e)));
            continue;
        }
        字典 s = e;
        bool 永久 = 记录::取布尔(e, "永久");
        if (!永久) {
            // A damaged count is held to some thousand years, so the end time cannot overflow.
            auto 秒 = std::min<std::int64_t>(记录::取整数(e, "剩余秒数"), 最长剩余秒数);
            if (秒 <= 0) continue;
            s["结束tick"] = 现在 + 秒 * 1000;
        } else {
            s["结束tick"] = 0;
        }
        s.erase("剩余秒数");
        auto 图标 = L角色挂钩.物品图标 ? L角色挂钩.物品图标(名) : std::string();
        s["图标"] = 图标.empty() ? 字典(nullptr) : 字典(图标);
        活跃状态列表.push_back(std::move(s));
        已加.push_back(名);
    }
    for (auto& 名 : 已加) 状态添加.发出(名);
}
