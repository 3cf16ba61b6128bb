// The field-by-field check of a pet record read from a save.
#include "pets/pet_save_record.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "pets/pets.h"

namespace {
// One row per whole-number key: the value used for bad input, then the inclusive range. A new
// numeric field needs a row here, or 检查灵宠记录 drops it as unknown.
struct 数字字段 {
    const char* 键;
    std::int64_t 默认值, 最小, 最大;
};
constexpr 数字字段 数字字段表[] = {
    {"等级", 1, 1, L灵宠类::最高等级},         {"修为", 0, 0, 记录::计数上限},
    {"强化等级", 0, 0, L灵宠类::最高强化等级}, {"学习次数", 0, 0, 记录::计数上限},
    {"强化次数", 0, 0, 记录::计数上限},        {"当前法力", 100, 0, 记录::计数上限},
    {"最大法力", 100, 0, 记录::计数上限},      {"当前生命", 0, 0, 记录::计数上限},
    {"最大生命", 0, 0, 记录::计数上限},
};

struct 文本字段 {
    const char* 键;
    std::size_t 最长字节;
};
constexpr 文本字段 文本字段表[] = {{"唯一ID", 记录校验::短文本上限},
                                   {"类型", 记录校验::短文本上限},
                                   {"名称", 记录校验::短文本上限},
                                   {"图标", 记录校验::短文本上限},
                                   {"描述", 记录校验::长文本上限}};

// Flags of older saves that "状态" replaced.
constexpr const char* 旧标记[] = {"出战状态", "探索状态", "探索选中"};

// Linear search by key text; the end of the table means the key is not in it.
template <class 表>
auto 查表(const 表& 行们, std::string_view 键) {
    return std::find_if(std::begin(行们), std::end(行们), [&](auto& 行) { return 键 == 行.键; });
}

template <class 列>
bool 在列(std::string_view 值, const 列& 名们) {
    return std::any_of(std::begin(名们), std::end(名们), [&](const char* s) { return 值 == s; });
}

// The four aptitudes; a value that is not a number is dropped, so that the pet reads it as missing.
字典 检查资质(const 字典& 原, 记录校验& 查) {
    字典 资质 = 空字典();
    if (!原.is_object()) {
        查.记下("资质");
        return 资质;
    }
    for (auto& [名, 值] : 原.items()) {
        if (!在列(名, L灵宠类::资质名列表)) {
            查.记下("资质");
            continue;
        }
        // The default -1 lies below the allowed minimum of 0, so it marks a value that could not
        // be read and the next line leaves it out.
        const std::int64_t v = 查.整数值(值, 名, -1, 0, L灵宠类::最高资质);
        if (v >= 0) 资质[名] = v;
    }
    return 资质;
}

// Skill names by position: texts, each once, at most 最大技能数量.
数组 检查技能列表(const 字典& 原, 记录校验& 查) {
    数组 技能 = 空数组();
    if (!原.is_array()) {
        查.记下("技能列表");
        return 技能;
    }
    // The views point into the strings of 原, which is not changed while the set lives.
    std::unordered_set<std::string_view> 已有;
    for (auto& e : 原) {
        if (!记录校验::是合格文本(e)) {
            查.记下("技能列表");
            continue;
        }
        if (!已有.insert(e.get_ref<const std::string&>()).second) {
            查.记下("重复的灵宠技能");
            continue;
        }
        // Reached only by valid, new names, so bad entries and duplicates use up no room. Once the
        // list is full, the rest is not read.
        if (!查.容得下("技能列表", 技能.size(), L灵宠类::最大技能数量)) break;
        技能.push_back(e);
    }
    return 技能;
}
}  // namespace

// Works in two stages: the loop checks each field alone, in whatever order the save holds them,
// and the steps after it settle what depends on several fields.
字典 检查灵宠记录(const 字典& 原, 记录校验& 查) {
    字典 宠 = 空字典();
    bool 重算品级 = false;
    for (auto& [键, 值] : 原.items()) {
        if (auto n = 查表(数字字段表, 键); n != std::end(数字字段表)) {
            宠[键] = 查.整数值(值, 键, n->默认值, n->最小, n->最大);
        } else if (auto t = 查表(文本字段表, 键); t != std::end(文本字段表)) {
            宠[键] = 查.文本值(值, 键, "", t->最长字节);
        } else if (键 == "资质") {
            宠[键] = 检查资质(值, 查);
        } else if (键 == "技能列表") {
            宠[键] = 检查技能列表(值, 查);
        } else if (键 == "品级") {
            宠[键] = 查.文本值(值, 键);
            // An unknown grade is only marked here, because the aptitudes, type and strengthening
            // it is computed from may come later in the record.
            重算品级 = !记录::有键(L灵宠类::品级配置(), 宠[键].get_ref<const std::string&>());
            if (重算品级 && 值.is_string()) 查.记下(键);
        } else if (键 == "状态") {
            std::string 状态 = 查.文本值(值, 键, "空闲");
            if (!在列(状态, L灵宠类::状态列表)) {
                查.记下(键);
                状态 = "空闲";
            }
            宠[键] = 状态;
        } else if (键 == "自定义名称") {
            std::string 名 = 查.文本值(值, 键);
            // An empty name is valid and means the pet was never renamed, so it is not put to
            // 名称问题.
            if (!名.empty() && !L灵宠类::名称问题(名).empty()) {
                查.记下(键);
                名.clear();
            }
            宠[键] = 名;
        } else if (!在列(键, 旧标记)) {
            // The older flags are left out without a note; they are read from 原 further down.
            查.记下("灵宠记录中未知的字段");
        }
    }
    // An aptitude includes its strengthening bonus: its base value never falls below 0.
    const std::int64_t 加成 = 10 * 记录::取整数(宠, "强化等级");
    // At strengthening 3 the bonus is 30, so a stored 20 is raised to 30, a base of 0. 检查资质 has
    // kept only whole numbers, which the typed read relies on.
    if (auto* 资质 = 记录::找(宠, "资质"))
        for (auto& [名, 值] : 资质->items())
            if (值.get<std::int64_t>() < 加成) {
                查.记下("资质");
                值 = 加成;
            }
    // Must follow the correction above, so that the grade is computed from the final aptitudes.
    if (重算品级)
        宠["品级"] =
            L灵宠.计算品级(记录::取字典(宠, "资质"), 记录::取文本(宠, "类型"), 记录::取整数(宠, "强化等级"));
    // The flags come from 原 because they were not copied to 宠. With several set, exploration wins
    // over deployment.
    if (!宠.contains("状态")) {
        const bool 探索 = 记录::取布尔(原, "探索状态") || 记录::取布尔(原, "探索选中");
        宠["状态"] = 探索 ? "探索" : 记录::取布尔(原, "出战状态") ? "出战" : "空闲";
    }
    return 宠;
}
