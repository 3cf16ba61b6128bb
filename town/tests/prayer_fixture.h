// A fresh world with the game's item data, a main scene's UI layer at 游戏场景/UI层 (where the save
// service looks for the card-flip window), a fixed save id, and looks at the toasts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/save.h"
#include "core/testing/toast_probe.h"
#include "core/toast.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

class 乞灵测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        L存档.存档唯一ID = "测试存档";
        场景 = 场景树.根节点().创建子节点<控件>("游戏场景");
        UI层 = 场景->创建子节点<控件>("UI层");
        日志::开始捕获();
    }
    void TearDown() override {
        日志::停止捕获();
        日志::清空捕获();
        世界测试::TearDown();
    }

    static std::vector<std::pair<std::string, int>> 提示() { return 测试提示::屏上(); }
    static bool 有提示(const std::string& 文本, int 样式) { return 测试提示::有(文本, 样式); }
    // Every free bag cell taken by a piece of equipment.
    static void 填满背包() {
        while (!L背包.背包是否已满()) ASSERT_TRUE(L背包.添加物品("苍獠破阵棍", 1));
    }
    static std::int64_t 数量(const std::string& 模板) { return L背包.获取物品数量(模板); }

    控件* 场景 = nullptr;
    控件* UI层 = nullptr;
};
