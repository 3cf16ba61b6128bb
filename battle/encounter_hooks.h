// The encounter loop's plugs for subsystems built later: what a settled encounter brought (codex,
// achievements, quests and appearances listen), the pets of the party, the pause of the bag
// window's auto sell during a loot grant, the challenge hand-back to the map, and the gap between
// encounters. An empty entry or a signal without listeners means "that subsystem is absent".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class 战斗窗口;

// One settled encounter, won or lost, as it was set up (mode, ids and difficulty of its start).
struct 遭遇结算 {
    std::string 模式;  // "野外", "副本" or "挑战"
    int 关卡ID = 0;
    int 副本ID = 0;
    int 挑战ID = 0;
    std::int64_t 挑战层数 = 0;
    int 波数 = 0;  // the dungeon wave fought, 0-based
    std::string 难度;
    bool 胜利 = false;
    std::vector<std::string> 敌人名单;  // the enemy records' names, in creation order
    std::vector<bool> 敌人是BOSS;       // beside the names
    int 击杀数量 = 0;                   // what the victory counts (0 on a defeat)
    bool 副本通关 = false;              // a dungeon's last wave won and its spirit energy paid
    std::string 副本名称;
    // What entered the bag or the pets: {物品, 数量, 品质 (equipment only), 类型: "装备" / "物品" / "灵宠"}.
    数组 掉落 = 空数组();
};

// The bag window (游戏场景/UI层/背包窗口) holds its auto sell back while loot goes in, then sells once.
struct 自动回收控制 {
    virtual ~自动回收控制() = default;
    virtual void 设置暂停自动回收(bool 暂停) = 0;
    virtual void 执行一次自动回收() = 0;
};

// The map window (first node of the scene group "地图窗口") hears how a challenge layer ended and
// names the challenges. A won layer is named by the challenge and layer the encounter fought.
struct 挑战结果接收者 {
    virtual ~挑战结果接收者() = default;
    virtual void 挑战成功(int 挑战ID, std::int64_t 层数) = 0;
    virtual void 挑战失败() = 0;
    virtual std::string 挑战名称(int 挑战ID) const = 0;  // "" when it has no row of that id
};

class L遭遇挂钩类 {
  public:
    void 启动() {}

    // After the settlement of every encounter (won or lost), with its kills, drops and clear.
    信号<const 遭遇结算&> 遭遇已结算;

    // Pets. 创建灵宠角色 runs right after the character's fighter is made: it adds the deployed pets'
    // fighters (战斗窗口::加入玩家方) and applies their auras to the whole side (玩家角色列表); the
    // window lays the side out afterwards. 保存灵宠状态 keeps their life and mana at settlement (true in
    // a dungeon).
    std::function<void(战斗窗口&)> 创建灵宠角色;
    std::function<void(战斗窗口&, bool 副本中)> 保存灵宠状态;
    // A dropped pet by its type name: the new pet's record ({} when none was made).
    std::function<字典(const std::string& 类型名)> 创建灵宠;
    // Cultivation granted to every deployed pet.
    std::function<void(std::int64_t 修为)> 出战灵宠加修为;
    // A pet's name by its id, for the line of a fallen pet.
    std::function<std::string(const std::string& 灵宠ID)> 灵宠名称;

    // Fate partner: seconds between two encounters (the battle waits at least 0.001 s).
    std::function<double()> 战斗间隙时间;
};

extern L遭遇挂钩类 L遭遇挂钩;
