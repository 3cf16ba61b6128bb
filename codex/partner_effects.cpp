// The consumable effects of the partner items: a token unlocks its partner (or turns into peaches
// once the partner is known), a gift raises the affection of the partner selected in the window.
#include <algorithm>

#include "character/consumables.h"
#include "codex/partner_window.h"
#include "codex/partners.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"

namespace {

// Two item types meet the partner service here through handlers that 启动 registers with the
// consumables service. A token acts on the partner named in its own record, so it works with the
// window closed. Both gift handlers first pass through 检查礼物, which takes its target from the open
// partner window and returns either a target or a ready refusal.
constexpr const char* 兑换物品 = "瑶池蟠桃";
constexpr std::int64_t 兑换数量 = 3;

// The gift's target, or the refusal. `达到上限` is set for a partner at the cap.
struct 礼物目标 {
    // Stays empty until all the checks have passed, because 可用() reads an empty name as a refusal.
    std::string 伙伴名;
    std::int64_t 好感度 = 0;
    消耗品使用结果 拒绝;
    bool 可用() const { return !伙伴名.empty(); }
};

礼物目标 检查礼物(const 字典& 配置) {
    礼物目标 r;
    auto* 窗口 = dynamic_cast<仙缘窗口*>(场景树.根节点().获取节点(仙缘窗口::路径));
    if (!窗口 || !窗口->可见()) {
        r.拒绝 = {false, "请先打开仙缘窗口并选中伙伴"};
        return r;
    }
    const std::string 名 = 窗口->当前选中伙伴;
    if (名.empty() || !L仙缘.是否已解锁(名)) {
        r.拒绝 = {false, "请先在仙缘窗口选中已解锁的伙伴"};
        return r;
    }
    const std::int64_t 值 = 记录::取整数(配置, "好感度");
    if (值 <= 0) {
        日志::警告(格式("[仙缘] 礼物的好感度无效: %d", 值));
        r.拒绝 = {false, "无效的礼物配置"};
        return r;
    }
    if (L仙缘.获取亲密度(名) >= L仙缘类::亲密度上限) {
        r.拒绝 = {false, "好感度已满", false, true};
        return r;
    }
    r.伙伴名 = 名;
    r.好感度 = 值;
    return r;
}

消耗品使用结果 使用信物(const std::string&, const 字典& 配置, const std::string&) {
    const std::string 名 = 记录::取文本(配置, "伙伴名");
    if (名.empty() || !L仙缘类::伙伴配置().contains(名)) return {false, "无效的信物配置"};
    // 解锁伙伴 also refuses a partner already unlocked, so that case is split off first and goes to
    // the peach exchange below.
    if (!L仙缘.是否已解锁(名)) {
        if (!L仙缘.解锁伙伴(名)) return {false, "无效的信物配置"};
        return {true, 格式("解锁仙缘伙伴：%s", 名), true};
    }
    auto r = L消耗品类::发放物品(兑换物品, 兑换数量,
                                 格式("%s已解锁，信物自动兑换为%s×%d", 名, 兑换物品, 兑换数量));
    if (!r.成功) r.描述 = "背包已满，无法兑换";
    return r;
}

消耗品使用结果 使用礼物(const std::string&, const 字典& 配置, const std::string&) {
    auto 目标 = 检查礼物(配置);
    if (!目标.可用()) return 目标.拒绝;
    const int 升级 = L仙缘.增加好感度(目标.伙伴名, 目标.好感度);
    std::string 描述 =
        格式("%s好感度+%d（当前：%d）", 目标.伙伴名, 目标.好感度, L仙缘.获取好感度(目标.伙伴名));
    if (升级 > 0) 描述 += 格式("，亲密度提升至%d级", L仙缘.获取亲密度(目标.伙伴名));
    return {true, 描述, true};
}

批量使用结果 批量使用礼物(const std::string&, const 字典& 配置, std::int64_t 数量) {
    auto 目标 = 检查礼物(配置);
    if (!目标.可用()) return {0, 目标.拒绝.达到上限, 目标.拒绝.描述};
    const std::int64_t 余量 =
        L仙缘类::获取累计好感度阈值(L仙缘类::亲密度上限) - L仙缘.获取好感度(目标.伙伴名);
    // Rounds up so the last gift may overshoot instead of leaving the partner just short. With 250
    // points missing and 100 per gift, (250 + 99) / 100 gives 3, and a larger stack is cut to
    // those 3.
    const std::int64_t 可用 = std::min(数量, (余量 + 目标.好感度 - 1) / 目标.好感度);
    if (可用 <= 0) return {0, true, "好感度已满"};
    // One call for the whole batch, so listeners of 仙缘变更 refresh once and not once per gift.
    L仙缘.增加好感度(目标.伙伴名, 目标.好感度 * 可用);
    const bool 满 = L仙缘.获取亲密度(目标.伙伴名) >= L仙缘类::亲密度上限;
    std::string 描述 = 格式("%s好感度+%d", 目标.伙伴名, 目标.好感度 * 可用);
    if (满) 描述 += "，好感度已满";
    return {可用, 满, 描述};
}

}  // namespace

void L仙缘类::_注册消耗品效果() {
    L消耗品.注册效果处理器("信物", 使用信物);
    L消耗品.注册效果处理器("礼物", 使用礼物);
    L消耗品.注册批量处理器("礼物", 批量使用礼物);
}
