// Unlock-all of the attribute page: raises what each locked achievement measures to its goal, in
// memory (the map window's challenge progress and the save's copy of it), then lets the
// achievement service unlock what is now met.
#include "devtools/attribute_page.h"

#if QUORVEL_DEV_BUILD

#include <algorithm>

#include "battle/map_window.h"
#include "character/equipment.h"
#include "codex/achievements.h"
#include "core/message_log.h"
#include "core/save.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/scene_tree.h"

namespace {
void 至少(std::int64_t& 值, std::int64_t 目标) {
    值 = std::max(值, 目标);
}

void 至少(字典& 表, const std::string& 键, std::int64_t 目标) {
    表[键] = std::max(记录::取整数(表, 键), 目标);
}

// The challenge map's entry raised to at least the goal; created as a fresh entry when missing.
void 抬高进度(字典& 进度, const std::string& 挑战ID, std::int64_t 目标) {
    if (!进度.is_object()) 进度 = 空字典();
    if (!进度.contains(挑战ID) || !进度[挑战ID].is_object())
        进度[挑战ID] = 字典{{"最高层数", 0}, {"当前层数", 1}};
    至少(进度[挑战ID], "最高层数", 目标);
}
}  // namespace

void 属性设置页::_抬高挑战(const std::string& 挑战ID, std::int64_t 目标) {
    auto* 地图 = dynamic_cast<地图窗口*>(场景树.获取组首个节点("地图窗口"));
    if (地图) {
        // The map window holds the live progress: raise it and hand it to the save.
        抬高进度(地图->挑战进度, 挑战ID, 目标);
        地图->保存挑战进度();
        return;
    }
    // No map window: the save's copy in memory, never the file on disk.
    字典 进度 = L存档.当前挑战进度();
    抬高进度(进度, 挑战ID, 目标);
    L存档.更新挑战进度(进度);
}

void 属性设置页::_抬高(const std::string& 类型, const 字典& 定义) {
    const std::int64_t 目标 = 记录::取整数(定义, "目标", 0);
    if (类型 == "击杀")
        至少(L成就.总击杀数, 目标);
    else if (类型 == "在线时长")
        至少(L成就.在线分钟数, 目标);
    else if (类型 == "总强化")
        至少(L成就.总强化值, 目标);
    else if (类型 == "死亡")
        至少(L成就.死亡次数, 目标);
    else if (类型 == "隐藏物品")
        至少(L成就.隐藏物品发现, 目标);
    else if (类型 == "击败BOSS") {
        const std::string BOSS = 记录::取文本(定义, "BOSS");
        for (auto& [名, 键] : L成就类::BOSS计数键())
            if (名 == BOSS) 至少(L成就.BOSS击败数, 键, 目标);
    } else if (类型 == "品质达标数") {
        const std::int64_t 阈值 = 记录::取整数(定义, "品质阈值", 3);
        for (const char* 槽 : L装备类::槽位顺序) {
            auto* 物品 = 记录::找(L装备.装备槽位, 槽);
            if (物品 && 物品->is_object() && !物品->empty()) 至少(*物品, "品质", 阈值);
        }
        L装备.装备物品变化();
    } else if (类型 == "挑战层数") {
        const std::string 挑战 = 记录::取文本(定义, "挑战");
        const std::string id = 挑战 == "万妖冢" ? "2001" : 挑战 == "锁妖塔" ? "2002" : "";
        if (!id.empty()) _抬高挑战(id, 目标);
    } else if (类型 == "副本通关") {
        const std::string 键 = 记录::取文本(定义, "副本") + "_" + 记录::取文本(定义, "难度", "普通");
        至少(L成就.副本通关统计, 键, 目标);
    }
}

int 属性设置页::_on_解锁全部成就按钮_pressed() {
    const auto 全部 = L成就.获取全部成就ID();
    int 原已解锁 = 0;
    for (auto& id : 全部) 原已解锁 += L成就.是否已解锁(id) ? 1 : 0;
    for (auto& id : 全部) {
        if (L成就.是否已解锁(id)) continue;
        const 字典 定义 = 记录::取字典(L成就类::成就定义表(), id);
        const std::string 类型 = 记录::取文本(定义, "类型");
        _抬高(类型, 定义);
        L成就.检查成就(类型);
    }
    int 现已解锁 = 0;
    for (auto& id : 全部) 现已解锁 += L成就.是否已解锁(id) ? 1 : 0;
    const int 新解锁 = 现已解锁 - 原已解锁;
    日志::信息(格式("[GM] 🏆 成就解锁完成！已解锁: %d, 新解锁: %d", 原已解锁, 新解锁));
    const int 总数 = static_cast<int>(全部.size());
    if (现已解锁 == 总数)
        L消息.添加系统(格式("[color=#FFD700]🏆 已解锁全部 %d 个成就！[/color]", 总数));
    else
        L消息.添加系统(
            格式("[color=#FFD700]🏆 新解锁 %d 个成就，共 %d/%d 个[/color]", 新解锁, 现已解锁, 总数));
    return 新解锁;
}

#endif
