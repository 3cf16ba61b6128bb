// The map's rows and its lock rule.
#include "battle/map_tables.h"

#include "battle/map_hooks.h"

namespace 地图表 {

namespace {
std::string 图(const std::string& 名) {
    return "resources/ui/map/" + 名 + ".png";
}
// A wild row has no unlocking achievement of its own, because 区域已开放 decides by id. Its picture is
// named after the area.
地图行 区域(int id, const char* 名, bool 未开放 = false) {
    return 地图行{id, 名, 未开放, "", 999, 图(名)};
}
}  // namespace

const std::vector<地图行>& 关卡配置() {
    // Built once, on the first call, so the row pointers that 查找 hands out into it stay valid
    // between calls.
    static const std::vector<地图行> 表 = {
        区域(1, "花果前山"),     区域(2, "花果密林"),      区域(3, "聚龙岭"), 区域(4, "幽狼涧"),
        区域(5, "东海入口"),     区域(6, "东海深处"),      区域(7, "封豨岭"), 区域(8, "撼山谷"),
        区域(9, "碎风崖", true), 区域(10, "虎啸林", true),
    };
    return 表;
}

const std::vector<地图行>& 副本配置() {
    static const std::vector<地图行> 表 = {
        {1001, "东海龙宫", false, "", 999, 图("东海龙宫")},
        {1002, "幽冥地府", false, "fb_dragon_hell", 999, 图("幽冥地府")},
    };
    return 表;
}

const std::vector<地图行>& 挑战配置() {
    static const std::vector<地图行> 表 = {
        {2001, "万妖冢", false, "", 100, 图("万妖冢")},
        {2002, "锁妖塔", false, "challenge_wyz_100", 100, 图("锁妖塔")},
        {2003, "修罗狱", true, "", 999, 图("挑战未开放")},
    };
    return 表;
}

// Returns the first match as a pointer into the caller's table, so it must not outlive that table.
const 地图行* 查找(const std::vector<地图行>& 表, int id) {
    for (auto& r : 表)
        if (r.id == id) return &r;
    return nullptr;
}

std::string 关卡名称(int 关卡ID) {
    auto* r = 查找(关卡配置(), 关卡ID);
    return r ? r->name : "";
}

int 难度序号(const std::string& 难度) {
    for (int i = 0; i < static_cast<int>(难度名.size()); ++i)
        if (难度 == 难度名[i]) return i;
    return -1;
}

double 难度掉落加成(const std::string& 难度) {
    // Runs parallel to 难度名: both need the same length and order. 噩梦 is index 3 and gives 0.45.
    static constexpr double 加成[] = {0.0, 0.15, 0.3, 0.45, 0.6};
    int i = 难度序号(难度);
    return i < 0 ? 0.0 : 加成[i];
}

bool 区域已开放(int 关卡ID) {
    if (L地图挂钩.是否地图解锁) return L地图挂钩.是否地图解锁(关卡ID);
    return 关卡ID == 1;
}

bool 成就已达成(const std::string& 成就ID) {
    if (成就ID.empty()) return true;
    // The service is tested first, so without one the query is skipped and the gate counts as
    // closed.
    return L地图挂钩.有成就服务() && L地图挂钩.成就是否已解锁(成就ID);
}

std::string 成就名称(const std::string& 成就ID) {
    if (L地图挂钩.获取成就名称) return L地图挂钩.获取成就名称(成就ID);
    return 成就ID;
}

std::string 区域解锁提示(int 关卡ID) {
    std::string 提示 = L地图挂钩.获取地图解锁提示 ? L地图挂钩.获取地图解锁提示(关卡ID) : "";
    // An empty answer from the hook is treated like no hook at all. Area 3 then reads
    // "需完成前置成就解锁聚龙岭".
    return 提示.empty() ? "需完成前置成就解锁" + 关卡名称(关卡ID) : 提示;
}

}  // namespace 地图表
