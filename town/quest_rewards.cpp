// Handing a quest in: every reward is checked before anything is paid, then all of it is paid.
#include "character/attributes.h"
#include "core/message_log.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "town/quest_hooks.h"
#include "town/quest_service.h"
#include "town/quest_texts.h"

// Closes a finished quest in two stages, so that a refusal pays nothing. 提交任务 tests the state,
// recounts a collect goal against the bag, asks 检查提交 whether the item and pet rewards can be
// delivered, and only then runs _发放奖励 and marks the quest 已完成. 检查提交 returns the refusal text,
// which 提交任务 logs and shows as a toast.
放入检查结果 L任务类::检查提交(const std::string& 任务ID) const {
    const auto* 记录 = 记录::找(当前任务, 任务ID);
    if (!任务定义.contains(任务ID) || !记录 || _状态(*记录) != 可提交) return {false, "任务尚未完成"};
    const auto& 定义 = 任务定义[任务ID];
    if (记录::取文本(定义, "目标类型") == "collect") {
        auto 物品 = 记录::取文本(定义, "目标ID");
        if (!物品.empty() && L背包.获取物品数量(物品) < 记录::取整数(定义, "目标数量"))
            return {false, "任务物品不足"};
    }
    if (auto 物品 = 任务文本::奖励物品(定义); !物品.empty()) {
        if (auto r = L背包.检查可放入(物品); !r) return {false, 格式("无法领取任务奖励：%s", r.消息)};
    }
    if (auto 灵宠 = 记录::取文本(定义, "奖励灵宠"); !灵宠.empty()) {
        if (!L任务挂钩.有灵宠服务()) return {false, "无法领取任务奖励：灵宠系统未开放"};
        if (auto r = L任务挂钩.检查可创建灵宠(灵宠); !r)
            return {false, 格式("无法领取任务奖励：%s", r.消息.empty() ? "灵宠栏已满" : r.消息)};
    }
    return {};
}

bool L任务类::提交任务(const std::string& 任务ID) {
    auto* 记录 = 记录::找(当前任务, 任务ID);
    if (!任务定义.contains(任务ID) || !记录 || _状态(*记录) != 可提交) return false;
    // A copy, so the rewards are still read from the same definition if a listener reloads 任务定义
    // during the payment.
    const 字典 定义 = 任务定义[任务ID];
    if (记录::取文本(定义, "目标类型") == "collect") {
        auto 物品 = 记录::取文本(定义, "目标ID");
        const auto 数量 = L背包.获取物品数量(物品);
        // Items can leave the bag after the goal was reached: with 5 needed and 3 held, progress
        // becomes 3 and the quest returns to 进行中. Progress is written first because the state
        // signal's listeners read the record.
        if (!物品.empty() && 数量 < 记录::取整数(定义, "目标数量")) {
            (*记录)["进度"] = 数量;
            _设置状态(任务ID, 进行中);
            return false;
        }
    }
    if (auto r = 检查提交(任务ID); !r) {
        日志::信息(格式("[L任务] 任务 %s 暂不能提交: %s", 任务ID, r.消息));
        L提示::弹出(r.消息, 2);
        return false;
    }
    _发放奖励(任务ID, 定义);
    // Set after the payment, so 已完成 has the last word even if a bag change on the way makes 检查收集进度
    // rewrite the state.
    _设置状态(任务ID, 已完成);
    return true;
}

void L任务类::_发放奖励(const std::string& 任务ID, const 字典& 定义) {
    auto 数额 = [&](const char* 键) { return 记录::夹取计数(记录::取整数(定义, 键)); };
    if (auto n = 数额("奖励金币"); n > 0) L属性.增加金币(n);
    if (auto n = 数额("奖励灵石"); n > 0) L属性.增加灵石(n);
    if (auto n = 数额("奖励修为"); n > 0) L属性.增加修为值(n);
    for (auto& [模板, 数量] : 任务文本::奖励物品(定义))
        if (!L背包.添加物品(模板, 数量))
            日志::错误(格式("[L任务] ❌ 任务 %s 的奖励物品未能放入: %s", 任务ID, 模板));
    if (auto 类型 = 记录::取文本(定义, "奖励灵宠"); !类型.empty()) {
        // Checked above, so an empty answer is the automatic release, which reports itself.
        auto 灵宠 = L任务挂钩.创建灵宠(类型);
        if (灵宠.is_object() && !灵宠.empty()) {
            auto 名称 = 记录::取文本(灵宠, "名称");
            L消息.添加系统(格式("获得灵宠【%s】！", 名称.empty() ? "灵宠" : 名称));
        } else
            日志::信息(格式("[L任务] 任务 %s 的奖励灵宠到来即被自动放生: %s", 任务ID, 类型));
    }
}
