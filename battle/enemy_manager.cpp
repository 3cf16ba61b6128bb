// The enemy manager: loading the enemy folders, the wild rosters and the dungeon table.
#include "battle/enemy_manager.h"

#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resource_folder.h"
#include "engine/services.h"

// Start-up reads the enemy files into a dictionary keyed by name, then copies the named records
// into one roster per wild area. That order matters, because the rosters are resolved by looking
// names up in the dictionary. The dungeon table doesn't depend on the files: it is built from the
// constants below when this object is constructed. Lookups hand out pointers into the manager's
// own containers, so a pointer to a roster entry must not be kept across a rebuild of the rosters.
敌人管理器类 敌人管理器;
QUORVEL_登记服务(敌人管理器, 300);

// Initialised after the manager object above, so the manager's constructor must not read it.
const std::map<int, std::vector<std::string>> 敌人管理器类::关卡敌人名单 = {
    {1, {"兔天师", "兔仙师", "兔女王"}},       {2, {"树小柏", "树小樱", "树大王"}},
    {3, {"山贼喽啰", "山贼队长", "山贼头目"}}, {4, {"苍牙", "墨狩", "夜媚"}},
    {5, {"赤焰虾兵", "紫渊虾卫", "青溟虾将"}}, {6, {"赤甲蟹将", "沧澜蟹帅", "青萝螯仙"}},
    {7, {"醉山", "镇山", "冥牙山君"}},         {8, {"碎石角", "踏山蹄", "平天大力王"}},
    {9, {"追风", "踏云", "裂空君"}},           {10, {"啸山虎", "穿林虎", "白额大圣"}},
};

namespace {
数组 通关奖励() {
    数组 a = 空数组();
    for (const char* 物品 : {"宝石箱子", "抽奖券", "宝箱券", "幸运符", "保护符"})
        a.push_back(字典{{"物品", 物品}, {"概率", 0.2}});
    return a;
}

// 宝箱 must hold at least five pairs in difficulty order, since the loop indexes it unchecked. 晶石
// becomes a key of its own, with the pair [1, 3] at 简单 and [5, 7] at 地狱.
字典 难度奖励(const char* 晶石, const std::vector<std::pair<const char*, double>>& 宝箱) {
    static const char* 难度[] = {"简单", "普通", "困难", "噩梦", "地狱"};
    字典 r = 空字典();
    for (int i = 0; i < 5; ++i)
        r[难度[i]] = 字典{{"物品", 宝箱[i].first}, {"概率", 宝箱[i].second}, {晶石, 数组{i + 1, i + 3}}};
    return r;
}

// 波数 is a fixed 5, not the size of 波, so the two must be changed together.
字典 副本(const char* 名, const std::vector<std::vector<std::string>>& 波, const char* 灵宠, const char* 晶石,
          const std::vector<std::pair<const char*, double>>& 宝箱) {
    数组 每波 = 空数组();
    for (auto& w : 波) 每波.push_back(w);
    return 字典{{"name", 名},
                {"消耗灵气", 20},
                {"波数", 5},
                {"每波敌人", 每波},
                {"通关奖励", 通关奖励()},
                {"灵宠掉落", 字典{{"名", 灵宠}, {"率", 0.1}}},
                {"难度奖励", 难度奖励(晶石, 宝箱)}};
}
}  // namespace

std::map<int, 字典> 敌人管理器类::默认副本配置() {
    return {
        {1001, 副本("东海龙宫",
                    {{"赤焰亲卫", "赤焰亲卫"},
                     {"青溟亲卫", "青溟亲卫"},
                     {"青萝内侍", "青萝内侍", "青萝内侍"},
                     {"龟丞相", "龟丞相", "龟丞相"},
                     {"龟丞相", "龟丞相", "东海龙王"}},
                    "敖剑霜", "翠灵晶",
                    {{"碧龙之鳞宝箱", 0.05},
                     {"控潮印宝箱", 0.04},
                     {"碧波龟屏宝箱", 0.03},
                     {"沧澜珠宝箱", 0.02},
                     {"赤霞琼枝宝箱", 0.01}})},
        {1002, 副本("幽冥地府",
                    {{"僵尸", "僵尸"},
                     {"冤魂", "冤魂"},
                     {"牛头", "牛头", "牛头"},
                     {"马面", "马面", "马面"},
                     {"马面", "马面", "催命判官"}},
                    "夜孤愁", "冥魂结晶",
                    {{"判官笔宝箱", 0.01},
                     {"幽魂灯宝箱", 0.01},
                     {"招魂幡宝箱", 0.01},
                     {"镇魂钉宝箱", 0.01},
                     {"轮回盘宝箱", 0.01}})},
    };
}

void 敌人管理器类::启动() {
    加载敌人资源(路径::数据文件("resources/gw"));
    构建关卡配置();
}

int 敌人管理器类::加载敌人资源(const std::filesystem::path& 敌人目录) {
    // A load that found nothing leaves the dictionary empty and can therefore be tried again.
    if (!敌人资源字典.empty()) return 0;
    int 总数 = _扫描目录(敌人目录) + _扫描目录(敌人目录 / "fb");
    日志::信息(格式("[敌人管理器] ✅ 已加载 %d 个敌人资源（自动扫描）", 总数));
    return 总数;
}

int 敌人管理器类::_扫描目录(const std::filesystem::path& 目录) {
    auto 文件 = 资源::列出文件(目录);
    if (文件.empty()) {
        日志::警告(格式("[敌人管理器] ⚠️ 无法扫描敌人目录: %s", 路径::转UTF8(目录)));
        return 0;
    }
    int n = 0;
    for (auto& f : 文件) {
        auto e = 资源::读取模板<DiRen>(f, "[敌人管理器]");
        if (!e || e->名字.empty()) continue;
        // The name is copied because the next line moves the record away while still needing its
        // key.
        auto 名 = e->名字;
        敌人资源字典.insert_or_assign(名, std::move(*e));
        ++n;
    }
    return n;
}

void 敌人管理器类::构建关卡配置() {
    关卡敌人配置.clear();
    for (auto& [关卡, 名单] : 关卡敌人名单) {
        // The area gets an entry even if no name is found. A missing record closes the gap:
        // without the second one, the third moves to position 1.
        auto& 列表 = 关卡敌人配置[关卡];
        for (auto& 名 : 名单)
            if (auto* e = 获取敌人(名)) 列表.push_back(*e);
    }
}

const DiRen* 敌人管理器类::获取指定敌人(int 关卡, int 敌人) const {
    auto it = 关卡敌人配置.find(关卡);
    if (it == 关卡敌人配置.end() || 敌人 < 0 || 敌人 >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[敌人];
}

const DiRen* 敌人管理器类::获取敌人(const std::string& 名字) const {
    auto it = 敌人资源字典.find(名字);
    return it == 敌人资源字典.end() ? nullptr : &it->second;
}
