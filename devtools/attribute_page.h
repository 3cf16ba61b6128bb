// 属性设置页: the GM panel's page that sets or adds the character's currencies, cultivation, level
// and aura through the attribute service's own operations, and unlocks every achievement.
#pragma once

#if QUORVEL_DEV_BUILD

#include <cstdint>
#include <string>

#include "engine/node.h"
#include "engine/record.h"

class 属性设置页 : public 控件 {
  public:
    static constexpr std::int64_t 数值上限 = 999999999;

    属性设置页() { 设置名称("属性设置"); }

    // The fields, as typed; 输入 holds each in its range (the level 1 to the highest level).
    std::int64_t 金币 = 0, 灵石 = 0, 精魄 = 0, 精魂 = 0, 修为值 = 0, 灵气 = 0;
    int 玩家等级 = 1;
    static std::int64_t 夹取数值(std::int64_t v);
    static int 夹取等级(std::int64_t v);

    void _on_设置金币按钮_pressed();
    void _on_增加金币按钮_pressed();
    void _on_设置灵石按钮_pressed();
    void _on_增加灵石按钮_pressed();
    void _on_设置精魄按钮_pressed();
    void _on_增加精魄按钮_pressed();
    void _on_设置精魂按钮_pressed();
    void _on_增加精魂按钮_pressed();
    void _on_设置修为按钮_pressed();
    void _on_设置等级按钮_pressed();
    void _on_设置灵气按钮_pressed();
    void _on_增加灵气按钮_pressed();
    // Unlocks what it can; the number of achievements this run unlocked.
    int _on_解锁全部成就按钮_pressed();

  private:
    void _设置货币(const char* 名, std::int64_t v);
    void _抬高(const std::string& 类型, const 字典& 定义);
    void _抬高挑战(const std::string& 挑战ID, std::int64_t 目标);
};

#endif
