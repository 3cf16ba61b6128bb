// L消息: the game's running log, the last 100 messages in four categories with their colours, and
// per-category switches that decide whether new messages are recorded (not saved: all on at start).
#pragma once

#include <string>
#include <string_view>

#include "engine/record.h"
#include "engine/signal.h"

class L消息类 {
  public:
    static constexpr int 最大消息数 = 100;
    static inline const char* const 消息分类列表[] = {"战斗", "物品", "灵宠", "系统"};

    // Records {文本, 颜色, 分类}, oldest first; 文本 may carry markup.
    数组 消息列表 = 空数组();
    字典 过滤设置 = 默认过滤();

    void 启动() {}

    void 添加战斗(const std::string& 文本) { 添加(文本, "#FF6B6B", "战斗"); }
    void 添加物品(const std::string& 文本) { 添加(文本, "#4FC3F7", "物品"); }
    void 添加灵宠(const std::string& 文本) { 添加(文本, "#A5D6A7", "灵宠"); }
    void 添加系统(const std::string& 文本) { 添加(文本, "#FFD700", "系统"); }
    void 添加(const std::string& 文本, const std::string& 颜色 = "", const std::string& 分类 = "系统");

    void 设置分类显示(const std::string& 分类, bool 显示);
    bool 获取分类显示(const std::string& 分类) const;
    void 清空();
    字典 保存过滤设置() const { return 过滤设置; }
    void 加载过滤设置(const 字典& 设置);

    // Emitted with the whole list after every recorded message and after 清空.
    信号<const 数组&> 新消息添加;

    static 字典 默认过滤();
};

extern L消息类 L消息;

// Text a player typed (a pet's own name), made safe to put into a markup line: every '[' becomes
// the literal-bracket tag [lb], so it can neither open nor close a tag and shows exactly as typed.
std::string 转义标记(std::string_view 文本);
