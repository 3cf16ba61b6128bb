// The pet items act on the pet selected in the pet window, and only while that window is shown;
// each refuses before it changes anything, so a refused item is not spent.
#include "pets/pet_consumables.h"

#include <algorithm>
#include <vector>

#include "character/consumables.h"
#include "engine/format.h"
#include "engine/random.h"
#include "pets/pet_window.h"
#include "pets/pets.h"

namespace {
// The selected pet's id, or the refusal.
struct 目标 {
    std::string id;
    std::string 拒绝;
};
目标 选中灵宠() {
    auto* w = 显示中的灵宠窗口();
    if (!w) return {"", "请先打开灵宠窗口"};
    if (w->当前选中灵宠ID.empty()) return {"", "请先选择一只灵宠"};
    return {w->当前选中灵宠ID, ""};
}

消耗品使用结果 拒绝(std::string 描述) {
    return 消耗品使用结果{false, std::move(描述)};
}

消耗品使用结果 技能书(const std::string& 物品名, const 字典&, const std::string&) {
    auto t = 选中灵宠();
    if (!t.拒绝.empty()) return 拒绝(t.拒绝);
    const 字典 r = L灵宠.学习技能(t.id, 物品名);
    if (!记录::取布尔(r, "成功")) return 拒绝(记录::取文本(r, "原因", "学习失败"));
    std::string 描述 = 格式("灵宠学习了【%s】", 物品名);
    描述 += 记录::取文本(r, "操作") == "新增" ? "（新增技能格）"
                                              : 格式("（覆盖第%d格技能）", 记录::取整数(r, "位置") + 1);
    return {true, 描述, true};
}

消耗品使用结果 灵犀玉露(const std::string&, const 字典&, const std::string&) {
    auto t = 选中灵宠();
    if (!t.拒绝.empty()) return 拒绝(t.拒绝);
    const 字典 r = L灵宠.增加随机资质(t.id);
    if (!记录::取布尔(r, "成功")) {
        auto 结果 = 拒绝(记录::取文本(r, "原因", "使用失败"));
        结果.达到上限 = 结果.描述 == "灵宠所有资质已达到上限";
        return 结果;
    }
    return {true, 格式("灵宠%s资质+1", 记录::取文本(r, "资质")), true};
}

消耗品使用结果 九转灵兽丹(const std::string&, const 字典&, const std::string&) {
    auto t = 选中灵宠();
    if (!t.拒绝.empty()) return 拒绝(t.拒绝);
    const 字典 r = L灵宠.强化灵宠(t.id);
    if (记录::取布尔(r, "成功"))
        return {true, 格式("灵宠强化成功！强化+%d，资质各+10", 记录::取整数(r, "强化等级")), true};
    // A failed roll spends the pill.
    if (记录::取文本(r, "原因") == "强化失败") return {true, "强化失败", true};
    auto 结果 = 拒绝(记录::取文本(r, "原因", "使用失败"));
    结果.达到上限 = 结果.描述 == "灵宠已达到最高强化等级";
    return 结果;
}

消耗品使用结果 召唤灵宠(const std::string&, const 字典& 配置, const std::string&) {
    const std::string 名 = 记录::取文本(配置, "灵宠名");
    if (名.empty()) return 拒绝("无效的召唤符配置");
    if (L灵宠.灵宠列表.size() >= L灵宠类::最大灵宠数量) return 拒绝("灵宠空间已满，无法召唤");
    if (!记录::有键(L灵宠.灵宠类型配置, 名)) return 拒绝("召唤失败，灵宠类型不存在");
    // The checks above leave only the automatic release to take the pet, which reports itself.
    if (L灵宠.创建灵宠(名).empty()) return {true, 格式("召唤的灵宠【%s】已被自动放生", 名), true};
    return {true, 格式("成功召唤灵宠【%s】", 名), true};
}

// Many 灵犀玉露 at once: the points go round the aptitudes in shuffled passes up to their caps.
批量使用结果 灵犀玉露批量(const std::string& 物品名, const 字典&, std::int64_t 数量) {
    auto t = 选中灵宠();
    if (!t.拒绝.empty()) return {0, false, t.拒绝};
    auto* 宠 = L灵宠.查找灵宠(t.id);
    if (!宠) return {0, false, "灵宠不存在"};
    if (!(*宠)["资质"].is_object()) (*宠)["资质"] = 空字典();
    auto& 资质 = (*宠)["资质"];
    const std::int64_t 强化 = 记录::取整数(*宠, "强化等级");
    std::vector<std::pair<std::string, std::int64_t>> 余量;
    std::int64_t 总 = 0;
    for (const char* 名 : L灵宠类::资质名列表) {
        余量.emplace_back(名, L灵宠.资质余量(*宠, 名));
        总 += 余量.back().second;
    }
    if (总 == 0) return {0, true, "灵宠所有资质已达到上限"};
    const std::int64_t 用 = std::min(数量, 总);
    for (std::int64_t 剩 = 用; 剩 > 0;) {
        全局随机.打乱(余量);
        for (auto& [名, 余] : 余量) {
            if (剩 == 0) break;
            if (余 == 0) continue;
            资质[名] = 记录::取整数(资质, 名, 1000) + 1;
            --余;
            --剩;
        }
    }
    (*宠)["品级"] = L灵宠.计算品级(资质, 记录::取文本(*宠, "类型"), 强化);
    L灵宠.灵宠数据变化.发出(t.id);
    const std::string 描述 = 格式("灵宠资质+%d", 用);
    L消耗品.消耗品使用完成.发出(物品名, 描述);
    return {用, 用 >= 总, 描述};
}
}  // namespace

void 注册灵宠消耗品() {
    L消耗品.注册效果处理器("灵宠技能书", 技能书);
    L消耗品.注册效果处理器("灵犀玉露", 灵犀玉露);
    L消耗品.注册批量处理器("灵犀玉露", 灵犀玉露批量);
    L消耗品.注册效果处理器("九转灵兽丹", 九转灵兽丹);
    L消耗品.注册效果处理器("召唤灵宠", 召唤灵宠);
}
