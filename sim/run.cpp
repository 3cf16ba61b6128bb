// The simulation run: the game started in a temporary user folder on a clock that follows the
// scene tree, the choice made through the map window, the battle loop run, its settlements counted.
#include "sim/run.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>

#include "battle/battle_window.h"
#include "battle/encounter_hooks.h"
#include "battle/enemy_manager.h"
#include "battle/map_tables.h"
#include "battle/map_window.h"
#include "battle/stats_panel.h"
#include "character/attributes.h"
#include "character/aura.h"
#include "character/item_data_center.h"
#include "core/game_start.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/scene_tree.h"
#include "engine/services.h"

namespace fs = std::filesystem;

namespace {
constexpr double 帧 = 1.0 / 60;

// The user folder of the run, removed at the end.
class 临时用户目录 {
  public:
    临时用户目录() {
        std::string 模板 = (fs::temp_directory_path() / "quorvel_sim_XXXXXX").string();
        if (mkdtemp(模板.data())) _路径 = 模板;
    }
    ~临时用户目录() {
        std::error_code ec;
        if (!_路径.empty()) fs::remove_all(_路径, ec);
    }
    const fs::path& 路径() const { return _路径; }

  private:
    fs::path _路径;
};

struct 统计 {
    std::int64_t 遭遇 = 0, 胜利 = 0, 失败 = 0, 击杀 = 0, 副本通关 = 0, 物品 = 0, 灵宠 = 0;
    std::map<int, std::int64_t> 装备按品质;
    std::int64_t 最高挑战层 = 0;
};

std::string 最后系统消息() {
    for (auto it = L消息.消息列表.rbegin(); it != L消息.消息列表.rend(); ++it)
        if (记录::取文本(*it, "分类") == "系统") return 记录::取文本(*it, "文本");
    return "";
}

// The choice as a player makes it on the map; false with the game's reason when the map refuses.
bool 经地图选择(地图窗口& 地图, const 模拟选项& o, std::string& 原因) {
    L消息.清空();
    bool 成功 = false;
    if (o.模式 == "野外") {
        地图._on_东胜神州_pressed();
        地图._on_难度按钮_pressed(o.难度);
        成功 = 地图.点击格子(o.编号) && 地图._on_开始按钮_pressed();
    } else if (o.模式 == "副本") {
        地图._on_南赡部洲_pressed();
        地图._on_副本难度按钮_pressed(o.难度);
        地图.设置副本选项(1, true, true);
        成功 = 地图.点击格子(o.编号) && 地图._on_副本开始挑战_pressed();
    } else {
        地图._on_北俱芦洲_pressed();
        地图._on_难度按钮_pressed(o.难度);
        成功 = 地图.点击格子(o.编号) && 地图._on_挑战开始挑战_pressed();
    }
    if (!成功) 原因 = 最后系统消息().empty() ? "locked or not open for this character" : 最后系统消息();
    return 成功;
}

// What the map's start would write, for a choice the character has not unlocked yet.
void 直接选择(地图窗口& 地图, const 模拟选项& o) {
    auto& m = 敌人管理器;
    m.是否副本 = o.模式 == "副本";
    m.是否挑战 = o.模式 == "挑战";
    if (o.模式 == "野外") {
        m.关卡ID = m.保存的关卡ID = o.编号;
        m.当前难度 = m.保存的难度 = o.难度;
        m.保存的关卡名称 = 地图表::关卡名称(o.编号);
    } else if (o.模式 == "副本") {
        m.当前副本ID = o.编号;
        m.当前副本难度 = o.难度;
        m.当前波数 = m.已完成次数 = 0;
        m.目标挑战次数 = 1;
        m.是否循环 = m.是否战败重复 = true;
    } else {
        m.当前挑战ID = o.编号;
        m.挑战层数 = static_cast<int>(
            记录::取整数(记录::取字典(地图.挑战进度, std::to_string(o.编号)), "当前层数", 1));
        m.关卡ID = 1;
        m.当前难度 = o.难度;
    }
}

std::string 品质名(int q) {
    return L物品数据中心类::品质名(q);
}
}  // namespace

int 运行模拟(const 模拟选项& o, std::ostream& 输出, std::ostream& 错误) {
    const auto 墙钟开始 = std::chrono::steady_clock::now();
    临时用户目录 目录;
    if (目录.路径().empty()) {
        错误 << "quorvel-sim: cannot create a temporary folder\n";
        return 2;
    }
    const fs::path 用户 = 目录.路径() / "user";
    fs::create_directories(用户);
    ::setenv("QUORVEL_USER_DIR", 用户.c_str(), 1);
    if (!o.存档.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(o.存档, ec) || !fs::copy_file(o.存档, L存档类::存档路径(), ec) || ec) {
            错误 << "quorvel-sim: cannot read the save " << o.存档 << "\n";
            return 2;
        }
    }
    auto 钟 = std::make_shared<假时钟>();
    钟->跟随场景树 = true;
    时钟::替换(钟);
    全局随机.设置种子(o.种子);
    服务表::全部启动();
    if (!o.存档.empty() && L存档.读取完整存档数据().empty()) {
        错误 << "quorvel-sim: " << o.存档 << " is not a save this game can read\n";
        return 2;
    }
    开始游戏存档();
    if (o.等级) L属性.重置属性(*o.等级);
    L属性.属性变更();

    auto 场景所有 = 主场景::立即构建();
    auto* 场景 = 场景所有.get();
    场景树.根节点().添加子节点(std::move(场景所有));
    auto* 窗口 = 场景->查找<战斗窗口>("战斗窗口");
    auto* 地图 = 场景->查找<地图窗口>("地图窗口");
    auto* 面板 = dynamic_cast<统计窗口*>(场景树.根节点().获取节点(统计窗口::路径));
    if (!窗口 || !地图 || !面板) {
        错误 << "quorvel-sim: the main scene has no battle window, map window or statistics panel\n";
        return 2;
    }

    if (o.模式 == "副本") {
        auto it = 敌人管理器.副本配置.find(o.编号);
        const std::int64_t 消耗 =
            it == 敌人管理器.副本配置.end() ? 20 : 记录::取整数(it->second, "消耗灵气", 20);
        if (!L灵气.灵气是否足够(消耗)) {
            错误 << "quorvel-sim: the dungeon costs " << 消耗 << " 灵气 per clear and the character has "
                 << L属性.灵气() << " (start from a --save that has it)\n";
            return 1;
        }
    }
    std::string 原因;
    if (!经地图选择(*地图, o, 原因)) {
        错误 << "quorvel-sim: the map refuses the choice (" << 原因 << "); fighting it all the same\n";
        直接选择(*地图, o);
    }
    统计 s;
    连接组 连接;
    连接 += L遭遇挂钩.遭遇已结算.连接到([&s](const 遭遇结算& r) {
        ++s.遭遇;
        ++(r.胜利 ? s.胜利 : s.失败);
        s.击杀 += r.击杀数量;
        if (r.副本通关) ++s.副本通关;
        if (r.模式 == "挑战" && r.胜利) s.最高挑战层 = std::max(s.最高挑战层, r.挑战层数);
        for (auto& d : r.掉落) {
            const std::string 类 = 记录::取文本(d, "类型");
            if (类 == "装备") ++s.装备按品质[static_cast<int>(记录::取整数(d, "品质"))];
            if (类 == "物品") ++s.物品;
            if (类 == "灵宠") ++s.灵宠;
        }
    });
    const int 起始等级 = L属性.等级;
    窗口->_on_开始战斗按钮_pressed();
    const auto 帧数 = static_cast<std::int64_t>(std::llround(o.分钟 * 60 / 帧));
    std::int64_t i = 0;
    for (; i < 帧数 && L属性.战斗状态; ++i) 场景树.推进(帧);
    const bool 停止 = !L属性.战斗状态;
    const std::string 停止原因 = 停止 ? 最后系统消息() : "";
    const double 模拟分钟 = static_cast<double>(i) * 帧 / 60;

    std::map<std::string, std::int64_t> 品质表;
    std::int64_t 装备 = 0;
    for (int q = 1; q <= 6; ++q) {
        品质表[品质名(q)] = s.装备按品质[q];
        装备 += s.装备按品质[q];
    }
    const double 墙钟 = std::chrono::duration<double>(std::chrono::steady_clock::now() - 墙钟开始).count();

    // Keys in print order; text and JSON carry the same ones.
    字典 r{{"mode", o.模式},
           {"id", o.编号},
           {"difficulty", o.难度},
           {"seed", o.种子},
           {"minutes", 模拟分钟},
           {"encounters", s.遭遇},
           {"victories", s.胜利},
           {"defeats", s.失败},
           {"kills", s.击杀},
           {"gold", 面板->金币获取},
           {"cultivation", 面板->修为获取},
           {"drops_items", s.物品},
           {"drops_equipment", 装备},
           {"drops_pets", s.灵宠},
           {"drops_by_quality", 空字典()},
           {"dungeon_clears", s.副本通关},
           {"challenge_layer", s.最高挑战层},
           {"level_start", 起始等级},
           {"level", L属性.等级},
           {"stopped", 停止原因}};
    for (int q = 1; q <= 6; ++q) r["drops_by_quality"][品质名(q)] = 品质表[品质名(q)];

    if (o.json) {
        r["wall_seconds"] = 墙钟;
        输出 << r.dump(-1, ' ', false) << "\n";
    } else {
        for (auto& [k, v] : r.items()) {
            if (k == "drops_by_quality") {
                std::string t;
                for (auto& [q, n] : v.items())
                    t += (t.empty() ? "" : " ") + q + ":" + std::to_string(n.get<std::int64_t>());
                输出 << k << "=" << t << "\n";
            } else if (k == "minutes") {
                输出 << k << "=" << 格式("%.2f", v.get<double>()) << "\n";
            } else {
                输出 << k << "=" << (v.is_string() ? v.get<std::string>() : v.dump()) << "\n";
            }
        }
        输出 << "wall_seconds=" << 格式("%.3f", 墙钟) << "\n";
    }
    连接.断开全部();
    场景树.重置();
    服务表::全部重建();
    时钟::替换(nullptr);
    return 0;
}
