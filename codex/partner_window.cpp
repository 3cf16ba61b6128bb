// The partner window: its list, the selection and the detail of the selected partner.
#include "codex/partner_window.h"

#include "codex/partners.h"
#include "core/main_scene.h"
#include "engine/format.h"
#include "engine/paths.h"

// Turns the partner service's state into rows and formatted text that the view reads through the
// accessors. The constructor subscribes to 仙缘变更, so an unlock, a gift or a loaded save rebuilds
// the list, and the detail too when a partner is selected. 显示变化 tells the view to redraw after
// either is rebuilt.
仙缘窗口::仙缘窗口() : 控件("仙缘窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, (游戏场景::高度 - 高度) / 2});
    // Dragged by its 背景, which covers the whole window.
    创建子节点<控件>("背景")->设置尺寸({宽度, 高度});
    隐藏();
    _连接 += L仙缘.仙缘变更.连接到([this] {
        刷新列表();
        if (!当前选中伙伴.empty()) 刷新详情();
    });
    刷新列表();
}

void 仙缘窗口::刷新列表() {
    _列表.clear();
    for (const auto& 名 : L仙缘.获取排序伙伴列表()) {
        const bool 解锁 = L仙缘.是否已解锁(名);
        // The mark is worked out again from 当前选中伙伴, so the selection survives a rebuild of the
        // rows.
        _列表.push_back({名, 解锁 ? 格式("%s Lv.%d", 名, L仙缘.获取亲密度(名)) : 名, 名 == 当前选中伙伴});
    }
    显示变化();
}

void 仙缘窗口::选择伙伴(const std::string& 伙伴名) {
    当前选中伙伴 = 伙伴名;
    // Only the marks change here; the redraw signal comes from 刷新详情.
    for (auto& 项 : _列表) 项.选中 = 项.伙伴名 == 伙伴名;
    刷新详情();
}

void 仙缘窗口::刷新详情() {
    if (当前选中伙伴.empty()) return;
    const 字典* 配置 = 记录::找(L仙缘类::伙伴配置(), 当前选中伙伴);
    if (!配置) return;
    const std::string 图片 = 记录::取文本(*配置, "图片");
    _图片 = 路径::文件存在(路径::游戏数据目录() / 路径::从UTF8(图片)) ? 图片 : "";

    const std::string& 名 = 当前选中伙伴;
    std::string t = 格式("[color=#FFD700]%s[/color]\n", 名);
    const int 等级 = L仙缘.获取亲密度(名);
    if (L仙缘.是否已解锁(名)) {
        t += 格式("亲密度：[color=#FFD700]%d[/color] / %d\n", 等级, L仙缘类::亲密度上限);
        if (等级 >= L仙缘类::亲密度上限) {
            t += "好感度：[color=#FFD700]已满级[/color]\n";
        } else {
            const std::int64_t 好感 = L仙缘.获取好感度(名);
            const std::int64_t 本级 = L仙缘类::获取累计好感度阈值(等级);
            const std::int64_t 下级 = L仙缘类::获取升级所需好感度(等级);
            // Both thresholds are totals counted from zero. At level 3 with 500 points they are
            // 400 and 900, so the line shows 500 / 900 and, within the level, 100/500.
            t += 格式("好感度：[color=#4FC3F7]%d[/color] / %d（本级：%d/%d）\n", 好感, 下级, 好感 - 本级,
                      下级 - 本级);
        }
    } else {
        t += "亲密度：[color=#AAAAAA]未解锁[/color]\n";
    }
    t += "\n" + 记录::取文本(*配置, "描述") + "\n";
    const std::string 效果 = 记录::取文本(*配置, "效果");
    if (!效果.empty()) {
        t += 格式("\n[color=#4FC3F7]增益效果：[/color]%s\n", 效果);
        const 字典& 每级 = (*配置)["每级数值"];
        // The stored number type picks the format: a float is a fraction shown as a percentage, so
        // 0.02 at level 5 reads +2% and +10%, while an integer is shown as a flat amount.
        if (每级.is_number_float()) {
            const double v = 每级.get<double>();
            t += 格式("每级 +%.0f%%，当前 +%.0f%%", v * 100, 等级 * v * 100);
        } else {
            const std::int64_t v = 每级.get<std::int64_t>();
            t += 格式("每级 +%d，当前 +%d", v, 等级 * v);
        }
    } else {
        t += "\n[color=#AAAAAA]增益效果：待定[/color]";
    }
    _信息 = t;
    显示变化();
}
