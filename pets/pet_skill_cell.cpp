// The pet window's skill cell: what it shows and its tooltip.
#include "pets/pet_skill_cell.h"

#include "engine/format.h"
#include "pets/pets.h"

// An empty name still stores the index and the innate flag, but shows the cell as empty.
void 灵宠技能格子::设置技能(const std::string& 技能名称, int 索引, bool 天生技能) {
    技能名 = 技能名称;
    技能索引 = 索引;
    是否天生技能 = 天生技能;
    if (技能名.empty()) {
        图标.clear();
        背景色 = 空色;
    } else {
        图标 = L灵宠.获取技能图标(技能名);
        背景色 = 天生技能 ? 天生色 : 习得色;
    }
    变化.发出();
}

// Leaves 技能索引 and 是否天生技能 at their last values; an empty 技能名 is what marks the cell as empty.
void 灵宠技能格子::清空技能() {
    技能名.clear();
    图标.clear();
    背景色 = 空色;
    变化.发出();
}

字典 灵宠技能格子::获取技能信息() const {
    if (技能名.empty()) return 空字典();
    auto* s = 记录::找(L灵宠.技能配置, 技能名);
    return s ? *s : 空字典();
}

// Auras are shown under the type 特殊, and the cost line appears only for a cost above 0.
std::string 灵宠技能格子::提示文本() const {
    const 字典 s = 获取技能信息();
    if (s.empty()) return "";
    std::string 类型 = 记录::取文本(s, "类型");
    if (类型 == "光环") 类型 = "特殊";
    std::string t = 格式("[color=#FFD700]%s[/color]\n类型：%s", 记录::取文本(s, "名称", 技能名), 类型);
    if (auto 消耗 = 记录::取整数(s, "消耗"); 消耗 > 0) t += 格式("\n法力消耗：%d", 消耗);
    if (auto 描述 = 记录::取文本(s, "描述"); !描述.empty()) t += "\n" + 描述;
    return t;
}
