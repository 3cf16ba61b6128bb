// 战斗窗口: the endless encounter loop — setting up each encounter from the battle-mode fields of
// 敌人管理器 (fighters, formation, 30-second countdown, information panel), settling victories and
// defeats, waves, dungeon clears and challenge layers, the wild drops, the restart timer, and the
// start, stop, end and hide buttons, the only writers of L属性's fighting flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/encounter_hooks.h"
#include "battle/enemy_template.h"
#include "engine/node.h"

class 计时器;
class 角色场景;

// One side's container of fighters: its own class so that its view places the fighters' views.
class 战斗区域 : public 控件 {
  public:
    using 控件::控件;
};

class 战斗窗口 : public 控件 {
  public:
    static constexpr const char* 组名 = "战斗窗口";
    static constexpr double 宽度 = 1100, 高度 = 660;
    static constexpr double 区域宽度 = 500, 区域高度 = 450;
    static constexpr int 遭遇秒数 = 30;
    static constexpr int 野外敌人数 = 3;

    战斗窗口();
    ~战斗窗口() override;

    // This encounter's fighters: enemies in creation order; the character first, then the pets.
    std::vector<角色场景*> 敌人列表;
    std::vector<角色场景*> 玩家角色列表;
    std::vector<DiRen> 敌人资源列表;
    int 敌人数量 = 0;  // what a victory counts as killed
    int 战斗倒计时 = 遭遇秒数;
    double 当前奖励系数 = 1.0;

    // Opens the next encounter (start button, restart timer).
    void 战斗初始化();
    void 创建玩家角色();
    void 创建敌人角色();
    // A fighter of the player's side (the pets' plug uses it): added to the player area, set up from
    // its record and listened to; a pet's fall is reported before the wipe check.
    角色场景* 加入玩家方(const 字典& 属性数据);

    // Settlement.
    void 胜利结算();
    void 失败结算();
    void _结束副本挑战();
    void _挑战失败结算();
    // A pet drop {名, 率}: drawn against 率 × (1 + 加成); the pet service makes the pet.
    void 灵宠掉落(const 字典& 掉落, double 加成);
    void _发放野外掉落();
    void _更新统计数据(const std::string& 类型, std::int64_t 数值);

    // Buttons.
    void _on_开始战斗按钮_pressed();
    void _on_战斗控制_pressed();
    void _on_结束战斗_pressed();
    void _on_隐藏战斗_pressed() { 隐藏(); }
    bool 开始按钮可见() const { return _开始按钮可见; }
    信号<> 开始按钮变化;

    // Information panel.
    void _更新战斗信息显示();
    const std::string& 战斗信息() const { return _战斗信息; }
    bool 信息面板可见() const { return _信息面板可见; }
    信号<> 战斗信息变化;

    // The encounter as it was set up: settled with these, whatever the map chose since.
    const 遭遇结算& 当前遭遇() const { return _遭遇; }
    bool 已结算() const { return _已结算; }

    战斗区域* 敌人区域() const { return _敌人区域; }
    战斗区域* 玩家区域() const { return _玩家区域; }
    计时器* 倒计时计时器() const { return _倒计时; }
    计时器* 重启计时器() const { return _重启; }

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    void _倒计时到();
    void _敌人阵亡();
    void _检查玩家方();
    void _灵宠阵亡(const std::string& 灵宠ID);
    void _清空区域(战斗区域* 区域);
    void _清空全部();
    void _停止全部更新();
    void _波间重置玩家方();
    void _布阵(std::vector<角色场景*>& 列表, bool 敌方);
    void _记下遭遇();      // this encounter's mode, ids, difficulty and reward factor
    bool _副本可以开始();  // the first wave: enough spirit energy for one clear? (writes the line)
    void _无敌人停止(const std::string& 原因);
    void _停止战斗(bool 结束);
    void _开始重启();
    void _保存灵宠状态();
    void _波次结算();
    void _通关结算();
    void _挑战成功结算();
    void _添加奖励物品(const std::string& 物品, std::int64_t 数量, const std::string& 获得行, bool 计数);
    void _设置信息面板(bool 可见);
    void _设置开始按钮可见(bool 可见);
    bool _仍是当前副本() const;
    bool _仍是当前挑战() const;
    std::string _挑战名称(int 挑战ID) const;

    战斗区域* _敌人区域;
    战斗区域* _玩家区域;
    计时器* _倒计时;
    计时器* _重启;
    遭遇结算 _遭遇;
    std::string _副本运行难度;  // a dungeon run keeps the difficulty it started with
    bool _已结算 = true;
    bool _开始按钮可见 = true;
    bool _信息面板可见 = false;
    std::string _战斗信息;
    连接组 _节点连接;    // the fighters' signals, cut when they are freed
    连接 _战斗状态连接;  // while in the scene
    连接组 _连接;
};
