// The codex window: its pool of cells, the redraws of head, grid and pages, and its controls.
#include "codex/codex_window.h"

#include <algorithm>

#include "character/hooks.h"
#include "codex/codex.h"
#include "codex/codex_cell.h"
#include "core/main_scene.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"

// Creates one page's worth of cells once and hides them; redraws reuse this pool instead of
// building new nodes.
图鉴窗口::图鉴窗口() : 控件("图鉴窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, (游戏场景::高度 - 高度) / 2});
    _网格 = 创建子节点<控件>("网格展示区");
    for (int i = 0; i < 每页数量; ++i) {
        auto* 格 = _网格->创建子节点<图鉴格子>();
        格->设置名称(格式("图鉴格子%d", i));
        // Cells fill row by row: with 4 columns, cell 5 lands in column 1 of row 1, counting from
        // 0.
        格->设置位置({网格左 + (i % 列数) * (图鉴格子::宽度 + 格子间距),
                      网格上 + (i / 列数) * (图鉴格子::高度 + 格子间距)});
        格->隐藏();
        格子对象池.push_back(格);
    }
    隐藏();
}

void 图鉴窗口::_进入树() {
    for (auto* 格 : 格子对象池)
        _连接 += 格->格子点击.连接到([](图鉴格子*, const 字典& 数据) {
            日志::信息(格式("图鉴窗口: 点击条目 %s", 记录::取文本(数据, "条目名")));
        });
    _连接 += L图鉴.功德变化.连接到([this](std::int64_t) { 刷新头部(); });
    // The total in the head depends on every category, but grid and paging only on the one shown.
    _连接 += L图鉴.图鉴条目更新.连接到([this](const std::string& 分类, const std::string&, const 字典&) {
        刷新头部();
        if (分类 != 当前分类) return;
        刷新网格();
        刷新翻页();  // a new entry can open a page
    });
    // The head needs no redraw here, because 从存档恢复 raises 功德变化 just before this signal.
    _连接 += L图鉴.图鉴数据恢复.连接到([this] {
        刷新网格();
        刷新翻页();
    });
    _连接 += L角色挂钩.形象熟练度变化.连接到([this](const std::string&, std::int64_t) {
        if (当前分类 == "幻化") 刷新网格();
        刷新头部();
    });
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (可见) 刷新全部();
    });
    // The window may be gone when the delayed call runs, so the marker is tested before this is
    // touched.
    场景树.延迟调用([活 = 存活标记(), this] {
        if (!活.expired()) 刷新全部();
    });
}

// The page number belongs to the old category, so it restarts at 1. Choosing the current category
// again keeps the page.
void 图鉴窗口::切换分类(const std::string& 新分类) {
    if (新分类 == 当前分类) return;
    当前分类 = 新分类;
    当前页码 = 1;
    刷新全部();
}

void 图鉴窗口::刷新全部() {
    刷新头部();
    刷新网格();
    刷新翻页();
}

void 图鉴窗口::刷新头部() {
    功德文本 = 格式("☯️ 功德: %d", L图鉴.当前总功德);
    const 字典 阶段 = L图鉴.获取当前阶段信息();
    const 字典 当前 = 记录::取字典(阶段, "当前阶段"), 下一 = 记录::取字典(阶段, "下一阶段");
    std::string t;
    if (!当前.empty()) t += "[color=#FFD700]✓ 当前阶段: " + 记录::取文本(当前, "标题", "未知") + "[/color]\n";
    if (!下一.empty())
        t += "\n[color=#87CEEB]➤ 下一阶段: " + 记录::取文本(下一, "标题", "未知") + "[/color]\n" +
             格式("   还需功德: %d (%.1f%%)", 记录::取整数(下一, "还需功德"),
                  记录::取浮点(下一, "进度百分比"));
    t += "\n\n[color=#AAAAAA]━━━ 总进度 ━━━[/color]\n";
    t += 格式("%d/%d 阶段 (%.1f%%)", L图鉴.获取当前功德里程碑等级(), L图鉴类::功德里程碑.size(),
              记录::取浮点(阶段, "总进度"));
    阶段文本 = std::move(t);
    显示变化();
}

// Fills the pool from the current page and hides the cells left over on a short page.
void 图鉴窗口::刷新网格() {
    const 数组 页 = L图鉴.获取分类条目列表(当前分类, 当前页码, 每页数量);
    for (std::size_t i = 0; i < 格子对象池.size(); ++i) {
        if (i < 页.size()) {
            格子对象池[i]->更新显示(页[i]);
            格子对象池[i]->显示();
        } else {
            格子对象池[i]->隐藏();
        }
    }
}

void 图鉴窗口::刷新翻页() {
    const 字典* 数据 = L图鉴.分类数据(当前分类);
    const int 数量 = 数据 ? static_cast<int>(数据->size()) : 0;
    // Rounds up: 25 entries at 12 per page give 3 pages. An empty or unknown category still has 1,
    // which keeps the range of the clamp below valid.
    总页数 = std::max(1, (数量 + 每页数量 - 1) / 每页数量);
    当前页码 = std::clamp(当前页码, 1, 总页数);
    翻页可见 = 数量 > 每页数量;
    页数文本 = 翻页可见 ? 格式("第 %d / %d 页", 当前页码, 总页数) : "";
    上页可用 = 翻页可见 && 当前页码 > 1;
    下页可用 = 翻页可见 && 当前页码 < 总页数;
    显示变化();
}

void 图鉴窗口::_on_上页按钮_pressed() {
    if (当前页码 > 1) --当前页码;
    刷新网格();
    刷新翻页();
}

void 图鉴窗口::_on_下页按钮_pressed() {
    // The limit is the 总页数 last computed by 刷新翻页, which runs again below to update the buttons.
    if (当前页码 < 总页数) ++当前页码;
    刷新网格();
    刷新翻页();
}
