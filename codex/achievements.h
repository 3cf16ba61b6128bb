// L成就: the lifetime counters, the table of achievements and their unlocks, the online-minute
// timer, the Steam mirror of achievements and statistics, the wild-area gate and the save record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class 计时器;
class 记录校验;

class L成就类 {
  public:
    static constexpr int 品质完美 = 3;
    static constexpr int 品质传说 = 4;
    static constexpr int 品质神话 = 5;
    static constexpr double 在线计时间隔 = 60.0;

    // id → {名称, 描述, 类型, 目标 (+ 品质阈值 / BOSS / 挑战 / 副本, 难度)}, in check order.
    static const 字典& 成就定义表();
    // Achievement id → Steam achievement name, for the mirrored ones.
    static const 字典& Steam成就映射();
    // Kind → {统计名, 最大值}: the counters mirrored as Steam statistics.
    static const 字典& 进度同步类型();
    // Wild-area id → {成就ID, 地图名}.
    static const 字典& 地图解锁配置();
    // The twelve counted bosses: boss name → its counter's member name.
    static const std::vector<std::pair<std::string, std::string>>& BOSS计数键();

    L成就类();
    ~L成就类();
    L成就类(const L成就类&) = delete;
    L成就类& operator=(const L成就类&) = delete;

    std::int64_t 总击杀数 = 0;
    std::int64_t 在线分钟数 = 0;
    std::int64_t 总强化值 = 0;
    std::int64_t 死亡次数 = 0;
    std::int64_t 隐藏物品发现 = 0;
    // Boss counter key ("击败兔女王数", ...) → count.
    字典 BOSS击败数 = 空字典();
    字典 副本通关统计 = 空字典();  // "<副本名>_<难度>" → clears
    std::vector<std::string> 已解锁成就;

    // Whether unlocks and statistics go to Steam. A release build always mirrors; a development
    // build mirrors only when switched on (QUORVEL_DEV_STEAM=1 at start, or by setting this).
    bool Steam镜像启用 = true;

    信号<std::string, std::string> 成就解锁;
    信号<> 统计数据变化;

    void 启动();

    void 增加击杀(std::int64_t 数量 = 1);
    void 记录死亡();
    void 发现隐藏物品();
    void 记录击败BOSS(const std::string& BOSS名称);
    void 记录副本通关(const std::string& 副本名, const std::string& 难度);
    void 检查成就(const std::string& 类型 = "");
    // {"当前", "目标", "已解锁"}
    字典 获取进度(const std::string& 成就ID) const;
    bool 是否已解锁(const std::string& 成就ID) const;
    std::string 获取成就名称(const std::string& 成就ID) const;
    std::vector<std::string> 获取全部成就ID() const;
    bool 是否地图解锁(int 关卡ID) const;
    std::string 获取地图解锁提示(int 关卡ID) const;
    void 同步Steam进度();
    std::int64_t 获取BOSS击败数(const std::string& BOSS名称) const;

    字典 保存数据() const;
    void 加载数据(const 字典& data);

    // The equipment changed: the enhancement total and the quality counts are checked again.
    void _装备变化();

  private:
    void _解锁(const std::string& 成就ID);
    bool _可同步Steam() const;
    std::int64_t _当前值(const 字典& 定义) const;
    static 字典 _读副本通关(const 字典& 统计, 记录校验& 查);
    static std::vector<std::string> _读已解锁(const 数组& 列表, 记录校验& 查);

    std::unique_ptr<计时器> _在线计时器;
    连接组 _连接;
};

extern L成就类 L成就;
