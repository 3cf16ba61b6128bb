// L收集: the equipment-set collection — one deposited piece per part of a set, the four reward
// tiers of each set and the permanent bonus they add up to; saved with the game.
#pragma once

#include <string>

#include "engine/record.h"
#include "engine/signal.h"

class 记录校验;

class L收集类 {
  public:
    // Set name → {装备列表: six templates, 奖励阶梯: four tiers {条件类型, 条件数值, 描述, 奖励}}.
    static const 字典& 套装定义();

    // Set name → {"已收录": deposited instances, "已解锁奖励": indices of the tiers met}.
    字典 收录数据 = 空字典();
    // Attribute name → the sum of the rewards of every tier met.
    字典 永久加成 = 空字典();

    信号<std::string> 收录变化;

    void 启动();

    bool 收录装备(const 字典& 物品实例);
    bool 取回装备(const std::string& 套装名, const std::string& 物品名);
    数组 获取收录列表(const std::string& 套装名) const;
    int 获取收录数量(const std::string& 套装名) const;
    数组 获取奖励阶梯(const std::string& 套装名) const;
    数组 获取已解锁奖励(const std::string& 套装名) const;
    bool 是否已收录(const std::string& 套装名, const std::string& 物品名) const;
    // The set whose parts include the template; "" for none.
    static std::string 所属套装(const std::string& 物品模板);

    字典 保存数据() const;
    void 加载数据(const 字典& data);

  private:
    static 数组 _读收录列表(const std::string& 套装名, const 数组& 列表, 记录校验& 查);
    void _重算加成();
    bool _阶梯达成(const std::string& 套装名, const 字典& 阶梯) const;
};

extern L收集类 L收集;
