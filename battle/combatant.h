// 角色场景: one fighter of an encounter (the character, a deployed pet or an enemy). It acts in real
// time from its stat record, takes and deals damage, regenerates each second, carries combat statuses
// and says when it dies; its view only draws what it holds.
//
// How the battle window uses it:
//   auto* 节点 = 区域->创建子节点<角色场景>();          // added to the tree first: it joins "players"
//   节点->设置属性字典(属性数据);                      // the keys below; 阵营 "玩家" or "敌人"
//   节点->出战技能列表 = ...; 节点->当前技能索引 = 0;   // the four slots, or a pet's active skills
//   连接组 += 节点->战斗胜利.连接到(...);              // an enemy died
//   连接组 += 节点->战斗失败.连接到(...);              // the character or a pet died
//   节点->停止战斗更新();                              // at settlement
// Foes are every living node of the scene group "players" whose 队伍 differs, in the order they joined
// the group (that is, their creation order): the area attacks walk them in that order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

class 计时器;
class 状态图标;

// One floating number to show above a fighter: the view lays it out and animates it.
struct 飘字请求 {
    std::int64_t 数值 = 0;
    std::uint32_t 颜色 = 0xFFFFFF;  // 0xRRGGBB; white leaves the digit pictures untinted
    二维 位置偏移{100, -20};
    int 伤害类型 = 0;  // 0 normal, 1 crit, 2 double crit: chooses the size and the shake
};

namespace 飘字颜色 {
inline constexpr std::uint32_t 普通 = 0xFFF8DC, 暴击 = 0xFFFF00, 双重暴击 = 0xFF0000, 真实伤害 = 0xA020F0,
                               零 = 0x00FFFF, 白色 = 0xFFFFFF;
}

class 角色场景 : public 控件 {
  public:
    static constexpr const char* 组名 = "players";
    static constexpr const char* 阵营玩家 = "玩家";
    static constexpr const char* 阵营敌人 = "敌人";

    explicit 角色场景(std::string 名称 = "角色场景");
    ~角色场景() override;

    // Setup from a stat record, once, right after the node entered the tree. Keys (default):
    // 名称 (""), 最大生命 (100), 当前生命 (100), 最大法力 (100), 当前法力 (100), 攻击力 (10),
    // 防御力 (0), 攻击速度 (1.0 s), 暴击率 (0.05), 暴击伤害 (1.5), 穿透 (0), 减伤 (0), 生命恢复 (0.01)
    // and 法力恢复 (0.01) as fractions of the maximum per second, 阵营 (""), 图标 (picture path or
    // none), 是否灵宠 (false), 灵宠唯一ID (""). Life, mana, attack and defence are 64-bit whole numbers.
    // The character (阵营 玩家, not a pet) takes its current life and mana from L属性 and follows its
    // life signal; a character record without 穿透 or 减伤 takes the character's own.
    void 设置属性字典(const 字典& 数据);
    void 设置属性(const std::string& 名称, std::int64_t 最大生命, std::int64_t 当前生命,
                  std::int64_t 最大法力, std::int64_t 当前法力, std::int64_t 攻击力, std::int64_t 防御力,
                  double 攻击速度, double 暴击率, double 暴击伤害, double 穿透, double 减伤, double 生命恢复,
                  double 法力恢复, const std::string& 阵营, const std::string& 图标 = "");

    // Combat.
    void 受到伤害(std::int64_t 数值, bool 真实伤害 = false, int 伤害类型 = 0, double 忽略防御比例 = 0.0);
    void 增加血量(std::int64_t 数值);
    void 执行动作();
    角色场景* 寻找目标();
    void 暴击判断(std::int64_t 攻击);  // a plain attack on the current target
    void 执行玩家技能();
    void 执行灵宠技能();
    void 递减灵宠技能CD();
    void 从全局同步血量(int 当前生命, int 最大生命);

    // The per-frame action loop: on after setup; the battle window pauses it between dungeon waves.
    void 设置战斗更新(bool 开启) { _战斗更新 = 开启; }
    bool 战斗更新中() const { return _战斗更新; }
    // Ends the action loop and the one-second status timer (settlement).
    void 停止战斗更新();

    // Bars: each redraw announces itself to the view. The action bar is read by the view as it
    // paints (行动进度 over 攻击速度); it has no signal, so a frame costs nothing.
    void 更新血条() { 血条变化(); }
    void 更新蓝条() { 蓝条变化(); }
    std::string 血量文本() const;  // "当前/最大", "已击败" at 0 or less
    std::string 蓝量文本() const;

    // Combat statuses (combat_statuses.cpp): kept in the order of adding, one per name, no duration.
    void 添加战斗固定状态(const std::string& 状态名, const std::string& 属性名, std::int64_t 数值,
                          const std::string& 描述 = "");
    void 添加战斗百分比状态(const std::string& 状态名, const std::string& 属性名, double 百分比,
                            const std::string& 描述 = "");
    void 添加战斗多属性百分比状态(const std::string& 状态名, const 字典& 属性列表,
                                  const std::string& 描述 = "");
    void 添加战斗持续效果(const std::string& 状态名, const std::string& 效果名, std::int64_t 数值,
                          const std::string& 描述 = "");
    void 添加攻击力百分比效果(const std::string& 状态名, const std::string& 效果名, double 攻击力比例,
                              std::int64_t 来源攻击力, const std::string& 描述 = "");
    void 添加目标生命百分比效果(const std::string& 状态名, const std::string& 效果名, double 生命比例,
                                const std::string& 描述 = "");
    bool 移除战斗状态(const std::string& 状态名);
    bool 是否有战斗状态(const std::string& 状态名) const;
    std::vector<字典> 获取战斗状态列表() const { return _战斗状态列表; }
    void 清除战斗状态();
    void 刷新实际属性();
    // The pets' auras shown on this fighter (名称, 效果类型, 效果数值, 来源, 图标); shown, not applied.
    void 设置光环状态列表(数组 光环);
    const 数组& 光环状态列表() const { return _光环状态列表; }
    void _刷新状态显示();
    void _应用附加效果到目标(角色场景* 目标节点, const 字典& 技能结果);
    节点* 状态容器() const { return _状态容器; }
    状态图标* 状态图标节点(const std::string& 标识) const;  // a status name, or "__光环__" + an aura name

    // Record.
    std::string 角色名称;
    std::string 图标;
    bool 是否灵宠 = false;
    std::string 灵宠唯一ID;
    std::string 队伍;

    // Base stats, as set up; never changed afterwards.
    std::int64_t 基础最大生命 = 100, 基础最大法力 = 100, 基础攻击力 = 10, 基础防御力 = 0;
    double 基础攻击速度 = 1.0, 基础暴击率 = 0.05, 基础暴击伤害 = 1.5, 基础穿透 = 0, 基础减伤 = 0;
    double 基础生命恢复 = 0.01, 基础法力恢复 = 0.01;
    // Actual stats: the base with the combat statuses; the battle window writes pet-aura bonuses here.
    std::int64_t 最大生命 = 100, 最大法力 = 100, 攻击力 = 10, 防御力 = 0;
    double 攻击速度 = 1.0, 暴击率 = 0.05, 暴击伤害 = 1.5, 穿透 = 0, 减伤 = 0;
    double 生命恢复 = 0.01, 法力恢复 = 0.01;

    std::int64_t 当前生命 = 100, 当前法力 = 100;
    double 行动进度 = 0;  // seconds toward the next action
    bool 存活状态 = true;

    // Battle skills: the character's four slots ("" is a plain attack) or a pet's active skills.
    std::vector<std::string> 出战技能列表;
    int 当前技能索引 = 0;
    std::map<std::string, int> 灵宠技能CD;  // pet skill -> actions left before it is usable

    // The view's label under the name: shown for the player's side.
    std::string 技能名称文本;
    bool 技能名称可见 = false;

    角色场景* 目标() const;
    bool 是玩家角色() const { return 队伍 == 阵营玩家 && !是否灵宠; }

    // Signals. 战斗胜利: this enemy died; 战斗失败: the character or a pet died.
    信号<> 战斗胜利, 战斗失败;
    信号<std::string> 状态添加, 状态移除;
    信号<> 血条变化, 蓝条变化, 技能名称变化, 图标变化;
    信号<std::string_view> 播放动画;  // "玩家攻击" or "怪物攻击"
    信号<const 飘字请求&> 显示飘字;

    // The one-second tick: regeneration, then the periodic statuses.
    void _每秒更新();

  private:
    void _每帧(double 秒);
    void _设置目标(角色场景* t);
    void _死亡();
    void _普通攻击(std::int64_t 攻击);
    void _显示技能名称(const std::string& 文本);
    void _同步玩家生命();
    void _群攻(std::int64_t 伤害, int 类型, const 字典* 技能结果, bool 衰减, double 忽略防御);
    void _状态周期效果();
    std::string _状态图片(const std::string& 名称);
    void _添加状态(字典 状态, bool 影响属性);

    bool _战斗更新 = false;
    bool _已设置 = false;
    角色场景* _目标 = nullptr;
    std::weak_ptr<bool> _目标存活;
    double _生命恢复余数 = 0;  // fractions of a life point carried from tick to tick
    计时器* _状态计时器 = nullptr;
    节点* _状态容器 = nullptr;
    std::vector<字典> _战斗状态列表;
    数组 _光环状态列表 = 空数组();
    std::unordered_map<std::string, std::string> _图片缓存;  // "" remembers that there is none
    std::unordered_map<std::string, 状态图标*> _图标缓存;
    std::int64_t _图标最大生命 = -1;  // the maximum life the icons' tooltips were written with
    连接 _生命连接;
    连接 _计时连接;
};
