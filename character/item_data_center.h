// L物品数据中心: the registry of every item template, plain and rolled item instances, the luck-based
// quality roll, final stats and display names, and the stage loot table. 物品实例工具: unique item ids.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "character/item.h"
#include "engine/random.h"
#include "engine/record.h"

struct 灵宠掉落信息 {
    std::string 名;
    double 率 = 0;
};

// One row of the stage loot table.
struct 关卡数据 {
    std::string 套装名;
    std::vector<std::string> 部件;  // the six equipment templates of the set
    std::string 材料;
    std::string 技能书;                    // "" for none
    std::optional<灵宠掉落信息> 灵宠掉落;  // stages 1-10 only
    std::int64_t 修为奖励 = 0;
    double 装备掉率 = 0;
    int 神话回收材料 = 1;
};

// The socket count of a newly made piece: 0 (0.55), 1 (0.30), 2 (0.12) or 3 (0.03).
int 掷镶嵌孔数(随机数生成器& 生成器 = 全局随机);

class L物品数据中心类 {
  public:
    // Scanned in this order; on a repeated 名字 the later file wins.
    static const std::array<const char*, 10> 物品资源目录;
    static const std::map<int, 关卡数据> 关卡装备表;
    static constexpr double 材料掉率 = 0.27;
    static constexpr double 技能书掉率 = 0.1;
    static constexpr double 默认装备掉率 = 0.0648;
    static const std::array<double, 5> 基础品质权重;  // qualities 1..5
    static const std::array<double, 5> 品质乘数;      // luck factor per quality
    static const std::array<const char*, 5> 攻击词条池;
    static const std::array<const char*, 6> 防御词条池;

    // name -> template. May be emptied (the item editor does); the next lookup scans again.
    std::map<std::string, Item> 物品资源字典;

    void 启动();
    void 初始化();            // scans when the registry is empty
    void 加载所有装备资源();  // the scan; does nothing while the registry holds anything
    // The scan of the item folders under one data root (the game data folder in the game).
    void 扫描物品目录(const std::filesystem::path& 数据根);

    const Item* 获取物品资源(const std::string& 名字);  // nullptr for an unknown name
    std::string 获取物品图标(const std::string& 名字);  // "" for none

    字典 创建物品实例(const std::string& 物品模板);  // {} for an unknown name
    字典 创建品质装备实例(const std::string& 物品模板, int 品质, int 关卡 = 1);

    // Drop quality 1..6 from the luck (a negative luck counts as 0).
    int roll品质_气运(std::int64_t 气运值, 随机数生成器& 生成器 = 全局随机) const;
    static std::array<double, 5> 品质权重(std::int64_t 气运值);
    static std::string 品质名(int 品质);
    static std::string 获取气运品质概率文本(std::int64_t 气运值);

    // For the info box: each template attribute, the record's value where it has one; percent
    // attributes stay reals, the others are truncated. {} for an empty record or unknown template.
    字典 获取基础属性(const 字典& 物品实例);
    // Attribute -> final value: base, enhancement, affixes (gems and the skill bonus not counted).
    字典 计算最终属性(const 字典& 物品实例);
    // "名字" or "名字 +N"; "" for an empty record.
    static std::string 获取物品显示名称(const 字典& 物品实例);
    static double 获取野外掉率(int 关卡ID, int 物品类型值);
};

extern L物品数据中心类 L物品数据中心;

class 物品实例工具类 {
  public:
    // Every id minted or met in a loaded record during this run; never saved. Ids are never
    // released: a worn or staged copy of a record that left the bag may still carry its id.
    std::unordered_set<std::string> 已使用ID集合;

    void 启动() {}
    std::string 生成唯一ID();  // a new id never issued or held before in this run
    bool ID是否存在(const std::string& id) const;
    // Enters the id of a record that came from a save or from outside.
    void 登记ID(const std::string& id);
};

extern 物品实例工具类 物品实例工具;
