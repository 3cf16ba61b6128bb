// What a skill row shows.
#include "character/skill_row.h"

#include "character/skills.h"
#include "engine/format.h"

技能格子::技能格子() : 控件("技能格子") {
    设置尺寸({宽度, 高度});
    创建子节点<控件>("技能图标")->设置尺寸({高度 - 8, 高度 - 8});
    创建子节点<控件>("技能信息");
}

// Everything shown is copied out of the template, so the row keeps no pointer to it.
void 技能格子::设置技能信息(const std::string& 名, const Skill* 资源, const 字典& 数据, bool 出战) {
    技能名 = 名;
    显示名 = 资源 && !资源->名字.empty() ? 资源->名字 : 名;
    图标路径 = 资源 ? 资源->图标 : "";
    // A template without a text yields "无", a missing template yields "", and only when both texts
    // are "" does 提示内容 stay silent.
    主动描述 = 资源 ? (资源->主动描述.empty() ? "无" : 资源->主动描述) : "";
    被动描述 = 资源 ? (资源->被动描述.empty() ? "无" : 资源->被动描述) : "";
    法力消耗 = 资源 ? 资源->法力消耗 : 0;
    是否出战 = 出战;

    第一行 = 格式("[color=%s]%s%s[/color]", 出战 ? "#FFD700" : "#FFFFFF", 出战 ? "★ " : "", 显示名);
    const int 等级 = static_cast<int>(记录::取整数(数据, "等级", 1));
    const int 有效 = L技能.获取有效技能等级(名);
    const auto 经验 = 等级 >= L技能类::最大等级
                          ? std::string("已满级")
                          : 格式("%d/%d", 记录::取整数(数据, "当前经验"), 记录::取整数(数据, "升级经验"));
    // The experience line follows the skill's own level, while the bonus only raises the number
    // shown. Level 3 with a bonus of 2 shows "Lv.5/50 (+2)".
    if (有效 - 等级 > 0)
        第二行 =
            格式("[color=#AAAAAA]Lv.%d/%d (+%d)  %s[/color]", 有效, L技能类::最大等级, 有效 - 等级, 经验);
    else
        第二行 = 格式("[color=#AAAAAA]Lv.%d/%d  %s[/color]", 等级, L技能类::最大等级, 经验);
    // Sent last, so that listeners find all fields already updated.
    内容变化();
}

std::string 技能格子::提示内容() const {
    if (主动描述.empty() && 被动描述.empty()) return "";
    auto t = 格式("[color=#FFD700][b]%s[/b][/color]", 显示名);
    if (法力消耗 > 0) t += 格式("  法力消耗:%d", 法力消耗);
    if (!主动描述.empty()) t += "\n主动: " + 主动描述;
    if (!被动描述.empty()) t += "\n被动: " + 被动描述;
    return t;
}
