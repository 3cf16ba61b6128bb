// The card-flip window: dealing, single flips and the one-click opening (each checked before a
// ticket is taken), the next deal, and the round the save keeps.
#include "town/card_flip_window.h"

#include <algorithm>

#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/record_check.h"
#include "inventory_ui/grid_container.h"
#include "inventory_ui/item_cell.h"

namespace {
// Registers the card flip window with the main scene and runs its rounds. A click passes _检查翻牌,
// which leaves the round and the bag alone, then _翻开格子, which takes the ticket, advances the round
// and grants the prize; _每帧 afterwards only shows and logs the result. The one-click opening loops
// over the same two steps without the turn. The round sits in _局, which 保存进度 writes out and 加载进度
// replaces.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "翻牌窗口", [] { return std::make_unique<翻牌窗口>(); }), true);

const char* const 大奖已出 = "已翻出大奖，请进入下一轮！";

void 显示物品(物品格子& 格, const std::string& 名) {
    格.物品模板 = 名;
    格.物品实例数据 = 字典{{"物品模板", 名}};
    const auto 图标 = L物品数据中心.获取物品图标(名);
    格.设置物品数据(图标.empty() ? 字典{{"数量", 1}} : 字典{{"图标", 图标}, {"数量", 1}});
}
}  // namespace

翻牌窗口::翻牌窗口() : 控件("翻牌窗口") {
    设置尺寸({宽度, 高度});
    设置位置({500, 120});
    隐藏();
    auto* 背景 = 创建子节点<控件>("背景");
    背景->设置尺寸({宽度, 高度});
    _容器 = 背景->创建子节点<格子容器>("翻牌容器", 列数, 物品格子::边长, 8);
    // Eight cells with a gap of 8 after each, less the last gap, make the grid's width; half of
    // what is left of 600 is the margin.
    _容器->设置位置({(宽度 - (列数 * (物品格子::边长 + 8) - 8)) / 2, 140});
    auto* 展示 = 背景->创建子节点<控件>("奖励展示");
    _大奖格子 = 展示->创建子节点<物品格子>("翻牌");
    _大奖格子->设置名称("大奖格子");
    _大奖格子->设置位置({(宽度 - 物品格子::边长) / 2, 60});
    每帧回调 = [this](double 秒) { _每帧(秒); };
}

void 翻牌窗口::_进入树() {
    _连接 += L背包.背包物品变化.连接到([this] { _on_背包物品变化(); });
    // The bag connection is renewed at each entry because _离开树 cuts it, but cells and round are
    // set up only once. The cells come first, since loading a round draws on them.
    if (_格子列表.empty()) {
        _初始化格子();
        if (L存档._翻牌进度缓存.is_object() && !L存档._翻牌进度缓存.empty()) {
            加载进度(L存档._翻牌进度缓存);
            // Emptied once taken over, so the same round is not loaded a second time.
            L存档._翻牌进度缓存 = 空字典();
        } else {
            _开始新一轮();
        }
    }
    状态变化();
}

void 翻牌窗口::_初始化格子() {
    for (int i = 0; i < 总格子数; ++i) {
        auto* 格 = _容器->创建子节点<物品格子>("翻牌");
        格->设置名称("格子" + std::to_string(i));
        // A card's click turns it; it opens no menu.
        _格子连接 += 格->左键点击.连接到([this, i](物品格子* g) {
            g->阻止拾取 = true;
            _on_格子点击(i);
        });
        _格子列表.push_back(格);
    }
    _容器->排列();
}

std::string 翻牌窗口::宝箱券文本() const {
    return 格式("宝箱券:%d", L背包.获取物品数量(宝箱券));
}

// ---- deals ----

void 翻牌窗口::_开始新一轮() {
    _正在翻牌 = false;
    // Deals with the counter as it stands and raises it afterwards: 5 seeds this round and leaves
    // 6 for the next. A round dealt again after a refused record uses up a number too.
    _局 = 翻牌规则::发牌(L存档.存档唯一ID, L存档.翻牌次数);
    L存档.翻牌次数 += 1;
    _更新大奖展示();
    _全部盖上();
    状态变化();
}

void 翻牌窗口::_更新大奖展示() {
    if (_大奖格子) 显示物品(*_大奖格子, _局.当前大奖);
}

// Face down, with the card back's picture only when it can be read: else just the count.
void 翻牌窗口::_全部盖上() {
    const 字典 背面 = 路径::是PNG图片(路径::数据文件(未知图标路径))
                          ? 字典{{"图标", 未知图标路径}, {"数量", 1}}
                          : 字典{{"数量", 1}};
    for (auto* 格 : _格子列表) {
        格->物品模板 = "";
        格->物品实例数据 = 空字典();
        格->调制 = 背面调制;
        格->设置物品数据(背面);
    }
}

void 翻牌窗口::_显示翻牌结果(int 索引, const std::string& 名) {
    auto* 格 = _格子列表[static_cast<std::size_t>(索引)];
    if (名.empty()) {
        格->物品模板 = "";
        格->物品实例数据 = 空字典();
        格->调制 = 空奖调制;
        格->设置物品数据(字典{{"数量", 1}});
        return;
    }
    格->调制 = 物品格子::正常调制;
    显示物品(*格, 名);
}

void 翻牌窗口::_on_下轮按钮点击() {
    // 已翻中大奖 is set at the click, while the card is still turning; the second test keeps a new deal
    // from covering the cards in mid-turn.
    if (_局.已翻中大奖 && !_正在翻牌) _开始新一轮();
}

void 翻牌窗口::_on_关闭按钮_pressed() {
    隐藏();
    if (auto* 父 = 父节点())
        if (auto* 乞灵 = 父->获取子节点("乞灵窗口")) 乞灵->显示();
}

// ---- flips: check everything, then do everything ----

bool 翻牌窗口::_检查翻牌(std::string& 消息) const {
    // Comes first because the count is used as a subscript below; the second test also covers a
    // round not dealt yet, whose prize list is empty.
    if (_局.当前翻牌次数 >= 总格子数 || _局.当前翻牌次数 >= static_cast<int>(_局.奖励分配.size())) {
        消息 = "没有可开启的宝箱";
        return false;
    }
    if (L背包.获取物品数量(宝箱券) < 翻牌消耗) {
        消息 = 格式("宝箱券不足！需要%d张", 翻牌消耗);
        return false;
    }
    const auto& 名 = _局.奖励分配[static_cast<std::size_t>(_局.当前翻牌次数)];
    // A blank needs no room in the bag, but it has already been checked for its ticket.
    if (名.empty()) return true;
    if (!L物品数据中心.获取物品资源(名)) {
        日志::错误(格式("[翻牌窗口] ❌ 奖品模板不存在: %s", 名));
        消息 = 格式("奖品数据有误：%s", 名);
        return false;
    }
    if (auto 放入 = L背包.检查可放入({{名, 1}}); !放入) {
        消息 = 放入.消息;
        return false;
    }
    return true;
}

bool 翻牌窗口::_翻开格子(int 索引, bool 立即记录) {
    // The ticket goes first: if it cannot be taken, nothing of the round has changed.
    if (!L背包.移除物品By模板(宝箱券, 翻牌消耗)) return false;
    // The prize follows the number of the flip, not the card clicked: the tenth flip has 序号 9 and
    // leaves the count at 10.
    const int 序号 = _局.当前翻牌次数++;
    const auto 名 = _局.奖励分配[static_cast<std::size_t>(序号)];
    const bool 是大奖 = 序号 == _局.大奖翻牌序号;
    // Open cards, flip order and count must move together: 读取牌局 refuses a count that differs from
    // the open cards, and a restore pairs the n-th card with the n-th prize.
    _局.已翻开[static_cast<std::size_t>(索引)] = true;
    _局.翻开顺序.push_back(索引);
    _发放翻牌奖励(名, 是大奖);
    if (立即记录) {
        _显示翻牌结果(索引, 名);
        _记录翻牌奖励(名, 是大奖);
    } else {
        // The face changes when the turning card is edge-on.
        _待记录奖品 = 名;
        _待记录大奖 = 是大奖;
        _待显示 = true;
    }
    return true;
}

void 翻牌窗口::_发放翻牌奖励(const std::string& 名, bool 是大奖) {
    if (是大奖) _局.已翻中大奖 = true;
    // The check found room; a refusal here means the bag changed underneath, so say what was lost.
    if (!名.empty() && !L背包.添加物品(名, 1)) L消息.添加系统(格式("背包已满，%s丢失", 名));
}

void 翻牌窗口::_记录翻牌奖励(const std::string& 名, bool 是大奖) {
    if (名.empty())
        L消息.添加物品("[color=#888888]空奖[/color]");
    else if (是大奖)
        L消息.添加物品(格式("[color=#FFD700]🎉 翻出大奖：%s！[/color]", 名));
    else
        L消息.添加物品(格式("[color=#A5D6A7]翻出：%s[/color]", 名));
}

void 翻牌窗口::_on_格子点击(int 索引) {
    // Clicks during a turn are dropped, as there is room for one pending result only; a second
    // flip would overwrite the first one's face and message.
    if (_正在翻牌 || 索引 < 0 || 索引 >= static_cast<int>(_格子列表.size())) return;
    if (_局.已翻开[static_cast<std::size_t>(索引)]) return;
    if (_局.已翻中大奖) {
        L提示::弹出(大奖已出, 2);
        return;
    }
    std::string 消息;
    if (!_检查翻牌(消息)) {
        L提示::弹出(消息, 2);
        return;
    }
    if (!_翻开格子(索引, false)) {
        L提示::弹出(格式("宝箱券不足！需要%d张", 翻牌消耗), 2);
        return;
    }
    _正在翻牌 = true;
    _翻牌格子 = 索引;
    _翻牌剩余 = 翻牌动画秒数;
    状态变化();
}

void 翻牌窗口::_每帧(double 秒) {
    if (!_正在翻牌) return;
    _翻牌剩余 -= 秒;
    // At 0.15 s or less the face is changed, once, thanks to _待显示. A single frame longer than 0.3
    // s passes both stages in one call, and the face still comes before the message.
    if (_待显示 && _翻牌剩余 <= 翻牌动画秒数 / 2) {
        _待显示 = false;
        _显示翻牌结果(_翻牌格子, _待记录奖品);
    }
    if (_翻牌剩余 > 0) {
        状态变化();
        return;
    }
    _正在翻牌 = false;
    _翻牌剩余 = 0;
    _记录翻牌奖励(_待记录奖品, _待记录大奖);
    状态变化();
}

int 翻牌窗口::_首个未翻开() const {
    for (int i = 0; i < static_cast<int>(_格子列表.size()); ++i)
        if (!_局.已翻开[static_cast<std::size_t>(i)]) return i;
    return -1;
}

void 翻牌窗口::_on_一键开箱按钮_pressed() {
    if (_正在翻牌) return;
    if (_局.已翻中大奖) {
        L提示::弹出(大奖已出, 2);
        return;
    }
    // Without this early test an empty purse would end as "没有可开启的宝箱", because the ticket reason is
    // cleared further down.
    if (L背包.获取物品数量(宝箱券) <= 0) {
        L提示::弹出("宝箱券不足！", 2);
        return;
    }
    std::vector<std::string> 开出;
    std::string 停止原因;
    while (!_局.已翻中大奖) {
        const int 索引 = _首个未翻开();
        if (索引 < 0) break;
        if (!_检查翻牌(停止原因)) break;
        if (!_翻开格子(索引, true)) break;
        // _翻开格子 has already raised the count, so the prize just opened is at count - 1.
        开出.push_back(_局.奖励分配[static_cast<std::size_t>(_局.当前翻牌次数 - 1)]);
    }
    // Running out of tickets is the usual end of a one-click and needs no word of its own.
    if (停止原因.rfind("宝箱券不足", 0) == 0) 停止原因.clear();
    if (开出.empty())
        L提示::弹出(停止原因.empty() ? "没有可开启的宝箱" : 停止原因, 2);
    else {
        L提示::弹出("一键开箱：" + 翻牌规则::一键开箱汇总(开出), 3);
        // Another reason, such as a bag without room, is told after the summary of what was
        // opened.
        if (!停止原因.empty()) L提示::弹出(停止原因, 2);
    }
    状态变化();
}

// ---- the saved round ----

字典 翻牌窗口::保存进度() {
    // A turn in progress needs no field of its own: ticket, prize and round were settled at the
    // click.
    return 翻牌规则::牌局记录(_局);
}

void 翻牌窗口::加载进度(const 字典& data) {
    // An empty record leaves the current round untouched.
    if (!data.is_object() || data.empty()) return;
    记录校验 查("[翻牌窗口]", "翻牌进度");
    // An older version's round is simply dealt again.
    if (查.整数(data, "版本", 0, 0, INT32_MAX) < 翻牌规则::翻牌版本号) {
        _开始新一轮();
        return;
    }
    std::string 问题;
    auto 局 = 翻牌规则::读取牌局(data, &问题);
    if (!局) {
        查.记下(问题 + "，已重新发牌");
        _开始新一轮();
        return;
    }
    // Replaced as a whole, and only after the checks passed, so a refused record never mixes with
    // the running round.
    _局 = std::move(*局);
    _正在翻牌 = false;
    _更新大奖展示();
    _恢复格子显示();
    状态变化();
}

void 翻牌窗口::_恢复格子显示() {
    _全部盖上();
    // With the order {12, 3}, card 12 shows prize 0 and card 3 shows prize 1.
    for (std::size_t n = 0; n < _局.翻开顺序.size(); ++n) {
        const int i = _局.翻开顺序[n];
        if (i < 0 || i >= static_cast<int>(_格子列表.size())) continue;
        _显示翻牌结果(i, _局.奖励分配[n]);
        // Restored cards, blanks included, are dimmed only once the deal is won.
        auto* 格 = _格子列表[static_cast<std::size_t>(i)];
        // Has to follow _显示翻牌结果, which sets a tint of its own.
        格->调制 = _局.已翻中大奖 ? 已结束调制 : 物品格子::正常调制;
        格->设置物品数据(格->物品数据());
    }
}
