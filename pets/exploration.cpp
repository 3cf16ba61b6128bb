// The exploration service: the maps and the item weights, start and end, the reward tick, the
// harvest ledger and the save record 灵宠探索数据.
#include "pets/exploration.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "character/attributes.h"
#include "character/backpack.h"
#include "character/item_data_center.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/record_check.h"
#include "engine/services.h"
#include "engine/utf8.h"
#include "pets/exploration_status_panel.h"
#include "pets/pet_hooks.h"
#include "pets/pets.h"

// Runs one exploration at a time: a start stores the group and the map and opens an empty ledger,
// a frame clock adds gold and a rolled item to it at each interval, and the end pays it into the
// attributes and the bag. Gold shares the ledger with the items under the key 金币. The group is
// held as ids, while the pets and their 状态 belong to the pet service, so both loading and a step
// after it run a repair that brings the two into line.
L灵宠探索类 L灵宠探索;
QUORVEL_登记服务(L灵宠探索, 520);

const std::map<int, 探索地图> L灵宠探索类::地图配置 = {
    {1, {"花果前山", 1}}, {2, {"花果密林", 2}}, {3, {"聚龙岭", 3}}, {4, {"幽狼涧", 4}},
    {5, {"东海入口", 5}}, {6, {"东海深处", 6}}, {7, {"封豨岭", 7}}, {8, {"撼山谷", 8}}};

// Weights are relative, not percentages. At t = 0 they sum to 107.3 and at t = 1 to 136.5, so the
// fixed 80 of 关卡材料 falls from about 75% of the rolls to about 59% as aptitude grows.
const std::vector<物品权重> L灵宠探索类::物品权重配置 = {{"关卡材料", true, 80},
                                                         {"关卡技能书", true, 20},
                                                         {"修为丹", false, 0, 2, 10},
                                                         {"爆率丹", false, 0, 2, 10},
                                                         {"随机低级技能书", false, 0, 2, 10},
                                                         {"随机高级技能书", false, 0, 1, 5},
                                                         {"随机特殊技能书", false, 0, 0.3, 1.5}};

namespace {
字典 失败(const std::string& 消息) {
    return 字典{{"成功", false}, {"消息", 消息}};
}

// The main scene's clock for the exploration: one small node whose frame drives the reward tick.
class 探索计时节点 : public 节点 {
  public:
    探索计时节点() : 节点("灵宠探索计时") {
        // The clock's state is in the service, not in the node, so it is saved with the record and
        // does not depend on the node's life.
        每帧回调 = [](double 秒) { L灵宠探索._process(秒); };
    }
};
}  // namespace

void L灵宠探索类::启动() {
    L存档.注册存档记录(
        "灵宠探索数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    L存档.注册读档后步骤([this] { _修复灵宠状态(); });
    主场景::注册节点("", "灵宠探索计时", [] { return std::make_unique<探索计时节点>(); });
    主场景::注册节点("UI层", "探索窗口", [] { return std::make_unique<探索窗口>(); });
}

void L灵宠探索类::移出探索(const std::string& 唯一ID) {
    const auto it = std::find(探索灵宠列表.begin(), 探索灵宠列表.end(), 唯一ID);
    if (it == 探索灵宠列表.end()) return;
    探索灵宠列表.erase(it);
    // The id is already erased here, so a group of three that loses one counts two and ends. A
    // successful end has sent the state signal itself, hence the early return; a refused one falls
    // through to the signal with the smaller group still exploring.
    if (是否探索中 && 探索灵宠列表.size() < 最少灵宠数量) {
        const 字典 结果 = 结束探索();
        if (记录::取布尔(结果, "成功")) {
            日志::信息(格式("[L灵宠探索] 探索队伍不足%d只。%s", 最少灵宠数量,
                            探索收获提示(记录::取字典(结果, "收获"))));
            return;
        }
        日志::警告(格式("[L灵宠探索] 探索队伍不足%d只: %s", 最少灵宠数量, 记录::取文本(结果, "消息")));
    }
    探索状态变化.发出();
}

double L灵宠探索类::获取当前探索间隔() const {
    // A reduction of 100 gives 200 seconds; one of 280 would give 20 and is raised to 60. The
    // floor also keeps the divisor in 获取探索进度 above zero.
    return std::max(最短探索间隔, 基础探索间隔 - L灵宠挂钩.间隔减少());
}

double L灵宠探索类::获取剩余时间() const {
    return 是否探索中 ? std::max(0.0, 获取当前探索间隔() - 探索计时) : 0.0;
}

double L灵宠探索类::获取探索进度() const {
    return 是否探索中 ? std::clamp(探索计时 / 获取当前探索间隔(), 0.0, 1.0) : 0.0;
}

std::int64_t L灵宠探索类::计算资质总和(const std::vector<std::string>& 灵宠ID列表) const {
    // Redrawn every frame of an exploration: one walk over the pets, never a search per id.
    std::unordered_map<std::string_view, std::int64_t> 次数;
    // An id listed twice counts its pet twice. The keys are views into the caller's list.
    for (auto& id : 灵宠ID列表) ++次数[id];
    std::int64_t 和 = 0;
    for (auto& p : L灵宠.灵宠列表) {
        auto* id = 记录::找(p, "唯一ID");
        auto* 资质 = 记录::找(p, "资质");
        if (!id || !id->is_string() || !资质) continue;
        auto n = 次数.find(id->get_ref<const std::string&>());
        if (n == 次数.end()) continue;
        for (const char* 名 : L灵宠类::资质名列表) 和 += n->second * 记录::取整数(*资质, 名, 0);
        次数.erase(n);  // the first pet of an id, as a lookup by id finds
    }
    return 和;
}

double L灵宠探索类::资质系数(std::int64_t 总资质) {
    // Maps 6000 to 0, 27000 to 0.5 and 48000 to 1; sums outside that range are held to its ends.
    return static_cast<double>(std::clamp<std::int64_t>(总资质, 6000, 48000) - 6000) / 42000.0;
}

std::int64_t L灵宠探索类::计算单次金币(std::int64_t 总资质) {
    // Runs from 200 to 600 gold: a sum of 27000 gives 200 + 400 × 0.5 = 400.
    return static_cast<std::int64_t>(200 + 400 * 资质系数(总资质));
}

double L灵宠探索类::计算物品权重(const std::string& 物品名, double t) {
    // A fixed row ignores t; the others grow in a straight line, so 修为丹 weighs 2 + 8 × 0.5 = 6 at
    // t = 0.5. A name without a row weighs 0.
    for (auto& r : 物品权重配置)
        if (r.物品 == 物品名) return r.固定 ? r.权重 : r.初始权重 + (r.最高权重 - r.初始权重) * t;
    return 0.0;
}

double L灵宠探索类::计算总权重(double t) {
    double 和 = 0;
    for (auto& r : 物品权重配置) 和 += 计算物品权重(r.物品, t);
    return 和;
}

std::string L灵宠探索类::地图名称(int 地图ID) {
    auto it = 地图配置.find(地图ID);
    return it == 地图配置.end() ? "未知" : it->second.名称;
}

int L灵宠探索类::默认地图() const {
    // Returned without asking whether the map is open; 开始探索 checks that, and it refuses -1 as an
    // invalid map.
    if (上次探索地图ID >= 0) return 上次探索地图ID;
    if (!L灵宠挂钩.有成就服务()) return -1;
    for (auto& [id, m] : 地图配置)
        if (L灵宠挂钩.地图已解锁(m.关卡ID)) return id;
    return -1;
}

字典 L灵宠探索类::开始探索(int 地图ID, const std::vector<std::string>& 灵宠ID列表) {
    if (灵宠ID列表.size() < 最少灵宠数量) return 失败("至少需要3只灵宠才能开始探索");
    if (是否探索中) return 失败("已有探索正在进行中");
    auto 图 = 地图配置.find(地图ID);
    if (图 == 地图配置.end()) return 失败("无效的地图");
    if (!L灵宠挂钩.地图已解锁(图->second.关卡ID)) return 失败("该地图尚未解锁");
    std::set<std::string> 类型;
    for (auto& id : 灵宠ID列表) {
        auto* p = L灵宠.查找灵宠(id);
        if (!p) return 失败("灵宠不存在");
        if (记录::取文本(*p, "状态", "空闲") != "探索") return 失败("只有探索状态的灵宠才能开始探索");
    }
    // The loop above has proved that each id exists, so the lookup can be dereferenced. The same
    // id given twice is refused here too, as its type repeats.
    for (auto& id : 灵宠ID列表)
        if (!类型.insert(记录::取文本(*L灵宠.查找灵宠(id), "类型")).second)
            return 失败("同类型灵宠只能参与1只");
    // State changes only from here on, so a refused start leaves everything as it was.
    探索灵宠列表 = 灵宠ID列表;
    当前探索地图ID = 上次探索地图ID = 地图ID;
    是否探索中 = true;
    探索计时 = 探索总时长 = 0;
    收获记录 = 空字典();
    探索状态变化.发出();
    return 字典{{"成功", true}};
}

字典 L灵宠探索类::结束探索() {
    if (!是否探索中) return 失败("没有进行中的探索");
    // Nothing of the harvest may be lost: the bag must take every item before anything is paid.
    std::vector<模板数量> 物品;
    for (auto& [名, 数] : 收获记录.items()) {
        // Gold is paid to the attributes and takes no room in the bag, so it stays out of the item
        // list.
        if (名 == "金币" || 记录::转整数(数) <= 0) continue;
        if (!L物品数据中心.获取物品资源(名)) {
            日志::警告(格式("[L灵宠探索] 收获中的物品没有模板，无法发放: %s", 名));
            continue;
        }
        物品.push_back({名, 记录::转整数(数)});
    }
    if (auto 放入 = L背包.检查可放入(物品); !放入) return 失败("背包已满，无法收取探索收获，探索继续");
    if (auto* 金 = 记录::找(收获记录, "金币")) L属性.增加金币(记录::转整数(*金));
    for (auto& m : 物品) L背包.添加物品(m.物品模板, m.数量);
    // The pets' 状态 stays 探索, which lets the panel's button send the same group out again.
    探索灵宠列表.clear();
    当前探索地图ID = -1;
    是否探索中 = false;
    探索计时 = 探索总时长 = 0;
    // Copied before the ledger is emptied, because the caller shows it in the closing message.
    字典 收获 = 收获记录;
    收获记录 = 空字典();
    探索状态变化.发出();
    L灵宠.灵宠列表变化.发出();
    return 字典{{"成功", true}, {"收获", 收获}};
}

void L灵宠探索类::_process(double 秒) {
    if (!是否探索中) return;
    探索计时 += 秒;
    探索总时长 += 秒;
    const double 间隔 = 获取当前探索间隔();
    if (探索计时 >= 间隔) {
        // The remainder carries over, so 300.4 seconds at an interval of 300 leave 0.4. A frame
        // pays at most one reward: if the interval drops to 60 with 250 on the clock, four frames
        // in a row pay one each and leave 10.
        探索计时 -= 间隔;
        _发放奖励();
    }
}

std::string L灵宠探索类::_抽取物品(double t) {
    const double r = 全局随机.随机浮点() * 计算总权重(t);
    // The last row is the fallback if rounding leaves the draw at or above the final running sum.
    std::string 行 = 物品权重配置.back().物品;
    double 累计 = 0;
    for (auto& w : 物品权重配置) {
        // At t = 0 a draw of 101 passes the running sums 80 and 100 and stops at 102, which is
        // 修为丹.
        累计 += 计算物品权重(w.物品, t);
        if (累计 > r) {
            行 = w.物品;
            break;
        }
    }
    auto 随机书 = [](const char* 品质) -> std::string {
        const 数组 列表 = 记录::取数组(L灵宠.技能品质分类, 品质);
        // An empty pool gives "", which 发放奖励 takes as no item this time; the gold is still added.
        if (列表.empty()) return "";
        return 记录::转文本(列表[static_cast<std::size_t>(全局随机.挑选下标(列表.size()))]);
    };
    const auto 图 = 地图配置.find(当前探索地图ID);
    const 关卡数据* 关卡 = nullptr;
    // Without a row for the map or its stage the pointer stays null: the material roll then gives
    // nothing, and the stage book roll falls back to a random 低级 book.
    if (图 != 地图配置.end()) {
        auto it = L物品数据中心类::关卡装备表.find(图->second.关卡ID);
        if (it != L物品数据中心类::关卡装备表.end()) 关卡 = &it->second;
    }
    if (行 == "关卡材料") return 关卡 ? 关卡->材料 : "";
    if (行 == "关卡技能书") return 关卡 && !关卡->技能书.empty() ? 关卡->技能书 : 随机书("低级");
    if (行 == "随机低级技能书") return 随机书("低级");
    if (行 == "随机高级技能书") return 随机书("高级");
    if (行 == "随机特殊技能书") return 随机书("特殊");
    return 行;  // 修为丹, 爆率丹
}

void L灵宠探索类::_发放奖励() {
    // Gold and the item roll use this one sum, taken at the moment of the reward, so a pet that
    // has left the group no longer counts.
    const std::int64_t 总资质 = 计算资质总和(探索灵宠列表);
    收获记录["金币"] = 记录::夹取计数(记录::取整数(收获记录, "金币") + 计算单次金币(总资质));
    const std::string 物品 = _抽取物品(资质系数(总资质));
    if (!物品.empty()) 收获记录[物品] = 记录::夹取计数(记录::取整数(收获记录, 物品) + 1);
    探索奖励获得.发出(字典{{"收获记录", 收获记录}});
}

字典 L灵宠探索类::保存数据() const {
    return 字典{{"探索灵宠列表", 探索灵宠列表},
                {"当前探索地图ID", 当前探索地图ID},
                {"上次探索地图ID", 上次探索地图ID},
                {"是否探索中", 是否探索中},
                {"探索计时", 探索计时},
                {"探索总时长", 探索总时长},
                {"收获记录", 收获记录}};
}

void L灵宠探索类::加载数据(const 字典& data) {
    记录校验 查("[L灵宠探索]", "灵宠探索数据");
    // Each pet once, and only pets that exist: no longer than the pet list itself.
    std::unordered_set<std::string_view> 宠们, 已见;
    // The pet list must already be loaded, or each saved id is dropped as unknown.
    for (auto& p : L灵宠.灵宠列表)
        if (auto* id = 记录::找(p, "唯一ID"); id && id->is_string())
            宠们.insert(id->get_ref<const std::string&>());
    探索灵宠列表.clear();
    const 字典* 列表 = 记录::找(data, "探索灵宠列表");
    if (列表 && !列表->is_array()) 查.记下("探索灵宠列表");
    if (列表 && 列表->is_array()) {
        for (auto& e : *列表) {
            if (!e.is_string() || !宠们.count(e.get_ref<const std::string&>())) {
                查.记下("探索灵宠列表中没有的灵宠");
                continue;
            }
            if (!已见.insert(e.get_ref<const std::string&>()).second) {
                查.记下("探索灵宠列表中重复的灵宠");
                continue;
            }
            探索灵宠列表.push_back(e.get<std::string>());
        }
    }
    // A map of the table, or -1 for none.
    auto 地图 = [&](const char* 键, int 默认值) {
        const auto id = static_cast<int>(
            查.整数(data, 键, 默认值, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (id == -1 || 地图配置.count(id)) return id;
        查.记下(键);
        return -1;
    };
    当前探索地图ID = 地图("当前探索地图ID", -1);
    // A record without a last map takes the current one.
    上次探索地图ID = 地图("上次探索地图ID", 当前探索地图ID);
    是否探索中 = 查.布尔(data, "是否探索中", false);
    // The time toward a reward is part of the time since the start, and neither goes back.
    探索总时长 = 查.浮点(data, "探索总时长", 0.0, 0.0, static_cast<double>(记录::计数上限));
    // The total has to be read first, since it is the upper limit here.
    探索计时 = 查.浮点(data, "探索计时", 0.0, 0.0, 探索总时长);
    收获记录 = 空字典();
    const 字典* 收获 = 记录::找(data, "收获记录");
    if (收获 && !收获->is_object()) 查.记下("收获记录");
    if (收获 && 收获->is_object()) {
        for (auto& [名, 数] : 收获->items()) {
            if (!查.容得下("收获记录", 收获记录.size(), 最多收获种类)) break;
            if (名.empty() || 名.size() > 记录校验::短文本上限 || !utf8::有效(名)) {
                查.记下("收获记录中的物品名");
                continue;
            }
            // The default -1 lies outside the accepted range, so an unusable count is told apart
            // from a real 0 and its entry is dropped.
            const std::int64_t n = 查.整数值(数, "收获数量", -1, 0, 记录::计数上限);
            if (n >= 0) 收获记录[名] = n;
        }
    }
    _修复灵宠状态(&查);
    查.结束();
    探索状态变化.发出();
}

void L灵宠探索类::_修复灵宠状态(记录校验* 查) {
    if (是否探索中) {
        for (auto& id : 探索灵宠列表) {
            if (!L灵宠.查找灵宠(id)) continue;
            // This has to come before the mark: withdrawing a deployed pet sets its 状态 to 空闲 and
            // would overwrite it.
            L灵宠.设置出战状态(id, false);  // a pet out exploring is never also deployed
            (*L灵宠.查找灵宠(id))["状态"] = "探索";
        }
    }
    // Without an exploration, the group of the panel's six places keeps its mark; any other is a stray.
    std::size_t 留 = 0;
    int 修正 = 0;
    for (auto& p : L灵宠.灵宠列表) {
        if (记录::取文本(p, "状态") != "探索") continue;
        const std::string id = 记录::取文本(p, "唯一ID");
        const bool 持有 = 是否探索中
                              ? std::find(探索灵宠列表.begin(), 探索灵宠列表.end(), id) != 探索灵宠列表.end()
                              : 留++ < 6;
        if (!持有) {
            p["状态"] = "空闲";
            ++修正;
        }
    }
    if (修正 == 0) return;
    if (查)
        查->记下("无探索归属的灵宠已改为空闲");
    else
        日志::警告(格式("[L灵宠探索] %d 只无探索归属的灵宠已改为空闲", 修正));
}

std::string 探索收获提示(const 字典& 收获) {
    std::string t = "探索结束！获得：";
    if (收获.is_object())
        for (auto& [名, 数] : 收获.items()) t += 格式(" %s×%d", 名, 记录::转整数(数));
    return t;
}
