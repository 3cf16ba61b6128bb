// What the save service needs from the windows that hold records of their own. A window node of a
// later subsystem derives from the matching interface; the save service finds it in the scene tree
// and reaches it with dynamic_cast, writing empty records while it is absent.
#pragma once

#include "engine/record.h"

// The map window (first node of the scene group "地图窗口"): hands its live challenge map over by
// calling L存档.更新挑战进度.
struct 挑战进度提供者 {
    virtual ~挑战进度提供者() = default;
    virtual void 保存挑战进度() = 0;
};

// The card-flip window (游戏场景/UI层/翻牌窗口): its current round.
struct 翻牌进度提供者 {
    virtual ~翻牌进度提供者() = default;
    virtual 字典 保存进度() = 0;
};

// The shop window (游戏场景/UI层/仙坊窗口): its two purchase records, written as they are.
struct 仙坊购买记录持有者 {
    virtual ~仙坊购买记录持有者() = default;
    字典 已购买记录 = 空字典();
    字典 每日购买记录 = 空字典();
};

// Where the main scene keeps those two windows, below the tree's root.
inline constexpr const char* 翻牌窗口路径 = "游戏场景/UI层/翻牌窗口";
inline constexpr const char* 仙坊窗口路径 = "游戏场景/UI层/仙坊窗口";
