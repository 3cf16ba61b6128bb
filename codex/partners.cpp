// The fate-partner service: unlocks, affection and levels, the timer reductions and the save record.
#include "codex/partners.h"

#include <algorithm>
#include <cmath>

#include "battle/encounter_hooks.h"
#include "battle/map_hooks.h"
#include "battle/map_window.h"
#include "character/aura.h"
#include "character/hooks.h"
#include "codex/codex_hooks.h"
#include "codex/partner_window.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/record_check.h"
#include "engine/scene_tree.h"
#include "engine/services.h"
#include "engine/timer.h"
#include "pets/pet_hooks.h"

// Keeps each unlocked partner's affection with the level derived from it, and turns levels into
// bonuses for other systems. 启动 fills hooks that compute a bonus when asked, so those readers
// follow the current level. Timers that already hold a wait time don't ask again, so _应用增益变化
// pushes the new value to them. Unlocks, gifts and loads end in 仙缘变更, which the partner window and
// the codex hooks listen to.
L仙缘类 L仙缘;
QUORVEL_登记服务(L仙缘, 610);

namespace {
constexpr const char* 地图窗口路径 = "游戏场景/UI层/地图窗口";
}  // namespace

void L仙缘类::启动() {
    L角色挂钩.感悟天地CD减少 = [this] { return 获取感悟天地CD减少(); };
    L灵宠挂钩.探索间隔减少 = [this] { return 获取探索间隔减少(); };
    L地图挂钩.万妖冢间隔减少 = [this] { return 获取万妖冢间隔减少(); };
    L地图挂钩.锁妖塔间隔减少 = [this] { return 获取锁妖塔间隔减少(); };
    L遭遇挂钩.战斗间隙时间 = [this] { return 获取战斗间隙时间(); };
    _填入图鉴挂钩();
    L存档.注册存档记录(
        "仙缘数据", [this] { return 保存数据(); },
        [this](const 字典& d) {
            加载数据(d);
            // Loading writes 伙伴数据 directly and bypasses _应用增益变化, so the timers are brought up to
            // date here.
            应用所有增益();
        });
    _注册消耗品效果();
    主场景::注册节点("UI层", "仙缘窗口", [] { return std::make_unique<仙缘窗口>(); });
}

// Total affection needed to stand at a level, 100 × (level − 1)²: 0 for level 1, 100 for level 2,
// 400 for level 3 and 84100 for level 30. Levels above the cap give the cap's total.
std::int64_t L仙缘类::获取累计好感度阈值(int 等级) {
    if (等级 <= 1) return 0;
    const std::int64_t n = std::min(等级, 亲密度上限) - 1;
    return 100 * n * n;
}

// Returns the running total at which the next level starts, not the distance to it: level 3 gives
// 900, the same as 获取累计好感度阈值(4). A locked partner's level 0 counts as 1, and 0 at the cap means
// there is no next level.
std::int64_t L仙缘类::获取升级所需好感度(int 当前等级) {
    if (当前等级 >= 亲密度上限) return 0;
    const std::int64_t n = std::max(当前等级, 1);
    return 100 * n * n;
}

// Climbs while the next threshold is met, so one large gift can pass several levels: 450 points
// reach 400 but not 900 and give level 3. Affection beyond the last threshold stays at the cap.
int L仙缘类::好感度对应等级(std::int64_t 好感度) {
    int 等级 = 1;
    while (等级 < 亲密度上限 && 好感度 >= 获取累计好感度阈值(等级 + 1)) ++等级;
    return 等级;
}

bool L仙缘类::解锁伙伴(const std::string& 伙伴名) {
    if (!伙伴配置().contains(伙伴名) || 是否已解锁(伙伴名)) return false;
    // Stored before the bonus is applied, because the timers compute their wait from the level
    // found here.
    伙伴数据[伙伴名] = {{"好感度", 0}, {"等级", 1}};
    // Level 1 already grants its bonus: the timers it shortens take it now.
    _应用增益变化(伙伴名);
    仙缘变更();
    return true;
}

int L仙缘类::增加好感度(const std::string& 伙伴名, std::int64_t 值) {
    auto* 记录项 = 记录::找(伙伴数据, 伙伴名);
    if (!记录项 || 值 <= 0) return 0;
    const int 旧等级 = static_cast<int>(记录::取整数(*记录项, "等级", 1));
    if (旧等级 >= 亲密度上限) return 0;
    const std::int64_t 好感度 = 记录::加计数(记录::取整数(*记录项, "好感度"), 值);
    const int 新等级 = 好感度对应等级(好感度);
    (*记录项)["好感度"] = 好感度;
    (*记录项)["等级"] = 新等级;
    // Bonuses depend on the level alone, so timers are left alone while it stands still. The
    // signal below still fires, since the affection shown has changed.
    if (新等级 != 旧等级) _应用增益变化(伙伴名);
    仙缘变更();
    return 新等级 - 旧等级;
}

bool L仙缘类::是否已解锁(const std::string& 伙伴名) const {
    return 伙伴数据.contains(伙伴名);
}

int L仙缘类::获取亲密度(const std::string& 伙伴名) const {
    auto* r = 记录::找(伙伴数据, 伙伴名);
    return r ? static_cast<int>(记录::取整数(*r, "等级", 1)) : 0;
}

std::int64_t L仙缘类::获取好感度(const std::string& 伙伴名) const {
    auto* r = 记录::找(伙伴数据, 伙伴名);
    return r ? 记录::取整数(*r, "好感度") : 0;
}

// Names follow the ordering table as far as they are configured; a configured partner missing from
// that table is appended at the end, so it still appears in the window.
std::vector<std::string> L仙缘类::获取排序伙伴列表() const {
    std::vector<std::string> v;
    for (auto& 名 : 伙伴排序())
        if (伙伴配置().contains(名)) v.push_back(名);
    for (auto& [名, _] : 伙伴配置().items())
        if (std::find(v.begin(), v.end(), 名) == v.end()) v.push_back(名);
    return v;
}

// A locked partner has level 0, so its bonus comes out as zero without a separate check.
double L仙缘类::_每级(const std::string& 伙伴名) const {
    return 获取亲密度(伙伴名) * 记录::取浮点(伙伴配置()[伙伴名], "每级数值");
}

double L仙缘类::获取感悟天地CD减少() const {
    return _每级("风铃渡使");
}
double L仙缘类::获取探索间隔减少() const {
    return _每级("锦鲤仙姬");
}
double L仙缘类::获取万妖冢间隔减少() const {
    return _每级("九尾狐仙");
}
double L仙缘类::获取锁妖塔间隔减少() const {
    return _每级("金狐执符");
}
double L仙缘类::获取寻怪时间减少比例() const {
    // Held at 0.9 so the reduction can't reach the whole seek time: 30 levels of 0.05 would
    // otherwise add up to 1.5.
    return std::min(_每级("紫霞仙子"), 0.9);
}
// The gap is zero whatever base time is passed in, and no partner's level plays a part.
double L仙缘类::获取战斗间隙时间(double) const {
    return 0.0;
}

void L仙缘类::_填入图鉴挂钩() {
    L图鉴挂钩.伙伴名单 = [] {
        std::vector<std::string> 名单;
        for (auto& [名, _] : 伙伴配置().items()) 名单.push_back(名);
        return 名单;
    };
    L图鉴挂钩.是否已解锁 = [this](const std::string& 名) { return 是否已解锁(名); };
    L图鉴挂钩.获取亲密度 = [this](const std::string& 名) { return 获取亲密度(名); };
    L图鉴挂钩.获取好感度 = [this](const std::string& 名) { return static_cast<int>(获取好感度(名)); };
    L图鉴挂钩.获取升级所需好感度 = [](int 等级) { return static_cast<int>(获取升级所需好感度(等级)); };
    L图鉴挂钩.伙伴图片 = [](const std::string& 名) {
        const 字典* 配置 = 记录::找(伙伴配置(), 名);
        return 配置 ? 记录::取文本(*配置, "图片") : std::string();
    };
    L图鉴挂钩.亲密度上限 = [] { return 亲密度上限; };
    _连接 += 仙缘变更.连接到([] { L图鉴挂钩.仙缘变更(); });
}

// Covers just the partners whose bonus is built into a timer's wait time here; for any other name
// nothing is pushed.
void L仙缘类::_应用增益变化(const std::string& 伙伴名) {
    if (伙伴名 == "风铃渡使") _应用感悟间隔();
    if (伙伴名 == "九尾狐仙" || 伙伴名 == "金狐执符") _应用挑战计时器();
}

void L仙缘类::_应用感悟间隔() {
    if (auto* t = L灵气.感悟计时器()) {
        t->设置等待时间(L灵气.获取感悟间隔());
        L灵气.更新感悟状态描述();
    }
}

void L仙缘类::_应用挑战计时器() {
    // The cast yields null when the map window isn't in the tree, and the update is then skipped.
    if (auto* 地图 = dynamic_cast<地图窗口*>(场景树.根节点().获取节点(地图窗口路径))) 地图->更新挑战计时器();
}

void L仙缘类::应用所有增益() {
    _应用感悟间隔();
    _应用挑战计时器();
}

字典 L仙缘类::保存数据() const {
    return {{"伙伴数据", 伙伴数据}};
}

void L仙缘类::加载数据(const 字典& data) {
    // Cleared first, so a load replaces the partners instead of merging, and a missing or
    // malformed table leaves none unlocked.
    伙伴数据 = 空字典();
    记录校验 查("[仙缘]", "仙缘数据");
    const 字典* 表 = data.is_object() ? 记录::找(data, "伙伴数据") : nullptr;
    if (表 && !表->is_object()) 查.记下("伙伴数据不是字典");
    if (表 && 表->is_object()) {
        for (auto& [名, 值] : 表->items()) {
            if (!伙伴配置().contains(名)) {
                查.记下("未知伙伴");
                continue;
            }
            std::int64_t 好感度 = 0;
            if (值.is_object()) {
                好感度 = 查.计数(值, "好感度");
            } else if (值.is_number() && !值.is_number_float()) {
                // An older save kept the level alone.
                好感度 = 获取累计好感度阈值(static_cast<int>(查.整数值(值, "等级", 1, 1, 亲密度上限)));
            } else {
                查.记下("伙伴记录无效");
                continue;
            }
            // The level always follows the affection, held within 1 to the cap.
            const int 等级 = 好感度对应等级(好感度);
            // The saved level is compared and never adopted. The derived level is the default for
            // a missing field, so a record without one isn't reported as a mismatch.
            if (值.is_object() && 记录::取整数(值, "等级", 等级) != 等级) 查.记下("亲密度与好感度不符");
            伙伴数据[名] = {{"好感度", 好感度}, {"等级", 等级}};
        }
    }
    查.结束();
    仙缘变更();
}
