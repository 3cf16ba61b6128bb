// npc老马猴: the quest giver. A click plays its intro or the transition dialogue of the quest due,
// line by line in the dialogue box, then lists the quests to hand in, to take or under way; its
// head icon tells which of them it has.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dialogue_layer.h"
#include "engine/record.h"
#include "town/npc_figure.h"

class 对话框;
class 任务窗口;

class npc老马猴 : public NPC基类, public 可重置对话 {
  public:
    static constexpr const char* 图标_可接取 = "resources/ui/可接取.png";
    static constexpr const char* 图标_可提交 = "resources/ui/可提交.png";
    static constexpr const char* 图标_进行中 = "resources/ui/进行中.png";

    npc老马猴();

    int 当前对话索引 = 0;
    std::vector<std::string> 对话列表;
    bool 对话是否完成 = false;

    static const std::vector<std::string>& 开场对话();
    // The dialogue before the quest of that ID is offered; the default one for any other ID.
    static const std::vector<std::string>& 过渡对话(const std::string& 任务ID);

    // 任务状态: the head icon's picture, "" while it is hidden.
    const std::string& 任务状态图标() const { return _图标; }
    信号<> 任务状态图标变化;

    void _on_按钮_pressed() override { _on_马猴按钮_pressed(); }
    void _on_马猴按钮_pressed();
    void _on_接取任务(const std::string& 任务ID);
    void _on_提交任务(const std::string& 任务ID);
    void _重置对话状态() override;

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    对话框* _对话框() const;
    任务窗口* _任务窗口() const;
    std::function<void()> _守护(std::function<void()> 动作) const;
    void _播放对话();
    void _显示下一句();
    void _显示任务(const 字典& 列表);
    void _显示列表(const std::string& 类别, const 数组& 任务IDs);
    void _更新任务图标();
    std::string _图标;
    连接组 _连接;
};
