// The skill service: loading templates, progress, slots, casts, passives and the save record.
#include "character/skills.h"

#include <algorithm>
#include <cmath>

#include "character/attributes.h"
#include "character/hooks.h"
#include "character/skill_window.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/record_check.h"
#include "engine/resource_folder.h"
#include "engine/services.h"

L技能类 L技能;
QUORVEL_登记服务(L技能, 230);

const std::array<const char*, 8> L技能类::技能显示顺序 = {"破天一棍", "横扫千军", "灵蛇出洞", "力劈华山",
                                                          "风卷残云", "蛟龙出海", "泰山压顶", "裂地擎天"};

// Templates must come first: new progress takes its first experience need from them, and 加载数据
// drops any skill that has no template.
void L技能类::启动() {
    加载技能资源();
    _补全进度();
    主场景::注册节点("UI层", "技能窗口", [] { return std::make_unique<技能窗口>(); });
    L存档.注册存档记录(
        "技能数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
}

void L技能类::加载技能资源() {
    const auto 目录 = 路径::数据文件("resources/jn");
    if (!资源::目录存在(目录)) {
        日志::错误(格式("技能目录不存在: %s", 路径::转UTF8(目录)));
        return;
    }
    // A file that can't be read is logged and skipped, so the remaining skills still load.
    for (auto& 文件 : 资源::列出文件(目录)) {
        auto d = 资源::读取JSON对象(文件, "[L技能]");
        if (!d) {
            日志::警告(格式("技能资源加载失败: %s", 路径::转UTF8(文件)));
            continue;
        }
        auto s = Skill::从字典(*d);
        // The key is the name inside the file, not the file name. A later file with the same name
        // replaces the earlier template.
        if (!s.名字.empty()) 技能资源字典[s.名字] = std::move(s);
    }
}

字典 L技能类::新进度(const Skill* 资源) {
    return 字典{{"等级", 1}, {"当前经验", 0}, {"升级经验", 资源 ? 资源->基础经验 : 50}, {"已学习", false}};
}

// Only missing entries are added and existing progress is left alone, so this can run both at
// start-up and after each load.
void L技能类::_补全进度() {
    if (!技能数据.is_object()) 技能数据 = 空字典();
    for (auto& [名, 资源] : 技能资源字典)
        if (!技能数据.contains(名)) 技能数据[名] = 新进度(&资源);
}

// The pointer leads into the map, so it holds only as long as that entry stays there. Callers must
// test for nullptr.
const Skill* L技能类::获取技能资源(const std::string& 技能名) const {
    auto it = 技能资源字典.find(技能名);
    return it == 技能资源字典.end() ? nullptr : &it->second;
}

字典 L技能类::获取技能数据(const std::string& 技能名) const {
    return 记录::取字典(技能数据, 技能名);
}

// An unlearned skill already has a progress entry at level 1, so a level above 0 does not mean it
// is learned; 是否已学习 answers that. A skill without an entry gives 0.
int L技能类::获取技能等级(const std::string& 技能名) const {
    auto* d = 记录::找(技能数据, 技能名);
    return d ? static_cast<int>(记录::取整数(*d, "等级")) : 0;
}

// The bonus is added without a cap, so the result may exceed 最大等级.
int L技能类::获取有效技能等级(const std::string& 技能名) const {
    return 获取技能等级(技能名) + L角色挂钩.取技能等级加成(技能名);
}

bool L技能类::是否已学习(const std::string& 技能名) const {
    auto* d = 记录::找(技能数据, 技能名);
    return d && 记录::取布尔(*d, "已学习");
}

std::vector<std::string> L技能类::获取已学习技能列表() const {
    std::vector<std::string> out;
    for (auto& [名, d] : 技能数据.items())
        if (记录::取布尔(d, "已学习")) out.push_back(名);
    return out;
}

std::string L技能类::获取出战技能ID(int 槽位索引) const {
    if (槽位索引 < 0 || 槽位索引 >= 出战槽位数) return "";
    return 出战技能[static_cast<std::size_t>(槽位索引)];
}

bool L技能类::是否已出战(const std::string& 技能名) const {
    return !技能名.empty() && std::find(出战技能.begin(), 出战技能.end(), 技能名) != 出战技能.end();
}

std::vector<std::string> L技能类::获取出战技能列表() const {
    std::vector<std::string> out;
    for (auto& s : 出战技能)
        if (!s.empty()) out.push_back(s);
    return out;
}

std::int64_t L技能类::计算升级经验(const std::string& 技能名, int 等级) const {
    auto* 资源 = 获取技能资源(技能名);
    double 基础 = 资源 ? 资源->基础经验 : 50;
    // With a base of 50, levels 1, 2 and 3 need 50, 57 and 66, the fraction being dropped.
    return static_cast<std::int64_t>(基础 * std::pow(升级增长系数, 等级 - 1));
}

bool L技能类::学习技能(const std::string& 技能名) {
    auto* d = 记录::找(技能数据, 技能名);
    if (!获取技能资源(技能名) || !d || 记录::取布尔(*d, "已学习")) return false;
    (*d)["已学习"] = true;
    技能数据变化.发出();
    // 获取被动加成 counts learned skills only, so a newly learned one changes the character's
    // attributes. The flag is set before the signals, and listeners already see the skill as
    // learned.
    L属性.属性变更();
    if (L角色挂钩.更新技能等级) L角色挂钩.更新技能等级(技能名, 1);
    return true;
}

void L技能类::增加技能经验(const std::string& 技能名, std::int64_t 经验值) {
    auto* d = 记录::找(技能数据, 技能名);
    if (!d || !记录::取布尔(*d, "已学习")) return;
    int 等级 = static_cast<int>(记录::取整数(*d, "等级", 1));
    if (等级 >= 最大等级) return;
    // Experience is a counter: held to 计数上限 as it grows.
    auto 获得 =
        经验值 > 0 ? 记录::加计数(经验值, std::max<std::int64_t>(0, L角色挂钩.取技能经验加成())) : 经验值;
    // 悟性加成 serves as the chance to double the gain; at 0 no random number is drawn.
    if (L属性.悟性加成 > 0 && 全局随机.随机浮点() < L属性.悟性加成) 获得 = 记录::加计数(获得, 获得);
    auto 当前 = 记录::加计数(记录::取整数(*d, "当前经验"), 获得);
    auto 需要 = 记录::取整数(*d, "升级经验", 计算升级经验(技能名, 等级));
    (*d)["当前经验"] = 当前;
    技能经验变化.发出(技能名, 当前, 需要);
    // One gain can raise several levels. With a base of 50, level 1 holding 140 pays 50, then 57,
    // and stops at level 3 with 33 of 66. The record is written before the signals, so listeners
    // read the new level.
    while (当前 >= 需要 && 等级 < 最大等级) {
        当前 -= 需要;
        等级 += 1;
        需要 = 计算升级经验(技能名, 等级);
        (*d)["当前经验"] = 当前;
        (*d)["等级"] = 等级;
        (*d)["升级经验"] = 需要;
        技能升级.发出(技能名, 等级);
        技能数据变化.发出();
        if (L角色挂钩.更新技能等级) L角色挂钩.更新技能等级(技能名, 等级);
        d = 记录::找(技能数据, 技能名);  // a listener may have touched the record
        if (!d) return;
    }
}

bool L技能类::设置出战技能(int 槽位索引, const std::string& 技能名) {
    if (槽位索引 < 0 || 槽位索引 >= 出战槽位数) return false;
    if (!技能名.empty()) {
        if (!是否已学习(技能名)) return false;
        // A skill may sit in one slot only, so choosing it again moves it: a skill in slot 0 that
        // is set into slot 2 leaves slot 0 empty. An empty name skips this and just clears the
        // chosen slot.
        for (auto& s : 出战技能)
            if (s == 技能名) s.clear();
    }
    出战技能[static_cast<std::size_t>(槽位索引)] = 技能名;
    出战技能变化.发出();
    return true;
}

// This only computes the result. No mana is taken and no damage dealt here; the caller reads both
// from the dictionary. With the default multipliers, attack 100 at effective level 10 gives 100 ×
// 1.5 = 150.
字典 L技能类::执行主动技能(const std::string& 技能名, int 基础攻击力) const {
    auto* 资源 = 获取技能资源(技能名);
    if (!资源) return 空字典();
    int L = 获取有效技能等级(技能名);
    double 倍率 = 资源->获取伤害倍率(L);
    auto 伤害 = static_cast<std::int64_t>(基础攻击力 * 倍率);
    auto 描述 = 格式("%s Lv.%d  造成 %d 伤害", 技能名, L, 伤害);
    if (资源->法力消耗 > 0) 描述 += 格式("  消耗%d法力", 资源->法力消耗);
    字典 r = {{"伤害", 伤害},
              {"倍率", 倍率},
              {"描述", 描述},
              {"是否群攻", 资源->是否群攻},
              {"法力消耗", 资源->法力消耗}};
    if (资源->有附加效果()) r["附加效果"] = 资源->获取附加效果(L);
    return r;
}

字典 L技能类::获取被动加成() const {
    std::int64_t 攻 = 0, 防 = 0, 生命 = 0;
    double 暴击率 = 0, 暴击伤害 = 0, 生命恢复 = 0, 攻速 = 0;
    // Every learned skill counts, whether slotted or not, at its effective level including gear.
    // The result always has all seven keys, at 0 when nothing adds to them.
    for (auto& 名 : 获取已学习技能列表()) {
        auto* 资源 = 获取技能资源(名);
        if (!资源) continue;
        auto 加成 = 资源->获取被动加成(获取有效技能等级(名));
        攻 += 记录::取整数(加成, "攻击力");
        防 += 记录::取整数(加成, "防御力");
        生命 += 记录::取整数(加成, "最大生命");
        暴击率 += 记录::取浮点(加成, "暴击率");
        暴击伤害 += 记录::取浮点(加成, "暴击伤害");
        生命恢复 += 记录::取浮点(加成, "生命恢复");
        攻速 += 记录::取浮点(加成, "攻击速度");
    }
    return 字典{{"攻击力", 攻},         {"防御力", 防},         {"最大生命", 生命}, {"暴击率", 暴击率},
                {"暴击伤害", 暴击伤害}, {"生命恢复", 生命恢复}, {"攻击速度", 攻速}};
}

字典 L技能类::保存数据() const {
    数组 槽 = 空数组();
    for (auto& s : 出战技能) 槽.push_back(s);
    return 字典{{"技能数据", 技能数据}, {"出战技能", 槽}};
}

void L技能类::加载数据(const 字典& data) {
    记录校验 查("[L技能]", "技能数据");
    技能数据 = 空字典();
    // An absent record is no error and leaves the progress empty; only one of the wrong kind is
    // noted.
    if (auto* 存档进度 = 记录::找(data, "技能数据"); 存档进度 && !存档进度->is_object()) {
        查.记下("技能数据");
    } else if (存档进度) {
        // Progress is kept for the skills the game has; one of another kind starts afresh.
        for (auto& [名, d] : 存档进度->items()) {
            auto* 资源 = 获取技能资源(名);
            if (!资源) {
                查.记下("未知技能");
            } else if (!d.is_object()) {
                查.记下("技能进度");
            } else {
                // The level is checked first because the fallback for 升级经验 is computed from it.
                const auto 等级 = 查.整数(d, "等级", 1, 1, 最大等级);
                技能数据[名] = 字典{
                    {"等级", 等级},
                    {"当前经验", 查.计数(d, "当前经验")},
                    {"升级经验",
                     查.整数(d, "升级经验", 计算升级经验(名, static_cast<int>(等级)), 1, 记录::计数上限)},
                    {"已学习", 查.布尔(d, "已学习", false)}};
            }
        }
    }
    // Each slot holds a skill the game has, at most once, or "".
    if (auto* 槽 = 记录::找(data, "出战技能"); 槽 && 槽->is_array()) {
        // The loop runs over the slots, not the saved list: a short list leaves the remaining
        // slots empty and surplus entries are ignored.
        for (std::size_t i = 0; i < 出战技能.size(); ++i) {
            auto 名 = i < 槽->size() ? 查.文本值((*槽)[i], "出战技能") : "";
            // The duplicate search covers only the slots before this one, since later ones still
            // hold what was there before the load. If slots 0 and 1 name the same skill, slot 0
            // keeps it and slot 1 is emptied.
            if (!名.empty() && (!获取技能资源(名) || std::find(出战技能.begin(), 出战技能.begin() + i, 名) !=
                                                         出战技能.begin() + i)) {
                查.记下("出战技能");
                名.clear();
            }
            出战技能[i] = std::move(名);
        }
    }
    查.结束();
    // Skills the save did not mention, or whose entry was dropped, get fresh unlearned progress
    // here.
    _补全进度();
}
