// The Steam bridge: one initialisation, achievements, cached statistics with a de-duplicated and
// bounded retry queue, server time, player info and the per-frame callback pump.
#include "core/steam.h"

#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/timer.h"

#ifndef QUORVEL_STEAM_APP_ID
// Used only when the build does not define its own value.
#define QUORVEL_STEAM_APP_ID 480
#endif

Lsteam类 Lsteam;
QUORVEL_登记服务(Lsteam, 190);

const std::int64_t Lsteam类::应用ID = QUORVEL_STEAM_APP_ID;

// Constructor and destructor are defined here because the header only forward declares 计时器, and
// destroying a unique_ptr needs the complete type.
Lsteam类::Lsteam类() = default;
Lsteam类::~Lsteam类() = default;

// Installs the backend, the retry timer and the callback pump, but leaves initialisation to a
// deferred call. Until that call runs, is_initialized is false, and statistics and progress go to
// the queue.
void Lsteam类::启动() {
    客户端 = 创建Steam客户端();
    _重试计时器 = std::make_unique<计时器>(重试间隔, false, "Lsteam重试");
    _重试连接 = _重试计时器->timeout.连接到([this] { _重试(); });
    _重试计时器->开始();
    // The client's callbacks run every frame from a node under the root, which outlives scene changes.
    auto* 泵 = 场景树.根节点().创建子节点<节点>("_Lsteam回调");
    // Both conditions are tested each frame because the pump exists before initialisation has run,
    // and the client may be null.
    泵->每帧回调 = [this](double) {
        if (is_initialized && 客户端) 客户端->运行回调();
    };
    场景树.延迟调用([this] { _初始化(); });
}

// Raises steam_initialized once on either path, with the outcome. The flag is set before the
// signal, so a listener can already use the bridge.
void Lsteam类::_初始化() {
    if (!客户端) {
        日志::警告("[LSteam] 未找到Steam接口，游戏将在没有Steam的情况下运行");
        steam_initialized(false);
        return;
    }
    int 状态 = 客户端->初始化(应用ID);
    is_initialized = 状态 == 0;
    if (is_initialized)
        日志::信息("[LSteam] ✅ Steam 初始化成功");
    else
        日志::警告("[LSteam] 请确认：1) Steam客户端正在运行 2) 已登录");
    steam_initialized(is_initialized);
}

bool Lsteam类::设置成就(const std::string& 名称) {
    return _改成就(名称, true);
}

bool Lsteam类::清除成就(const std::string& 名称) {
    return _改成就(名称, false);
}

// Shared path for unlocking and clearing. The client must accept the change before it is stored,
// and only an unlock raises achievement_unlocked, after the store call.
bool Lsteam类::_改成就(const std::string& 名称, bool 解锁) {
    const char* 动作 = 解锁 ? "设置成就" : "清除成就";
    if (!is_initialized) {
        日志::警告(格式("[LSteam] %s失败：Steam未初始化", 动作));
        return false;
    }
    if (!(解锁 ? 客户端->设置成就(名称) : 客户端->清除成就(名称))) {
        日志::警告(格式("[LSteam] %s失败: %s", 动作, 名称));
        return false;
    }
    客户端->保存统计();
    if (解锁) achievement_unlocked(名称);
    return true;
}

bool Lsteam类::检查成就是否解锁(const std::string& 名称) {
    // The flag is tested first because the client may be null while it is false. An unknown name
    // (nullopt) reads as locked.
    return is_initialized && 客户端->获取成就(名称).value_or(false);
}

int Lsteam类::获取成就数量() {
    return is_initialized ? 客户端->成就数量() : 0;
}

// Asks the client for each name by index and then for its state. Without initialisation the record
// is empty, and an unreadable state is entered as false.
字典 Lsteam类::获取所有成就状态() {
    字典 成就状态 = 空字典();
    if (!is_initialized) return 成就状态;
    for (int i = 0, n = 客户端->成就数量(); i < n; ++i) {
        auto 名称 = 客户端->成就名称(i);
        成就状态[名称] = 客户端->获取成就(名称).value_or(false);
    }
    return 成就状态;
}

bool Lsteam类::重置所有成就() {
    if (!is_initialized) {
        日志::警告("[LSteam] 重置成就失败：Steam未初始化");
        return false;
    }
    if (!客户端->重置全部(true)) {
        日志::警告("[LSteam] 重置成就失败：客户端拒绝");
        return false;
    }
    客户端->保存统计();
    // Without this, a statistic cached as 5 before the reset would be skipped as unchanged when
    // set to 5 again, and the client would keep the reset value.
    _统计缓存.clear();
    return true;
}

// Sends without touching the cache or the queue, so both 设置统计值 and _重试 can use it and handle a
// refusal in their own way.
bool Lsteam类::_发送统计(const std::string& 名称, int 值) {
    if (!客户端->设置整数统计(名称, 值)) return false;
    客户端->保存统计();
    return true;
}

// Returns true when the value was sent or equals the cached one, and false when it was queued.
// Values queued before initialisation do not enter the cache.
bool Lsteam类::设置统计值(const std::string& 名称, int 值) {
    if (!is_initialized) {
        _入队({{"类型", "统计"}, {"名称", 名称}, {"值", 值}});
        return false;
    }
    auto it = _统计缓存.find(名称);
    if ((it == _统计缓存.end() ? -1 : it->second) == 值) return true;
    // Cached before sending. Suppose 5 was sent and 7 is then refused and queued: a following 5
    // must differ from the cache, so that it is sent and removes the queued 7.
    _统计缓存[名称] = 值;
    if (!_发送统计(名称, 值)) {
        日志::警告(格式("[LSteam] 设置统计值失败: %s = %d，加入队列", 名称, 值));
        _入队({{"类型", "统计"}, {"名称", 名称}, {"值", 值}});
        return false;
    }
    // A value queued earlier is older than this one: it must not overwrite it later.
    _移出队列("统计", 名称);
    日志::信息(格式("[LSteam] 📊 统计更新: %s = %d", 名称, 值));
    return true;
}

// Progress has no cache, so each call reaches the client once it is initialised. A success drops
// an older queued step for the same name, which a retry would otherwise show after the newer one.
bool Lsteam类::设置成就进度(const std::string& 名称, int 当前, int 总) {
    字典 任务{{"类型", "进度"}, {"名称", 名称}, {"当前", 当前}, {"总", 总}};
    if (!is_initialized) {
        日志::警告("[LSteam] 设置成就进度失败：Steam未初始化，加入队列");
        _入队(std::move(任务));
        return false;
    }
    if (!客户端->显示成就进度(名称, 当前, 总)) {
        日志::警告(格式("[LSteam] 设置成就进度失败: %s，加入队列", 名称));
        _入队(std::move(任务));
        return false;
    }
    _移出队列("进度", 名称);
    return true;
}

void Lsteam类::_移出队列(const std::string& 类型, const std::string& 名称) {
    auto& q = _待发送队列;
    // erase returns the next element, so the iterator advances by itself only when nothing was
    // removed.
    for (auto it = q.begin(); it != q.end();) {
        if (记录::取文本(*it, "类型") == 类型 && 记录::取文本(*it, "名称") == 名称)
            it = q.erase(it);
        else
            ++it;
    }
}

void Lsteam类::_入队(字典 任务) {
    // One task per kind and name, holding the latest value, in the place of the first one queued.
    auto 类型 = 记录::取文本(任务, "类型"), 名称 = 记录::取文本(任务, "名称");
    for (auto& t : _待发送队列) {
        if (记录::取文本(t, "类型") == 类型 && 记录::取文本(t, "名称") == 名称) {
            t = std::move(任务);
            return;
        }
    }
    // Reached only by a new kind and name, since a replacement has already returned. With 50 tasks
    // waiting, the front one is logged, then erased, and the new one makes 50 again.
    if (_待发送队列.size() >= 最大队列长度) {
        日志::警告(格式("[LSteam] 待发送队列已满（%d 条），丢弃最早的任务: %s",
                        static_cast<int>(最大队列长度), 记录::取文本(_待发送队列.front(), "名称")));
        _待发送队列.erase(_待发送队列.begin());
    }
    _待发送队列.push_back(std::move(任务));
}

// Sends every waiting task once per timer run and keeps the refused ones in their order for the
// next run.
void Lsteam类::_重试() {
    if (_待发送队列.empty() || !is_initialized) return;
    数组 失败 = 空数组();
    for (auto& t : _待发送队列) {
        auto 名称 = 记录::取文本(t, "名称");
        // Any kind other than 统计 is treated as progress, so a new task kind needs its own branch
        // here.
        bool 成功 = 记录::取文本(t, "类型") == "统计"
                        ? _发送统计(名称, static_cast<int>(记录::取整数(t, "值")))
                        : 客户端->显示成就进度(名称, static_cast<int>(记录::取整数(t, "当前")),
                                               static_cast<int>(记录::取整数(t, "总")));
        if (!成功) 失败.push_back(t);
    }
    // The queue is replaced only after the loop, which is still reading its elements.
    _待发送队列 = std::move(失败);
    if (_待发送队列.empty())
        日志::信息("[LSteam] ✅ 所有排队任务已发送完毕");
    else
        日志::信息(格式("[LSteam] ⏳ 重试队列剩余 %d 条待发送", static_cast<int>(_待发送队列.size())));
}

// Zero means no time is available, either without initialisation or when the client gives none.
std::int64_t Lsteam类::获取服务器时间() {
    if (!is_initialized) {
        日志::警告("[LSteam] 获取服务器时间失败：Steam未初始化");
        return 0;
    }
    auto t = 客户端->服务器时间();
    if (t <= 0) {
        日志::警告("[LSteam] 获取服务器时间失败：客户端未给出有效时间");
        return 0;
    }
    return t;
}

// Formats in UTC, not local time: 86400 gives "1970-01-02 00:00:00".
std::string Lsteam类::获取格式化服务器时间() {
    auto t = 获取服务器时间();
    if (t <= 0) return "未知";
    auto u = 时钟::unix转UTC(t);
    return 格式("%04d-%02d-%02d %02d:%02d:%02d", u.年, u.月, u.日, u.时, u.分, u.秒);
}

字典 Lsteam类::获取玩家信息() {
    if (!is_initialized) return {{"可用", false}};
    // The ID is kept as text because values above 2^53 lose digits in a reader that holds numbers
    // as doubles.
    return {{"可用", true}, {"玩家名称", 客户端->玩家名称()}, {"SteamID", std::to_string(客户端->玩家ID())}};
}
