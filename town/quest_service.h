// L任务: the quest definitions of config/quests.json, one record per accepted quest, the goals fed
// by battle, bag, enhancement, map and the quest giver, the hand-in with its rewards, and the save
// record 任务数据.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "character/backpack.h"
#include "engine/record.h"
#include "engine/signal.h"

class L任务类 {
  public:
    enum 任务状态 { 可接取 = 0, 进行中 = 1, 可提交 = 2, 已完成 = 3 };
    static constexpr const char* 老马猴ID = "npc老马猴";
    // A save keeps the records of quests its file no longer defines, up to this many.
    static constexpr std::size_t 未定义任务记录上限 = 1024;

    // Quest ID → definition, in file order.
    字典 任务定义 = 空字典();
    // Quest ID → {"状态", "进度"}, in the order the records were made or restored.
    字典 当前任务 = 空字典();

    信号<std::string, int> 任务状态变化;
    信号<std::string, int, int> 任务进度更新;  // ID, progress, needed count
    信号<> 数据已加载;

    void 启动();

    // The quest file read at start and on 重新加载配置; tests point it at their fixtures.
    std::filesystem::path 配置路径() const;
    void 设置配置路径(std::filesystem::path p) { _配置路径 = std::move(p); }
    void 重新加载配置();
    static 字典 默认任务();  // the built-in first quest
    // Why the reader skips a definition (no name, description or needed count), "" when it is whole.
    static std::string 定义缺陷(const 字典& 定义);

    bool can_accept_quest(const std::string& 任务ID) const;
    bool 接取任务(const std::string& 任务ID);
    // The whole hand-in can go through: goal reached, every reward deliverable. Changes nothing.
    放入检查结果 检查提交(const std::string& 任务ID) const;
    bool 提交任务(const std::string& 任务ID);

    void 更新击杀进度(const std::string& 敌人ID);
    void 检查收集进度();
    void 更新对话进度(const std::string& NPC名);
    void 更新探索进度(const std::string& 地点ID);
    void 更新挑战进度(const std::string& 挑战名, std::int64_t 当前层数);

    字典 获取任务信息(const std::string& 任务ID) const;
    字典 获取NPC可交互任务(const std::string& NPC名) const;
    std::vector<字典> 获取进行中任务() const;
    std::vector<std::string> 获取已完成任务ID列表() const;
    std::vector<字典> 获取所有任务列表() const;
    bool 是否任务已完成(const std::string& 任务ID) const;

    字典 保存数据() const;
    void 加载数据(const 字典& 数据);
    void 初始化新存档();

  private:
    void _读取配置();
    void _使用默认任务();
    void _推进一步(const std::string& 目标类型, const std::string& 目标ID);
    void _设置状态(const std::string& 任务ID, int 状态);
    void _检查挑战存档进度();
    void _发放奖励(const std::string& 任务ID, const 字典& 定义);
    static std::int64_t _状态(const 字典& 记录);
    static std::int64_t _进度(const 字典& 记录);

    std::filesystem::path _配置路径;
    连接组 _连接;
    std::shared_ptr<bool> _存活 = std::make_shared<bool>(true);  // for the deferred check after a load
};

extern L任务类 L任务;
