// A quest file in the temporary data folder, its quests deliberately out of ID order and holding
// what the quest editor has no field for, loaded into L任务; and the quest page on the tree.
#pragma once

#include <string>

#include "devtools/quest_page.h"
#include "devtools/tests/gm_fixture.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "town/quest_service.h"

class 任务管理页测试 : public GM测试 {
  protected:
    void SetUp() override {
        GM测试::SetUp();
        任务文件 = 数据根 / "config" / "quests.json";
        std::filesystem::create_directories(任务文件.parent_path());
        原文件 = 字典{
            {"main_002",
             {{"名称", "再战兔天师"},
              {"描述", "再上前山"},
              {"类型", "main"},
              {"前置任务", "main_001"},
              {"目标类型", "challenge"},
              {"目标ID", "万妖冢"},
              {"目标数量", 5},
              {"奖励修为", 1000.5}}},
            {"main_001",
             {{"名称", "兔天师之祸"},
              {"描述", "击败作乱的兔天师"},
              {"类型", "main"},
              {"前置任务", ""},
              {"NPC接取", "npc老马猴"},
              {"NPC提交", "npc老马猴"},
              {"等级要求", 3},
              {"目标类型", "kill"},
              {"目标ID", "兔天师"},
              {"目标数量", 10},
              {"奖励金币", 150},
              {"奖励灵石", 55},
              {"奖励修为", 0},
              {"奖励物品", 数组{{{"模板", "回春丹"}, {"数量", 5}}}},
              {"奖励灵宠", "小白猿"},
              {"备注", {{"作者", "老马猴"}}}}},
            {"side_采药",
             {{"名称", "采药"},
              {"描述", "去后山"},
              {"类型", "event"},
              {"目标类型", "gather"},
              {"目标数量", 20000},
              {"奖励灵石", -5}}},
        };
        写任务文件(原文件);
        L任务.设置配置路径(任务文件);
        L任务.重新加载配置();
        页 = 场景树.根节点().创建子节点<任务管理页>();
        场景树.推进(0.016);  // the deferred first fill
        日志::清空捕获();
    }

    // In the order given, unlike the editor's sorted writes.
    void 写任务文件(const 字典& d) { ASSERT_EQ(路径::原子写入(任务文件, d.dump(2)), 0); }
    std::string 文件文本() const { return 路径::读取文件(任务文件).value_or(""); }
    字典 文件内容() const { return 记录::解析JSON(文件文本()); }
    void 选中(const std::string& ID) {
        int i = 0;
        for (auto& [键, 值] : L任务.任务定义.items()) {
            if (键 == ID) return 页->_on_任务列表选中(i);
            ++i;
        }
        FAIL() << ID;
    }

    std::filesystem::path 任务文件;
    字典 原文件;
    任务管理页* 页 = nullptr;
};
