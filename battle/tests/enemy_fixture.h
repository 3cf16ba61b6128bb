// Test enemies for the battle tests: the manager reloaded from the small roster under fixtures/gw
// (area 1 whole, area 2 without its boss, two dungeon enemies of 1001).
#pragma once

#include <filesystem>

#include "battle/enemy_manager.h"

inline std::filesystem::path 测试敌人目录() {
    // From the source tree, so that the view tests of battle/ui find the same enemies.
    return std::filesystem::path(QUORVEL_SOURCE_DIR) / "battle/tests/fixtures/gw";
}

// Call after the world's start-up: the manager starts over (battle-mode fields at their defaults).
inline void 载入测试敌人(const std::filesystem::path& 目录 = 测试敌人目录()) {
    敌人管理器 = 敌人管理器类{};
    敌人管理器.加载敌人资源(目录);
    敌人管理器.构建关卡配置();
}
