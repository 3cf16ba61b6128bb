// L宝石: the 40 gem kinds, the gem store (a plain count per kind, apart from the bag), display names,
// synthesis of three gems into one of the next level, and the save record 宝石数据.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/record.h"
#include "engine/signal.h"

struct 宝石信息 {
    std::string 属性名;
    double 数值 = 0;
    std::string 类别;
    int 等级 = 0;
};

class L宝石类 {
  public:
    static constexpr int 合成所需数量 = 3;
    static constexpr int 最高等级 = 8;
    static const std::array<const char*, 5> 宝石类别顺序;
    // Key "<category>宝石<level>" -> its entry; 40 keys.
    static const std::map<std::string, 宝石信息>& 宝石配置();

    // Key -> count (whole numbers above 0; a kind that falls to 0 is deleted).
    字典 宝石仓库 = 空字典();
    信号<> 宝石仓库变化;

    void 启动();
    void 重置();  // new game

    static bool 是宝石模板(const std::string& 物品模板);
    static bool 是宝石(const 字典& 物品实例);
    static std::string 获取宝石属性名(const std::string& 物品模板);
    static double 获取宝石属性值(const std::string& 物品模板);
    static std::string 获取宝石类别(const std::string& 物品模板);
    static int 获取宝石等级(const std::string& 物品模板);
    static std::string 获取显示名称(const std::string& 物品模板);  // e.g. 二阶攻击宝石
    static std::string 获取合成目标(const std::string& 物品模板);  // "" at level 8 or no gem

    // Amounts of 0 or less and names that are no gem are refused (false, nothing changes).
    bool 添加宝石(const std::string& 物品模板, std::int64_t 数量 = 1);
    bool 移除宝石(const std::string& 物品模板, std::int64_t 数量 = 1);
    std::int64_t 获取宝石数量(const std::string& 物品模板) const;
    bool 合成宝石(const std::string& 物品模板);
    bool 合成全部宝石(const std::string& 物品模板);

    字典 保存数据() const;
    void 加载数据(const 字典& data);
};

extern L宝石类 L宝石;
