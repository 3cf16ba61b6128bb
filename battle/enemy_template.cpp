// Reading an enemy template from its JSON record.
#include "battle/enemy_template.h"

#include <string>

namespace {
// Text and numbers are both accepted; anything unrecognised, such as 7 or an unknown word, counts
// as 普通.
敌人类型 读类型(const 字典& d) {
    const auto* v = 记录::找(d, "类型");
    if (!v) return 敌人类型::普通;
    if (v->is_string()) {
        auto s = v->get<std::string>();
        if (s == "BOSS") return 敌人类型::BOSS;
        if (s == "精英") return 敌人类型::精英;
        return 敌人类型::普通;
    }
    auto n = 记录::转整数(*v);
    return n == 1 ? 敌人类型::精英 : n == 2 ? 敌人类型::BOSS : 敌人类型::普通;
}
}  // namespace

DiRen DiRen::从字典(const 字典& d) {
    DiRen e;
    e.名字 = 记录::取文本(d, "名字");
    // Hand-written files often give the id as a number.
    const auto* id = 记录::找(d, "ID");
    // A whole number 3 becomes the text "3"; anything else, a missing id included, goes through
    // the ordinary text read.
    e.ID = id && id->is_number_integer() ? std::to_string(id->get<std::int64_t>()) : 记录::取文本(d, "ID");
    e.描述 = 记录::取文本(d, "描述");
    e.类型 = 读类型(d);
    e.攻击力 = 记录::取整数(d, "攻击力");
    e.防御力 = 记录::取整数(d, "防御力");
    e.最大生命 = 记录::取整数(d, "最大生命");
    // From here to 法力恢复 the fallback is the member's own initial value, so the defaults are kept
    // in one place, the struct. The whole-number reads pass no fallback.
    e.攻击速度 = 记录::取浮点(d, "攻击速度", e.攻击速度);
    e.暴击率 = 记录::取浮点(d, "暴击率", e.暴击率);
    e.暴击伤害 = 记录::取浮点(d, "暴击伤害", e.暴击伤害);
    e.穿透 = 记录::取浮点(d, "穿透", e.穿透);
    e.减伤 = 记录::取浮点(d, "减伤", e.减伤);
    e.生命恢复 = 记录::取浮点(d, "生命恢复", e.生命恢复);
    e.法力恢复 = 记录::取浮点(d, "法力恢复", e.法力恢复);
    e.地狱_攻击力 = 记录::取整数(d, "地狱_攻击力");
    e.地狱_防御力 = 记录::取整数(d, "地狱_防御力");
    e.地狱_最大生命 = 记录::取整数(d, "地狱_最大生命");
    e.显示图标 = 记录::取文本(d, "显示图标");
    return e;
}
