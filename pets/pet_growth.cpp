// Pets growing without levels: skills learnt from books, one aptitude point, strengthening by a
// roll, and the innate skills comprehended on a level-up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/message_log.h"
#include "core/seeded_random.h"
#include "engine/format.h"
#include "engine/random.h"
#include "pets/pets.h"

namespace {
字典 拒绝(const char* 原因) {
    return 字典{{"成功", false}, {"原因", 原因}};
}

// A missing list, or one that is not an array, counts as holding no skills.
bool 持有技能(const 字典& 宠, const std::string& 技能名) {
    auto* 列表 = 记录::找(宠, "技能列表");
    return 列表 && 列表->is_array() && std::find(列表->begin(), 列表->end(), 技能名) != 列表->end();
}
}  // namespace

// Points the aptitude can still take. The stored value includes 10 per strengthening level, while
// the cap applies to the base: 1030 at level 3 is a base of 1000, so a cap of 1200 leaves 200. A
// base above the cap gives 0.
std::int64_t L灵宠类::资质余量(const 字典& 灵宠, const std::string& 资质名) const {
    const std::int64_t 基础 =
        记录::取整数(记录::取字典(灵宠, "资质"), 资质名, 1000) - 10 * 记录::取整数(灵宠, "强化等级");
    return std::max<std::int64_t>(0, _获取资质上限(资质名, 类型资质范围(记录::取文本(灵宠, "类型"))) - 基础);
}

std::int64_t L灵宠类::资质余量(const 字典& 灵宠) const {
    std::int64_t 和 = 0;
    for (const char* 名 : 资质名列表) 和 += 资质余量(灵宠, 名);
    return 和;
}

// Falls from 1.0 for an empty list to 0.01 at eleven skills. At 最大技能数量 it is 0, so a full list is
// overwritten and never grows.
double L灵宠类::新增技能概率(std::size_t 技能数) {
    if (技能数 >= 最大技能数量) return 0.0;
    return std::pow(0.01, static_cast<double>(技能数) / 11.0);
}

// Level 0 gives 0.5 and level 6 gives 0.2.
double L灵宠类::强化成功率(std::int64_t 强化等级) {
    return 0.5 - 0.05 * static_cast<double>(强化等级);
}

// All refusals come before the first write, so a refused book leaves the pet as it was.
字典 L灵宠类::学习技能(const std::string& 灵宠唯一ID, const std::string& 技能名) {
    auto* 宠 = 查找灵宠(灵宠唯一ID);
    if (!宠) return 拒绝("灵宠不存在");
    if (std::find(出战灵宠.begin(), 出战灵宠.end(), 灵宠唯一ID) != 出战灵宠.end())
        return 拒绝("出战中的灵宠无法学习技能，请先取消出战");
    if (记录::取文本(*宠, "状态") == "探索") return 拒绝("探索中的灵宠无法学习技能");
    if (!记录::有键(技能配置, 技能名)) return 拒绝("技能不存在");
    if (持有技能(*宠, 技能名)) return 拒绝("已拥有该技能");

    if (!记录::找(*宠, "技能列表") || !(*宠)["技能列表"].is_array()) (*宠)["技能列表"] = 空数组();
    auto& 列表 = (*宠)["技能列表"];
    const std::size_t n = 列表.size();
    const std::int64_t 次数 = 记录::取整数(*宠, "学习次数");
    // The pet's id and its count of books seed the roll. The count must therefore rise with each
    // book learnt, or the next one would repeat the same draw.
    auto rng = 确定性随机数生成器::创建RNG(灵宠唯一ID, 次数);
    字典 结果{{"成功", true}};
    if (rng.随机浮点() < 新增技能概率(n)) {
        列表.push_back(技能名);
        结果["操作"] = "新增";
        结果["位置"] = static_cast<std::int64_t>(n);
    } else {
        // Any position can be hit, the innate skills included. The position counts from 0; the
        // item's message adds 1.
        const auto 位置 = rng.随机整数(0, static_cast<std::int64_t>(n) - 1);
        列表[static_cast<std::size_t>(位置)] = 技能名;
        结果["操作"] = "覆盖";
        结果["位置"] = 位置;
    }
    结果["技能"] = 技能名;
    (*宠)["学习次数"] = 记录::夹取计数(次数 + 1);
    灵宠数据变化.发出(灵宠唯一ID);
    return 结果;
}

// Shuffles the aptitudes and raises the first one below its cap, so a point is refused only when
// all of them are full.
字典 L灵宠类::增加随机资质(const std::string& 灵宠唯一ID) {
    auto* 宠 = 查找灵宠(灵宠唯一ID);
    if (!宠) return 拒绝("灵宠不存在");
    auto* 资质 = 记录::找(*宠, "资质");
    if (!资质 || !资质->is_object() || 资质->empty()) return 拒绝("灵宠资质数据异常");
    const std::int64_t 强化 = 记录::取整数(*宠, "强化等级");
    const 字典 范围 = 类型资质范围(记录::取文本(*宠, "类型"));
    std::vector<std::string> 顺序(std::begin(资质名列表), std::end(资质名列表));
    全局随机.打乱(顺序);
    for (auto& 名 : 顺序) {
        const std::int64_t 当前 = 记录::取整数(*资质, 名, 1000);
        // Compares the base without the strengthening bonus, the same measure as 资质余量.
        if (当前 - 10 * 强化 >= _获取资质上限(名, 范围)) continue;
        (*资质)[名] = 当前 + 1;
        (*宠)["品级"] = 计算品级(*资质, 记录::取文本(*宠, "类型"), 强化);
        灵宠数据变化.发出(灵宠唯一ID);
        return 字典{{"成功", true}, {"资质", 名}};
    }
    return 拒绝("灵宠所有资质已达到上限");
}

字典 L灵宠类::强化灵宠(const std::string& 灵宠唯一ID) {
    auto* 宠 = 查找灵宠(灵宠唯一ID);
    if (!宠) return 拒绝("灵宠不存在");
    const std::int64_t 等级 = 记录::取整数(*宠, "强化等级");
    if (等级 >= 最高强化等级) return 拒绝("灵宠已达到最高强化等级");
    const std::int64_t 次数 = 记录::取整数(*宠, "强化次数");
    auto rng = 确定性随机数生成器::创建RNG(灵宠唯一ID, 次数);
    (*宠)["强化次数"] = 记录::夹取计数(次数 + 1);
    // The attempt is counted before its outcome is known, so a retry after a failure draws from a
    // new seed.
    if (rng.随机浮点() >= 强化成功率(等级)) {
        灵宠数据变化.发出(灵宠唯一ID);
        // 九转灵兽丹 matches this reason text to spend the pill on a failed roll; the two strings must
        // change together.
        return 字典{{"成功", false}, {"原因", "强化失败"}, {"强化等级", 等级}};
    }
    (*宠)["强化等级"] = 等级 + 1;
    if (!记录::找(*宠, "资质") || !(*宠)["资质"].is_object()) (*宠)["资质"] = 空字典();
    auto& 资质 = (*宠)["资质"];
    // Adds the same 10 per level that 资质余量 and 增加随机资质 subtract, which keeps the base unchanged.
    for (const char* 名 : 资质名列表) 资质[名] = 记录::取整数(资质, 名, 1000) + 10;
    灵宠数据变化.发出(灵宠唯一ID);
    return 字典{{"成功", true}, {"强化等级", 等级 + 1}};
}

// Grants at most one skill per call, and none once the list holds 天生技能数量上限 skills, learnt ones
// included.
void L灵宠类::_尝试领悟技能(const std::string& 灵宠唯一ID) {
    auto* 宠 = 查找灵宠(灵宠唯一ID);
    if (!宠) return;
    auto* 列表 = 记录::找(*宠, "技能列表");
    if (列表 && 列表->is_array() && 列表->size() >= 天生技能数量上限) return;
    auto* 类型 = 记录::找(灵宠类型配置, 记录::取文本(*宠, "类型"));
    if (!类型) return;
    const 字典 池 = 记录::取字典(*类型, "天生技能池");
    for (auto& [名, 概率] : 池.items()) {
        if (持有技能(*宠, 名)) continue;
        // The pool's value is scaled to a tenth: 0.5 means a chance of 0.05 per call. Skills are
        // tried in the pool's order.
        if (全局随机.随机浮点() >= 记录::转浮点(概率) * 0.1) continue;
        if (!列表 || !列表->is_array()) (*宠)["技能列表"] = 空数组();
        (*宠)["技能列表"].push_back(名);
        灵宠数据变化.发出(灵宠唯一ID);
        L消息.添加灵宠(格式("灵宠【%s】领悟了技能【%s】！", 记录::取文本(*宠, "名称"), 名));
        return;
    }
}
