// Writes the seeds of the save fuzz target from a full save of the whole game: the game started as
// at program start, every service filled through its own operations to the sizes a long game
// reaches (a full bag and warehouse, equipment, gems, statuses, skills, artifacts, a hundred pets on
// an exploration, achievements, appearances, quests, the sign-in, the codex, partners, sets, the
// challenges, the card flip and the shop), saved by the game itself. Two seeds: the save file as it
// is, and its decrypted contents. The save is then loaded into a fresh world and saved again; a
// record that does not come back the same is reported.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "battle/enemy_manager.h"
#include "battle/map_window.h"
#include "character/attributes.h"
#include "character/backpack.h"
#include "character/chests.h"
#include "character/consumables.h"
#include "character/equipment.h"
#include "character/gem_store.h"
#include "character/item_data_center.h"
#include "character/skills.h"
#include "character/statuses.h"
#include "codex/achievements.h"
#include "codex/codex.h"
#include "codex/partners.h"
#include "codex/set_collection.h"
#include "core/game_start.h"
#include "core/main_scene.h"
#include "core/save.h"
#include "core/save_windows.h"
#include "engine/clock.h"
#include "engine/encrypted_file.h"
#include "engine/scene_tree.h"
#include "fuzz/fuzz_world.h"
#include "pets/appearances.h"
#include "pets/artifacts.h"
#include "pets/exploration.h"
#include "pets/pets.h"
#include "town/quest_service.h"
#include "town/shop_window.h"
#include "town/sign_in.h"

namespace fs = std::filesystem;

namespace {
// The game as at program start, on a clock that moves only with the frames, with its main scene.
void 开始游戏() {
    启动全新世界(7);
    开始游戏存档();
    L属性.属性变更();
    场景树.根节点().添加子节点(主场景::立即构建());
}

std::vector<std::string> 模板(物品类型 类型) {
    std::vector<std::string> 名;
    for (auto& [n, t] : L物品数据中心.物品资源字典)
        if (t.类型 == 类型) 名.push_back(n);
    return 名;
}

// Equipment of every quality, cycling through the templates.
字典 装备(const std::vector<std::string>& 名, int i) {
    return L物品数据中心.创建品质装备实例(名[static_cast<std::size_t>(i) % 名.size()], 1 + i % 6, 1 + i % 10);
}

void 填满(const std::string& 步骤, bool 成功) {
    if (!成功) std::fprintf(stderr, "fuzz_full_save_seed: %s fell short\n", 步骤.c_str());
}

void 填满存档() {
    L属性.重置属性(140);
    L属性.设置金币(987654321);
    L属性.增加灵石(123456);
    L属性.增加灵气(654321);
    L属性.增加精魄(4321);
    L属性.增加精魂(321);
    L属性.增加成就点数(210);

    const auto 装备名 = 模板(物品类型::装备);
    const auto 材料名 = 模板(物品类型::材料);
    const auto 宝石名 = 模板(物品类型::宝石);
    填满("item templates", !装备名.empty() && !材料名.empty() && !宝石名.empty());
    if (装备名.empty() || 材料名.empty()) return;
    int 件 = 0;
    // Every slot worn, three warehouse pages and the bag full, one piece staged.
    for (auto& 名 : 装备名) {
        const auto 槽 = L装备类::获取槽位名称(L物品数据中心.物品资源字典[名].部位值());
        if (槽.empty() || !L装备.获取装备实例(槽).empty()) continue;
        L背包.添加物品实例(L物品数据中心.创建品质装备实例(名, 6, 10));
        L装备.从背包穿戴(记录::取文本(L背包.物品列表.back(), "唯一ID"));
    }
    // Every set collected, each piece deposited from the bag.
    for (auto& [套装, 定义] : L收集类::套装定义().items())
        for (auto& 名 : 记录::取数组(定义, "装备列表")) {
            L背包.添加物品实例(L物品数据中心.创建品质装备实例(记录::转文本(名), 6, 10));
            填满("set " + 套装, L收集.收录装备(L背包.物品列表.back()));
        }
    for (int 页 = 0; 页 < L背包类::仓库页数; ++页) {
        L背包.切换仓库页(页);
        while (!L背包.仓库是否已满()) {
            L背包.添加物品实例(件 % 3 ? 装备(装备名, 件)
                                      : L物品数据中心.创建物品实例(材料名[件 % 材料名.size()]));
            ++件;
            L背包.移入仓库(记录::取文本(L背包.物品列表.back(), "唯一ID"));
        }
    }
    L背包.切换仓库页(0);
    L背包.添加物品实例(装备(装备名, 件++));
    L背包.移入暂存(记录::取文本(L背包.物品列表.back(), "唯一ID"), L背包类::槽位_强化);
    while (!L背包.背包是否已满()) {
        if (件 % 3)
            L背包.添加物品实例(装备(装备名, 件));
        else
            L背包.添加物品(材料名[件 % 材料名.size()], 1 + 件 % 99);
        ++件;
    }
    for (auto& 宝石 : 宝石名) L宝石.添加宝石(宝石, 7);
    for (int i = 0; i < 8; ++i) L状态.添加固定状态("状态" + std::to_string(i), "攻击力", 10 + i, 3600 + i);
    int 技能数 = 0;
    for (auto& [名, 技能] : L技能.技能资源字典)
        if (L技能.学习技能(名)) L技能.增加技能经验(名, 50 * ++技能数);
    for (auto& [名, 技能] : L技能.技能资源字典)
        if (L技能.设置出战技能(0, 名)) break;
    for (auto& 名 : 模板(物品类型::回血丹药)) L消耗品.丹药冷却剩余[名] = 12.5;
    for (auto& [名, 宝箱] : 宝箱奖励表()) L消耗品.宝箱开启次数[名] = 17;
    for (auto& [名, 法宝] : L法宝.法宝资源字典)
        if (L法宝.解锁法宝(名)) L法宝.进阶法宝(名);

    std::vector<std::string> 灵宠;
    for (int i = 0; 灵宠.size() < 100 && i < 1000; ++i) {
        auto it = std::next(L灵宠.灵宠类型配置.begin(), i % static_cast<int>(L灵宠.灵宠类型配置.size()));
        字典 p = L灵宠.创建灵宠(it.key());
        if (!p.empty()) 灵宠.push_back(记录::取文本(p, "唯一ID"));
    }
    填满("pets", 灵宠.size() == 100);
    for (std::size_t i = 0; i < 2 && i < 灵宠.size(); ++i) L灵宠.设置出战状态(灵宠[i], true);
    // Three pets of three kinds chosen for an exploration, as the pet window marks them.
    if (灵宠.size() >= 5) {
        for (std::size_t i = 2; i < 5; ++i) (*L灵宠.查找灵宠(灵宠[i]))["状态"] = "探索";
        填满("exploration",
             记录::取布尔(L灵宠探索.开始探索(L灵宠探索.默认地图(), {灵宠[2], 灵宠[3], 灵宠[4]}), "成功"));
    }

    for (auto& 名 : L换装.get_已解锁形象()) L换装.增加形象熟练度(名, 40);
    const 字典 形象表 = L换装.get_形象定义表();
    for (auto& [名, 定义] : 形象表.items()) {
        L换装.解锁形象(名);
        L换装.增加形象熟练度(名, 25);
    }
    L成就.增加击杀(123456);
    for (auto& [名, 敌人] : 敌人管理器.敌人资源字典) {
        L成就.记录击败BOSS(名);
        L图鉴.记录怪物击杀(名);
    }
    L成就.检查成就();
    for (auto& 物 : L背包.物品列表) L图鉴.处理装备获得(物);
    for (auto& [ID, 定义] : L任务.任务定义.items()) L任务.接取任务(ID);
    // Signing in needs the Steam client's time, which a headless build has not: a long streak as
    // the game keeps it.
    L签到.初始化数据({{"last_checkin", 1767139200}, {"streak", 45}, {"total", 200}, {"milestones", {7, 30}}});
    for (auto& 伙伴 : L仙缘类::伙伴排序())
        if (L仙缘.解锁伙伴(伙伴)) L仙缘.增加好感度(伙伴, 5000);

    if (auto* 地图 = dynamic_cast<地图窗口*>(场景树.获取组首个节点("地图窗口"))) {
        地图->挑战进度["2001"] = {{"最高层数", 100}, {"当前层数", 101}};
        地图->挑战进度["2002"] = {{"最高层数", 87}, {"当前层数", 88}};
    }
    if (auto* 仙坊 = dynamic_cast<仙坊窗口*>(场景树.根节点().获取节点(仙坊窗口路径))) {
        const auto 今日 = 仙坊窗口::今日日期();
        for (auto* 列表 :
             {&仙坊->金币商品列表, &仙坊->灵石商品列表, &仙坊->灵韵结晶商品列表, &仙坊->妖魂玉商品列表})
            for (auto& 商品 : *列表) {
                const std::string id = 记录::取文本(商品, "ID");
                仙坊->已购买记录[id] = 3;
                仙坊->每日购买记录[今日][id] = 1;
            }
    }
    L存档.抽奖次数 = 321;
    L存档.翻牌次数 = 45;
    L属性.属性变更();
}

std::string 读字节(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void 写字节(const fs::path& p, char 模式, const std::string& 字节) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << 模式 << 字节;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_full_save_seed <seed folder>\n");
        return 2;
    }
    准备模糊测试环境();
    开始游戏();
    填满存档();
    if (!L存档.保存游戏()) return 1;
    const auto 文件 = 读字节(L存档类::存档路径());
    字典 分区;
    if (!加密键值文件::解密(文件, L存档类::_存档密码(), 分区)) return 1;
    const auto 明文 = 字典::to_cbor(分区);
    const fs::path 目录 = argv[1];
    写字节(目录 / "full_save", '\1', 文件);
    写字节(目录 / "full_save_plain", '\0', std::string(明文.begin(), 明文.end()));

    // What the game wrote it reads back: loaded into a fresh world and saved again, every record
    // but the save time comes back as it was.
    const 字典 写出 = 分区["data"];
    开始游戏();
    L存档.保存游戏();
    const 字典 再写 = L存档.读取完整存档数据();
    int 不同 = 0;
    for (auto& [键, 值] : 写出.items())
        if (键 != "保存时间" && 记录::找(再写, 键) && *记录::找(再写, 键) != 值) {
            std::fprintf(stderr, "fuzz_full_save_seed: %s changed on the way back\n", 键.c_str());
            ++不同;
        }
    std::printf("full save: %zu bytes, %zu bytes decrypted, %d records changed on the way back\n",
                文件.size(), 明文.size(), 不同);
    return 0;
}
