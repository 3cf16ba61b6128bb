// 统计窗口: the battle statistics of this main scene — time, cultivation, gold, kills, defeats and
// dropped items and equipment — with its one-second clock, its text and its reset.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"

class 计时器;

class 统计窗口 : public 控件 {
  public:
    static constexpr const char* 路径 = "游戏场景/展示窗口/展示容器/统计窗口";

    统计窗口();

    double 统计时间 = 0;
    std::int64_t 修为获取 = 0, 金币获取 = 0, 击杀数量 = 0, 战败次数 = 0;
    std::int64_t 掉落非装备数量 = 0, 掉落装备数量 = 0;

    void 增加修为(std::int64_t 数值) { 修为获取 += 数值; }
    void 增加金币(std::int64_t 数值) { 金币获取 += 数值; }
    void 增加击杀(std::int64_t 数量 = 1) { 击杀数量 += 数量; }
    void 增加战败(std::int64_t 数量 = 1) { 战败次数 += 数量; }
    void 记录掉落物品(std::int64_t 数量 = 1) { 掉落非装备数量 += 数量; }
    void 记录掉落装备(std::int64_t 数量 = 1) { 掉落装备数量 += 数量; }

    void 刷新显示();
    const std::string& 统计数据() const { return _文本; }
    信号<> 显示变化;

    void _on_重置统计_pressed();

    static std::string 时间文本(double 秒);  // "%02d:%02d:%02d", hours not wrapped

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    计时器* _计时器;
    std::string _文本;
    连接组 _连接;
};
