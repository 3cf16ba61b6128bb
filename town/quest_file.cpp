// Reading the quest file: defensive parsing, the entries that cannot make a quest left out, and the
// built-in first quest when there is no usable file.
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "town/quest_service.h"

// Fills 任务定义 from the JSON quest file. The table is replaced only once the file has been read,
// parsed and found to be an object; a failure before that goes to _使用默认任务, which leaves the loaded
// quests in place. Each entry then passes through this check, which returns the reason for
// refusing it or "" to accept it, so one bad entry costs only itself.
std::string L任务类::定义缺陷(const 字典& 定义) {
    if (!定义.is_object()) return "不是对象";
    auto 有文本 = [&](const char* 键) {
        auto* v = 记录::找(定义, 键);
        return v && v->is_string() && !v->get<std::string>().empty();
    };
    if (!有文本("名称")) return "缺少名称";
    if (!有文本("描述")) return "缺少描述";
    const bool 有目标 = !记录::取文本(定义, "目标类型").empty();
    auto* 数量 = 记录::找(定义, "目标数量");
    // The count is required only with a target type: a "kill" quest without 目标数量 is refused, a
    // quest with neither passes. Booleans are ruled out explicitly.
    if (有目标 && !(数量 && 记录::是数字(*数量) && !数量->is_boolean())) return "缺少目标数量";
    return "";
}

字典 L任务类::默认任务() {
    // This entry goes into the table without passing 定义缺陷, so its name, description and numeric
    // count must stay filled in.
    return 字典{{"名称", "兔天师之祸"},
                {"描述", "从土地庙前往花果前山，击败作乱的兔天师，守护山林安宁"},
                {"类型", "main"},
                {"前置任务", ""},
                {"NPC接取", 老马猴ID},
                {"NPC提交", 老马猴ID},
                {"等级要求", 1},
                {"目标类型", "kill"},
                {"目标ID", "兔天师"},
                {"目标数量", 10},
                {"奖励金币", 1000},
                {"奖励灵石", 50},
                {"奖励修为", 500},
                {"奖励物品", 数组{{{"模板", "回春丹"}, {"数量", 5}}, {{"模板", "兔骨"}, {"数量", 3}}}}};
}

std::filesystem::path L任务类::配置路径() const {
    return _配置路径.empty() ? 路径::数据文件("config/quests.json") : _配置路径;
}

void L任务类::重新加载配置() {
    _读取配置();
    日志::信息("[L任务] ✅ 任务配置已重新加载");
}

void L任务类::_读取配置() {
    const auto 文件 = 配置路径();
    if (!路径::文件存在(文件)) {
        日志::错误(格式("[L任务] ❌ 任务配置文件不存在: %s", 路径::转UTF8(文件)));
        return _使用默认任务();
    }
    auto 文本 = 路径::读取文件(文件);
    if (!文本) {
        日志::错误("[L任务] ❌ 无法打开任务配置文件");
        return _使用默认任务();
    }
    std::string 原因;
    auto 根 = 记录::解析JSON(*文本, 原因);
    if (根.is_discarded()) {
        日志::错误("[L任务] ❌ JSON解析失败: " + 原因);
        return _使用默认任务();
    }
    if (!根.is_object()) {
        日志::错误("[L任务] ❌ 任务配置格式错误");
        return _使用默认任务();
    }
    // Collected apart and moved in as a whole, so quests that were removed from the file or are
    // now refused do not linger from the previous load.
    字典 定义 = 空字典();
    for (auto& [ID, 项] : 根.items()) {
        if (auto 缺陷 = L任务类::定义缺陷(项); !缺陷.empty()) {
            日志::警告(格式("[L任务] ⚠️ 跳过任务 %s: %s", 记录::日志文本(ID), 缺陷));
            continue;
        }
        定义[ID] = 项;
    }
    任务定义 = std::move(定义);
    日志::信息(格式("[L任务] ✅ 已加载 %d 个任务定义", 任务定义.size()));
}

// With no usable file the definitions held so far stay; only a missing first quest is supplied.
void L任务类::_使用默认任务() {
    if (任务定义.contains("main_001")) {
        日志::警告("[L任务] ⚠️ 保留已加载的任务定义");
        return;
    }
    // Added beside any other definitions already held, not in place of them.
    任务定义["main_001"] = 默认任务();
    日志::警告("[L任务] ⚠️ 使用默认任务配置");
}
