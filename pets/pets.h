// L灵宠: the pet types and pet skills read at start, the player's pets (at most 100 records) with
// their creation, lookup, renaming and deletion, learning, aptitude raising and strengthening,
// deployment and auras, battle stats, cultivation and levels, release, and the save record 灵宠数据.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "character/backpack.h"
#include "core/save_values.h"
#include "engine/record.h"
#include "engine/signal.h"

class 记录校验;

// A check of a release before anything is deleted: the pets, their reward in 妖魂玉, and the refusal.
struct 放生检查结果 {
    bool 成功 = false;
    std::string 消息;
    std::vector<std::string> 灵宠ID;
    std::int64_t 妖魂玉 = 0;
};

class L灵宠类 {
  public:
    static constexpr int 最大灵宠数量 = 100;
    static constexpr int 最大出战数量 = 2;
    static constexpr int 最大技能数量 = 12;
    static constexpr int 天生技能数量上限 = 5;
    static constexpr int 最高强化等级 = 10;
    // A pet never passes the character's highest level + 5; no type's aptitude cap with every
    // strengthening bonus comes near the highest aptitude a save may hold.
    static constexpr int 最高等级 = 存档值规则::满级等级 + 5;
    static constexpr std::int64_t 最高资质 = 100000;
    static constexpr const char* 状态列表[] = {"空闲", "出战", "探索"};
    static constexpr const char* 资质名列表[] = {"攻击资质", "防御资质", "生命资质", "法力资质"};

    void 启动();

    // Tables built at start.
    字典 灵宠类型配置 = 空字典();  // type name -> type record
    字典 技能配置 = 空字典();      // skill name -> skill record
    字典 技能品质分类 = 字典{{"低级", 空数组()}, {"高级", 空数组()}, {"特殊", 空数组()}, {"主动", 空数组()}};
    static const 字典& 品级配置();  // grade -> colour

    // The player's pets and what is deployed.
    数组 灵宠列表 = 空数组();
    std::vector<std::string> 出战灵宠;
    数组 出战光环列表 = 空数组();
    std::string 自动放生品质;

    信号<> 灵宠列表变化;
    信号<const std::string&> 灵宠数据变化;

    // Model. The check says whether one pet of this type could be made now (room, known type) and
    // changes nothing; its refusal text is shown as it stands.
    放入检查结果 检查可创建灵宠(const std::string& 灵宠类型名) const;
    // The new pet's record; {} when none could be made, or when the automatic release took it on
    // arrival (both say so themselves), so no caller announces a pet the player does not hold.
    字典 创建灵宠(const std::string& 灵宠类型名);
    字典* 查找灵宠(const std::string& 唯一ID);       // the live record, nullptr when none
    字典 获取灵宠(const std::string& 唯一ID) const;  // a copy of it, {} when none
    数组& 获取所有灵宠() { return 灵宠列表; }
    bool 删除灵宠(const std::string& 唯一ID);
    字典 修改灵宠名称(const std::string& 唯一ID, const std::string& 新名称);
    std::string 计算品级(const 字典& 资质, const std::string& 灵宠类型名, std::int64_t 强化等级 = 0) const;
    static std::int64_t _获取资质上限(const std::string& 资质名, const 字典& 资质范围);
    字典 生成资质(const std::string& 灵宠类型名);
    std::vector<std::string> 获取天生技能(const 字典& 池);
    std::string 生成唯一ID() const;
    // Why a name cannot be the pet's own ("名称不能为空", "名称不能超过5个汉字"), "" when it can.
    static std::string 名称问题(const std::string& 名称);
    static std::string 显示名称(const 字典& 灵宠);
    // Picture paths ("" when none or missing): the view loads them.
    std::string 获取灵宠图标(const 字典& 灵宠) const;
    std::string 获取技能图标(const std::string& 技能名) const;
    static std::string 获取品级颜色(const std::string& 品级);
    static int 品级排序(const std::string& 品级);  // 凡 0 … 仙 3, 圣 5
    字典 类型资质范围(const std::string& 灵宠类型名) const;
    std::string 技能类型(const std::string& 技能名) const;  // "" for an unknown skill

    // Skills, aptitudes and strengthening.
    字典 学习技能(const std::string& 灵宠唯一ID, const std::string& 技能名);
    字典 增加随机资质(const std::string& 灵宠唯一ID);
    字典 强化灵宠(const std::string& 灵宠唯一ID);
    void _尝试领悟技能(const std::string& 灵宠唯一ID);
    // Points an aptitude can still gain before its base value (less the strengthening bonus) reaches its cap.
    std::int64_t 资质余量(const 字典& 灵宠, const std::string& 资质名) const;
    std::int64_t 资质余量(const 字典& 灵宠) const;  // summed over the four
    static double 新增技能概率(std::size_t 技能数);
    static double 强化成功率(std::int64_t 强化等级);

    // Battle and growth.
    bool 设置出战状态(const std::string& 唯一ID, bool 出战);
    数组 获取出战灵宠列表();
    void 更新出战光环列表();
    字典 计算灵宠属性(const 字典& 灵宠数据, const 字典& 玩家属性) const;
    std::vector<std::string> 获取灵宠主动技能列表(const 字典& 灵宠数据) const;
    void 更新灵宠法力(const std::string& 唯一ID, std::int64_t 当前法力, std::int64_t 最大法力);
    void 更新灵宠生命法力(const std::string& 唯一ID, std::int64_t 当前生命, std::int64_t 最大生命,
                          std::int64_t 当前法力, std::int64_t 最大法力);
    void 添加修为(const std::string& 灵宠唯一ID, std::int64_t 修为值);
    std::int64_t 获取灵宠升级所需修为(int 等级值) const;
    int 等级上限() const;
    bool 升级灵宠(const std::string& 唯一ID, int 升级数量 = 1);

    // Release: the check changes nothing; the execution runs only after it passed.
    static std::int64_t 获取品质妖魂玉数量(const std::string& 品级);
    放生检查结果 检查放生(const std::vector<std::string>& 唯一ID列表);
    bool 执行放生(const 放生检查结果& 检查);
    std::vector<std::string> 可放生灵宠(const std::string& 品级) const;  // idle, unnamed, of that grade
    bool _检查自动放生(const 字典& 灵宠数据);                            // true when it released the pet

    字典 保存数据() const;
    void 加载数据(const 字典& data);
    void 扫描资源();

  private:
    // 载入: the save's list of deployed ids, or nullptr to check the ones held.
    void _修复出战列表(const 数组* 载入, 记录校验& 查);
};

extern L灵宠类 L灵宠;
