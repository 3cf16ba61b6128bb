// A small arena for combatant tests: fighters made from stat records in the scene tree, skills put
// straight into the skill service, and a pet-skill table behind the battle's plug.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat_hooks.h"
#include "battle/combatant.h"
#include "character/skills.h"
#include "engine/scene_tree.h"
#include "engine/testing/test_world.h"

class 战斗测试 : public 世界测试 {
  protected:
    // A fighter with no crits and no regeneration unless the record says otherwise.
    角色场景* 新建(字典 数据) {
        auto* n = 场景树.根节点().创建子节点<角色场景>();
        const 字典 默认 = {{"暴击率", 0.0}, {"生命恢复", 0.0}, {"法力恢复", 0.0}};
        for (auto& [k, v] : 默认.items())
            if (!数据.contains(k)) 数据[k] = v;
        n->设置属性字典(数据);
        _连接 += n->显示飘字.连接到([this](const 飘字请求& r) { 飘字.push_back(r); });
        return n;
    }
    角色场景* 敌人(std::int64_t 生命, std::int64_t 攻击 = 10, std::int64_t 防御 = 0, 字典 其余 = 空字典()) {
        字典 d = 字典{{"名称", "妖"},   {"阵营", "敌人"}, {"最大生命", 生命},  {"当前生命", 生命},
                      {"攻击力", 攻击}, {"防御力", 防御}, {"攻击速度", 1000.0}};
        d.update(其余);
        return 新建(d);
    }
    角色场景* 灵宠(std::int64_t 攻击, 字典 其余 = 空字典()) {
        字典 d = 字典{{"名称", "宠"},     {"阵营", "玩家"},   {"是否灵宠", true}, {"灵宠唯一ID", "p1"},
                      {"最大生命", 1000}, {"当前生命", 1000}, {"攻击力", 攻击},   {"攻击速度", 1.0}};
        d.update(其余);
        return 新建(d);
    }
    // A skill of a plain multiplier (no growth per level), learned at level 1.
    void 加技能(const std::string& 名, double 倍率, int 法力消耗 = 0, bool 群攻 = false,
                字典 效果 = 空字典()) {
        Skill s;
        s.名字 = 名;
        s.基础倍率 = 倍率;
        s.每级倍率 = 0;
        s.法力消耗 = 法力消耗;
        s.是否群攻 = 群攻;
        s.附加效果类型 = 记录::取文本(效果, "类型");
        s.附加状态名 = 记录::取文本(效果, "状态名");
        s.附加属性 = 记录::取文本(效果, "属性");
        s.附加数值 = 记录::取浮点(效果, "数值");
        L技能.技能资源字典[名] = s;
        L技能.技能数据[名] = 字典{{"等级", 1}, {"当前经验", 0}, {"升级经验", 50}, {"已学习", true}};
    }
    void 设灵宠技能表(字典 表) {
        _灵宠技能表 = std::move(表);
        L战斗挂钩.灵宠技能配置 = [this] { return &_灵宠技能表; };
    }
    void 帧(int 数量, double 每帧 = 1.0 / 60) {
        for (int i = 0; i < 数量; ++i) 场景树.推进(每帧);
    }

    std::vector<飘字请求> 飘字;

  private:
    字典 _灵宠技能表;
    连接组 _连接;
};
