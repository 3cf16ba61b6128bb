// The shop window: tabs, the grid of cells, the purchase dialog, the purchase and its records.
#include "town/shop_window.h"

#include <algorithm>
#include <unordered_set>

#include "core/confirm_dialog.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "core/save_values.h"
#include "core/toast.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "town/shop_cell.h"
#include "town/shop_rules.h"

namespace {
// Sells the products of the shop file: the lists loaded per currency feed the grid, a cell's
// request opens a quantity dialog, and the confirmed answer goes to 购买, which checks, charges,
// records and saves in that order. Grid, dialog and purchase share 已购买记录, from which the remaining
// stock is worked out. The lists have to be loaded before the records are read, because reading
// sorts the counts by whether their ID is still listed. Cells and dialog are held by raw pointer:
// a grid refresh replaces the cells, and the dialog is paired with a life flag.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "仙坊窗口", [] { return std::make_unique<仙坊窗口>(); }), true);

// A record of counts {ID: whole number ≥ 0}, read by the save's own rule for an entry. Products
// the file no longer lists keep their counts while the record stays within what the save keeps of
// it, the listed ones always: a product put back is not sold again.
字典 计数记录(const 字典& v, const std::unordered_set<std::string>& 在售, 记录校验& 查) {
    字典 r = 空字典();
    if (!v.is_object()) {
        查.记下("购买记录不是字典");
        return r;
    }
    // The room left for delisted products. Both sizes are unsigned, so the min keeps the
    // difference from wrapping: were the capacity 100 with 120 products listed, the result is 0
    // and not a huge number.
    const std::size_t 下架上限 = 存档值规则::仙坊记录容量 - std::min(在售.size(), 存档值规则::仙坊记录容量);
    std::size_t 下架数 = 0;
    for (auto& [id, n] : v.items()) {
        if (!在售.count(id) && !查.容得下("下架商品的购买记录", 下架数, 下架上限)) continue;
        if (auto 次 = 存档值规则::购买次数(id, n, 查)) {
            记录::追加新键(r, id, *次);  // the keys of an object are distinct already
            // Counted after the entry was accepted, so a rejected count uses up no room.
            下架数 += !在售.count(id);
        }
    }
    return r;
}
}  // namespace

// Fills rows from the left: the eighth cell has i = 7 and stands in column 1 of row 1. Children
// that are not controls take no place.
void 商品网格::排列() {
    int i = 0;
    for (auto& c : 子节点()) {
        auto* k = dynamic_cast<控件*>(c.get());
        if (!k) continue;
        const auto 格 = k->尺寸();
        k->设置位置({(i % 列数) * (格.x + 间距), (i / 列数) * (格.y + 间距)});
        ++i;
    }
    // Rounds up, so 13 cells need (13 + 5) / 6 = 3 rows. An empty tab still gets the height of one
    // row.
    const double 行数 = std::max(1, (i + 列数 - 1) / 列数);
    设置尺寸({列数 * (商店格子::格子尺寸.x + 间距) - 间距, 行数 * (商店格子::格子尺寸.y + 间距) - 间距});
}

仙坊窗口::仙坊窗口() : 控件("仙坊窗口"), 配置路径(仙坊文件::默认路径()) {
    auto* 背景 = 创建子节点<控件>("背景");
    背景->创建子节点<控件>("关闭按钮");
    auto* 选择 = 背景->创建子节点<控件>("选择容器");
    for (auto* 名 : 分类名称) 选择->创建子节点<控件>(名);
    _网格 = 背景->创建子节点<控件>("商品容器")->创建子节点<商品网格>();
    设置尺寸(窗口尺寸);
    设置位置({(游戏场景::宽度 - 窗口尺寸.x) / 2, (游戏场景::高度 - 窗口尺寸.y) / 2});
    隐藏();
}

// The dialog hangs under the root and would not go away with the window's own children.
仙坊窗口::~仙坊窗口() {
    _丢弃弹窗();
}

std::vector<字典>& 仙坊窗口::商品列表(商品分类 分类) {
    switch (分类) {
        case 商品分类::灵石:
            return 灵石商品列表;
        case 商品分类::灵韵结晶:
            return 灵韵结晶商品列表;
        case 商品分类::妖魂玉:
            return 妖魂玉商品列表;
        default:
            return 金币商品列表;
    }
}

const char* 仙坊窗口::分类颜色(商品分类 分类) {
    switch (分类) {
        case 商品分类::金币:
            return "gold";
        case 商品分类::灵石:
            return "cyan";
        case 商品分类::灵韵结晶:
            return "darkcyan";
        case 商品分类::妖魂玉:
            return "mediumpurple";
    }
    return "white";
}

std::string 仙坊窗口::今日日期() {
    const auto t = 时钟::当前本地时间();
    return 格式("%04d-%02d-%02d", t.年, t.月, t.日);
}

// Entering the tree again must not connect the signals twice, hence the flag.
void 仙坊窗口::_进入树() {
    if (_已初始化) return;
    _已初始化 = true;
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (可见)
            刷新网格();
        else
            _丢弃弹窗();
    });
    _连接 += L存档.读档成功.连接到([this] {
        读取购买记录();
        刷新网格();
    });
    // Loading the file already draws the cells, but with the records still unread; the last
    // refresh draws them with the counts applied.
    重新加载配置();
    读取购买记录();
    刷新网格();
}

// ---- the file and the records ----

void 仙坊窗口::重新加载配置() {
    // An unreadable file leaves all four lists as they were, and a tab without a readable list
    // keeps its previous products. Pointers from 查找商品 into a replaced list become invalid here.
    if (auto 内容 = 仙坊文件::读取(配置路径)) {
        for (int i = 0; i < 分类数量; ++i)
            if (auto& 列表 = (*内容)[static_cast<std::size_t>(i)]) 商品列表(static_cast<商品分类>(i)) = *列表;
    }
    刷新网格();
}

void 仙坊窗口::读取购买记录() {
    const 字典 数据 = L存档.读取完整存档数据();
    if (!数据.empty()) {
        std::unordered_set<std::string> 在售;
        for (auto* 列表 : {&金币商品列表, &灵石商品列表, &灵韵结晶商品列表, &妖魂玉商品列表})
            for (auto& 商品 : *列表) 在售.insert(记录::取文本(商品, "ID"));
        if (const auto* v = 记录::找(数据, "仙坊购买记录")) {
            记录校验 查("[仙坊]", "仙坊购买记录");
            已购买记录 = 计数记录(*v, 在售, 查);
        }
        if (const auto* v = 记录::找(数据, "仙坊每日购买")) {
            记录校验 查("[仙坊]", "仙坊每日购买");
            每日购买记录 = 空字典();
            const auto 今日 = 今日日期();
            if (!v->is_object()) 查.记下("每日购买记录不是字典");
            if (const auto* 今 = 记录::找(*v, 今日)) 每日购买记录[今日] = 计数记录(*今, 在售, 查);
        }
    }
    _保留今日记录();
}

// The daily tally keeps today's entry only: one entry per day played would pile up in the save.
void 仙坊窗口::_保留今日记录() {
    const auto 今日 = 今日日期();
    // Today's entry is taken out before the record is emptied. Afterwards the record holds one
    // key, today's date.
    字典 今 = 记录::取字典(每日购买记录, 今日);
    每日购买记录 = 空字典();
    每日购买记录[今日] = std::move(今);
}

// ---- tabs and grid ----

void 仙坊窗口::切换分类(商品分类 分类) {
    if (分类 == 当前分类) return;
    当前分类 = 分类;
    界面变化();
    刷新网格();
}

字典 仙坊窗口::获取显示数据(const 字典& 商品) const {
    return 仙坊规则::显示数据(商品, 已购买记录);
}

// Connections and the ID map go first, since both refer to cells that are about to be removed.
// Pointers got from 格子 earlier are invalid after this call.
void 仙坊窗口::刷新网格() {
    _格子连接.clear();
    _格子表.clear();
    while (!_网格->子节点().empty()) _网格->移除子节点(_网格->子节点().back().get());
    for (auto& 商品 : 商品列表(当前分类)) {
        auto* 格 = _网格->创建子节点<商店格子>();
        格->设置商品(获取显示数据(商品));
        _格子连接.push_back(格->购买请求.连接到([this](const 字典& d) { _on_购买请求(d); }));
        _格子表[记录::取文本(商品, "ID")] = 格;
    }
    _网格->排列();
}

// Searches the four lists, not just the current tab, and returns the first match. The pointer
// leads into a list and lasts until that list is replaced.
const 字典* 仙坊窗口::查找商品(const std::string& 商品ID) const {
    for (auto* 列表 : {&金币商品列表, &灵石商品列表, &灵韵结晶商品列表, &妖魂玉商品列表})
        for (auto& 商品 : *列表)
            if (记录::取文本(商品, "ID") == 商品ID) return &商品;
    return nullptr;
}

// Null when the product has no cell in the current tab.
商店格子* 仙坊窗口::格子(const std::string& 商品ID) const {
    auto it = _格子表.find(商品ID);
    return it == _格子表.end() ? nullptr : it->second;
}

// ---- showing ----

void 仙坊窗口::打开窗口() {
    显示();
    刷新网格();
}

void 仙坊窗口::关闭窗口() {
    隐藏();
}

void 仙坊窗口::强制刷新() {
    if (可见()) 刷新网格();
}

void 仙坊窗口::_on_关闭按钮_pressed() {
    _丢弃弹窗();
    隐藏();
}

// The dialog can be freed without the window hearing of it, so the raw pointer counts only while
// its life flag has not expired.
L弹窗* 仙坊窗口::当前弹窗() const {
    return _弹窗 && !_弹窗存活.expired() ? _弹窗 : nullptr;
}

void 仙坊窗口::_丢弃弹窗() {
    if (auto* d = 当前弹窗()) {
        d->关闭();
        d->队列释放();
    }
    _弹窗 = nullptr;
}

// ---- buying ----

void 仙坊窗口::_on_购买请求(const 字典& 商品数据) {
    const std::string id = 记录::取文本(商品数据, "ID");
    const 字典* 商品 = 查找商品(id);
    if (!商品) return void(L提示::弹出("❌ 该商品已下架", 2));
    // The file's product, not the cell's copy: the records may have moved on since it was drawn.
    if (auto r = 仙坊规则::检查购买(*商品, 1, 已购买记录); !r) return void(L提示::弹出(r.消息, 2));

    const std::string 名称 = 记录::取文本(*商品, "名称", "未知物品");
    const std::string 货币 = 记录::取文本(*商品, "货币类型", "金币");
    const auto 单价 = 记录::取整数(*商品, "售价");
    const auto 库存 = 仙坊规则::剩余库存(*商品, 已购买记录);
    const bool 一次性 = 记录::取布尔(*商品, "一次性");
    const std::string 描述 = 记录::取文本(*商品, "描述");

    std::int64_t 最大 = 1;
    if (!一次性) {
        const auto 货币上限 = 单价 > 0 ? 仙坊规则::货币余额(货币) / 单价 : 仙坊规则::无限数量;
        const auto 库存上限 = 库存 >= 0 ? 库存 : 仙坊规则::无限数量;
        // The tightest limit wins: a balance of 1000 at a price of 300 allows 3, and a stock of 2
        // lowers that to 2. A free product has no currency limit, which also avoids dividing by
        // zero. INT32_MAX keeps the cast to the dialog's int in range.
        最大 = std::min({货币上限, 库存上限, std::int64_t{INT32_MAX}});
    }

    std::string 文本;
    if (!描述.empty()) 文本 += 描述 + "\n";
    文本 += 格式("单价: %s%s/个\n", 仙坊规则::格式化价格(单价), 仙坊规则::货币名称(货币));
    文本 += 库存 >= 0 ? 格式("当前库存: %d个", 库存) : std::string("库存: 无限");
    if (一次性) 文本 += "\n[color=yellow]⚠️ 此为一次性商品[/color]";

    _丢弃弹窗();
    auto* d = L弹窗::创建();  // under the root: centred on the screen, above every window
    _弹窗 = d;
    _弹窗存活 = d->存活标记();
    d->设置内容(格式("购买 - %s", 名称), 文本);
    d->启用数量选择(static_cast<int>(最大), 1, static_cast<int>(std::min<std::int64_t>(单价, INT32_MAX)),
                    "购买", 货币);
    // The dialog can outlive the window, so the callback tests this flag before it touches the
    // window. It captures the ID and name by value, because the product pointer may be stale by
    // the time the player answers.
    auto 存活 = 存活标记();
    d->弹出([this, 存活, id, 名称](const 字典& 结果) {
        if (存活.expired()) return;
        _丢弃弹窗();  // answered: freed once this frame's work is done
        if (!记录::取布尔(结果, "确定")) {
            日志::信息(格式("[仙坊] ❌ 用户取消购买: %s", 名称));
            return;
        }
        const auto 数量 = 记录::取整数(结果, "数量", 1);
        日志::信息(格式("[仙坊] 🛒 用户确认购买: %s x%d", 名称, 数量));
        购买(id, 数量);
    });
}

bool 仙坊窗口::购买(const std::string& 商品ID, std::int64_t 数量) {
    const 字典* p = 查找商品(商品ID);
    if (!p) {
        L提示::弹出("❌ 该商品已下架", 2);
        return false;
    }
    // A copy, so the steps below do not depend on the list staying unchanged.
    const 字典 商品 = *p;
    // Checked again although the dialog was opened after a check for one unit: the quantity is now
    // known, and balance, bag or records may have changed while it stood open.
    const auto 检查 = 仙坊规则::检查购买(商品, 数量, 已购买记录);
    if (!检查) {
        L提示::弹出(检查.消息, 2);
        return false;
    }
    if (!仙坊规则::执行购买(商品, 数量, 检查.总价)) {
        L提示::弹出("❌ 购买失败！货币不足或扣除失败", 2);
        return false;
    }
    // Recorded before saving, so that the save holds the count together with the goods. A refused
    // or failed purchase returns earlier and leaves the records alone.
    _记录购买(商品, 数量);
    L存档.保存游戏();
    if (auto* 格 = 格子(商品ID)) 格->设置商品(获取显示数据(商品));
    const std::string 货币 = 记录::取文本(商品, "货币类型", "金币");
    L提示::弹出(格式("✅ 成功购买：%s x%d (花费%s%d)", 记录::取文本(商品, "名称", "未知物品"), 数量,
                     仙坊规则::货币名称(货币), 检查.总价),
                3);
    return true;
}

void 仙坊窗口::_记录购买(const 字典& 商品, std::int64_t 数量) {
    const std::string id = 记录::取文本(商品, "ID");
    // A one-time product is a mark rather than a sum: its count is set to 1 and the daily tally is
    // not touched.
    if (记录::取布尔(商品, "一次性")) {
        已购买记录[id] = 1;
        return;
    }
    已购买记录[id] = 记录::加计数(记录::取整数(已购买记录, id), 数量);
    // Past midnight this drops yesterday's tally and creates today's entry, which the next line
    // then adds to.
    _保留今日记录();
    auto& 今 = 每日购买记录[今日日期()];
    今[id] = 记录::加计数(记录::取整数(今, id), 数量);
}
