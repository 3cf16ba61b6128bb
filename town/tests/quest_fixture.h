// The quest service's test world: the fixture quest file loaded, a stand-in pet service, and the
// signals and toasts the service leaves.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/toast.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"
#include "town/quest_hooks.h"
#include "town/quest_service.h"

// Gives each test a loaded quest file and a running record of what the service reports. SetUp
// loads before it connects, so 事件 starts without anything the load itself emits, and later changes
// are added as text in the order they are signalled. The pet hooks stay untouched until a test
// installs them, and they write back into the fixture's own fields.
class 任务测试 : public 世界测试 {
  public:
    void SetUp() override {
        世界测试::SetUp();
        载入("quests_all_kinds.json");
        _连接 += L任务.任务状态变化.连接到(
            [this](const std::string& id, int s) { 事件.push_back(格式("状态:%s:%d", id, s)); });
        _连接 += L任务.任务进度更新.连接到(
            [this](const std::string& id, int p, int n) { 事件.push_back(格式("进度:%s:%d/%d", id, p, n)); });
    }

    static void 载入(const std::string& 文件) {
        L任务.设置配置路径(std::string(QUORVEL_TEST_FIXTURES) + "/" + 文件);
        L任务.重新加载配置();
    }

    // A pet service with room for 空位 pets.
    void 安装灵宠服务(int 空位) {
        灵宠空位 = 空位;
        // The check only looks at 灵宠空位 and the creation takes one off: with 空位 1 the first pet
        // passes and the next is refused.
        L任务挂钩.检查可创建灵宠 = [this](const std::string&) -> 放入检查结果 {
            if (灵宠空位 <= 0) return {false, "灵宠数量已达上限"};
            return {};
        };
        L任务挂钩.创建灵宠 = [this](const std::string& 类型) {
            --灵宠空位;
            已创建灵宠.push_back(类型);
            return 字典{{"名称", "小猴儿"}};
        };
    }

    int 状态(const std::string& id) const {
        return static_cast<int>(记录::取整数(L任务.当前任务[id], "状态"));
    }
    int 进度(const std::string& id) const {
        return static_cast<int>(记录::取整数(L任务.当前任务[id], "进度"));
    }

    std::vector<std::string> 提示() const {
        std::vector<std::string> out;
        // Toasts are picked out of the root's direct children in child order, so tests read the
        // newest with back().
        for (auto& c : 场景树.根节点().子节点())
            if (auto* t = dynamic_cast<L提示*>(c.get())) out.push_back(t->文本());
        return out;
    }

    std::vector<std::string> 事件;
    int 灵宠空位 = 0;
    std::vector<std::string> 已创建灵宠;
    连接组 _连接;
};
