// A main scene with the town's figures, the dialogue box and the quest tracker, on top of the quest
// test world; helpers to press the quest giver's buttons by caption.
#pragma once

#include <algorithm>

#include "core/dialogue_layer.h"
#include "core/main_scene.h"
#include "town/npc_figures.h"
#include "town/quest_giver.h"
#include "town/quest_giver_box.h"
#include "town/quest_tracker.h"
#include "town/tests/quest_fixture.h"

class 城镇测试 : public 任务测试 {
  protected:
    void SetUp() override {
        任务测试::SetUp();
        // Test programs link the libraries piece by piece: naming the town's registrar brings it in.
        ASSERT_NE(&L城镇人物, nullptr);
        场景 = 场景树.根节点().添加子节点(主场景::立即构建());
        马猴 = dynamic_cast<npc老马猴*>(场景->获取节点("NPC层/NPC老马猴"));
        框 = dynamic_cast<对话框*>(场景->获取节点("对话层/对话框"));
        追踪 = dynamic_cast<任务窗口*>(场景->获取节点("UI层/任务窗口"));
        ASSERT_TRUE(马猴 && 框 && 追踪);
        场景树.推进(0.1);
    }

    std::vector<std::string> 按钮() const { return 框->按钮文本(); }
    // Presses the button with that caption; false when there is none.
    bool 按(const std::string& 文本) {
        auto b = 按钮();
        auto it = std::find(b.begin(), b.end(), 文本);
        if (it == b.end()) return false;
        框->按下按钮(static_cast<std::size_t>(it - b.begin()));
        return true;
    }
    // The lines shown one by one until the dialogue ends.
    std::vector<std::string> 听完对话() {
        std::vector<std::string> 句子;
        while (按钮() == std::vector<std::string>{"➡️ 继续"}) {
            auto 内容 = 框->对话内容();
            句子.push_back(内容.substr(内容.rfind('\n') + 1));
            按("➡️ 继续");
        }
        return 句子;
    }
    bool 内容含有(const std::string& 片段) const { return 框->对话内容().find(片段) != std::string::npos; }

    节点* 场景 = nullptr;
    npc老马猴* 马猴 = nullptr;
    对话框* 框 = nullptr;
    任务窗口* 追踪 = nullptr;
};
