// The equipment slots: wearing and taking off, the worn stat total and skill bonus, the character's
// equipment plugs and the save record 装备数据. Sockets and punching are in equipment_sockets.cpp.
#include "character/equipment.h"

#include <optional>
#include <unordered_set>

#include "character/backpack.h"
#include "character/hooks.h"
#include "character/item.h"
#include "character/item_data_center.h"
#include "character/item_record.h"
#include "core/save.h"
#include "engine/record_check.h"
#include "engine/services.h"

// Keeps the worn records in 装备槽位 and derives the character's equipment totals from them. Wearing,
// taking off and resetting change that table and then emit 装备物品变化, so listeners see the new state.
// 启动 has to run before the rest of the character can reach the totals, the treasure slot and the
// skill bonus through L角色挂钩. The bag operations build on 放入槽位 and 卸下装备, which leave the bag alone.
L装备类 L装备;
QUORVEL_登记服务(L装备, 255);

// Serves as the list of valid slot names and as the order of every walk over the slots. It is not
// the part numbering, which 获取槽位名称 holds: part 1 is 武器, while index 0 here is 头盔.
const std::array<const char*, 8> L装备类::槽位顺序 = {"头盔", "武器", "衣服", "项链",
                                                      "鞋子", "戒指", "披风", "宝物"};

namespace {
// This refusal is a non-empty record, so an empty() test alone does not tell it from a piece that
// was worn before.
const 字典 无效槽位{{"无效槽位", true}};

// Which key of the stat total an item's final-stat key adds to; nullptr for a key that adds nothing.
const char* 总计键(const std::string& 键) {
    static const std::pair<const char*, const char*> 表[] = {
        {"攻击力", "攻击力"},     {"攻击", "攻击力"},     {"攻击加成", "攻击力"},   {"防御力", "防御力"},
        {"防御", "防御力"},       {"防御加成", "防御力"}, {"生命值", "生命值"},     {"生命", "生命值"},
        {"生命加成", "生命值"},   {"最大生命", "生命值"}, {"法力值", "法力值"},     {"法力", "法力值"},
        {"法力加成", "法力值"},   {"最大法力", "法力值"}, {"暴击率", "暴击率"},     {"暴击伤害", "暴击伤害"},
        {"穿透", "穿透"},         {"减伤", "减伤"},       {"攻击速度", "攻击速度"}, {"生命恢复", "生命恢复"},
        {"法力恢复", "法力恢复"}, {"气运", "气运"}};
    for (auto& [k, v] : 表)
        if (键 == k) return v;
    return nullptr;
}

// These are the keys that start as whole 0 in 计算装备属性; the two lists must agree, because the sum
// reads each total back by this type.
bool 是整数总计(const std::string& 键) {
    return 键 == "攻击力" || 键 == "防御力" || 键 == "生命值" || 键 == "法力值" || 键 == "气运";
}
}  // namespace

// The signal is a reference to the one in L角色挂钩, so connecting to either reaches the same
// listeners. All slots start as {} so that each name is present from the beginning.
L装备类::L装备类() : 装备物品变化(L角色挂钩.装备物品变化) {
    装备槽位 = 空字典();
    for (auto* 槽 : 槽位顺序) 装备槽位[槽] = 空字典();
}

void L装备类::启动() {
    L角色挂钩.装备属性 = [this] { return 计算装备属性(); };
    L角色挂钩.宝物槽物品 = [this] { return 获取装备实例("宝物"); };
    L角色挂钩.技能等级加成 = [this](const std::string& 技能名) { return 获取技能等级加成(技能名); };
    L存档.注册存档记录(
        "装备数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    L存档.注册新游戏步骤(6, [this] { 重置装备槽位(); });
}

std::string L装备类::获取槽位名称(int 部位) {
    static const char* 表[] = {"", "武器", "头盔", "鞋子", "衣服", "项链", "戒指", "披风", "宝物"};
    return 部位 >= 1 && 部位 <= 8 ? 表[部位] : "";
}

bool L装备类::是有效槽位(const std::string& 槽位) {
    for (auto* 槽 : 槽位顺序)
        if (槽位 == 槽) return true;
    return false;
}

int L装备类::生成镶嵌孔数() {
    return 掷镶嵌孔数();
}

// The name is checked before the lookup, because indexing with an unknown name would add a key to
// 装备槽位. The pointer leads into the table itself, so writing through it changes the worn piece.
字典* L装备类::_找槽位(const std::string& 槽位) {
    if (!是有效槽位(槽位)) return nullptr;
    auto& r = 装备槽位[槽位];
    return r.is_object() && !r.empty() ? &r : nullptr;
}

// ---- wearing ----

字典 L装备类::穿戴装备(const std::string& 槽位, const std::string& 唯一ID) {
    if (!是有效槽位(槽位)) return 无效槽位;
    auto 实例 = L背包.获取物品实例(唯一ID);
    if (实例.empty()) return 无效槽位;
    return 放入槽位(槽位, 实例);
}

字典 L装备类::放入槽位(const std::string& 槽位, const 字典& 物品实例) {
    if (!是有效槽位(槽位) || !物品实例.is_object() || 物品实例.empty()) return 无效槽位;
    auto* 旧 = _找槽位(槽位);
    // The previous piece is copied out first, since the pointer refers to the slot that the next
    // line overwrites.
    字典 先前 = 旧 ? *旧 : 空字典();
    装备槽位[槽位] = 物品实例;
    装备物品变化.发出();
    return 先前;
}

字典 L装备类::卸下装备(const std::string& 槽位) {
    auto* 旧 = _找槽位(槽位);
    if (!旧) return 空字典();
    字典 先前 = std::move(*旧);
    // A moved-from record has no content to rely on, so the slot is set back to {} explicitly.
    装备槽位[槽位] = 空字典();
    装备物品变化.发出();
    return 先前;
}

字典 L装备类::获取装备实例(const std::string& 槽位) const {
    return 是有效槽位(槽位) ? 记录::取字典(装备槽位, 槽位) : 空字典();
}

// Everything that can refuse is checked before the bag is touched. Slot and record are then known
// to be valid, so 放入槽位 returns the old piece or {}, and the refusal record cannot end up in the
// bag.
装备结果 L装备类::从背包穿戴(const std::string& 唯一ID) {
    const auto 实例 = L背包.获取物品实例(唯一ID);
    if (实例.empty()) return {false, "物品不存在"};
    auto* 模板 = L物品数据中心.获取物品资源(记录::取文本(实例, "物品模板"));
    const std::string 槽位 = 模板 && 模板->类型 == 物品类型::装备 ? 获取槽位名称(模板->部位值()) : "";
    if (槽位.empty()) return {false, "该物品无法装备"};
    // The piece's cell is freed before the previous occupant comes back, so it always fits.
    L背包.移除物品(唯一ID, L背包._取数量(实例));
    auto 先前 = 放入槽位(槽位, 实例);
    if (!先前.empty()) L背包.添加物品实例(std::move(先前));
    return {true, ""};
}

装备结果 L装备类::卸下到背包(const std::string& 槽位) {
    if (!_找槽位(槽位)) return {false, "槽位为空"};
    // Has to come before 卸下装备, which empties the slot at once; with a full bag the piece would
    // then have nowhere to go.
    if (L背包.背包是否已满()) return {false, "背包已满，无法卸下装备"};
    L背包.添加物品实例(卸下装备(槽位));
    return {true, ""};
}

// ---- totals ----

字典 L装备类::计算装备属性() {
    字典 总计{{"攻击力", 0},     {"防御力", 0},     {"生命值", 0},     {"法力值", 0},
              {"暴击率", 0.0},   {"暴击伤害", 0.0}, {"穿透", 0.0},     {"减伤", 0.0},
              {"生命恢复", 0.0}, {"法力恢复", 0.0}, {"攻击速度", 0.0}, {"气运", 0}};
    // Whole-number totals cut each contribution before adding: two pieces with 10.7 attack give
    // 20, not 21. The other totals keep their fractions.
    auto 加 = [&](const std::string& 键, double 值) {
        if (是整数总计(键))
            总计[键] = 总计[键].get<std::int64_t>() + static_cast<std::int64_t>(值);
        else
            总计[键] = 总计[键].get<double>() + 值;
    };
    for (auto* 槽 : 槽位顺序) {
        auto* 实例 = _找槽位(槽);
        if (!实例) continue;
        const auto 最终 = L物品数据中心.计算最终属性(*实例);
        for (auto& [键, 值] : 最终.items())
            if (auto* 目标 = 总计键(键); 目标 && 记录::是数字(值)) 加(目标, 记录::转浮点(值));
        for (auto& 孔 : 记录::取数组(*实例, "镶嵌槽位")) {
            // An empty socket has no stat name, so the lookup in 总计 fails and it is skipped.
            const std::string 属性名 = 记录::取文本(孔, "属性名");
            // Gems add to the twelve stats except luck.
            if (!总计.contains(属性名) || 属性名 == "气运") continue;
            加(属性名, 记录::取浮点(孔, "属性值"));
        }
    }
    return 总计;
}

// Each piece carries at most one bonus record. If two pieces raise the same skill by 1 and 2, the
// result is 3; an empty name adds up the bonuses of all skills.
int L装备类::获取技能等级加成(const std::string& 技能名) const {
    int 合计 = 0;
    for (auto* 槽 : 槽位顺序) {
        const auto 加成 = 记录::取字典(记录::取字典(装备槽位, 槽), "仙器技能加成");
        if (加成.empty()) continue;
        if (技能名.empty() || 记录::取文本(加成, "技能名") == 技能名)
            合计 += static_cast<int>(记录::取整数(加成, "等级加成"));
    }
    return 合计;
}

// ---- lifecycle ----

void L装备类::重置装备槽位() {
    for (auto* 槽 : 槽位顺序) 装备槽位[槽] = 空字典();
    装备物品变化.发出();
}

字典 L装备类::保存数据() const {
    return 字典{{"装备槽位", 装备槽位}};
}

void L装备类::加载数据(const 字典& data) {
    auto* 槽位表 = 记录::找(data, "装备槽位");
    if (!槽位表 || !槽位表->is_object()) return;
    记录校验 查("[L装备]", "装备数据");
    std::unordered_set<std::string> 已见;
    for (auto& [名, 值] : 槽位表->items()) {
        if (!是有效槽位(名)) {
            查.记下("未知槽位");
            continue;
        }
        // An empty record is a valid empty slot and bypasses the item check. A record that fails
        // the check leaves its slot empty.
        auto 实例 = 值.is_object() && 值.empty() ? std::optional<字典>(空字典()) : 物品记录::校验(值, 查);
        auto& 槽 = 装备槽位[名];
        槽 = 实例 ? std::move(*实例) : 空字典();
        if (槽.empty()) continue;
        // A worn piece always has an id of its own: punching seeds its rolls with it.
        auto id = 记录::取文本(槽, "唯一ID");
        // The first slot with an id keeps it. A later slot with the same id, or one without any,
        // receives a new one, so two pieces cannot share a sequence of punching rolls.
        if (id.empty() || !已见.insert(id).second) {
            if (!id.empty()) 查.记下("重复的唯一ID");
            槽["唯一ID"] = id = 物品实例工具.生成唯一ID();
            已见.insert(id);
        }
        // Registers kept and newly made ids alike with the id tool.
        物品实例工具.登记ID(id);
    }
}
