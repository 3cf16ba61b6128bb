// Handlers of the look and artifact items. Each checks everything before it changes anything, so a
// refused item is not used up.
#include "pets/unlock_effects.h"

#include "character/consumables.h"
#include "engine/format.h"
#include "engine/log.h"
#include "pets/appearances.h"
#include "pets/artifacts.h"

namespace {
constexpr const char* 分解材料 = "幻天宝录";
constexpr int 分解数量 = 10;
constexpr int 法宝分解数量 = 100;
constexpr int 默认熟练度 = 100;

消耗品使用结果 使用换装(const std::string&, const 字典& 配置, const std::string&) {
    const auto 形象 = 记录::取文本(配置, "形象名称");
    if (形象.empty()) return {false, "无效的换装配置"};
    if (L换装.是否已解锁(形象))
        return L消耗品类::发放物品(分解材料, 分解数量, 格式("已拥有该形象，分解为%s×%d", 分解材料, 分解数量));
    L换装.解锁形象(形象);
    return {true, 格式("解锁幻化形象：%s", 形象), false};
}

消耗品使用结果 使用幻化熟练度(const std::string& 物品名, const 字典& 配置, const std::string&) {
    const auto 形象 = L换装.获取当前形象名称();
    if (形象.empty()) return {false, "请先选择一个形象"};
    if (!L换装.是否已解锁(形象)) return {false, "当前形象未解锁"};
    const auto 数量 = 记录::有键(配置, "数值") ? 记录::取整数(配置, "数值") : 默认熟练度;
    if (数量 <= 0) {
        日志::警告(格式("[L消耗品] ⚠️ 熟练度数量无效: %s × %d", 物品名, 数量));
        return {false, "无效的熟练度配置"};
    }
    L换装.增加形象熟练度(形象, 数量);
    return {true, 格式("%s 熟练度 +%d", 形象, 数量), true};
}

消耗品使用结果 使用法宝(const std::string&, const 字典& 配置, const std::string&) {
    const auto 法宝 = 记录::取文本(配置, "法宝ID");
    if (法宝.empty()) return {false, "无效的法宝配置"};
    if (!L法宝.是否已解锁(法宝)) {
        if (auto 检查 = L法宝.检查解锁(法宝); !检查) return {false, 检查.消息};
        L法宝.解锁法宝(法宝, true);
        return {true, 格式("解锁法宝：%s", 法宝), true};
    }
    auto* t = L法宝.获取法宝资源(法宝);
    if (!t) return {false, "已解锁该法宝"};
    const auto 材料 = t->进阶材料.empty() ? std::string("翠灵晶") : t->进阶材料;
    return L消耗品类::发放物品(材料, 法宝分解数量, 格式("法宝已解锁，分解为%s×%d", 材料, 法宝分解数量));
}
}  // namespace

void 注册换装效果() {
    L消耗品.注册效果处理器("换装", 使用换装);
    L消耗品.注册效果处理器("幻化熟练度", 使用幻化熟练度);
}

void 注册法宝效果() {
    L消耗品.注册效果处理器("法宝", 使用法宝);
}
