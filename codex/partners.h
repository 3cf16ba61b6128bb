// L仙缘: the fate partners — the partner table, which partners are unlocked, their affection and
// intimacy level, the timer reductions they grant, the token and gift effects, the save record.
#pragma once

#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class L仙缘类 {
  public:
    static constexpr int 亲密度上限 = 30;
    static constexpr const char* 图片目录 = "resources/xy/";

    // Name → {信物名, 描述, 效果, 每级数值, 图片}, in list order.
    static const 字典& 伙伴配置();
    static const std::vector<std::string>& 伙伴排序();

    // Name → {"好感度", "等级"}, unlocked partners only.
    字典 伙伴数据 = 空字典();

    信号<> 仙缘变更;

    void 启动();

    bool 解锁伙伴(const std::string& 伙伴名);
    // Levels gained; 0 for a locked partner, one at the cap, or an amount of 0 or less.
    int 增加好感度(const std::string& 伙伴名, std::int64_t 值);
    bool 是否已解锁(const std::string& 伙伴名) const;
    int 获取亲密度(const std::string& 伙伴名) const;
    std::int64_t 获取好感度(const std::string& 伙伴名) const;
    static std::int64_t 获取升级所需好感度(int 当前等级);
    static std::int64_t 获取累计好感度阈值(int 等级);
    static int 好感度对应等级(std::int64_t 好感度);
    std::vector<std::string> 获取排序伙伴列表() const;

    double 获取感悟天地CD减少() const;
    double 获取探索间隔减少() const;
    double 获取万妖冢间隔减少() const;
    double 获取锁妖塔间隔减少() const;
    double 获取寻怪时间减少比例() const;
    double 获取战斗间隙时间(double 基础时间 = 2.0) const;

    void 应用所有增益();

    字典 保存数据() const;
    void 加载数据(const 字典& data);

  private:
    double _每级(const std::string& 伙伴名) const;
    void _应用增益变化(const std::string& 伙伴名);
    void _应用感悟间隔();
    void _应用挑战计时器();
    void _注册消耗品效果();
    void _填入图鉴挂钩();

    连接组 _连接;
};

extern L仙缘类 L仙缘;
