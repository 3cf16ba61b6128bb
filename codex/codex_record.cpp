// The codex's save record 图鉴数据: the snapshot it writes and the load that rescans, merges the
// saved entries, syncs appearances and partners and recomputes the merit.
#include "character/hooks.h"
#include "codex/codex.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace {
const char* const 记录键[][2] = {{"装备", "装备图鉴"}, {"怪物", "怪物图鉴"}, {"幻化", "幻化图鉴"},
                                 {"法宝", "法宝图鉴"}, {"技能", "技能图鉴"}, {"仙缘", "仙缘图鉴"}};

// Saved entries of one category; a value that is not a record is dropped with a warning.
std::vector<std::pair<std::string, 字典>> 保存的条目(const 字典& 存档, const char* 键) {
    std::vector<std::pair<std::string, 字典>> out;
    const 字典* 表 = 记录::找(存档, 键);
    if (!表) return out;
    if (!表->is_object()) {
        日志::警告(格式("L图鉴: 存档中的%s不是字典，已忽略", 键));
        return out;
    }
    for (auto& [名, 条目] : 表->items()) {
        if (名.empty() || !条目.is_object()) {
            日志::警告(格式("L图鉴: 存档中的%s条目无效，已忽略: %s", 键, 名));
            continue;
        }
        out.emplace_back(名, 条目);
    }
    return out;
}

struct 恢复标记 {
    bool& 标记;
    explicit 恢复标记(bool& b) : 标记(b) { 标记 = true; }
    ~恢复标记() { 标记 = false; }
};
}  // namespace

字典 L图鉴类::保存图鉴数据() const {
    字典 r{{"版本", QUORVEL_VERSION}, {"全局", {{"当前总功德", 当前总功德}, {"已达成里程碑", 已达成里程碑}}}};
    for (auto& [分类, 键] : 记录键) r[键] = *分类数据(分类);
    return r;
}

void L图鉴类::从存档恢复(字典 存档数据) {
    if (!存档数据.is_object()) {
        日志::警告("L图鉴: 图鉴存档不是字典，按空记录恢复");
        存档数据 = 空字典();
    }
    {
        恢复标记 恢复中(_正在恢复);
        构建等级里程碑();
        初始化图鉴系统();
        扫描并注册所有条目();

        if (const 字典* 全局 = 记录::找(存档数据, "全局")) {
            for (auto& id : 记录::取数组(*全局, "已达成里程碑"))
                if (id.is_string()) 已达成里程碑.push_back(id);
        }

        for (auto& [名, 条目] : 保存的条目(存档数据, "装备图鉴")) {
            if (是过滤装备(名)) continue;
            字典 e = 条目;
            数组 集合 = 空数组();
            for (auto& q : 记录::取数组(e, "已获品质集合")) 集合.push_back(记录::转整数(q));
            e["已获品质集合"] = std::move(集合);
            装备图鉴数据[名] = std::move(e);
        }
        for (auto& [名, 条目] : 保存的条目(存档数据, "怪物图鉴")) 怪物图鉴数据[名] = 条目;

        for (const char* 分类 : {"幻化", "法宝", "技能", "仙缘"}) {
            std::string 键 = std::string(分类) + "图鉴";
            if (键 == "幻化图鉴" && !存档数据.contains(键)) 键 = "换装图鉴";
            字典& 数据 = *分类数据(分类);
            for (auto& [名, 条目] : 保存的条目(存档数据, 键.c_str())) {
                // A name without a scanned entry starts from a fresh one, never from another entry.
                if (!数据.contains(名) || !数据[名].is_object()) 数据[名] = 新等级条目();
                for (auto& [字段, 值] : 条目.items()) 数据[名][字段] = 值;
            }
        }

        _同步幻化();
        _同步仙缘(false);
        _全量重算();
    }
    功德变化(当前总功德);
    图鉴数据恢复();
}

void L图鉴类::_同步幻化() {
    if (!L角色挂钩.形象定义表) return;
    const 字典 表 = L角色挂钩.形象定义表();
    if (!表.is_object()) return;
    for (auto& [名, 形象] : 表.items()) {
        if (名.empty() || !记录::取布尔(形象, "解锁")) continue;
        const std::int64_t 星级 = 记录::有键(形象, "星级") ? 记录::取整数(形象, "星级") : 1;
        const std::int64_t 现在 = 时钟::毫秒();
        auto* e = 记录::找(幻化图鉴数据, 名);
        if (!e || !e->is_object()) {
            字典 新 = 新等级条目(现在);
            新["当前等级"] = 星级;
            幻化图鉴数据[名] = std::move(新);
        } else if (记录::取整数(*e, "当前等级") <= 0) {
            (*e)["当前等级"] = 星级;
            (*e)["解锁时间"] = 现在;
        }
    }
}
