// L消耗品: using consumables — the registry of effect handlers by effect type, single and batch use,
// the pill cooldowns, the chest counters and the save record 消耗品数据. Using never removes the item:
// the caller removes one after a successful use and the reported count after a batch.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class 计时器;

struct 消耗品使用结果 {
    bool 成功 = false;
    std::string 描述;
    bool 显示提示 = false;  // whether a success is toasted
    // Set by the handler when it refused because a limit is reached (full HP, skill at its maximum
    // level, affection full...): a batch then reports the limit. Any other refusal leaves it false.
    bool 达到上限 = false;
};

struct 批量使用结果 {
    std::int64_t 成功数量 = 0;
    bool 达到上限 = false;
    std::string 描述;  // the batch's own text, or the refusal that stopped it
};

// A handler applies one item's effect: (item name, its 效果配置, its icon path or "").
// Contract: check everything first and change nothing on a refusal; an unlock that the target
// service refuses is a refusal (成功 false with the service's reason), never a success.
using 效果处理器 =
    std::function<消耗品使用结果(const std::string& 物品名, const 字典& 效果配置, const std::string& 图标)>;
// A batch handler of its own for a type: (item name, 效果配置, count asked, at least 1).
using 批量处理器 =
    std::function<批量使用结果(const std::string& 物品名, const 字典& 效果配置, std::int64_t 数量)>;

class L消耗品类 {
  public:
    // The effect types in registration order.
    static const std::array<const char*, 22> 效果类型列表;

    L消耗品类();
    ~L消耗品类();
    L消耗品类(const L消耗品类&) = delete;
    L消耗品类& operator=(const L消耗品类&) = delete;

    void 启动();

    字典 丹药冷却剩余 = 空字典();  // pill name -> remaining seconds
    字典 宝箱开启次数 = 空字典();  // chest name -> chests of that name opened (whole numbers)

    信号<std::string, std::string> 消耗品使用完成;  // item name, description

    // The registry. A later service registers the handlers of its types from its own start-up; a
    // type registered again keeps its place and takes the new handler.
    void 注册效果处理器(const std::string& 类型, 效果处理器 处理器);
    void 注册批量处理器(const std::string& 类型, 批量处理器 处理器);
    std::vector<std::string> 获取已注册效果类型() const;

    字典 获取效果配置(const std::string& 物品名);
    // The 类型 of the 效果配置; without one a pet-skill item counts as 灵宠技能书 and the item named
    // 灵犀玉露 as 灵犀玉露. "" for an unknown template.
    std::string 获取效果类型(const std::string& 物品名);

    消耗品使用结果 使用消耗品(const std::string& 物品名, bool 显示单个提示 = true);
    批量使用结果 批量使用消耗品(const std::string& 物品名, std::int64_t 数量);
    bool 是否可以使用(const std::string& 物品名);

    // For handlers that hand out items: puts 数量 of 物品模板 into the bag (a gem into the gem store)
    // only when all of it fits and the template exists; otherwise nothing is added and the result
    // is the refusal ("背包已满" for a full bag).
    static 消耗品使用结果 发放物品(const std::string& 物品模板, std::int64_t 数量, std::string 成功描述);

    字典 保存数据() const;
    void 加载数据(const 字典& data);

    void _每秒冷却();

  private:
    std::vector<std::pair<std::string, 效果处理器>> _效果处理器;  // registration order
    std::map<std::string, 批量处理器> _批量处理器;
    std::unique_ptr<计时器> _冷却计时器;
    连接组 _连接;

    const 效果处理器* _找处理器(const std::string& 类型) const;
};

extern L消耗品类 L消耗品;
