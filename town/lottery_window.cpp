// The lottery window: the ring of prize cells, the checked-then-done single pick and ten-pick, and
// the spin and the ten-pick reveal that show what was already granted.
#include "town/lottery_window.h"

#include "character/backpack.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "inventory_ui/grid_container.h"
#include "inventory_ui/item_cell.h"
#include "town/lottery_rules.h"

namespace {
// Settles a draw completely at the click and then replays it as highlights on the ring. A click
// handler runs _检查抽奖, which changes nothing, then _执行抽奖, which takes tickets, advances the save's
// counter and grants the prizes; after that it arms the spin or the ten-pick reveal. _每帧 drives
// whichever is armed, and its end writes the prize messages and starts the countdown that clears
// the lights. One index serves as both prize row and ring position, and 顺时针索引 turns it into a grid
// cell. The initialiser below registers the window with the main scene during static
// initialisation.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "抽奖窗口", [] { return std::make_unique<抽奖窗口>(); }), true);
}  // namespace

抽奖窗口::抽奖窗口() : 控件("抽奖窗口"), 奖品配置(抽奖规则::默认奖品配置()) {
    设置尺寸({宽度, 高度});
    设置位置({560, 150});
    隐藏();
    auto* 背景 = 创建子节点<控件>("背景");
    背景->设置尺寸({宽度, 高度});
    _容器 = 背景->创建子节点<格子容器>("奖品格子容器", 网格大小, 物品格子::边长, 8);
    // Six cells have five gaps, so one gap of 8 is taken off before the grid is centred.
    _容器->设置位置({(宽度 - (网格大小 * (物品格子::边长 + 8) - 8)) / 2, 60});
    每帧回调 = [this](double 秒) { _每帧(秒); };
}

void 抽奖窗口::_进入树() {
    // The cells are built on the first entry only and survive leaving the tree. The prize table is
    // read at that moment, so later changes to it do not reach the cells' icons.
    if (_格子列表.empty()) _构建轮盘();
    _连接 += L背包.背包物品变化.连接到([this] { _on_背包物品变化(); });
    状态变化();
}

void 抽奖窗口::_构建轮盘() {
    _顺时针反向映射.clear();
    // The inverse of 顺时针索引: ring position 6 is grid cell 11, so key 11 holds 6.
    for (int p = 0; p < 边框格子数; ++p) _顺时针反向映射[顺时针索引[static_cast<std::size_t>(p)]] = p;
    for (int i = 0; i < 总格子数; ++i) {
        auto* 格 = _容器->创建子节点<物品格子>("抽奖");
        格->设置名称("格子" + std::to_string(i));
        _格子列表.push_back(格);
        if (!_顺时针反向映射.contains(i)) {
            // The cell is still created, because the grid needs all 36 to keep the ring in shape
            // and 环格子 checks for that count.
            格->调制 = {1, 1, 1, 0};  // inner cells take no part in the wheel
            continue;
        }
        // A ring cell opens no menu; hovering still shows the info box.
        _格子连接 += 格->左键点击.连接到([](物品格子* g) { g->阻止拾取 = true; });
        const int p = _顺时针反向映射[i];
        const auto 名 = _行物品(p);
        if (名.empty()) continue;
        格->物品模板 = 名;
        格->物品实例数据 = 字典{{"物品模板", 名}};
        const auto 图标 = L物品数据中心.获取物品图标(名);
        格->设置物品数据(图标.empty() ? 字典{{"数量", 1}} : 字典{{"图标", 图标}, {"数量", 1}});
    }
    _容器->排列();
}

std::string 抽奖窗口::_行物品(int 行) const {
    // A table shorter than the ring yields "" for the remaining positions, which callers treat as
    // a cell without a prize.
    if (行 < 0 || 行 >= static_cast<int>(奖品配置.size()) || 行 >= 边框格子数) return "";
    return 记录::取文本(奖品配置[static_cast<std::size_t>(行)], "物品");
}

std::string 抽奖窗口::抽奖券文本() const {
    return 格式("抽奖券:%d", L背包.获取物品数量(抽奖券));
}

物品格子* 抽奖窗口::环格子(int 环位置) const {
    // Before the wheel is built the list is empty, so the size test gives nullptr instead of
    // reading past its end.
    if (环位置 < 0 || 环位置 >= 边框格子数 || _格子列表.size() != 总格子数) return nullptr;
    return _格子列表[static_cast<std::size_t>(顺时针索引[static_cast<std::size_t>(环位置)])];
}

bool 抽奖窗口::已高亮(int 环位置) const {
    return 环位置 >= 0 && 环位置 < 边框格子数 && _高亮[static_cast<std::size_t>(环位置)];
}

颜色 抽奖窗口::格子边框颜色(int 环位置) const {
    return 已高亮(环位置) ? 高亮颜色 : _获取格子品质颜色(环位置);
}

颜色 抽奖窗口::_获取格子品质颜色(int 环位置) const {
    const auto 名 = _行物品(环位置);
    const auto* t = 名.empty() ? nullptr : L物品数据中心.获取物品资源(名);
    if (!t) return 物品格子::空边框;
    return Item::获取品质边框颜色(t->品质值());
}

// ---- the draw: check everything, then do everything ----

抽奖窗口::抽奖检查 抽奖窗口::_检查抽奖(int 张数) const {
    // 成功 starts false, so each early return only has to fill in the message.
    抽奖检查 r;
    const auto 不足 = 格式("抽奖券不足！需要%d张", 张数);
    if (L背包.获取物品数量(抽奖券) < 张数) {
        r.消息 = 不足;
        return r;
    }
    // Rows past the ring cannot be drawn: the table is cut at 20 rows.
    std::vector<字典> 表(奖品配置.begin(),
                         奖品配置.begin() + std::min<std::ptrdiff_t>(奖品配置.size(), 边框格子数));
    // The counter is read but not advanced, so a refused draw gives the same rows when it is tried
    // again with the same table.
    r.行 = 抽奖规则::预抽(表, L存档.存档唯一ID, L存档.抽奖次数, 张数);
    std::vector<模板数量> 奖品;
    for (int 行 : r.行) {
        if (行 < 0) {
            日志::错误("[抽奖窗口] ❌ 奖品配置没有可抽取的奖品");
            r.消息 = "奖品配置有误，暂时无法抽奖";
            return r;
        }
        const auto 名 = _行物品(行);
        // A row without an item name is a blank: it passes the check and grants nothing, but its
        // ticket is still spent.
        if (名.empty()) continue;
        if (!L物品数据中心.获取物品资源(名)) {
            日志::错误(格式("[抽奖窗口] ❌ 奖品模板不存在: %s", 名));
            r.消息 = 格式("奖品数据有误：%s", 名);
            return r;
        }
        奖品.push_back({名, 1});
    }
    // All prizes go into one check, so a ten-pick is tested for room as a whole, not prize by
    // prize.
    if (auto 放入 = L背包.检查可放入(奖品); !放入) {
        r.消息 = 放入.消息;
        return r;
    }
    r.成功 = true;
    return r;
}

bool 抽奖窗口::_执行抽奖(const 抽奖检查& 检查, int 张数) {
    // Payment comes first: if it is refused, the counter has not moved and no prize has been
    // added.
    if (!L背包.移除物品By模板(抽奖券, 张数)) {
        L提示::弹出(格式("抽奖券不足！需要%d张", 张数), 2);
        return false;
    }
    // One counter value is used up per ticket. Ten picks from 7 use 7 to 16 and leave 17, so the
    // next draw starts on an unused seed.
    L存档.抽奖次数 += 张数;
    for (int 行 : 检查.行) _发放奖品(行);
    return true;
}

void 抽奖窗口::_发放奖品(int 行) {
    const auto 名 = _行物品(行);
    if (名.empty()) return;
    // The check found room; a refusal here means the bag changed underneath, so say what was lost.
    if (!L背包.添加物品(名, 1)) L消息.添加系统(格式("背包已满，%s丢失", 名));
}

void 抽奖窗口::_记录奖品(int 行) {
    const auto 名 = _行物品(行);
    if (!名.empty()) L消息.添加物品(格式("[color=#FFD700]🎉 抽奖获得：%s！[/color]", 名));
}

void 抽奖窗口::_on_抽奖按钮点击() {
    if (!按钮可用()) return;
    const auto 检查 = _检查抽奖(单抽消耗);
    if (!检查.成功) {
        L提示::弹出(检查.消息, 2);
        return;
    }
    if (!_执行抽奖(检查, 单抽消耗)) return;
    _正在抽奖 = true;
    _目标位置 = 检查.行.front();
    // The spin starts where the previous one stopped and its length ends it exactly on the target.
    // _完成抽奖 relies on this when it reports the prize at the pointer's position.
    _总步数 = 抽奖规则::总步数(_当前顺时针位置, _目标位置);
    _步数间隔列表 = 抽奖规则::步数间隔计划(_总步数);
    _当前步序 = 0;
    // The plan cannot be empty here, as a spin has at least 40 steps.
    _当前间隔 = _步数间隔列表.front();
    _累计时间 = 0;
    // Cancels the countdown of an earlier draw, which would otherwise put out the new highlights
    // halfway through.
    _清除倒计时 = -1;
    _清除高亮();
    状态变化();
}

void 抽奖窗口::_on_十连按钮点击() {
    if (!按钮可用()) return;
    const auto 检查 = _检查抽奖(十连消耗);
    if (!检查.成功) {
        L提示::弹出(检查.消息, 2);
        return;
    }
    if (!_执行抽奖(检查, 十连消耗)) return;
    _正在十连 = true;
    _清除倒计时 = -1;
    _清除高亮();
    _十连结果列表 = 检查.行;
    // The first result is lit right here, so the timed reveal goes on from index 1.
    _十连当前索引 = 1;
    _十连累计时间 = 0;
    _设置格子高亮(_十连结果列表.front(), true);
    状态变化();
}

void 抽奖窗口::_on_关闭按钮_pressed() {
    隐藏();
    if (auto* 父 = 父节点())
        if (auto* 乞灵 = 父->获取子节点("乞灵窗口")) 乞灵->显示();
}

// ---- what the animation shows ----

void 抽奖窗口::_每帧(double 秒) {
    if (_清除倒计时 >= 0) {
        _清除倒计时 -= 秒;
        if (_清除倒计时 < 0) _清除高亮();
    }
    if (_正在抽奖) {
        _累计时间 += 秒;
        if (_累计时间 >= _当前间隔) {
            // The remainder is carried over: 0.05 s against a delay of 0.03 leaves 0.02. At most
            // one step is taken per call, so a long frame is made up in the following ones.
            _累计时间 -= _当前间隔;
            _前进一步();
        }
    } else if (_正在十连) {
        // Tested before the loop, so the last cell is lit in one call and the reveal ends in a
        // later one.
        if (_十连当前索引 >= static_cast<int>(_十连结果列表.size())) {
            _完成十连();
            return;
        }
        _十连累计时间 += 秒;
        const double 间隔 = 十连总时长 / 十连消耗;
        // With 0.3 s between cells, a frame of 0.7 s lights two and keeps 0.1. A row drawn twice
        // lights the same cell again, so fewer than ten cells may end up lit.
        while (_十连累计时间 >= 间隔 && _十连当前索引 < static_cast<int>(_十连结果列表.size())) {
            _十连累计时间 -= 间隔;
            _设置格子高亮(_十连结果列表[static_cast<std::size_t>(_十连当前索引++)], true);
        }
    }
}

void 抽奖窗口::_前进一步() {
    _设置格子高亮(_当前顺时针位置, false);
    _当前顺时针位置 = (_当前顺时针位置 + 1) % 边框格子数;
    _设置格子高亮(_当前顺时针位置, true);
    ++_当前步序;
    // Has to precede the lookup below: after the last step the index equals the plan's size.
    if (_当前步序 >= _总步数) {
        _完成抽奖();
        return;
    }
    _当前间隔 = _步数间隔列表[static_cast<std::size_t>(_当前步序)];
}

void 抽奖窗口::_完成抽奖() {
    _正在抽奖 = false;
    _记录奖品(_当前顺时针位置);
    _清除倒计时 = 单抽清除延时;
    状态变化();
}

void 抽奖窗口::_完成十连() {
    _正在十连 = false;
    // The items have been in the bag since the click; only the messages wait for the end of the
    // reveal, so as not to give it away.
    for (int 行 : _十连结果列表) _记录奖品(行);
    _清除倒计时 = 十连清除延时;
    状态变化();
}

void 抽奖窗口::_设置格子高亮(int 环位置, bool 高亮) {
    if (环位置 < 0 || 环位置 >= 边框格子数) return;
    _高亮[static_cast<std::size_t>(环位置)] = 高亮;
    状态变化();
}

void 抽奖窗口::_清除高亮() {
    _高亮.fill(false);
    状态变化();
}
