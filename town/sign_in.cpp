// The sign-in service: the server clock at UTC+8, the streak and its milestones, and its save record.
#include "town/sign_in.h"

#include <algorithm>
#include <cmath>

#include "character/attributes.h"
#include "core/save.h"
#include "core/steam.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/services.h"

// Runs the daily sign-in: server time is turned into a day number at UTC+8, and a day that differs
// from the last sign-in's allows a new one. 执行签到 updates the streak, stores the time, then works
// out and pays the reward, in that order, since each step reads what the earlier ones left. Stored
// times are UTC seconds, while 获取当前时间 returns them already shifted, so the offset is added to the
// stored value before the two are compared. A time of 0 means that none could be had.
L签到类 L签到;
QUORVEL_登记服务(L签到, 750);

// Kept in ascending order of days: 获取签到信息 stops at the first row ahead of the streak. Loading also
// checks paid milestones against these days, so a removed row drops its mark from older saves.
const std::vector<L签到类::里程碑> L签到类::连续签到奖励表 = {
    {3, 200, 20, "三日签到礼包"},    {7, 500, 50, "周签到大礼包"},    {14, 1000, 100, "两周签到豪礼"},
    {21, 2000, 200, "三周签到至尊"}, {30, 5000, 500, "月度签到传说"},
};

namespace {
double 运行秒数() {
    return static_cast<double>(时钟::毫秒()) / 1000.0;
}
}  // namespace

void L签到类::启动() {
    L存档.注册存档记录(
        "签到数据", [this] { return 导出数据(); }, [this](const 字典& d) { 初始化数据(d); });
}

// ---- the clock ----

std::int64_t L签到类::获取当前时间() {
    const double 现在 = 运行秒数();
    // The test for a negative age discards a cache dated later than the running clock. Example:
    // 1000 cached at 10.0 s and asked for at 12.7 s gives 1000 + 2 + 28800 = 29802.
    if (_缓存服务器时间 > 0 && 现在 - _缓存时刻 >= 0 && 现在 - _缓存时刻 < 时间缓存有效期) {
        // The cached time runs on with the game's clock, so a countdown never stands still.
        return _缓存服务器时间 + static_cast<std::int64_t>(std::floor(现在 - _缓存时刻)) + 时区偏移秒;
    }
    if (!Lsteam.is_initialized) {
        日志::警告("[L签到] Lsteam不可用");
        return 0;
    }
    const std::int64_t utc = Lsteam.获取服务器时间();
    if (utc <= 0) {
        日志::警告("[L签到] 无法获取服务器时间");
        return 0;
    }
    _缓存服务器时间 = utc;
    _缓存时刻 = 现在;
    return utc + 时区偏移秒;
}

void L签到类::_清空时间缓存() {
    _缓存服务器时间 = 0;
    _缓存时刻 = 0;
}

// The day number since 1970 of a time already shifted to UTC+8: 86399 gives 0, 86400 gives 1 and
// -1 gives -1.
std::int64_t L签到类::_日序号(std::int64_t 东八区时间) {
    // Floor division: the day of a time before 1970 is still the calendar's day.
    return 东八区时间 >= 0 ? 东八区时间 / 一天秒数 : -((-东八区时间 + 一天秒数 - 1) / 一天秒数);
}

void L签到类::_更新今日状态() {
    if (_上次签到时间戳 <= 0) {
        _今日已签到 = false;
        return;
    }
    const auto 现在 = 获取当前时间();
    _今日已签到 = 现在 != 0 && _日序号(_上次签到时间戳 + 时区偏移秒) == _日序号(现在);
}

// ---- signing in ----

bool L签到类::可以签到() {
    _更新今日状态();
    if (_今日已签到) return false;
    if (_上次签到时间戳 <= 0) return true;
    return _日序号(_上次签到时间戳 + 时区偏移秒) != _日序号(获取当前时间());
}

bool L签到类::执行签到() {
    // A fresh server time: a sign-in just after midnight is dated by the server, not by a cache.
    _清空时间缓存();
    if (!可以签到()) {
        日志::警告("[L签到] 今日无法签到");
        return false;
    }
    const auto 现在 = 获取当前时间();
    // A first sign-in passes 可以签到 without the time being asked for, so a missing server time has
    // to be caught here, before any state changes.
    if (现在 == 0) {
        日志::警告("[L签到] 无法获取服务器时间");
        return false;
    }
    // Must come before the timestamp is overwritten, because the gap is measured from the previous
    // sign-in.
    _更新连续天数(现在);
    ++_总签到天数;
    _上次签到时间戳 = 现在 - 时区偏移秒;
    _今日已签到 = true;
    _清空时间缓存();

    字典 奖励 = 计算最终奖励();
    发放奖励(奖励);
    日志::信息(格式("[L签到] ✅ 签到成功！第%d天连续 | 总计%d天", _连续签到天数, _总签到天数));
    奖励.erase("里程碑");  // the service's own mark: listeners hear what was paid
    签到成功(_连续签到天数, 奖励);
    return true;
}

void L签到类::_更新连续天数(std::int64_t 当前时间) {
    if (_上次签到时间戳 <= 0) {
        _连续签到天数 = 1;
        return;
    }
    const std::int64_t 经过 = 当前时间 - (_上次签到时间戳 + 时区偏移秒);
    // Whole spans of 24 hours since the last sign-in, not calendar days: 47 hours gives 1 and
    // continues the streak, 48 hours gives 2 and restarts it at 1.
    const std::int64_t 整天 = 经过 > 0 ? 经过 / 一天秒数 : 0;
    if (整天 <= 1) {
        ++_连续签到天数;
    } else {
        _连续签到天数 = 1;
        日志::信息("[L签到] ⚠️ 连续签到中断，重新开始");
    }
}

bool L签到类::_已领取(int 天数) const {
    for (int d : _已领取的里程碑)
        if (d == 天数) return true;
    return false;
}

字典 L签到类::计算最终奖励() const {
    字典 奖励 = {{"金币", 每日基础金币}, {"灵石", 每日基础灵石}};
    for (auto& m : 连续签到奖励表) {
        // Pays on the exact day only. The first time the streak reaches 7 the reward is 100 + 500
        // gold and 10 + 50 灵石; after a restart, reaching 7 again gives the base reward.
        if (m.天数 != _连续签到天数 || _已领取(m.天数)) continue;
        奖励["金币"] = 每日基础金币 + m.金币;
        奖励["灵石"] = 每日基础灵石 + m.灵石;
        奖励["里程碑"] = m.天数;
    }
    return 奖励;
}

bool L签到类::发放奖励(const 字典& 奖励) {
    const auto 金币 = 记录::取整数(奖励, "金币");
    const auto 灵石 = 记录::取整数(奖励, "灵石");
    if (金币 > 0) {
        L属性.增加金币(金币);
        日志::信息(格式("[L签到] 💰 获得 %d 金币", 金币));
    }
    if (灵石 > 0) {
        L属性.增加灵石(灵石);
        日志::信息(格式("[L签到] 💎 获得 %d 灵石", 灵石));
    }
    // The milestone counts as paid only now that its reward was paid.
    if (const int 天数 = static_cast<int>(记录::取整数(奖励, "里程碑")); 天数 > 0 && !_已领取(天数)) {
        _已领取的里程碑.push_back(天数);
        日志::信息(格式("[L签到] 🎁 解锁连续%d天里程碑奖励！", 天数));
        连续签到更新(_连续签到天数);
    }
    return true;
}

// ---- information ----

std::int64_t L签到类::获取距离重置秒数() {
    if (!_今日已签到) return 0;
    const auto 现在 = 获取当前时间();
    if (现在 == 0) return -1;
    return (_日序号(现在) + 1) * 一天秒数 - 现在;
}

std::string L签到类::格式化倒计时(std::int64_t 秒数) {
    if (秒数 <= 0) return "";
    return 格式("%02d:%02d:%02d", 秒数 / 3600, 秒数 % 3600 / 60, 秒数 % 60);
}

字典 L签到类::获取签到信息() {
    const bool 可签 = 可以签到();  // also brings the signed-today state up to date
    字典 信息 = 空字典();
    信息["今日已签到"] = _今日已签到;
    信息["可以签到"] = 可签;
    信息["连续天数"] = _连续签到天数;
    信息["总天数"] = _总签到天数;
    信息["下次重置"] = 获取距离重置秒数();
    if (_上次签到时间戳 <= 0) {
        信息["上次签到时间"] = "从未签到";
    } else {
        // The shift comes first, so the UTC conversion yields the clock reading at UTC+8.
        const auto t = 时钟::unix转UTC(_上次签到时间戳 + 时区偏移秒);
        信息["上次签到时间"] = 格式("%04d-%02d-%02d %02d:%02d", t.年, t.月, t.日, t.时, t.分);
    }
    信息["下一个里程碑"] = 0;
    信息["下一个奖励"] = 空字典();
    for (auto& m : 连续签到奖励表) {
        // Skips milestones already reached or already paid: a streak of 8 points to 14, and a
        // restarted streak of 1 with day 3 paid points to 7. With none left, the 0 and the empty
        // record set above remain.
        if (m.天数 <= _连续签到天数 || _已领取(m.天数)) continue;
        信息["下一个里程碑"] = m.天数;
        信息["下一个奖励"] = {{"金币", m.金币}, {"灵石", m.灵石}, {"描述", m.描述}};
        break;
    }
    return 信息;
}

// ---- the save record ----

字典 L签到类::导出数据() const {
    数组 里程碑 = 空数组();
    for (int d : _已领取的里程碑) 里程碑.push_back(d);
    return {{"last_checkin", _上次签到时间戳},
            {"streak", _连续签到天数},
            {"total", _总签到天数},
            {"milestones", std::move(里程碑)}};
}

void L签到类::初始化数据(const 字典& 存档数据) {
    记录校验 查("[L签到]", "签到数据");
    _上次签到时间戳 = 查.整数(存档数据, "last_checkin", 0, 0, 最晚签到时间戳);
    // The upper limit is about 2.9 million days, so the cast to int loses nothing.
    _连续签到天数 = static_cast<int>(查.整数(存档数据, "streak", 0, 0, 签到天数上限));
    _总签到天数 = static_cast<int>(查.整数(存档数据, "total", 0, 0, 签到天数上限));
    _已领取的里程碑.clear();
    if (const auto* 列表 = 记录::找(存档数据, "milestones"); 列表 && !列表->is_array()) 查.记下("milestones");
    for (auto& v : 记录::取数组(存档数据, "milestones")) {
        const auto 天数 = 记录::是数字(v) ? 记录::转整数(v, 0) : 0;
        const bool 是里程碑 = std::any_of(连续签到奖励表.begin(), 连续签到奖励表.end(),
                                          [&](const 里程碑& m) { return m.天数 == 天数; });
        // Refuses fractions, days without a milestone and repeats. The table test comes before the
        // cast: 4294967299 matches no row and so cannot be narrowed to 3.
        if (!v.is_number_integer() || !是里程碑 || _已领取(static_cast<int>(天数))) {
            查.记下("milestones");
            continue;
        }
        _已领取的里程碑.push_back(static_cast<int>(天数));
    }
    _清空时间缓存();
    _更新今日状态();
}

void L签到类::强制重置() {
    _上次签到时间戳 = 0;
    _连续签到天数 = 0;
    _总签到天数 = 0;
    _已领取的里程碑.clear();
    _今日已签到 = false;
    _清空时间缓存();
    // Sent after the fields are cleared, so listeners that read the service find the empty state.
    重置提醒();
    日志::信息("[L签到] 🔄 签到数据已重置");
}
