// L灵宠探索: one exploration at a time of a group of at least three pets of different types on one
// of eight wild areas; every interval a reward of gold and one rolled item goes into the harvest
// ledger, which the end pays out whole (or not at all). The save record 灵宠探索数据.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class 记录校验;

struct 探索地图 {
    std::string 名称;
    int 关卡ID = 0;
};

// One row of the item roll: fixed, or growing from 初始权重 at the lowest aptitude to 最高权重.
struct 物品权重 {
    std::string 物品;
    bool 固定 = true;
    double 权重 = 0, 初始权重 = 0, 最高权重 = 0;
};

class L灵宠探索类 {
  public:
    static constexpr double 基础探索间隔 = 300.0;
    static constexpr double 最短探索间隔 = 60.0;
    static constexpr int 最少灵宠数量 = 3;
    // The harvest names gold, the stages' materials and books, two pills and the pet skills' books:
    // far fewer kinds than a saved ledger may hold.
    static constexpr std::size_t 最多收获种类 = 256;
    static const std::map<int, 探索地图> 地图配置;
    static const std::vector<物品权重> 物品权重配置;

    void 启动();

    std::vector<std::string> 探索灵宠列表;
    int 当前探索地图ID = -1;
    int 上次探索地图ID = -1;
    bool 是否探索中 = false;
    double 探索计时 = 0;
    double 探索总时长 = 0;
    字典 收获记录 = 空字典();  // item template name, or 金币 -> count

    信号<> 探索状态变化;
    信号<const 字典&> 探索奖励获得;

    字典 开始探索(int 地图ID, const std::vector<std::string>& 灵宠ID列表);
    字典 结束探索();
    // A pet that is gone leaves the group. A group left below the minimum ends the exploration with
    // its harvest paid; while the bag cannot take the harvest, the rest of the group goes on.
    void 移出探索(const std::string& 唯一ID);
    double 获取当前探索间隔() const;
    double 获取剩余时间() const;  // never below 0
    double 获取探索进度() const;  // 0 to 1
    std::int64_t 计算资质总和(const std::vector<std::string>& 灵宠ID列表) const;
    static double 资质系数(std::int64_t 总资质);
    static std::int64_t 计算单次金币(std::int64_t 总资质);
    static double 计算物品权重(const std::string& 物品名, double t);
    static double 计算总权重(double t);
    // The map a start without a choice goes to: the last one, else the first open one (-1: none).
    int 默认地图() const;
    static std::string 地图名称(int 地图ID);  // "未知" without a row

    // The per-frame tick (driven by a node of the main scene), and one reward.
    void _process(double 秒);
    void _发放奖励();
    std::string _抽取物品(double t);

    字典 保存数据() const;
    void 加载数据(const 字典& data);
    // After a load: a pet marked 探索 that no exploration or group place holds becomes idle; the
    // mend is noted in the record's check when one runs, else logged.
    void _修复灵宠状态(记录校验* 查 = nullptr);
};

extern L灵宠探索类 L灵宠探索;

// "探索结束！获得：" and " name×count" for each entry of a paid harvest, gold included.
std::string 探索收获提示(const 字典& 收获);
