// The battle-settings panel's dropdowns.
#include "character/battle_settings.h"

#include "character/attributes.h"
#include "character/skills.h"
#include "engine/format.h"

// 索引 counts from 0, the node name from 1: index 0 becomes 技能槽1, the name 下拉框 looks up.
技能槽下拉框::技能槽下拉框(int 索引)
    : 控件(格式("技能槽%d", 索引 + 1)), 槽位索引(索引), 标题(格式("技能槽 %d", 索引 + 1)) {
    设置尺寸({160, 56});
}

void 技能槽下拉框::_on_item_selected(int 下标) {
    if (禁用 || 下标 < 0 || 下标 >= static_cast<int>(选项列表.size())) return;
    选中 = 下标;
    // Entry 0 is the normal attack, passed to the skill service as an empty text.
    L技能.设置出战技能(槽位索引, 下标 == 0 ? "" : 选项列表[static_cast<std::size_t>(下标)].文本);
    内容变化();
}

战斗设置::战斗设置() : 控件("战斗设置") {
    设置尺寸({180, 20 + 60.0 * L技能类::出战槽位数});
    auto* 容器 = 创建子节点<控件>("背景")->创建子节点<控件>("战斗技能容器");
    for (int i = 0; i < L技能类::出战槽位数; ++i)
        容器->创建子节点<技能槽下拉框>(i)->设置位置({10, 10 + 60.0 * i});
    // Needs the dropdowns created above, as the result of 下拉框 is used without a null check.
    重新填充();
    _设置禁用(L属性.战斗状态);
    _连接 += L技能.出战技能变化.连接到([this] { 重新选择(); });
    _连接 += L技能.技能数据变化.连接到([this] { 重新填充(); });
    _连接 += L属性.战斗状态变化.连接到([this](bool 战斗中) { _设置禁用(战斗中); });
}

技能槽下拉框* 战斗设置::下拉框(int 槽位索引) const {
    return dynamic_cast<技能槽下拉框*>(获取节点(格式("背景/战斗技能容器/技能槽%d", 槽位索引 + 1)));
}

void 战斗设置::重新填充() {
    std::vector<技能槽下拉框::选项> 选项 = {{技能槽下拉框::普通攻击, ""}};
    for (auto* 名 : L技能类::技能显示顺序) {
        if (!L技能.是否已学习(名)) continue;
        auto* 资源 = L技能.获取技能资源(名);
        选项.push_back({名, 资源 ? 资源->图标 : ""});
    }
    for (int i = 0; i < L技能类::出战槽位数; ++i) 下拉框(i)->选项列表 = 选项;
    // The new list may shift positions, so each selection is found again by skill name.
    重新选择();
}

void 战斗设置::重新选择() {
    for (int i = 0; i < L技能类::出战槽位数; ++i) {
        auto* d = 下拉框(i);
        const auto 技能 = L技能.获取出战技能ID(i);
        // Entry 0 stands unless a later option matches, so a slot whose skill is not offered shows
        // the normal attack.
        d->选中 = 0;
        for (std::size_t k = 1; k < d->选项列表.size(); ++k)
            if (d->选项列表[k].文本 == 技能) d->选中 = static_cast<int>(k);
        d->内容变化();
    }
}

void 战斗设置::_设置禁用(bool 禁用) {
    for (int i = 0; i < L技能类::出战槽位数; ++i) {
        auto* d = 下拉框(i);
        d->禁用 = 禁用;
        d->内容变化();
    }
}
