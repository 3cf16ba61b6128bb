// The pet service's model: the tables read at start, creation with drawn aptitudes, grade and innate
// skills, lookup, renaming, deletion and the save record 灵宠数据.
#include "pets/pets.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/main_scene.h"
#include "core/save.h"
#include "core/toast.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/record_check.h"
#include "engine/resource_folder.h"
#include "engine/services.h"
#include "engine/utf8.h"
#include "pets/pet_battle_plugs.h"
#include "pets/pet_consumables.h"
#include "pets/pet_save_record.h"
#include "pets/pet_templates.h"
#include "pets/pet_window.h"

L灵宠类 L灵宠;
QUORVEL_登记服务(L灵宠, 510);

namespace {
// Reads every file of a folder as one template class; the tag and texts are the folder's own.
template <class T, class 存入>
int 扫描目录(const std::string& 相对目录, const char* 空目录, const char* 失败, const char* 不是,
             const char* 空名, 存入 存) {
    // T supplies 类名, 从字典 and 名称. A file that cannot be read, has another class or lacks a name is
    // logged and skipped, so one bad file does not stop the rest.
    const auto 目录 = 路径::数据文件(相对目录);
    const auto 文件 = 资源::列出文件(目录);
    if (文件.empty()) {
        日志::警告(格式(空目录, 路径::转UTF8(目录)));
        return 0;
    }
    int n = 0;
    for (auto& f : 文件) {
        const std::string p = 路径::转UTF8(f);
        auto d = 资源::读取JSON对象(f, "[L灵宠]");
        if (!d) {
            日志::警告(格式(失败, p));
            continue;
        }
        // A file without the 类 key is taken to be of class T; only a differing tag is refused.
        const std::string 类 = 记录::取文本(*d, "类", T::类名);
        if (类 != T::类名) {
            日志::警告(格式(不是, p, 类));
            continue;
        }
        T t = T::从字典(*d);
        if (t.名称.empty()) {
            日志::警告(格式(空名, p));
            continue;
        }
        // The record is handed over after all checks, so 存 may use the name as a key without
        // testing it.
        存(std::move(t));
        ++n;
    }
    return n;
}

}  // namespace

void L灵宠类::启动() {
    扫描资源();
    注册灵宠战斗挂钩();
    注册灵宠消耗品();
    主场景::注册节点("UI层", "灵宠窗口", [] { return std::make_unique<灵宠窗口>(); });
    // Saving and loading share the keys written in 保存数据; a key changed there must change in 加载数据
    // too.
    L存档.注册存档记录(
        "灵宠数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
}

void L灵宠类::扫描资源() {
    // Templates are keyed by name, so a later file with the same name replaces the earlier one.
    扫描目录<灵宠模板>("resources/cw", "[L灵宠] 无法扫描灵宠目录: %s", "[L灵宠] 加载灵宠资源失败: %s",
                       "[L灵宠] 资源不是灵宠模板类型: %s (实际类型: %s)", "[L灵宠] 灵宠模板名称为空: %s",
                       [this](灵宠模板 t) { 灵宠类型配置[t.名称] = t.类型记录(); });
    日志::信息(格式("[L灵宠] 已加载 %d 个灵宠配置", static_cast<long long>(灵宠类型配置.size())));
    扫描目录<灵宠技能>("resources/cwjn", "[L灵宠] 无法扫描技能目录: %s", "[L灵宠] 加载技能资源失败: %s",
                       "[L灵宠] 资源不是灵宠技能类型: %s (实际类型: %s)", "[L灵宠] 灵宠技能名称为空: %s",
                       [this](灵宠技能 s) {
                           技能配置[s.名称] = s.技能记录();
                           // A skill whose quality has no group is still stored in 技能配置 but joins
                           // no quality group.
                           if (auto* 类 = 记录::找(技能品质分类, s.品质)) 类->push_back(s.名称);
                       });
    日志::信息(格式("[L灵宠] 已加载 %d 个技能配置", static_cast<long long>(技能配置.size())));
}

// Besides giving colours, the keys serve as the list of valid grades when 加载数据 checks the
// automatic release setting.
const 字典& L灵宠类::品级配置() {
    static const 字典 表{
        {"凡", "#FFFFFF"}, {"灵", "#4CAF50"}, {"妖", "#42A5F5"}, {"仙", "#FFD700"}, {"圣", "#FF4444"}};
    return 表;
}

std::string L灵宠类::获取品级颜色(const std::string& 品级) {
    return 记录::取文本(品级配置(), 品级, "#FFFFFF");
}

// Higher means better. 凡 and any unknown text both rank 0, and 圣 ranks 5, leaving 4 unused.
int L灵宠类::品级排序(const std::string& 品级) {
    if (品级 == "灵") return 1;
    if (品级 == "妖") return 2;
    if (品级 == "仙") return 3;
    if (品级 == "圣") return 5;
    return 0;
}

// The player's own name wins; an empty one falls back to the template's name.
std::string L灵宠类::显示名称(const 字典& 灵宠) {
    std::string 自定义 = 记录::取文本(灵宠, "自定义名称");
    return 自定义.empty() ? 记录::取文本(灵宠, "名称") : 自定义;
}

// An unknown type gives an empty record, which 计算品级 reads as the sign to grade by fixed sums.
字典 L灵宠类::类型资质范围(const std::string& 灵宠类型名) const {
    auto* 类型 = 记录::找(灵宠类型配置, 灵宠类型名);
    return 类型 ? 记录::取字典(*类型, "资质范围") : 空字典();
}

std::string L灵宠类::技能类型(const std::string& 技能名) const {
    auto* s = 记录::找(技能配置, 技能名);
    return s ? 记录::取文本(*s, "类型") : "";
}

std::string L灵宠类::生成唯一ID() const {
    // The suffix is drawn again while a pet holds the id: two pets of one millisecond stay apart.
    for (;;) {
        std::string id = 格式("pet_%d_%d", static_cast<long long>(时钟::毫秒()),
                              static_cast<long long>(全局随机.下一个32位() % 10000));
        auto it = std::find_if(灵宠列表.begin(), 灵宠列表.end(),
                               [&](const 字典& p) { return 记录::取文本(p, "唯一ID") == id; });
        if (it == 灵宠列表.end()) return id;
    }
}

// Draws each aptitude within the type's range. An unknown type still gets values, from fixed
// ranges with a lower one for 法力资质.
字典 L灵宠类::生成资质(const std::string& 灵宠类型名) {
    字典 资质 = 空字典();
    auto* 类型 = 记录::找(灵宠类型配置, 灵宠类型名);
    if (!类型) {
        for (const char* 名 : 资质名列表)
            资质[名] =
                std::string(名) == "法力资质" ? 全局随机.随机整数(300, 600) : 全局随机.随机整数(800, 1200);
        return 资质;
    }
    const 字典 范围 = 记录::取字典(*类型, "资质范围");
    for (const char* 名 : 资质名列表) {
        // A range lacking a bound uses 300 or 600, the same defaults as 计算品级, so drawing and
        // grading agree.
        const 字典 r = 记录::取字典(范围, 名);
        资质[名] = 全局随机.随机整数(记录::取整数(r, "最小", 300), 记录::取整数(r, "最大", 600));
    }
    return 资质;
}

// The cap is a tenth above the range's maximum, cut to a whole number: 605 gives 665. An aptitude
// without a range gets 1100.
std::int64_t L灵宠类::_获取资质上限(const std::string& 资质名, const 字典& 资质范围) {
    auto* r = 记录::找(资质范围, 资质名);
    if (!r) return 1100;
    return static_cast<std::int64_t>(static_cast<double>(记录::取整数(*r, "最大", 1000)) * 1.1);
}

std::string L灵宠类::计算品级(const 字典& 资质, const std::string& 灵宠类型名, std::int64_t 强化等级) const {
    const 字典 范围 = 类型资质范围(灵宠类型名);
    if (范围.empty()) {
        // Without a range the grade comes from the plain sum, a missing aptitude counting 400; a
        // sum of 3500 is 妖.
        std::int64_t 和 = 0;
        for (const char* 名 : 资质名列表) 和 += 记录::取整数(资质, 名, 400);
        return 和 >= 4000 ? "仙" : 和 >= 3200 ? "妖" : 和 >= 2400 ? "灵" : "凡";
    }
    double 比例和 = 0;
    bool 全满 = true;
    for (const char* 名 : 资质名列表) {
        // Strengthening is taken out first, 10 per level, so it cannot raise the grade: 830 at
        // level 3 is graded as 800.
        const std::int64_t 基础 = 记录::取整数(资质, 名, 400) - 10 * 强化等级;
        // 圣 needs every aptitude at its cap, which lies above the range; with a maximum of 1000
        // the base must reach 1100.
        if (基础 < _获取资质上限(名, 范围)) 全满 = false;
        const 字典 r = 记录::取字典(范围, 名);
        const double 小 = static_cast<double>(记录::取整数(r, "最小", 300));
        const double 大 = static_cast<double>(记录::取整数(r, "最大", 600));
        // A range of one value leaves nothing to rank within: such an aptitude counts as full.
        比例和 += 大 == 小 ? 1.0 : (static_cast<double>(基础) - 小) / (大 - 小);
    }
    if (全满) return "圣";
    // The mean position within the ranges decides: shares of 0.9, 0.5, 0.4 and 0.2 average 0.5,
    // which is 妖. The divisor must match the number of names in 资质名列表.
    const double 平均 = 比例和 / 4;
    return 平均 >= 0.7 ? "仙" : 平均 >= 0.45 ? "妖" : 平均 >= 0.25 ? "灵" : "凡";
}

std::vector<std::string> L灵宠类::获取天生技能(const 字典& 池) {
    std::vector<std::string> 技能;
    if (!池.is_object()) return 技能;
    // Each skill is rolled on its own against its chance, so a pet may receive none, some or all
    // of the pool.
    for (auto& [名, 概率] : 池.items())
        if (全局随机.随机浮点() < 记录::转浮点(概率)) 技能.push_back(名);
    return 技能;
}

// Makes the same two checks as 创建灵宠, in the same order, without a message on screen, a log entry
// or a change to the list.
放入检查结果 L灵宠类::检查可创建灵宠(const std::string& 灵宠类型名) const {
    if (灵宠列表.size() >= 最大灵宠数量) return {false, "灵宠空间已满"};
    if (!灵宠类型配置.contains(灵宠类型名)) return {false, "灵宠类型不存在: " + 灵宠类型名};
    return {};
}

// Returns a copy of the new pet, or an empty record when the space is full, the type is unknown or
// automatic release took the pet at once. Callers must test for empty.
字典 L灵宠类::创建灵宠(const std::string& 灵宠类型名) {
    if (灵宠列表.size() >= 最大灵宠数量) {
        L提示::弹出("灵宠空间已满,无法获取灵宠", 2);
        return 空字典();
    }
    auto* 类型 = 记录::找(灵宠类型配置, 灵宠类型名);
    if (!类型) {
        日志::警告("灵宠类型不存在: " + 灵宠类型名);
        return 空字典();
    }
    // Aptitudes come first because the grade is worked out from them; strengthening is 0 for a new
    // pet.
    const 字典 资质 = 生成资质(灵宠类型名);
    const std::string 品级 = 计算品级(资质, 灵宠类型名, 0);
    const auto 技能 = 获取天生技能(记录::取字典(*类型, "天生技能池"));
    字典 宠{{"唯一ID", 生成唯一ID()},
            {"类型", 灵宠类型名},
            {"名称", 记录::取文本(*类型, "名称", 灵宠类型名)},
            {"图标", 记录::取文本(*类型, "图标")},
            {"等级", 1},
            {"修为", 0},
            {"资质", 资质},
            {"品级", 品级},
            {"强化等级", 0},
            {"技能列表", 技能},
            {"学习次数", 0},
            {"强化次数", 0},
            {"状态", "空闲"},
            {"描述", 记录::取文本(*类型, "描述")},
            {"当前法力", 100},
            {"最大法力", 100},
            {"当前生命", 0},
            {"最大生命", 0}};
    // The list holds its own copy, so later edits to the returned record do not reach it; use 查找灵宠
    // for that. The pet must be listed before the automatic release check runs.
    灵宠列表.push_back(宠);
    灵宠列表变化.发出();
    return _检查自动放生(宠) ? 空字典() : 宠;
}

// The pointer leads into 灵宠列表 and may dangle once a pet is added or removed or a save is loaded,
// so look the pet up again after such a step. Unknown ids give nullptr.
字典* L灵宠类::查找灵宠(const std::string& 唯一ID) {
    for (auto& p : 灵宠列表)
        if (记录::取文本(p, "唯一ID") == 唯一ID) return &p;
    return nullptr;
}

// The read-only counterpart of 查找灵宠: it returns a copy, empty when there is no such pet.
字典 L灵宠类::获取灵宠(const std::string& 唯一ID) const {
    for (auto& p : 灵宠列表)
        if (记录::取文本(p, "唯一ID") == 唯一ID) return p;
    return 空字典();
}

bool L灵宠类::删除灵宠(const std::string& 唯一ID) {
    for (auto it = 灵宠列表.begin(); it != 灵宠列表.end(); ++it) {
        if (记录::取文本(*it, "唯一ID") != 唯一ID) continue;
        灵宠列表.erase(it);
        // A deployed pet must leave this list too, and the auras are rebuilt before the signal, so
        // listeners find both lists in step.
        auto d = std::find(出战灵宠.begin(), 出战灵宠.end(), 唯一ID);
        if (d != 出战灵宠.end()) {
            出战灵宠.erase(d);
            更新出战光环列表();
        }
        灵宠列表变化.发出();
        return true;
    }
    return false;
}

std::string L灵宠类::名称问题(const std::string& 名称) {
    if (名称.empty()) return "名称不能为空";
    double 宽 = 0;
    // A character beyond ASCII counts 1, an ASCII one 0.5. Five Chinese characters or ten letters
    // just fit; four Chinese characters with three letters make 5.5 and are refused.
    for (char32_t c : utf8::码点(名称)) 宽 += c > 127 ? 1.0 : 0.5;
    return 宽 > 5 ? "名称不能超过5个汉字" : "";
}

字典 L灵宠类::修改灵宠名称(const std::string& 唯一ID, const std::string& 新名称) {
    auto* p = 查找灵宠(唯一ID);
    if (!p) return 字典{{"成功", false}, {"消息", "灵宠不存在"}};
    // Trimmed before the check, so a name of blanks alone is refused as empty and the stored name
    // has no outer blanks.
    const std::string 名 = utf8::去首尾空白(新名称);
    if (auto 问题 = 名称问题(名); !问题.empty()) return 字典{{"成功", false}, {"消息", 问题}};
    (*p)["自定义名称"] = 名;
    if (std::find(出战灵宠.begin(), 出战灵宠.end(), 唯一ID) != 出战灵宠.end()) 更新出战光环列表();
    灵宠数据变化.发出(唯一ID);
    return 字典{{"成功", true}, {"消息", "改名成功"}};
}

// Returns the path only if the file exists, so callers can treat "" as no picture.
std::string L灵宠类::获取灵宠图标(const 字典& 灵宠) const {
    const std::string p = 记录::取文本(灵宠, "图标");
    return !p.empty() && 路径::文件存在(路径::数据文件(p)) ? p : "";
}

std::string L灵宠类::获取技能图标(const std::string& 技能名) const {
    auto* s = 记录::找(技能配置, 技能名);
    const std::string p = s ? 记录::取文本(*s, "图标") : "";
    return !p.empty() && 路径::文件存在(路径::数据文件(p)) ? p : "";
}

字典 L灵宠类::保存数据() const {
    return 字典{{"灵宠列表", 灵宠列表}, {"出战灵宠", 出战灵宠}, {"自动放生品质", 自动放生品质}};
}

void L灵宠类::加载数据(const 字典& data) {
    记录校验 查("[L灵宠]", "灵宠数据");
    // A list that is missing, or is no list, leaves the pets held as they are.
    const 字典* 列表 = 记录::找(data, "灵宠列表");
    if (列表 && !列表->is_array()) 查.记下("灵宠列表");
    if (列表 && 列表->is_array()) {
        // The list is rebuilt from the save. Faulty entries are noted and skipped or repaired one
        // by one, so a single bad record does not cost the player the others.
        灵宠列表 = 空数组();
        std::unordered_set<std::string> 已见;
        std::vector<std::size_t> 待换ID;
        for (auto& e : *列表) {
            if (!e.is_object()) {
                查.记下("灵宠记录不是字典");
                continue;
            }
            if (!查.容得下("灵宠列表", 灵宠列表.size(), 最大灵宠数量)) break;
            字典 宠 = 检查灵宠记录(e, 查);
            const std::string id = 记录::取文本(宠, "唯一ID");
            // The first pet with an id keeps it; for ids A, A and an empty one, the second and
            // third pets are marked for new ids.
            if (id.empty() || !已见.insert(id).second) {
                查.记下(id.empty() ? "灵宠缺少唯一ID" : "重复的灵宠唯一ID");
                // The size before the push is the index this pet is about to get.
                待换ID.push_back(灵宠列表.size());
            }
            灵宠列表.push_back(std::move(宠));
        }
        // Only now, with every id of the save known, can a fresh one be told apart from them all.
        for (auto i : 待换ID) 灵宠列表[i]["唯一ID"] = 生成唯一ID();
    }
    const 字典* 出战 = 记录::找(data, "出战灵宠");
    if (出战 && !出战->is_array()) 查.记下("出战灵宠");
    // Must follow the pets, because deployed ids are checked against them. Without a usable saved
    // list, nullptr makes the repair check the ids already deployed.
    _修复出战列表(出战 && 出战->is_array() ? 出战 : nullptr, 查);
    自动放生品质 = 查.文本(data, "自动放生品质");
    // An unknown grade turns automatic release off instead of being kept.
    if (!自动放生品质.empty() && !记录::有键(品级配置(), 自动放生品质)) {
        查.记下("自动放生品质");
        自动放生品质.clear();
    }
    查.结束();
    // Auras and listeners come last, once pets, ids and deployment agree.
    更新出战光环列表();
    灵宠列表变化.发出();
}

// The deployed ids hold each existing pet once, at most two, none out exploring; a pet is "出战"
// exactly when it is listed. The pets are found by id through one index, however long the list.
void L灵宠类::_修复出战列表(const 数组* 载入, 记录校验& 查) {
    // The keys are views of the id strings inside 灵宠列表, so neither the list nor its ids may change
    // while this index is in use.
    std::unordered_map<std::string_view, const 字典*> 按ID;
    for (auto& p : 灵宠列表)
        if (auto* id = 记录::找(p, "唯一ID"); id && id->is_string())
            按ID.emplace(id->get_ref<const std::string&>(), &p);
    std::vector<std::string> 有效;
    std::size_t 候选 = 0;
    auto 考虑 = [&](const 字典& id值) {
        // Counted before any test, so a dropped entry shows as a difference in size below: A, A, B
        // gives 3 candidates but 2 valid ids, and the correction is noted.
        ++候选;
        if (!id值.is_string() || 有效.size() >= 最大出战数量) return;
        const auto& id = id值.get_ref<const std::string&>();
        auto it = 按ID.find(id);
        if (it == 按ID.end() || 记录::取文本(*it->second, "状态") == "探索") return;
        if (std::find(有效.begin(), 有效.end(), id) == 有效.end()) 有效.push_back(id);
    };
    if (载入)
        for (auto& e : *载入) 考虑(e);
    else
        for (auto& id : 出战灵宠) 考虑(字典(id));
    if (有效.size() != 候选) 查.记下("出战列表已修正");
    // Replaced only now, since the fallback loop above still reads the old list.
    出战灵宠 = std::move(有效);
    // Status follows the list in both directions: listed pets become 出战, unlisted ones still
    // marked 出战 become 空闲, and other states such as 探索 stay.
    for (auto& p : 灵宠列表) {
        const bool 列出 =
            std::find(出战灵宠.begin(), 出战灵宠.end(), 记录::取文本(p, "唯一ID")) != 出战灵宠.end();
        if (列出)
            p["状态"] = "出战";
        else if (记录::取文本(p, "状态") == "出战")
            p["状态"] = "空闲";
    }
}
