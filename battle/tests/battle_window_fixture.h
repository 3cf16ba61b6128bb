// The battle window (and the map window) in a whole main scene over the test enemies: helpers to make the
// character unbeatable, to run until something happened, and to read the message log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_window.h"
#include "battle/combatant.h"
#include "battle/encounter_hooks.h"
#include "battle/enemy_manager.h"
#include "battle/map_window.h"
#include "battle/stats_panel.h"
#include "battle/tests/enemy_fixture.h"
#include "character/attributes.h"
#include "character/statuses.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

class 战斗窗口测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        时钟->跟随场景树 = true;
        载入测试敌人();
        敌人管理器.关卡ID = 1;
        auto s = 主场景::立即构建();
        场景 = s.get();
        场景树.根节点().添加子节点(std::move(s));
        窗口 = 场景->查找<战斗窗口>("战斗窗口");
        统计 = dynamic_cast<统计窗口*>(场景树.根节点().获取节点(统计窗口::路径));
        ASSERT_NE(窗口, nullptr);
        ASSERT_NE(统计, nullptr);
        _连接 += L遭遇挂钩.遭遇已结算.连接到([this](const 遭遇结算& r) { 结算.push_back(r); });
    }

    // Defence no enemy here gets through (each hit takes 1), and, when asked, an attack that fells
    // any of them in one blow.
    void 强化玩家(bool 攻击也强 = true) {
        L状态.添加固定状态("测试金身", "防御力", 1e6, 1'000'000'000);
        if (攻击也强) L状态.添加固定状态("测试神力", "攻击力", 1e6, 1'000'000'000);
        L属性.属性变更();
    }
    void 弱化玩家() {
        L属性.最大生命 = 1;
        L属性.防御力 = 0;
        L属性.生命恢复 = 0;
    }
    地图窗口* 地图() const { return dynamic_cast<地图窗口*>(场景树.获取组首个节点(地图窗口::组名)); }

    bool 跑到(const std::function<bool()>& 条件, double 最多秒 = 120) {
        for (double t = 0; t < 最多秒; t += 1.0 / 60) {
            if (条件()) return true;
            场景树.推进(1.0 / 60);
        }
        return 条件();
    }
    bool 跑到结算(std::size_t 次数, double 最多秒 = 120) {
        return 跑到([&] { return 结算.size() >= 次数; }, 最多秒);
    }
    int 消息次数(const std::string& 片段) const {
        int n = 0;
        for (auto& m : L消息.消息列表)
            if (记录::取文本(m, "文本").find(片段) != std::string::npos) ++n;
        return n;
    }
    bool 有消息(const std::string& 片段) const { return 消息次数(片段) > 0; }

    游戏场景* 场景 = nullptr;
    战斗窗口* 窗口 = nullptr;
    统计窗口* 统计 = nullptr;
    std::vector<遭遇结算> 结算;
    连接组 _连接;
};
