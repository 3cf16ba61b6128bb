// L状态: the player's timed and permanent stat modifiers (potions, buffs, the meditation status), their
// expiry, their sums for the stat rebuild and their save record 状态数据.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/record.h"
#include "engine/signal.h"

class 计时器;

class L状态类 {
  public:
    L状态类();
    ~L状态类();
    L状态类(const L状态类&) = delete;
    L状态类& operator=(const L状态类&) = delete;

    void 启动();

    // One record per name, in insertion order: 名称, 类型 ("固定"/"百分比"), 属性, 数值, 永久, 结束tick
    // (milliseconds of the game clock, 0 when permanent), 描述 (when not empty), 图标 (a picture path
    // relative to the game data folder, or null).
    std::vector<字典> 活跃状态列表;

    信号<std::string> 状态添加, 状态移除, 状态过期;

    // A flat amount keeps its real value: fractional attributes (crit chance and the like) need it.
    void 添加固定状态(const std::string& 状态名, const std::string& 属性名, double 数值, int 持续秒数 = 0,
                      const std::string& 描述 = "", bool 叠加时间 = true, const std::string& 图标 = "");
    void 添加百分比状态(const std::string& 状态名, const std::string& 属性名, double 百分比, int 持续秒数 = 0,
                        const std::string& 描述 = "", bool 叠加时间 = true, const std::string& 图标 = "");
    void 添加永久状态(const std::string& 状态名, const std::string& 属性名, double 数值,
                      bool 是百分比 = false, const std::string& 描述 = "", const std::string& 图标 = "");
    bool 移除状态(const std::string& 状态名);
    bool 是否有状态(const std::string& 状态名) const;
    const 字典* 获取状态(const std::string& 状态名) const;  // nullptr when absent
    // Rewrites the description in place (no signal); false when absent.
    bool 设置状态描述(const std::string& 状态名, const std::string& 描述);

    // Flat sum: whole-number attributes add the whole part of each amount, fractional ones the real value.
    double 获取固定加成(const std::string& 属性名) const;
    double 获取百分比加成(const std::string& 属性名) const;
    std::int64_t 获取剩余时间(const std::string& 状态名) const;
    std::string 获取剩余时间文本(const std::string& 状态名) const;
    static std::string 剩余时间文本(std::int64_t 秒);

    字典 保存数据() const;
    void 加载数据(const 字典& data);

    void _检查过期();

  private:
    void _添加(const std::string& 状态名, const char* 类型, const std::string& 属性名, 字典 数值,
               int 持续秒数, const std::string& 描述, bool 叠加时间, const std::string& 图标);
    字典* _找(const std::string& 状态名);
    std::unique_ptr<计时器> _过期计时器;
    连接组 _连接;
};

extern L状态类 L状态;
