// Lsteam: the bridge between the game and the Steam client. It initialises the client once, one
// step after start, unlocks and queries achievements, sets integer statistics through a cache and a
// retry queue, reports progress, reads the server time and pumps the client's callbacks each frame.
// Without a running client every operation answers a neutral result and the game runs on.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/steam_client.h"
#include "engine/record.h"
#include "engine/signal.h"

class 计时器;

class Lsteam类 {
  public:
    Lsteam类();
    ~Lsteam类();

    static constexpr double 重试间隔 = 5.0;
    static constexpr std::size_t 最大队列长度 = 50;
    static const std::int64_t 应用ID;

    bool is_initialized = false;
    // Statistic name → the last value handed to the client.
    std::map<std::string, int> _统计缓存;
    // Pending tasks: {类型 "统计", 名称, 值} or {类型 "进度", 名称, 当前, 总}; one per kind and name.
    数组 _待发送队列 = 空数组();
    // The binding; nullptr means no Steam interface at all. 启动 installs this build's backend; the
    // client is initialised one step later, so tests may swap it in between.
    std::unique_ptr<Steam客户端> 客户端;

    void 启动();

    bool 设置成就(const std::string& 成就名称);
    bool 清除成就(const std::string& 成就名称);
    bool 检查成就是否解锁(const std::string& 成就名称);
    int 获取成就数量();
    字典 获取所有成就状态();
    bool 重置所有成就();
    bool 设置统计值(const std::string& 统计名称, int 值);
    bool 设置成就进度(const std::string& 成就名称, int 当前进度, int 总进度);
    std::int64_t 获取服务器时间();
    std::string 获取格式化服务器时间();
    字典 获取玩家信息();

    信号<bool> steam_initialized;
    信号<std::string> achievement_unlocked;

  private:
    void _初始化();
    bool _改成就(const std::string& 名称, bool 解锁);
    void _重试();
    void _入队(字典 任务);
    void _移出队列(const std::string& 类型, const std::string& 名称);
    bool _发送统计(const std::string& 名称, int 值);

    std::unique_ptr<计时器> _重试计时器;
    连接 _重试连接;
};

extern Lsteam类 Lsteam;
