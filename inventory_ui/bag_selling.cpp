// The bag window's batch sell and auto sell: the two selectors, the saved auto-sell choice, the pass
// that sells plain equipment up to a quality (breaking qualities 5 and 6 down into 灵韵结晶), and the
// battle's hold and single pass after an encounter's loot.
#include <algorithm>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/equipment.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "core/settings.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"
#include "inventory_ui/bag_window.h"

const std::array<const char*, 7> 背包窗口::批量选项 = {"批量出售",   "普通",       "稀有及以下", "完美及以下",
                                                       "传说及以下", "神话及以下", "仙器及以下"};
const std::array<const char*, 7> 背包窗口::自动选项 = {
    "自动出售(关)", "普通", "稀有及以下", "完美及以下", "传说及以下", "神话及以下", "仙器及以下"};

int 背包窗口::阈值(const std::string& 选项文本) {
    for (std::size_t i = 1; i < 自动选项.size(); ++i)
        if (选项文本 == 自动选项[i]) return static_cast<int>(i);
    return -1;
}

void 背包窗口::_读取自动回收设置() {
    const auto 值 = L配置.取值(设置键, 自动出售关);
    const std::string 文本 = 值.is_string() ? 值.get<std::string>() : "";
    for (std::size_t i = 0; i < 自动选项.size(); ++i)
        if (文本 == 自动选项[i]) {
            自动选择下标 = static_cast<int>(i);
            自动回收设置 = 文本;
            return;
        }
    日志::警告(格式("[背包窗口] ⚠️ 自动出售设置无效，自动出售将关闭: %s", 值.dump()));
}

void 背包窗口::_on_批量回收按钮_item_selected(int 下标) {
    if (下标 <= 0 || 下标 >= static_cast<int>(批量选项.size())) return;
    执行批量回收(批量选项[static_cast<std::size_t>(下标)]);
    批量选择下标 = 0;
    界面变化();
}

void 背包窗口::执行批量回收(const std::string& 品质等级) {
    const int n = _执行回收逻辑(品质等级);
    if (n > 0)
        L提示::弹出(格式("✓ 批量出售 %d 个物品", n), 1);
    else
        L提示::弹出("无符合条件物品", 2);
}

void 背包窗口::_on_自动回收按钮_item_selected(int 下标) {
    if (下标 < 0 || 下标 >= static_cast<int>(自动选项.size())) return;
    自动选择下标 = 下标;
    自动回收设置 = 自动选项[static_cast<std::size_t>(下标)];
    L配置.设值(设置键, 自动回收设置);
    L提示::弹出(自动回收设置 == 自动出售关 ? "自动出售已关闭" : 格式("自动出售: %s", 自动回收设置), 0);
    界面变化();
}

void 背包窗口::_自动回收结果(int n) {
    if (n < 0) {
        // Off in memory and on the selector; the settings file keeps its value.
        自动回收设置 = 自动出售关;
        自动选择下标 = 0;
        界面变化();
    } else if (n > 0) {
        L提示::弹出(格式("✓ 自动出售 %d 个物品", n), 1);
    }
}

void 背包窗口::检查自动回收() {
    if (自动回收设置 == 自动出售关 || 正在执行自动回收 || 暂停自动回收) return;
    正在执行自动回收 = true;
    const int n = _执行回收逻辑(自动回收设置, true);
    _自动回收结果(n);
    正在执行自动回收 = false;
}

void 背包窗口::执行一次自动回收() {
    auto 存活 = 存活标记();
    场景树.延迟调用([this, 存活] {
        if (存活.expired() || 自动回收设置 == 自动出售关) return;
        const bool 先前 = 暂停自动回收;
        暂停自动回收 = true;
        const int n = _执行回收逻辑(自动回收设置, true);
        暂停自动回收 = 先前;
        _自动回收结果(n);
    });
}

int 背包窗口::_执行回收逻辑(const std::string& 品质等级, bool 跳过玩家装备) {
    const int 上限 = 阈值(品质等级);
    if (上限 < 0) return -1;
    struct 待售 {
        std::string id;
        std::int64_t 价格, 品质, 关卡;
    };
    // Worn and staged pieces are never sold, even where a copy in the bag shares their id.
    std::unordered_set<std::string> 在用;
    for (auto* 槽 : L装备类::槽位顺序) 在用.insert(记录::取文本(L装备.获取装备实例(槽), "唯一ID"));
    for (auto& r : L背包.暂存物品列表) 在用.insert(记录::取文本(r, "唯一ID"));
    const bool 可分解 = L物品数据中心.获取物品资源("灵韵结晶") != nullptr;

    std::vector<待售> 列表;
    for (auto& r : L背包.物品列表) {
        if (!r.is_object()) continue;
        const auto id = 记录::取文本(r, "唯一ID");
        const auto* t = L物品数据中心.获取物品资源(记录::取文本(r, "物品模板"));
        if (id.empty() || !t || t->类型 != 物品类型::装备) continue;
        if (t->部位 == 装备类型::披风 || t->部位 == 装备类型::宝物) continue;
        if (记录::取整数(r, "强化等级") > 0 || L装备类::装备有镶嵌宝石(r)) continue;
        // A quality that is no number is no loot this pass can judge.
        if (r.contains("品质") && !记录::是数字(r["品质"])) continue;
        const auto 品质 = 记录::取整数(r, "品质", 1);
        if (品质 > 上限 || 在用.contains(id) || (跳过玩家装备 && 是玩家装备(id))) continue;
        if ((品质 == 5 || 品质 == 6) && !可分解) {
            日志::错误("[背包窗口] ❌ 缺少灵韵结晶模板，神话与仙器装备不分解");
            continue;
        }
        列表.push_back({id, t->价格, 品质, 记录::取整数(r, "关卡ID", 1)});
    }
    int 数量 = 0;
    std::int64_t 金币 = 0, 结晶 = 0;
    for (auto& e : 列表) {
        if (!L背包.移除物品(e.id, 1)) continue;
        ++数量;
        if (e.品质 == 5 || e.品质 == 6)
            结晶 += 分解材料(e.品质, e.关卡);
        else
            金币 += e.价格;
    }
    if (金币 > 0) L属性.增加金币(金币);
    if (结晶 > 0) L背包.添加物品("灵韵结晶", 结晶);
    return 数量;
}
