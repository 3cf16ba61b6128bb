// Reading a skill template and what it yields at a level.
#include "character/skill_template.h"

#include <cmath>

#include "engine/format.h"

Skill Skill::从字典(const 字典& d) {
    Skill s;
    s.名字 = 记录::取文本(d, "名字");
    s.描述 = 记录::取文本(d, "描述");
    s.主动描述 = 记录::取文本(d, "主动描述");
    s.被动描述 = 记录::取文本(d, "被动描述");
    s.图标 = 记录::取文本(d, "图标");
    // These reads pass the member's initial value as the fallback, so a file that omits the key
    // keeps 1.0, 0.05 or 50.
    s.基础倍率 = 记录::取浮点(d, "基础倍率", s.基础倍率);
    s.每级倍率 = 记录::取浮点(d, "每级倍率", s.每级倍率);
    s.基础经验 = static_cast<int>(记录::取整数(d, "基础经验", s.基础经验));
    s.是否群攻 = 记录::取布尔(d, "是否群攻");
    s.法力消耗 = static_cast<int>(记录::取整数(d, "法力消耗"));
    s.附加效果类型 = 记录::取文本(d, "附加效果类型");
    s.附加状态名 = 记录::取文本(d, "附加状态名");
    s.附加属性 = 记录::取文本(d, "附加属性");
    s.附加数值 = 记录::取浮点(d, "附加数值");
    s.附加效果描述 = 记录::取文本(d, "附加效果描述");
    s.被动攻击力 = static_cast<int>(记录::取整数(d, "被动攻击力"));
    s.被动防御力 = static_cast<int>(记录::取整数(d, "被动防御力"));
    s.被动最大生命 = static_cast<int>(记录::取整数(d, "被动最大生命"));
    s.被动暴击率 = 记录::取浮点(d, "被动暴击率");
    s.被动暴击伤害 = 记录::取浮点(d, "被动暴击伤害");
    s.被动生命恢复 = static_cast<int>(记录::取整数(d, "被动生命恢复"));
    s.被动攻击速度 = 记录::取浮点(d, "被动攻击速度");
    return s;
}

// A type that matches no branch still returns its type and state name, but no 数值.
字典 Skill::获取附加效果(int L) const {
    if (!有附加效果()) return 空字典();
    字典 r = {{"类型", 附加效果类型}, {"状态名", 附加状态名}};
    if (附加效果类型 == "固定") {
        // The magnitude grows with the level, whichever the sign of the base.
        auto 增长 = static_cast<std::int64_t>(L * 5.0);
        auto 基础 = static_cast<std::int64_t>(附加数值);
        r["属性"] = 附加属性;
        // At level 3 the growth is 15, so a base of 10 becomes 25 and a base of -10 becomes -25.
        r["数值"] = 附加数值 < 0 ? 基础 - 增长 : 基础 + 增长;
        r["描述"] = 附加效果描述;
    } else if (附加效果类型 == "百分比") {
        r["属性"] = 附加属性;
        // A base of 20 at level 5 gives 20 × 1.3 = 26.
        r["数值"] = 附加数值 * (1.0 + L * 0.06);
        r["描述"] = 附加效果描述;
    } else if (附加效果类型 == "持续效果") {
        // This kind ignores the level. Its description is itself the format string that receives
        // the value, so the template text must suit one whole number.
        auto v = static_cast<std::int64_t>(附加数值);
        r["效果名"] = 附加属性;
        r["数值"] = v;
        r["描述"] = 格式(附加效果描述, v);
    } else if (附加效果类型 == "攻击力百分比") {
        // The template holds percent and the result is a fraction: 5 at level 10 gives 5.1 / 100 =
        // 0.051. The text drops the decimals and says 5%.
        double v = (附加数值 + L * 0.01) / 100.0;
        r["效果名"] = 附加属性;
        r["数值"] = v;
        r["描述"] = 格式("每秒流失%d%%攻击力伤害", static_cast<std::int64_t>(v * 100));
    } else if (附加效果类型 == "目标生命百分比") {
        double v = (附加数值 + L * 0.003) / 100.0;
        r["效果名"] = 附加属性;
        r["数值"] = v;
        r["描述"] = 格式("每秒流失%d%%最大生命", static_cast<std::int64_t>(v * 100));
    }
    return r;
}

// A passive that is zero or negative leaves its key out, so readers need a default. The
// whole-number ones are widened before multiplying, which keeps the product from overflowing an
// int.
字典 Skill::获取被动加成(int L) const {
    字典 r = 空字典();
    if (被动攻击力 > 0) r["攻击力"] = std::int64_t{被动攻击力} * L;
    if (被动防御力 > 0) r["防御力"] = std::int64_t{被动防御力} * L;
    if (被动最大生命 > 0) r["最大生命"] = std::int64_t{被动最大生命} * L;
    if (被动暴击率 > 0) r["暴击率"] = 被动暴击率 * L;
    if (被动暴击伤害 > 0) r["暴击伤害"] = 被动暴击伤害 * L;
    if (被动生命恢复 > 0) r["生命恢复"] = std::int64_t{被动生命恢复} * L;
    if (被动攻击速度 > 0) r["攻击速度"] = 被动攻击速度 * L;
    return r;
}
