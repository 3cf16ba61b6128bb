// Reading an artifact template and its bonus tables.
#include "pets/artifact_template.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {
// A NaN or infinity would carry through every multiplication by the stage. As 0 it makes 按阶 leave
// the key out.
double 取加成(const 字典& d, const char* 键) {
    const double v = 记录::取浮点(d, 键);
    return std::isfinite(v) ? v : 0.0;
}

// A per-stage value of 0.05 at stage 3 gives 0.15. Values of 0 or below add no key, so readers
// must treat a missing key as no bonus.
字典 按阶(std::initializer_list<std::pair<const char*, double>> 字段, int 阶数) {
    字典 加成 = 空字典();
    for (auto& [键, 每阶] : 字段)
        if (每阶 > 0) 加成[键] = 每阶 * 阶数;
    return 加成;
}
}  // namespace

Artifact Artifact::从字典(const 字典& d) {
    Artifact a;
    a.名字 = 记录::取文本(d, "名字");
    a.描述 = 记录::取文本(d, "描述");
    a.图标 = 记录::取文本(d, "图标");
    // The member's own initialiser serves as the fallback, so the default is written in one place.
    // Clamping happens before the narrowing to int: 5000 becomes 1000.
    a.最大阶数 =
        static_cast<int>(std::clamp<std::int64_t>(记录::取整数(d, "最大阶数", a.最大阶数), 1, 阶数上限));
    a.进阶材料 = 记录::取文本(d, "进阶材料", a.进阶材料);
    a.攻击力加成 = 取加成(d, "攻击力加成");
    a.防御力加成 = 取加成(d, "防御力加成");
    a.最大生命加成 = 取加成(d, "最大生命加成");
    a.暴击率加成 = 取加成(d, "暴击率加成");
    a.暴击伤害加成 = 取加成(d, "暴击伤害加成");
    a.攻速加成 = 取加成(d, "攻速加成");
    a.掉落率加成 = 取加成(d, "掉落率加成");
    a.经验获取倍率 = 取加成(d, "经验获取倍率");
    a.技能经验倍率 = 取加成(d, "技能经验倍率");
    a.金币获取倍率 = 取加成(d, "金币获取倍率");
    a.强化加成 = 取加成(d, "强化加成");
    a.悟性加成 = 取加成(d, "悟性加成");
    return a;
}

字典 Artifact::获取百分比属性加成(int 当前阶数) const {
    return 按阶({{"攻击力", 攻击力加成}, {"防御力", 防御力加成}, {"最大生命", 最大生命加成}}, 当前阶数);
}

字典 Artifact::获取固定属性加成(int 当前阶数) const {
    return 按阶({{"暴击率", 暴击率加成}, {"暴击伤害", 暴击伤害加成}, {"攻击速度", 攻速加成}}, 当前阶数);
}

// Some keys differ from the field names, such as 经验倍率 for 经验获取倍率. 法宝窗口 looks the bonuses up by
// these keys, so both must change together.
字典 Artifact::获取效率加成(int 当前阶数) const {
    return 按阶({{"掉落率", 掉落率加成},
                 {"经验倍率", 经验获取倍率},
                 {"技能经验倍率", 技能经验倍率},
                 {"金币倍率", 金币获取倍率},
                 {"强化加成", 强化加成},
                 {"悟性加成", 悟性加成}},
                当前阶数);
}
