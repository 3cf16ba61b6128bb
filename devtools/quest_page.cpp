// The quest editor of the GM panel: the list from L任务, loading into the fields, checking the
// reward text, and writing or deleting a quest in the quest file.
#include "devtools/quest_page.h"

#if QUORVEL_DEV_BUILD

#include <algorithm>

#include "core/toast.h"
#include "devtools/data_file_writer.h"
#include "devtools/gm_question.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_tree.h"
#include "engine/utf8.h"
#include "town/quest_service.h"

namespace {
constexpr int 成功样式 = 1, 失败样式 = 2;

void 失败提示(const std::string& 文本) {
    L提示::弹出(文本, 失败样式);
}
}  // namespace

const std::array<任务选项, 3> 任务管理页::任务类型表 = {{
    {"主线任务", "main"},
    {"支线任务", "side"},
    {"日常任务", "daily"},
}};

const std::array<任务选项, 6> 任务管理页::目标类型表 = {{
    {"击杀", "kill"},
    {"收集", "collect"},
    {"强化", "enhance"},
    {"对话", "talk"},
    {"探索", "explore"},
    {"挑战", "challenge"},
}};

// The clamp runs in 64 bits and narrows only afterwards, so a huge number from the file cannot
// wrap: 5000000000 against 等级范围 gives 999.
int 任务数字范围::夹取(std::int64_t v) const {
    return static_cast<int>(std::clamp<std::int64_t>(v, 最小, 最大));
}

// Stops at the first bad entry and returns an empty array with its message, so callers test 错误 and
// not the array: blank text and "[]" also give an empty array, but without an error. Entries are
// numbered from 1 in the messages.
任务管理页::奖励物品结果 任务管理页::解析奖励物品(const std::string& 文本) {
    const std::string 去空白 = utf8::去首尾空白(文本);
    if (去空白.empty() || 去空白 == "[]") return {};
    std::string 解析错误;
    const 字典 值 = 记录::解析JSON(去空白, 解析错误);
    if (值.is_discarded()) return {空数组(), 格式("❌ 奖励物品JSON解析失败: %s", 解析错误)};
    if (!值.is_array()) return {空数组(), "❌ 奖励物品格式错误：必须是数组"};
    for (std::size_t i = 0; i < 值.size(); ++i) {
        const 字典& 项 = 值[i];
        const auto 序号 = i + 1;
        if (!项.is_object()) return {空数组(), 格式("❌ 奖励物品第%d项必须是对象", 序号)};
        const std::string 模板 = 记录::取文本(项, "模板");
        if (utf8::去首尾空白(模板).empty()) return {空数组(), 格式("❌ 奖励物品第%d项缺少\"模板\"", 序号)};
        const 字典* 数量 = 记录::找(项, "数量");
        // The null test has to come first, as the later tests dereference 数量. Only a JSON integer
        // passes: 2 is accepted, while 2.0, "2" and 0 are refused.
        if (!数量 || !数量->is_number_integer() || 记录::转整数(*数量) < 1)
            return {空数组(), 格式("❌ 奖励物品第%d项（%s）的\"数量\"必须是不小于1的整数", 序号, 模板)};
    }
    return {值, ""};
}

任务管理页::任务管理页() {
    设置名称("任务管理");
    // The page can be destroyed before the deferred call runs, so the lambda checks the liveness
    // marker before it touches this.
    场景树.延迟调用([this, 存活 = 存活标记()] {
        if (!存活.expired()) _on_刷新任务列表_pressed();
    });
}

// Rows carry no ID of their own. A row is matched to its quest by position alone, so this must run
// again after each change to L任务.任务定义.
void 任务管理页::_on_刷新任务列表_pressed() {
    _任务_列表.clear();
    for (auto& [ID, 定义] : L任务.任务定义.items())
        _任务_列表.push_back(格式("%s - %s", ID, 记录::取文本(定义, "名称", "未知")));
    列表变化();
}

void 任务管理页::_on_任务列表选中(int 索引) {
    // The index is checked against the live definitions and counted through them in the same order
    // that filled the list.
    if (索引 < 0 || 索引 >= static_cast<int>(L任务.任务定义.size())) return;
    int i = 0;
    for (auto& [ID, 定义] : L任务.任务定义.items()) {
        if (i++ != 索引) continue;
        _任务_当前选中ID = ID;
        _加载任务到编辑区(ID);
        return;
    }
}

void 任务管理页::_加载任务到编辑区(const std::string& 任务ID) {
    const 字典* 定义 = 记录::找(L任务.任务定义, 任务ID);
    if (!定义) return;
    const 字典& d = *定义;
    任务编辑字段 f;
    f.ID = 任务ID;
    f.名称 = 记录::取文本(d, "名称");
    f.描述 = 记录::取文本(d, "描述");
    f.类型 = 记录::取文本(d, "类型", "main");  // kept even when the choice does not list it
    f.前置任务 = 记录::取文本(d, "前置任务");
    f.NPC接取 = 记录::取文本(d, "NPC接取");
    f.NPC提交 = 记录::取文本(d, "NPC提交");
    // Clamping happens on loading, so a stored level of 0 shows as 1, and 1 is what the next apply
    // writes.
    f.等级要求 = 等级范围.夹取(记录::取整数(d, "等级要求", 1));
    f.目标类型 = 记录::取文本(d, "目标类型", "kill");  // kept even when the choice does not list it
    f.目标ID = 记录::取文本(d, "目标ID");
    f.目标数量 = 数量范围.夹取(记录::取整数(d, "目标数量", 1));
    f.奖励金币 = 金币范围.夹取(记录::取整数(d, "奖励金币"));
    f.奖励灵石 = 灵石范围.夹取(记录::取整数(d, "奖励灵石"));
    f.奖励修为 = 修为范围.夹取(记录::取整数(d, "奖励修为"));
    const 字典* 物品 = 记录::找(d, "奖励物品");
    // A missing, null or empty reward list becomes "[]", which 解析奖励物品 accepts. Anything else is
    // shown as it stands, even a value that apply will then refuse. The replace handler keeps dump
    // from throwing on invalid UTF-8.
    f.奖励物品 = !物品 || 物品->is_null() || (物品->is_array() && 物品->empty())
                     ? "[]"
                     : 物品->dump(1, '\t', false, 字典::error_handler_t::replace);
    字段 = std::move(f);
    // This flag also steers the apply: while it is set, the quest counts as an existing one, is
    // written without a question and keeps its other keys.
    ID只读 = true;
    编辑器变化();
}

void 任务管理页::_on_新建任务_pressed() {
    字段 = 任务编辑字段{};
    _任务_当前选中ID.clear();
    ID只读 = false;
    编辑器变化();
}

void 任务管理页::_清空编辑区() {
    字段.ID.clear();
    字段.名称.clear();
    字段.描述.clear();
    _任务_当前选中ID.clear();
    编辑器变化();
}

// Holds just the keys the form edits; _保存任务到JSON adds the others back from the file when asked to.
// Numbers are clamped again because the fields can have changed since loading.
字典 任务管理页::_从编辑区构建任务(const 数组& 奖励物品) const {
    return 字典{
        {"名称", 字段.名称},
        {"描述", 字段.描述},
        {"类型", 字段.类型},
        {"前置任务", 字段.前置任务},
        {"NPC接取", 字段.NPC接取},
        {"NPC提交", 字段.NPC提交},
        {"等级要求", 等级范围.夹取(字段.等级要求)},
        {"目标类型", 字段.目标类型},
        {"目标ID", 字段.目标ID},
        {"目标数量", 数量范围.夹取(字段.目标数量)},
        {"奖励金币", 金币范围.夹取(字段.奖励金币)},
        {"奖励灵石", 灵石范围.夹取(字段.奖励灵石)},
        {"奖励修为", 修为范围.夹取(字段.奖励修为)},
        {"奖励物品", 奖励物品},
    };
}

// The checks on ID, rewards and definition all pass before the file is touched, and a refusal
// leaves the fields as they are.
void 任务管理页::_on_应用任务修改_pressed() {
    const std::string ID = utf8::去首尾空白(字段.ID);
    if (ID.empty()) return 失败提示("❌ 任务ID不能为空");
    const auto 奖励 = 解析奖励物品(字段.奖励物品);
    if (!奖励.错误.empty()) return 失败提示(奖励.错误);
    const 字典 数据 = _从编辑区构建任务(奖励.物品);
    // A quest the quest service would skip on reading is not written: it would vanish from the list.
    if (auto 缺陷 = L任务类::定义缺陷(数据); !缺陷.empty()) return 失败提示("❌ 任务无法保存: " + 缺陷);
    if (ID只读) return _写入后(ID, 数据, true);

    // A new quest: an ID the file already has is replaced only when the developer says so.
    const auto 根 = _读取任务文件();
    if (!根) return 失败提示("❌ 保存失败");
    if (!根->contains(ID)) return _写入后(ID, 数据, false);
    // ID and 数据 are captured by value, so a yes writes the record that was checked here, whatever
    // the fields hold by then. The overwrite passes false: nothing of the old record survives.
    GM确认::询问(确认弹窗, *this, 格式("任务 '%s' 已存在，确定要用新任务覆盖它吗？", ID),
                 [this, ID, 数据](bool 是) {
                     if (是) _写入后(ID, 数据, false);
                 });
}

// The order matters: L任务 must reread the file before the list is filled from it. Afterwards the
// quest counts as existing, so a second apply takes the path that keeps its other keys.
void 任务管理页::_写入后(const std::string& 任务ID, const 字典& 任务数据, bool 保留未编辑的键) {
    if (!_保存任务到JSON(任务ID, 任务数据, 保留未编辑的键)) return 失败提示("❌ 保存失败");
    L提示::弹出("✅ 任务已保存", 成功样式);
    L任务.重新加载配置();
    _on_刷新任务列表_pressed();
    _任务_当前选中ID = 任务ID;
    字段.ID = 任务ID;
    ID只读 = true;
    编辑器变化();
}

void 任务管理页::_on_删除任务_pressed() {
    if (_任务_当前选中ID.empty()) return 失败提示("❌ 请先选择一个任务");
    // The copy ties the answer to the quest named in the question, even if the selection changes
    // while it is open.
    const std::string ID = _任务_当前选中ID;
    GM确认::询问(确认弹窗, *this, 格式("确定要删除任务 '%s' 吗？\n此操作将直接修改配置文件！", ID),
                 [this, ID](bool 是) {
                     if (是) _删除后(ID);
                 });
}

void 任务管理页::_删除后(const std::string& 任务ID) {
    if (!_从JSON删除任务(任务ID)) return 失败提示("❌ 删除失败");
    L提示::弹出("✅ 任务已删除", 成功样式);
    L任务.重新加载配置();
    _on_刷新任务列表_pressed();
    _清空编辑区();
}

std::optional<字典> 任务管理页::_读取任务文件() const {
    return 数据文件::读取JSON对象(
        L任务.配置路径(), {"[GM] ❌ 任务配置文件不存在", "[GM] ❌ 无法打开任务配置文件", "[GM] ❌ JSON解析失败",
                           "[GM] ❌ 任务配置格式错误"});
}

bool 任务管理页::_写入任务文件(const 字典& 根) {
    const auto 文件 = L任务.配置路径();
    if (const int 错误码 = 数据文件::写入JSON(文件, 根); 错误码 != 0) {
        日志::错误(格式("[GM] ❌ 任务配置写入失败 (错误码%d): %s", 错误码, 路径::转UTF8(文件)));
        return false;
    }
    return true;
}

bool 任务管理页::_保存任务到JSON(const std::string& 任务ID, const 字典& 任务数据, bool 保留未编辑的键) {
    auto 根 = _读取任务文件();
    if (!根) return false;
    字典 新记录 = 任务数据;
    // Starting from the record in the file and laying the form's keys over it keeps the rest: with
    // {"名称": "A", "x": 1} on file and the name edited to "B", the result still has x = 1. Without
    // the flag, or when the old entry is not an object, the new record replaces it whole.
    if (const 字典* 原有 = 记录::找(*根, 任务ID); 保留未编辑的键 && 原有 && 原有->is_object()) {
        新记录 = *原有;
        for (auto& [键, 值] : 任务数据.items()) 新记录[键] = 值;
    }
    (*根)[任务ID] = std::move(新记录);
    if (!_写入任务文件(*根)) return false;
    日志::信息(格式("[GM] ✅ 任务已保存到JSON: %s", 任务ID));
    return true;
}

bool 任务管理页::_从JSON删除任务(const std::string& 任务ID) {
    auto 根 = _读取任务文件();
    if (!根) return false;
    // L任务 holds what it last read, so a listed quest may already be gone from the file; that
    // counts as a failed delete and nothing is written.
    if (!根->contains(任务ID)) {
        日志::错误(格式("[GM] ❌ 任务配置文件中没有任务: %s", 任务ID));
        return false;
    }
    根->erase(任务ID);
    if (!_写入任务文件(*根)) return false;
    日志::信息(格式("[GM] ✅ 任务已从JSON删除: %s", 任务ID));
    return true;
}

#endif
