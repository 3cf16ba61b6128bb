// L属性: the player's character — level, cultivation, HP and MP, combat stats, bonus rates, luck, the
// fighting flag and the six masked currencies; the level and experience tables, realm texts,
// experience gain and level-up, regeneration and every currency operation. The rebuild of the stats
// from their sources is in stat_rebuild.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_values.h"
#include "engine/record.h"
#include "engine/signal.h"

class 计时器;

class L属性类 {
  public:
    static constexpr int 满级等级 = 存档值规则::满级等级;
    static const std::array<const char*, 14> 境界名称列表;
    static const std::array<const char*, 10> 层数名称列表;
    // The currencies by name, in the order of the save record.
    static const std::array<const char*, 6> 货币名称列表;

    L属性类();
    ~L属性类();
    L属性类(const L属性类&) = delete;
    L属性类& operator=(const L属性类&) = delete;

    void 启动();

    std::string 名称 = "小猴子";
    int 等级 = 1;
    std::int64_t 当前修为 = 0;
    std::int64_t 升境修为 = 100;
    int 当前生命 = 100, 最大生命 = 100;
    int 当前法力 = 100, 最大法力 = 100;
    int 攻击力 = 10, 防御力 = 5;
    double 暴击率 = 0, 暴击伤害 = 0, 穿透 = 0, 减伤 = 0;
    double 生命恢复 = 0.01, 法力恢复 = 0.01;
    double 攻击速度 = 3.0;
    double 掉率加成 = 0, 修为加成 = 0, 强化加成 = 0, 金币加成 = 0, 悟性加成 = 0;
    int 气运 = 0;
    bool 战斗状态 = false;
    字典 灵明石魄加成 = 空字典();

    std::vector<int> 等级攻击力表;         // row i-1 = level i, 140 rows
    std::vector<std::int64_t> 升级经验表;  // row L-1 = need from L to L+1, 139 rows

    // Signals.
    信号<int> 等级变更信号;
    信号<std::int64_t, std::int64_t> 修为变更信号;
    信号<int, int> 生命变更信号;
    信号<std::int64_t> 金币变更信号, 灵石变更信号, 灵气变更信号, 成就点数变更信号, 精魄变更信号, 精魂变更信号;
    信号<std::int64_t> 金币获取信号;
    信号<> 属性变更信号;
    信号<bool> 战斗状态变化;

    // Currencies: held only masked; reads unmask, writes mask. No signal.
    std::int64_t 金币() const;
    std::int64_t 灵石() const;
    std::int64_t 灵气() const;
    std::int64_t 成就点数() const;
    std::int64_t 精魄() const;
    std::int64_t 精魂() const;
    // By name (金币, 灵石, 灵气, 成就点数, 精魄, 精魂); 0 / false for another name.
    std::int64_t 获取货币(std::string_view 名) const;
    bool 写入货币(std::string_view 名, std::int64_t 值);

    // Tables and texts.
    std::int64_t 获取升级所需经验(int 等级值) const;
    int 获取等级攻击力(int 目标等级) const;
    std::string 获取境界显示(int 等级值 = -1) const;
    std::string 获取境界简称(int 等级值 = -1) const;
    static std::string 格式化数量(std::int64_t 数量);

    // Experience and level.
    std::int64_t 增加修为值(std::int64_t 数值);
    void 境界提升();
    void 属性变更();  // the full rebuild, stat_rebuild.cpp
    void 重置属性(int new_level);

    // HP and MP.
    int 获取有效最大生命() const;
    int 获取有效最大法力() const;
    void 增加血量(int amount);
    void 增加法力(int amount);
    void 受到伤害(int amount, bool 真实伤害 = false);
    double 获取血量百分比() const;
    double 获取修为百分比() const;
    bool 是否存活() const { return 当前生命 > 0; }
    // The battle window raises and lowers the fighting flag through this.
    void 设置战斗状态(bool 是否战斗中);

    // Currency operations. A zero or negative amount is refused by every add and reduce.
    std::int64_t 增加金币(std::int64_t amount);
    void 设置金币(std::int64_t 数量);
    bool 减少金币(std::int64_t amount);
    void 增加灵石(std::int64_t amount);
    bool 减少灵石(std::int64_t amount);
    void 增加精魄(std::int64_t amount);
    bool 减少精魄(std::int64_t amount);
    void 增加精魂(std::int64_t amount);
    bool 减少精魂(std::int64_t amount);
    void 增加灵气(std::int64_t 数量);
    bool 减少灵气(std::int64_t 数量);
    void 设置灵气(std::int64_t 数量);
    void 增加成就点数(std::int64_t 数量);
    bool 减少成就点数(std::int64_t 数量);
    void 设置成就点数(std::int64_t 数量);
    std::int64_t 获取成就点数() const { return 成就点数(); }

    // A stat value as the character's whole-number fields hold it: truncated, NaN as 0, held to the
    // range of an int, so that no sum of bonus sources can overflow a field.
    static int 到整型(double 值);

    // The save record 角色属性 and its restore.
    字典 收集属性数据() const;
    void 恢复属性数据(const 字典& 数据);

    void _每秒恢复();

  private:
    void _构建表();
    // The six masked values, in the order of 货币名称列表.
    std::array<std::int64_t, 6> _掩码货币{};
    std::unique_ptr<计时器> _恢复计时器;
    连接组 _连接;
};

extern L属性类 L属性;
