// The skill window's list.
#include "character/skill_window.h"

#include "character/battle_settings.h"
#include "character/hooks.h"
#include "character/skill_row.h"
#include "character/skills.h"
#include "core/main_scene.h"

技能窗口::技能窗口() : 控件("技能窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, (游戏场景::高度 - 高度) / 2});
    隐藏();
    auto* 背景 = 创建子节点<控件>("背景");
    背景->设置尺寸({宽度, 高度});
    _容器 = 背景->创建子节点<控件>("技能容器");
    auto* 提示 = 背景->创建子节点<控件>("提示标签");
    提示->设置位置({20, 50});
    提示->设置尺寸({技能格子::宽度, 40});
    背景->创建子节点<控件>("关闭按钮");
    背景->创建子节点<战斗设置>()->设置位置({400, 50});
    _连接 += L技能.技能数据变化.连接到([this] { 刷新显示(); });
    _连接 +=
        L技能.技能经验变化.连接到([this](const std::string&, std::int64_t, std::int64_t) { 刷新显示(); });
    _连接 += L技能.出战技能变化.连接到([this] { 刷新显示(); });
    // Worn gear can raise a skill's effective level, which the rows display, so a change of
    // equipment must redraw them too.
    _连接 += L角色挂钩.装备物品变化.连接到([this] { 刷新显示(); });
    刷新显示();
}

节点* 技能窗口::提示标签() const {
    return 获取节点("背景/提示标签");
}
战斗设置* 技能窗口::战斗设置面板() const {
    return dynamic_cast<战斗设置*>(获取节点("背景/战斗设置"));
}

std::vector<技能格子*> 技能窗口::技能行() const {
    std::vector<技能格子*> out;
    // The container also holds the spacer added by 刷新显示, so the cast picks out the rows.
    for (auto& c : _容器->子节点())
        if (auto* r = dynamic_cast<技能格子*>(c.get())) out.push_back(r);
    return out;
}

// The rows are rebuilt from nothing on each signal connected in the constructor. Pointers obtained
// from 技能行 must therefore not be kept across a change of skills or equipment.
void 技能窗口::刷新显示() {
    while (!_容器->子节点().empty()) _容器->移除子节点(_容器->子节点().back().get());
    const auto 已学 = L技能.获取已学习技能列表();
    if (已学.empty()) {
        提示标签()->显示();
        return;
    }
    提示标签()->隐藏();
    double y = 50;
    // The fixed order drives the loop, as the learned list comes in the order of the progress
    // record. Rows start at y 50 and step by 64: 50, 114, 178.
    for (auto* 名 : L技能类::技能显示顺序) {
        if (!L技能.是否已学习(名)) continue;
        auto* 行 = _容器->创建子节点<技能格子>();
        行->设置位置({20, y});
        行->设置技能信息(名, L技能.获取技能资源(名), L技能.获取技能数据(名), L技能.是否已出战(名));
        y += 技能格子::高度 + 4;
    }
    _容器->创建子节点<控件>("间隔")->设置尺寸({0, 20});
}
