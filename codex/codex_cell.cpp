// The codex cell: what it shows for a display record, its progress colours, its tooltip texts and
// the one tooltip that all codex cells share.
#include "codex/codex_cell.h"

#include <memory>
#include <set>

#include "codex/codex.h"
#include "codex/codex_hooks.h"
#include "core/message_log.h"
#include "core/tooltip.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"

namespace {
// Turns the display records built by the codex into what a grid cell shows. 更新显示 fills the cell's
// public fields and then emits 显示变化, and 提示文本 builds the tooltip from the same record by category.
// One tooltip, held in the two variables here, serves all cells: the first hover that needs it
// creates it, and leaving a cell or the tree hides it.
LTooltip* 提示_ = nullptr;
// 提示_ does not own the tooltip, which is a child of the scene root. This marker expires with the
// tooltip, so 共享提示 must be asked before the pointer is used.
std::weak_ptr<bool> 提示存活_;

const char* const 分隔线 = "───────────────";

// The text goes in as it stands, so names must pass through 转义标记 first, as 提示文本 does, or their
// brackets could act as markup.
std::string 着色(const std::string& 色, const std::string& 文本) {
    return "[color=" + 色 + "]" + 文本 + "[/color]";
}
std::string 粗(const std::string& 文本) {
    return "[b]" + 文本 + "[/b]";
}
std::string 百分(double v) {
    return 格式("%.1f%%", v * 100.0);
}

std::string 装备提示(const 字典& d) {
    std::set<std::int64_t> 集合;
    for (auto& q : 记录::取数组(d, "已获品质集合")) 集合.insert(记录::转整数(q));
    // An obtained quality is gold, a lacking one grey.
    auto 品质名 = [&](int q, const char* 名) { return 着色(集合.count(q) ? "#FFD700" : "#808080", 名); };
    std::string t = 粗("品质收集") + " (" + 百分(记录::取浮点(d, "品质进度")) + ")\n";
    t += 着色("#87CEEB", "  (每品质+1功德)") + "\n";
    t +=
        "  " + 品质名(1, "普通") + "  " + "  " + 品质名(2, "稀有") + "  " + "  " + 品质名(3, "完美") + "  \n";
    t += "  " + 品质名(4, "传说") + "  " + "  " + 品质名(5, "神话") + "\n";
    t += 着色("#AAAAAA", 分隔线) + "\n";
    t += 粗("强化等级") + 格式(": +%d (", 记录::取整数(d, "历史最高强化")) +
         百分(记录::取浮点(d, "强化进度")) + ")";
    return t;
}

std::string 怪物提示(const 字典& d) {
    const std::int64_t 击杀 = 记录::取整数(d, "击杀总数");
    // The number of reached milestones doubles as the index of the next one: with 3 reached, 表[3]
    // is the next row and its level is 4.
    const std::size_t n = 记录::取数组(d, "已达成击杀里程碑").size();
    std::string t = 粗("击杀等级") + 格式(": Lv.%d\n", 记录::取整数(d, "等级"));
    t += 粗("总击杀数") + 格式(": %d只\n", 击杀);
    t += 粗("图鉴进度") + ": " + 百分(记录::取浮点(d, "进度")) + "\n\n";
    const 数组& 表 = L图鉴类::怪物击杀里程碑;
    // Must precede every use of 表[n], since n equal to the table size is already past its end.
    if (n >= 表.size()) return t + 着色("#00FF00", 粗("✓ 已达成所有里程碑！"));
    const std::int64_t 需 = 记录::取整数(表[n], "击杀数");
    t += 着色("#87CEEB", 分隔线) + "\n";
    t += 着色("#87CEEB", 粗("下一里程碑")) + "\n";
    t += 着色("#87CEEB", 格式("  等级: Lv.%d", static_cast<std::int64_t>(n) + 1)) + "\n";
    t +=
        着色("#87CEEB", 格式("  还需击杀: %d只 (累计%d只)", std::max<std::int64_t>(0, 需 - 击杀), 需)) + "\n";
    t += 着色("#87CEEB", "  奖励功德: ") + 着色("#FFD700", 格式("+%d点", 记录::取整数(表[n], "功德")));
    return t;
}

std::string 等级提示(const std::string& 分类, const 字典& d) {
    const std::int64_t 等级 = 记录::取整数(d, "等级");
    std::string t;
    if (分类 == "幻化")
        t = 粗("形象星级") + 格式(": ⭐%d\n", 等级);
    else if (分类 == "仙缘")
        t = 粗("亲密度等级") + 格式(": Lv.%d\n", 等级);
    else
        t = 粗(分类 == "法宝" ? "法宝等级" : "技能等级") + 格式(": Lv.%d\n", 等级);
    t += 粗("图鉴进度") + ": " + 百分(记录::取浮点(d, "进度")) + "\n";
    t += 粗("分类") + ": " + 分类 + "\n\n";
    t += 着色("#87CEEB", 粗("功德规则")) + "\n";
    // The same points per level as the tables of 构建等级里程碑: 5 for 幻化 and 法宝, 1 for the others.
    const bool 五点 = 分类 == "幻化" || 分类 == "法宝";
    t += 着色("#87CEEB", 五点 ? "  (每级+5功德)" : "  (每级+1功德)");
    const std::string 名 = 记录::取文本(d, "条目名");
    // Only an unlocked partner gets the affection lines; one at the level cap gets the closing
    // line instead of a next target.
    if (分类 != "仙缘" || !L图鉴挂钩.伙伴已解锁(名)) return t;
    const int 亲密 = L图鉴挂钩.伙伴亲密度(名);
    t += "\n\n";
    if (亲密 >= L图鉴挂钩.取亲密度上限()) return t + 着色("#00FF00", 粗("✓ 已满级！"));
    const int 好感 = L图鉴挂钩.获取好感度 ? L图鉴挂钩.获取好感度(名) : 0;
    const int 所需 = L图鉴挂钩.获取升级所需好感度 ? L图鉴挂钩.获取升级所需好感度(亲密) : 0;
    t += 着色("#87CEEB", 粗("好感度进度")) + "\n";
    t += 着色("#87CEEB", 格式("  当前: %d / %d", 好感, 所需));
    return t;
}
}  // namespace

图鉴格子::图鉴格子() : 控件("图鉴格子") {
    设置尺寸({宽度, 高度});
}

std::string 图鉴格子::进度颜色(double p) {
    // Each bound belongs to the higher band: 0.75 gives #3CB371, 0.74 gives #1E90FF.
    if (p >= 1.0) return "#FFD700";
    if (p >= 0.75) return "#3CB371";
    if (p >= 0.5) return "#1E90FF";
    if (p >= 0.25) return "#FFA500";
    return "#BEBEBE";
}

LTooltip* 图鉴格子::共享提示() {
    return 提示存活_.expired() ? nullptr : 提示_;
}

void 图鉴格子::_隐藏共享提示() {
    if (auto* t = 共享提示(); t && _显示过提示) t->隐藏();
}

void 图鉴格子::更新显示(const 字典& 数据) {
    // Anything but an object becomes an empty dictionary, which then takes the unknown-category
    // branch below. All view fields are reset first, so a reused cell keeps nothing of its
    // previous entry.
    当前数据 = 数据.is_object() ? 数据 : 空字典();
    图标路径.clear();
    名称文本.clear();
    等级文本.clear();
    主进度可见 = 副进度可见 = 等级可见 = false;
    主进度值 = 副进度值 = 0;
    主进度颜色 = 副进度颜色 = 进度颜色(0);
    透明度 = 1.0;
    _隐藏共享提示();

    const std::string 分类 = 记录::取文本(当前数据, "分类");
    const bool 解锁 = 记录::取布尔(当前数据, "已解锁");
    图标路径 = 记录::取文本(当前数据, "图标");
    if (分类 == "装备") {
        名称文本 = 解锁 ? 记录::取文本(当前数据, "物品名", "?") : "???";
        const double 品质 = 记录::取浮点(当前数据, "品质进度"), 强化 = 记录::取浮点(当前数据, "强化进度");
        主进度可见 = 副进度可见 = true;
        // The record holds fractions and the bars take 0 to 100, so 0.6 becomes 60; the colour is
        // chosen from the fraction.
        主进度值 = 品质 * 100;
        主进度颜色 = 进度颜色(品质);
        副进度值 = 强化 * 100;
        副进度颜色 = 进度颜色(强化);
    } else if (L图鉴.分类数据(分类)) {
        名称文本 = 解锁 ? 记录::取文本(当前数据, "条目名", "?") : "???";
        const double 进度 = 记录::取浮点(当前数据, "进度");
        主进度可见 = true;
        主进度值 = 进度 * 100;
        主进度颜色 = 进度颜色(进度);
        const std::int64_t 等级 = 记录::取整数(当前数据, "等级");
        等级可见 = true;
        // Level 0 leaves the label empty although it counts as visible.
        等级文本 = 等级 > 0 ? 格式("Lv.%d", 等级) : "";
    } else {
        图标路径.clear();
        日志::警告(格式("图鉴格子: 未知的分类类型: %s", 分类));
    }
    if (auto* t = 共享提示(); t && _显示过提示) t->设置内容(提示文本(当前数据));
    锁定可见 = !解锁;
    显示变化();
}

std::string 图鉴格子::提示文本(const 字典& 数据) {
    const std::string 分类 = 记录::取文本(数据, "分类");
    if (!L图鉴.分类数据(分类)) return "";
    const std::string 名 = 记录::取文本(数据, 分类 == "装备" ? "物品名" : "条目名", "?");
    std::string t = 着色("#FFD700", 粗(转义标记(名))) + "\n" + 着色("#AAAAAA", 分隔线) + "\n";
    if (分类 == "装备") return t + 装备提示(数据);
    if (分类 == "怪物") return t + 怪物提示(数据);
    return t + 等级提示(分类, 数据);
}

void 图鉴格子::_on_mouse_entered() {
    _鼠标在内 = true;
    if (当前数据.empty()) return;
    透明度 = 0.9;
    显示变化();
    // The tooltip is shown in a deferred call, and by then the cell may be gone or the mouse may
    // have left. The life marker is tested first because _鼠标在内 can be read only while the cell
    // exists.
    场景树.延迟调用([活 = 存活标记(), this] {
        if (活.expired() || !_鼠标在内) return;
        const std::string 文本 = 提示文本(当前数据);
        if (文本.empty()) return;
        if (!共享提示()) {
            // Made under the scene root and not under this cell, so it does not go away with the
            // cell that first needed it.
            提示_ = 场景树.根节点().创建子节点<LTooltip>();
            提示存活_ = 提示_->存活标记();
        }
        _显示过提示 = true;
        提示_->显示(文本);
    });
}

void 图鉴格子::_on_mouse_exited() {
    _鼠标在内 = false;
    透明度 = 1.0;
    显示变化();
    if (auto* t = 共享提示()) t->隐藏();
}

void 图鉴格子::_离开树() {
    // Also stops a deferred call still waiting from showing the tooltip for a cell that has left
    // the tree.
    _鼠标在内 = false;
    if (auto* t = 共享提示()) t->隐藏();
}
