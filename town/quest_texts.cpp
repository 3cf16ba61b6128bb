// Goal and reward lines of a quest definition.
#include "town/quest_texts.h"

#include "engine/format.h"

namespace 任务文本 {

// Turns a quest definition into its item rewards and into the goal and reward lines shown to the
// player. 奖励文本 builds its item part from 奖励物品, the same list the hand-in checks and pays, so text
// and payment follow one filter.
std::vector<模板数量> 奖励物品(const 字典& 定义) {
    std::vector<模板数量> 列表;
    for (auto& 项 : 记录::取数组(定义, "奖励物品")) {
        auto 模板 = 记录::取文本(项, "模板");
        auto 数量 = 记录::取整数(项, "数量", 1);
        if (!模板.empty() && 数量 >= 1) 列表.push_back({模板, 记录::夹取计数(数量)});
    }
    return 列表;
}

std::string 目标文本(const 字典& 定义) {
    const auto 类型 = 记录::取文本(定义, "目标类型");
    const auto ID = 记录::取文本(定义, "目标ID");
    const auto 数量 = 记录::取整数(定义, "目标数量");
    if (类型 == "kill") return 格式("目标: 击败%d只%s", 数量, ID);
    if (类型 == "collect") return 格式("目标: 收集%d个%s", 数量, ID);
    if (类型 == "enhance") return 格式("目标: 成功强化%d次装备", 数量);
    if (类型 == "talk") return 格式("目标: 与%s对话", ID);
    if (类型 == "explore") return 格式("目标: 探索%s (%d次)", ID, 数量);
    if (类型 == "challenge") return 格式("目标: %s达到%d层", ID, 数量);
    // Reached by a missing or unknown goal type, which still gets a line with its count.
    return 格式("目标: 完成%d次操作", 数量);
}

std::string 奖励文本(const 字典& 定义) {
    std::string 文本;
    // Each amount above 0 adds a number and a space, in this fixed order. The trailing space is
    // stripped at the end, so a quest without rewards yields "".
    for (auto* 键 : {"奖励金币", "奖励灵石", "奖励修为"})
        if (auto n = 记录::取整数(定义, 键); n > 0) 文本 += 格式("%d ", n);
    for (auto& [模板, 数量] : 奖励物品(定义)) 文本 += 格式("%sx%d ", 模板, 数量);
    if (auto 灵宠 = 记录::取文本(定义, "奖励灵宠"); !灵宠.empty()) 文本 += 格式("灵宠[%s] ", 灵宠);
    while (!文本.empty() && 文本.back() == ' ') 文本.pop_back();
    return 文本;
}

}  // namespace 任务文本
