// L签到: the daily sign-in. Days are counted at UTC+8 on the Steam server's clock; each sign-in pays
// the base reward, continues or restarts the streak, counts the total and pays a milestone once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class L签到类 {
  public:
    struct 里程碑 {
        int 天数;
        std::int64_t 金币, 灵石;
        const char* 描述;
    };
    static constexpr std::int64_t 每日基础金币 = 100;
    static constexpr std::int64_t 每日基础灵石 = 10;
    static constexpr std::int64_t 时区偏移秒 = 8 * 3600;
    static constexpr double 时间缓存有效期 = 5.0;
    static constexpr std::int64_t 一天秒数 = 86400;
    // What a save can hold: a sign-in no later than 9999-12-31 at UTC+8 (the shown date has four
    // digits), and no more days than one sign-in a day until then.
    static constexpr std::int64_t 最晚签到时间戳 = 253402300799 - 时区偏移秒;
    static constexpr std::int64_t 签到天数上限 = 最晚签到时间戳 / 一天秒数 + 1;
    static const std::vector<里程碑> 连续签到奖励表;

    void 启动();

    bool 执行签到();
    bool 可以签到();
    字典 获取签到信息();
    std::int64_t 获取距离重置秒数();
    static std::string 格式化倒计时(std::int64_t 秒数);
    // The reward of the sign-in being made: the base reward plus a milestone not yet paid, whose day
    // is named under "里程碑". Changes nothing: the milestone counts as paid once 发放奖励 paid it.
    字典 计算最终奖励() const;
    bool 发放奖励(const 字典& 奖励);
    字典 导出数据() const;
    void 初始化数据(const 字典& 存档数据);
    void 强制重置();

    // The current time at UTC+8 in seconds; 0 when no server time can be had.
    std::int64_t 获取当前时间();

    信号<int, const 字典&> 签到成功;  // the streak and what was paid: {金币, 灵石}
    信号<int> 连续签到更新;
    信号<> 重置提醒;

    std::int64_t _上次签到时间戳 = 0;
    int _连续签到天数 = 0;
    int _总签到天数 = 0;
    std::vector<int> _已领取的里程碑;
    bool _今日已签到 = false;

  private:
    bool _已领取(int 天数) const;
    void _更新今日状态();
    void _更新连续天数(std::int64_t 当前时间);
    void _清空时间缓存();
    static std::int64_t _日序号(std::int64_t 东八区时间);

    std::int64_t _缓存服务器时间 = 0;  // UTC seconds; 0 for none
    double _缓存时刻 = 0;              // running seconds when it was fetched
};

extern L签到类 L签到;
