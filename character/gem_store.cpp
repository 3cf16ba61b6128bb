// The gem store: the gem table, counts, synthesis and the save record.
#include "character/gem_store.h"

#include "core/save.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/record_check.h"
#include "engine/services.h"

// Keeps the number of gems owned per template in 宝石仓库 and answers questions about gem kinds from
// one fixed table. Every lookup goes through 查找, so a name outside the table counts as no gem.
// Synthesis is built from 移除宝石 and 添加宝石, which check their input and emit 宝石仓库变化 after a change.
// 启动 connects the store to saving and to the new-game reset.
L宝石类 L宝石;
QUORVEL_登记服务(L宝石, 245);

const std::array<const char*, 5> L宝石类::宝石类别顺序 = {"攻击", "防御", "攻速", "暴击", "爆伤"};

// Built once on first use and constant afterwards. Keys join category and level: 攻击宝石3 has 攻击力 21.
// Level n takes value n - 1 of its row, so 最高等级 must not exceed the eight values given.
const std::map<std::string, 宝石信息>& L宝石类::宝石配置() {
    static const std::map<std::string, 宝石信息> 表 = [] {
        struct 类别行 {
            const char* 类别;
            const char* 属性名;
            std::array<double, 8> 数值;
        };
        const 类别行 行[] = {
            {"攻击", "攻击力", {6, 14, 21, 29, 36, 43, 51, 60}},
            {"防御", "防御力", {2, 5, 8, 10, 13, 16, 18, 20}},
            {"攻速", "攻击速度", {0.02, 0.04, 0.06, 0.08, 0.1, 0.13, 0.16, 0.2}},
            {"暴击", "暴击率", {0.02, 0.04, 0.06, 0.08, 0.1, 0.13, 0.16, 0.2}},
            {"爆伤", "暴击伤害", {0.05, 0.12, 0.2, 0.3, 0.42, 0.56, 0.7, 0.85}},
        };
        std::map<std::string, 宝石信息> m;
        for (auto& r : 行)
            for (int 级 = 1; 级 <= 最高等级; ++级)
                m[格式("%s宝石%d", r.类别, 级)] = 宝石信息{r.属性名, r.数值[级 - 1], r.类别, 级};
        return m;
    }();
    return 表;
}

void L宝石类::启动() {
    L存档.注册存档记录(
        "宝石数据", [this] { return 保存数据(); }, [this](const 字典& d) { 加载数据(d); });
    L存档.注册新游戏步骤(7, [this] { 重置(); });
}

void L宝石类::重置() {
    宝石仓库 = 空字典();
}

namespace {
// The pointer stays valid for the whole run, because the table is static and does not change.
const 宝石信息* 查找(const std::string& 键) {
    auto& 表 = L宝石类::宝石配置();
    auto it = 表.find(键);
    return it == 表.end() ? nullptr : &it->second;
}
}  // namespace

bool L宝石类::是宝石模板(const std::string& 物品模板) {
    return 查找(物品模板) != nullptr;
}

bool L宝石类::是宝石(const 字典& 物品实例) {
    return 是宝石模板(记录::取文本(物品实例, "物品模板"));
}

std::string L宝石类::获取宝石属性名(const std::string& 物品模板) {
    auto* g = 查找(物品模板);
    return g ? g->属性名 : "";
}

double L宝石类::获取宝石属性值(const std::string& 物品模板) {
    auto* g = 查找(物品模板);
    return g ? g->数值 : 0.0;
}

std::string L宝石类::获取宝石类别(const std::string& 物品模板) {
    auto* g = 查找(物品模板);
    return g ? g->类别 : "";
}

int L宝石类::获取宝石等级(const std::string& 物品模板) {
    auto* g = 查找(物品模板);
    return g ? g->等级 : 0;
}

// Turns 攻击宝石3 into 三阶攻击宝石; a name that is no gem comes back unchanged. The level is the direct
// index, so index 0 serves no gem in the table.
std::string L宝石类::获取显示名称(const std::string& 物品模板) {
    static const char* const 阶[] = {"零阶", "一阶", "二阶", "三阶", "四阶",
                                     "五阶", "六阶", "七阶", "八阶", "九阶"};
    auto* g = 查找(物品模板);
    if (!g) return 物品模板;
    return std::string(阶[g->等级]) + g->类别 + "宝石";
}

// The empty result covers two cases, the highest level and a name that is no gem, and both
// synthesis methods stop on it.
std::string L宝石类::获取合成目标(const std::string& 物品模板) {
    auto* g = 查找(物品模板);
    if (!g || g->等级 >= 最高等级) return "";
    return 格式("%s宝石%d", g->类别, g->等级 + 1);
}

// Refuses unknown names, so the store receives no key here that loading would later drop.
bool L宝石类::添加宝石(const std::string& 物品模板, std::int64_t 数量) {
    if (数量 <= 0 || !是宝石模板(物品模板)) return false;
    宝石仓库[物品模板] = 记录::加计数(获取宝石数量(物品模板), 数量);
    宝石仓库变化.发出();
    return true;
}

// All or nothing: with 5 in stock, removing 6 changes nothing and returns false. Removing all 5
// erases the key, so used-up gems leave no zero entry in the save record.
bool L宝石类::移除宝石(const std::string& 物品模板, std::int64_t 数量) {
    if (数量 <= 0) return false;
    const auto 现有 = 获取宝石数量(物品模板);
    if (现有 <= 0 || 现有 < 数量) return false;
    if (现有 - 数量 <= 0)
        宝石仓库.erase(物品模板);
    else
        宝石仓库[物品模板] = 现有 - 数量;
    宝石仓库变化.发出();
    return true;
}

std::int64_t L宝石类::获取宝石数量(const std::string& 物品模板) const {
    return 记录::取整数(宝石仓库, 物品模板, 0);
}

// The stock is checked before anything is removed, so the removal succeeds and its result needs no
// test. Listeners are notified twice, and in between the used gems are gone but the new one is not
// yet there.
bool L宝石类::合成宝石(const std::string& 物品模板) {
    const auto 目标 = 获取合成目标(物品模板);
    if (目标.empty()) {
        L提示::弹出("已是最高级宝石！", 2);
        return false;
    }
    if (获取宝石数量(物品模板) < 合成所需数量) {
        L提示::弹出(格式("宝石数量不足！需要%d个", 合成所需数量), 2);
        return false;
    }
    移除宝石(物品模板, 合成所需数量);
    添加宝石(目标, 1);
    L提示::弹出(格式("合成成功！获得 %s", 目标), 1);
    return true;
}

bool L宝石类::合成全部宝石(const std::string& 物品模板) {
    const auto 目标 = 获取合成目标(物品模板);
    if (目标.empty()) {
        L提示::弹出("已是最高级宝石！", 2);
        return false;
    }
    // Division rounds down, so gems that do not fill a whole set stay in the store. All sets go
    // through one removal and one addition, not one call per set.
    const auto n = 获取宝石数量(物品模板) / 合成所需数量;
    if (n <= 0) {
        L提示::弹出(格式("宝石数量不足！需要%d个", 合成所需数量), 2);
        return false;
    }
    移除宝石(物品模板, n * 合成所需数量);
    添加宝石(目标, n);
    L提示::弹出(格式("合成成功！获得 %s x%d", 目标, n), 1);
    return true;
}

字典 L宝石类::保存数据() const {
    return 字典{{"宝石仓库", 宝石仓库}};
}

void L宝石类::加载数据(const 字典& data) {
    // Only gem kinds with a whole count above 0: a damaged entry cannot become a negative stock.
    宝石仓库 = 空字典();
    记录校验 查("[L宝石]", "宝石数据");
    // A missing entry is not noted and leaves the store empty; an entry of the wrong type is
    // noted.
    if (auto* 存档仓库 = 记录::找(data, "宝石仓库"); 存档仓库 && !存档仓库->is_object()) {
        查.记下("宝石仓库");
    } else if (存档仓库) {
        for (auto& [键, 值] : 存档仓库->items()) {
            if (!是宝石模板(键)) {
                查.记下("未知宝石");
                continue;
            }
            // Zero entries are left out, in line with 移除宝石, which erases a key at zero.
            if (auto n = 查.整数值(值, "宝石仓库", 0, 0, 记录::计数上限); n > 0) 宝石仓库[键] = n;
        }
    }
    查.结束();
    // Emitted even when nothing could be loaded, because the old contents are gone in that case
    // too.
    宝石仓库变化.发出();
}
