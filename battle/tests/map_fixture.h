// The map window's test world: the test enemies, a stand-in for the achievement service, a battle
// window stand-in in its scene group, and the toasts and log lines the map leaves.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/map_hooks.h"
#include "battle/map_tables.h"
#include "battle/map_window.h"
#include "battle/tests/enemy_fixture.h"
#include "core/message_log.h"
#include "core/settings.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

// Areas above 1 open with "boss_<area>"; achievement names are "名称:<id>", so a text that names the
// wrong achievement shows.
struct 假成就服务 {
    std::set<std::string> 已解锁;
    void 安装() {
        L地图挂钩.成就是否已解锁 = [this](const std::string& id) { return 已解锁.count(id) > 0; };
        L地图挂钩.是否地图解锁 = [this](int 关卡) {
            return 关卡 <= 1 || 已解锁.count("boss_" + std::to_string(关卡)) > 0;
        };
        L地图挂钩.获取地图解锁提示 = [](int 关卡) -> std::string {
            if (关卡 <= 1) return "";
            return 格式("需完成成就【名称:boss_%d】解锁%s", 关卡, 地图表::关卡名称(关卡));
        };
        L地图挂钩.获取成就名称 = [](const std::string& id) { return "名称:" + id; };
    }
    void 解锁(const std::string& id) {
        已解锁.insert(id);
        L地图挂钩.成就解锁(id, "名称:" + id);
    }
};

class 地图测试 : public 世界测试 {
  protected:
    void SetUp() override {
        世界测试::SetUp();
        载入测试敌人();
        战斗 = 场景树.根节点().创建子节点<控件>("战斗窗口");
        战斗->加入组("战斗窗口");
        战斗->隐藏();
    }

    地图窗口* 建窗口() {
        地图 = 场景树.根节点().创建子节点<地图窗口>();
        return 地图;
    }

    std::vector<std::string> 提示() const {
        std::vector<std::string> out;
        for (auto& c : 场景树.根节点().子节点())
            if (auto* t = dynamic_cast<L提示*>(c.get())) out.push_back(t->文本());
        return out;
    }
    std::string 最后提示() const {
        auto t = 提示();
        return t.empty() ? "" : t.back();
    }
    bool 消息含有(const std::string& 片段) const {
        return L消息.消息列表.dump().find(片段) != std::string::npos;
    }

    假成就服务 成就;
    控件* 战斗 = nullptr;
    地图窗口* 地图 = nullptr;
};
