// L战斗管理器: round-based bookkeeping of a battle — a round counter, the registered combatants of
// both sides, the pets' auras summed and applied, and pet skill cooldowns counted in rounds. The
// encounter loop does not need it; nothing may depend on its presence.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/signal.h"

class 角色场景;

class L战斗管理器类 {
  public:
    void 启动() {}

    int 当前回合 = 0;
    bool 战斗进行中 = false;
    std::map<std::string, std::map<std::string, int>> 灵宠技能CD追踪;  // pet id -> skill -> rounds left
    std::map<std::string, double> 光环效果缓存;                        // aura effect type -> summed value

    信号<> 战斗开始;
    信号<std::string> 战斗结束;
    信号<int> 回合更新;
    信号<std::string, std::string, int> 灵宠技能CD变化;

    void 开始战斗();
    void 结束战斗(const std::string& 结果);
    void 每回合更新();
    void 设置灵宠技能CD(const std::string& 灵宠ID, const std::string& 技能名, int cd回合);
    int 获取灵宠技能CD(const std::string& 灵宠ID, const std::string& 技能名) const;

    void 注册玩家角色(角色场景* 节点);
    void 注册敌人角色(角色场景* 节点);
    void 清除角色注册();
    int 获取存活玩家数量() const;
    int 获取存活敌人数量() const;

    void 收集光环效果();
    void 应用光环效果();
    void 移除光环效果() { 光环效果缓存.clear(); }

  private:
    using 登记 = std::pair<角色场景*, std::weak_ptr<bool>>;
    static void _注册(std::vector<登记>& 列表, 角色场景* 节点);
    static int _存活数(const std::vector<登记>& 列表);
    std::vector<登记> _玩家角色列表, _敌人角色列表;
};

extern L战斗管理器类 L战斗管理器;
