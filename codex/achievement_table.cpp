// The fixed tables of the achievement service: the achievements, their Steam names, the mirrored
// statistics, the wild-area gates and the counted bosses.
#include "codex/achievements.h"

namespace {

// Supplies the constant tables that the achievement service looks things up in. 行 builds one
// definition from the common fields plus extras, and 建成就表 collects them by id. The type text
// selects the counter that _当前值 reads, and the extras narrow it to a boss, dungeon, challenge or
// quality. The other tables refer back to the same ids and boss names, so a rename has to be made
// in all of them.
字典 行(const char* 名称, const char* 描述, const char* 类型, std::int64_t 目标, 字典 额外 = 空字典()) {
    字典 r = {{"名称", 名称}, {"描述", 描述}, {"类型", 类型}, {"目标", 目标}};
    // Extras are written last, so one with the name of a common field would replace it.
    for (auto& [k, v] : 额外.items()) r[k] = v;
    return r;
}

字典 建成就表() {
    字典 t = 空字典();
    t["kill_100"] = 行("百妖伏诛", "击杀100只怪物", "击杀", 100);
    t["kill_1000"] = 行("千魔辟易", "击杀1000只怪物", "击杀", 1000);
    t["kill_10000"] = 行("万怪朝殇", "击杀10000只怪物", "击杀", 10000);
    t["kill_100000"] = 行("血屠十万", "击杀100000只怪物", "击杀", 100000);
    t["kill_1000000"] = 行("杀神再世", "击杀1000000只怪物", "击杀", 1000000);
    t["time_10"] = 行("三界初驻", "在线10分钟", "在线时长", 10);
    t["time_100"] = 行("云游百刻", "在线100分钟", "在线时长", 100);
    t["time_1000"] = 行("驻留千辰", "在线1000分钟", "在线时长", 1000);
    t["time_10000"] = 行("神游万息", "在线10000分钟", "在线时长", 10000);
    t["time_100000"] = 行("长驻洪荒", "在线100000分钟", "在线时长", 100000);
    t["enhance_40"] = 行("初铸锋芒", "全身装备总强化达到40", "总强化", 40);
    t["enhance_80"] = 行("百炼成钢", "全身装备总强化达到80", "总强化", 80);
    t["enhance_120"] = 行("千锤百炼", "全身装备总强化达到120", "总强化", 120);
    t["enhance_160"] = 行("神兵利器", "全身装备总强化达到160", "总强化", 160);
    // The target counts equipment slots; the threshold is the lowest quality that a worn item
    // needs to count.
    t["quality_perfect"] =
        行("流光溢彩", "全身6件装备品质均达完美以上", "品质达标数", 6, {{"品质阈值", L成就类::品质完美}});
    t["quality_legend"] =
        行("传说之躯", "全身6件装备品质均达传说以上", "品质达标数", 6, {{"品质阈值", L成就类::品质传说}});
    t["quality_myth"] =
        行("神话加身", "全身6件装备品质均达神话", "品质达标数", 6, {{"品质阈值", L成就类::品质神话}});
    t["death_1"] = 行("初尝败绩", "死亡1次", "死亡", 1);
    t["death_10"] = 行("屡败屡战", "死亡10次", "死亡", 10);
    t["death_100"] = 行("不死小强", "死亡100次", "死亡", 100);
    t["hidden_item"] = 行("火眼识珍", "发现花果山的隐藏物品", "隐藏物品", 1);
    // Columns are id, name, description, boss name and target. The target is text because the
    // array holds strings.
    static const char* const BOSS表[][5] = {
        {"boss_rabbit", "兔妖杀手", "击败兔女王100次", "兔女王", "100"},
        {"boss_tree", "伐木专家", "击败树大王100次", "树大王", "100"},
        {"boss_bandit", "盗贼克星", "击败山贼头目100次", "山贼头目", "100"},
        {"boss_wolf", "与狼共舞", "击败夜媚100次", "夜媚", "100"},
        {"boss_shrimp", "虾路相逢", "击败青溟虾将100次", "青溟虾将", "100"},
        {"boss_crab", "横行无忌", "击败青萝螯仙100次", "青萝螯仙", "100"},
        {"boss_boar", "猪事皆宜", "击败冥牙山君100次", "冥牙山君", "100"},
        {"boss_dragon", "伏儒东海", "击败东海龙王100次", "东海龙王", "100"},
        {"boss_judge", "一笔勾销", "击败催命判官100次", "催命判官", "100"},
        {"boss_bull", "牛排自由", "击杀1000只平天大力王", "平天大力王", "1000"},
        {"boss_wind", "豹跳如雷", "击杀1000只裂空君", "裂空君", "1000"},
        {"boss_tiger", "虎啸山林", "击杀1000只白额大圣", "白额大圣", "1000"},
    };
    // The first row becomes boss_rabbit with target 100, parsed from "100", and BOSS set to 兔女王.
    // That name has to match one in BOSS计数键, or its progress would stay at 0.
    for (auto& b : BOSS表) t[b[0]] = 行(b[1], b[2], "击败BOSS", std::stoll(b[4]), {{"BOSS", b[3]}});
    t["challenge_wyz_100"] = 行("枯骨成阶", "挑战万妖冢达到100层", "挑战层数", 100, {{"挑战", "万妖冢"}});
    t["challenge_syt_100"] = 行("塔开见月", "挑战锁妖塔达到100层", "挑战层数", 100, {{"挑战", "锁妖塔"}});
    // _当前值 joins these two extras into the key 东海龙宫_地狱, the form in which 记录副本通关 counts clears.
    t["fb_dragon_hell"] =
        行("潮音悟道", "通关地狱难度的东海龙宫", "副本通关", 1, {{"副本", "东海龙宫"}, {"难度", "地狱"}});
    t["fb_judge_hell"] =
        行("彼岸花开", "通关地狱难度的幽冥地府", "副本通关", 1, {{"副本", "幽冥地府"}, {"难度", "地狱"}});
    return t;
}

}  // namespace

const 字典& L成就类::成就定义表() {
    // Built on the first call and kept for the whole run, so references and pointers into it stay
    // valid.
    static const 字典 表 = 建成就表();
    return 表;
}

const 字典& L成就类::Steam成就映射() {
    static const 字典 表 = [] {
        // The position in this list decides the Steam name: kill_100 gives ACHIEVEMENT_1, time_10
        // gives ACHIEVEMENT_6 and hidden_item gives ACHIEVEMENT_21. Inserting or moving an id
        // renumbers those after it, so new ones belong at the end. The boss, challenge and dungeon
        // achievements have no entry, and the service skips them when it mirrors unlocks.
        static const char* const ids[] = {
            "kill_100",    "kill_1000",   "kill_10000",      "kill_100000",    "kill_1000000", "time_10",
            "time_100",    "time_1000",   "time_10000",      "time_100000",    "enhance_40",   "enhance_80",
            "enhance_120", "enhance_160", "quality_perfect", "quality_legend", "quality_myth", "death_1",
            "death_10",    "death_100",   "hidden_item"};
        字典 t = 空字典();
        int n = 0;
        for (auto* id : ids) t[id] = "ACHIEVEMENT_" + std::to_string(++n);
        return t;
    }();
    return 表;
}

const 字典& L成就类::进度同步类型() {
    // 同步Steam进度 clamps each value to 最大值 before sending it.
    static const 字典 表 = {{"击杀", {{"统计名", "KILL_COUNT"}, {"最大值", 1000000}}},
                            {"在线时长", {{"统计名", "MINUTES_PLAYED"}, {"最大值", 1000000}}}};
    return 表;
}

const 字典& L成就类::地图解锁配置() {
    static const 字典 表 = [] {
        // Columns are stage id, required achievement and area name. Stage 2 opens with
        // boss_rabbit. A stage without a row, such as 1, counts as open.
        static const char* const 行[][3] = {{"2", "boss_rabbit", "花果密林"}, {"3", "boss_tree", "聚龙岭"},
                                            {"4", "boss_bandit", "幽狼涧"},   {"5", "boss_wolf", "东海入口"},
                                            {"6", "boss_shrimp", "东海深处"}, {"7", "boss_crab", "封豨岭"},
                                            {"8", "boss_boar", "撼山谷"},     {"9", "boss_bull", "碎风崖"},
                                            {"10", "boss_wind", "虎啸林"}};
        字典 t = 空字典();
        for (auto& r : 行) t[r[0]] = {{"成就ID", r[1]}, {"地图名", r[2]}};
        return t;
    }();
    return 表;
}

const std::vector<std::pair<std::string, std::string>>& L成就类::BOSS计数键() {
    static const std::vector<std::pair<std::string, std::string>> 表 = [] {
        std::vector<std::pair<std::string, std::string>> v;
        // These names are compared with the defeated enemies' names, so they have to match
        // exactly. The derived key, such as 击败兔女王数, is also the field name in the save record;
        // changing it would leave older counts unread.
        for (auto* 名 : {"兔女王", "树大王", "山贼头目", "夜媚", "青溟虾将", "青萝螯仙", "冥牙山君",
                         "东海龙王", "催命判官", "平天大力王", "裂空君", "白额大圣"})
            v.emplace_back(名, std::string("击败") + 名 + "数");
        return v;
    }();
    return 表;
}
