// L技能: the player's active skills — templates from resources/jn/, each skill's progress (learned,
// level, experience), the four battle slots, one cast's result and the passive bonuses; its save
// record 技能数据.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "character/skill_template.h"
#include "engine/record.h"
#include "engine/signal.h"

class L技能类 {
  public:
    static constexpr int 最大等级 = 50;
    static constexpr double 升级增长系数 = 1.15;
    static constexpr int 出战槽位数 = 4;
    static const std::array<const char*, 8> 技能显示顺序;

    void 启动();

    std::map<std::string, Skill> 技能资源字典;
    字典 技能数据 = 空字典();  // name -> {等级, 当前经验, 升级经验, 已学习}
    std::array<std::string, 出战槽位数> 出战技能;

    信号<std::string, std::int64_t, std::int64_t> 技能经验变化;
    信号<std::string, int> 技能升级;
    信号<> 技能数据变化;
    信号<> 出战技能变化;

    void 加载技能资源();
    const Skill* 获取技能资源(const std::string& 技能名) const;
    字典 获取技能数据(const std::string& 技能名) const;
    int 获取技能等级(const std::string& 技能名) const;
    int 获取有效技能等级(const std::string& 技能名) const;
    bool 是否已学习(const std::string& 技能名) const;
    std::vector<std::string> 获取已学习技能列表() const;
    std::string 获取出战技能ID(int 槽位索引) const;
    bool 是否已出战(const std::string& 技能名) const;
    std::vector<std::string> 获取出战技能列表() const;
    // The need of a level: int(base × 1.15^(level − 1)).
    std::int64_t 计算升级经验(const std::string& 技能名, int 等级) const;

    bool 学习技能(const std::string& 技能名);
    void 增加技能经验(const std::string& 技能名, std::int64_t 经验值);
    bool 设置出战技能(int 槽位索引, const std::string& 技能名);
    字典 执行主动技能(const std::string& 技能名, int 基础攻击力) const;
    字典 获取被动加成() const;

    字典 保存数据() const;
    void 加载数据(const 字典& data);

  private:
    static 字典 新进度(const Skill* 资源);
    void _补全进度();
};

extern L技能类 L技能;
