// Chests and gem boxes: a chest's prize comes from a generator seeded by the save id, the chest's
// name and its opening count, so reloading cannot change it; a gem box gives one first-level gem.
#include "character/chests.h"

#include "character/attributes.h"
#include "character/consumable_effects.h"
#include "character/consumables.h"
#include "character/gem_store.h"
#include "core/save.h"
#include "core/seeded_random.h"
#include "engine/format.h"
#include "engine/random.h"

const std::map<std::string, 宝箱配置>& 宝箱奖励表() {
    // Each row is item, smallest amount, largest amount, weight. The weights of each chest add up
    // to 96, so its top prize has a chance of 1 in 96. Row order matters too: 选取 walks the rows
    // from the top, so moving rows changes which prize a given draw yields.
    static const std::map<std::string, 宝箱配置> 表 = {
        {"金币宝箱",
         {"八十八十",
          {{"金币", 5000, 15000, 30},
           {"灵石", 200, 800, 20},
           {"灵韵结晶", 50, 200, 15},
           {"妖魂玉", 20, 80, 15},
           {"强化石", 1, 3, 10},
           {"翠灵晶", 1, 5, 5},
           {"八十八十", 1, 1, 1}}}},
        {"灵石宝箱",
         {"莲花化身",
          {{"灵石", 1000, 3000, 30},
           {"灵韵结晶", 100, 400, 20},
           {"妖魂玉", 30, 100, 15},
           {"修为丹", 1, 3, 15},
           {"爆率丹", 1, 3, 10},
           {"翠灵晶", 3, 10, 5},
           {"莲花化身", 1, 1, 1}}}},
        {"灵韵宝箱",
         {"红粉佳猴",
          {{"灵韵结晶", 200, 600, 30},
           {"妖魂玉", 50, 150, 20},
           {"灵石", 500, 2000, 15},
           {"九转灵兽丹", 1, 3, 15},
           {"灵犀玉露", 1, 5, 10},
           {"翠灵晶", 5, 15, 5},
           {"红粉佳猴", 1, 1, 1}}}},
        {"魂玉宝箱",
         {"紫色韵味",
          {{"妖魂玉", 100, 300, 30},
           {"灵韵结晶", 150, 500, 20},
           {"灵石", 800, 2500, 15},
           {"九转灵兽丹", 2, 5, 15},
           {"灵犀玉露", 3, 8, 10},
           {"翠灵晶", 8, 20, 5},
           {"紫色韵味", 1, 1, 1}}}},
    };
    return 表;
}

std::int64_t 宝箱配置::总权重() const {
    std::int64_t 和 = 0;
    for (auto& 行 : 奖励池) 和 += 行.权重;
    return 和;
}

// In 金币宝箱 the running weights are 30, 50, 65, 80, 90, 95 and 96: a value of 30 gives 金币, 31 gives
// 灵石, 51 gives 灵韵结晶 and 96 gives 八十八十.
const 宝箱奖励行& 宝箱配置::选取(std::int64_t 值) const {
    std::int64_t 累计 = 0;
    for (auto& 行 : 奖励池) {
        累计 += 行.权重;
        if (值 <= 累计) return 行;
    }
    // Reached only by a value above the total weight. The pool must hold at least one row.
    return 奖励池.front();
}

namespace {
消耗品使用结果 开启宝箱(const std::string& 物品名) {
    auto& 表 = 宝箱奖励表();
    auto it = 表.find(物品名);
    if (it == 表.end()) return {false, "未知宝箱类型"};
    const auto& 宝箱 = it->second;

    // The count is raised only once the prize is known to fit: a refusal leaves the next draw as it was.
    auto& 次数表 = L消耗品.宝箱开启次数;
    // The number of this opening, counted from 1; a chest with no entry yet starts at 1.
    const std::int64_t 次数 = 记录::取整数(次数表, 物品名) + 1;
    auto 生成器 = 确定性随机数生成器::创建RNG(格式("%s_%s_%d", L存档.存档唯一ID, 物品名, 次数), 0);
    // The prize and then its amount come from the same generator. Swapping the two draws, or
    // adding one before them, would change the outcome for every seed.
    const auto& 奖励 = 宝箱.选取(生成器.随机整数(1, 宝箱.总权重()));
    const std::int64_t 数量 = 生成器.随机整数(奖励.最小, 奖励.最大);
    const bool 最高 = 奖励.物品 == 宝箱.最高奖励;

    消耗品使用结果 结果;
    // Gold and spirit stones go straight to the character and need no bag space; other prizes go
    // through 发放物品, which may refuse.
    if (奖励.物品 == "金币") {
        L属性.设置金币(L属性.金币() + 数量);
        结果 = {true, 格式("获得 %d 金币", 数量), true};
    } else if (奖励.物品 == "灵石") {
        L属性.增加灵石(数量);
        结果 = {true, 格式("获得 %d 灵石", 数量), true};
    } else {
        结果 = L消耗品类::发放物品(奖励.物品, 数量, 格式("获得 %s×%d", 奖励.物品, 数量));
        if (!结果.成功) return 结果;
    }
    次数表[物品名] = 次数;
    // Only the text is replaced; the prize has been handed out by now.
    if (最高) 结果.描述 = 格式("🎉 恭喜获得稀有奖励：%s！", 奖励.物品);
    return 结果;
}

消耗品使用结果 开启宝石箱子() {
    const auto& 类别 = L宝石类::宝石类别顺序;
    // The range includes both ends, hence the size less one.
    const auto i = static_cast<std::size_t>(全局随机.随机整数(0, static_cast<std::int64_t>(类别.size()) - 1));
    const std::string 宝石 = std::string(类别[i]) + "宝石1";
    L宝石.添加宝石(宝石, 1);
    return {true, 格式("获得 %s", L宝石类::获取显示名称(宝石)), true};
}
}  // namespace

void 注册宝箱效果(L消耗品类& 服务) {
    服务.注册效果处理器("宝箱",
                        [](const std::string& 名, const 字典&, const std::string&) { return 开启宝箱(名); });
    服务.注册效果处理器("宝石箱子",
                        [](const std::string&, const 字典&, const std::string&) { return 开启宝石箱子(); });
}
