// The quest giver's click: the dialogue line by line, the quest lists with their buttons, accepting
// and handing in, and the head icon.
#include "town/quest_giver.h"

#include "core/toast.h"
#include "engine/format.h"
#include "town/quest_giver_box.h"
#include "town/quest_service.h"
#include "town/quest_texts.h"
#include "town/quest_tracker.h"

namespace {
// Runs the quest giver as a cycle through the dialogue box: a click plays dialogue or shows a
// quest list, and a list button accepts or hands in a quest and then enters the click handler
// again to show what comes next. Quest state stays in L任务 and is asked for afresh at each stage;
// the figure keeps only its dialogue position and its icon. The box and the tracker are looked up
// by name at each use and may be absent. Quest signals keep the icon current between clicks.
std::string 色(const std::string& 颜色, const std::string& 文本) {
    return 格式("[color=%s]%s[/color]", 颜色, 文本);
}
// Either end counts, so a quest taken here but handed in elsewhere still refreshes the icon. An ID
// without a definition does not.
bool 属于老马猴(const std::string& 任务ID) {
    const auto* 定义 = 记录::找(L任务.任务定义, 任务ID);
    return 定义 && (记录::取文本(*定义, "NPC接取") == L任务类::老马猴ID ||
                    记录::取文本(*定义, "NPC提交") == L任务类::老马猴ID);
}
}  // namespace

npc老马猴::npc老马猴() : NPC基类("NPC老马猴", "老马猴", "resources/ui/npc/老马猴.png", {730, 380}) {}

void npc老马猴::_进入树() {
    对话列表 = 开场对话();
    _连接.断开全部();
    _连接 += L任务.任务状态变化.连接到([this](const std::string& id, int) {
        if (属于老马猴(id)) _更新任务图标();
    });
    _连接 += L任务.任务进度更新.连接到([this](const std::string& id, int, int) {
        if (属于老马猴(id)) _更新任务图标();
    });
    // The signals only report later changes, so the first icon is worked out here.
    _更新任务图标();
}

对话框* npc老马猴::_对话框() const {
    return dynamic_cast<对话框*>(场景节点("对话框"));
}
任务窗口* npc老马猴::_任务窗口() const {
    return dynamic_cast<任务窗口*>(场景节点("任务窗口"));
}

void npc老马猴::_on_马猴按钮_pressed() {
    // Comes before the lists are fetched, so that they reflect any progress this talk makes.
    L任务.更新对话进度(L任务类::老马猴ID);
    if (auto* 层 = 场景节点("对话层")) 层->显示();
    if (auto* 框 = _对话框()) 框->清空按钮();
    auto 列表 = L任务.获取NPC可交互任务(L任务类::老马猴ID);
    bool 有对话 = false;
    const auto& 可接取 = 列表["可接取"];
    if (!可接取.empty()) {
        // Before the first completed quest 对话列表 plays as it stands, which is the opening set on
        // entry. Later the first quest on offer picks its transition dialogue.
        if (L任务.获取已完成任务ID列表().empty()) {
            有对话 = true;
        } else if (auto 首个 = 记录::转文本(可接取[0]); !L任务.当前任务.contains(首个)) {
            对话列表 = 过渡对话(首个);
            有对话 = true;
        }
    }
    if (有对话) {
        _播放对话();
    } else {
        L任务.检查收集进度();
        // Fetched again because the collection check just before may have changed which quests are
        // ready.
        _显示任务(L任务.获取NPC可交互任务(L任务类::老马猴ID));
    }
    _更新任务图标();
}

// The box may outlive the figure when the scene is taken apart: its buttons then do nothing.
std::function<void()> npc老马猴::_守护(std::function<void()> 动作) const {
    // The closure owns its own marker and tests it first, so a late click touches no member of a
    // destroyed figure.
    return [存活 = 存活标记(), 动作 = std::move(动作)] {
        if (!存活.expired()) 动作();
    };
}

void npc老马猴::_播放对话() {
    当前对话索引 = 0;
    对话是否完成 = false;
    _显示下一句();
}

void npc老马猴::_显示下一句() {
    auto* 框 = _对话框();
    if (!框) return;
    框->清空按钮();
    // With three lines, calls one to three show indexes 0 to 2 and the fourth, from the last
    // line's button, moves on to the quests.
    if (当前对话索引 < static_cast<int>(对话列表.size())) {
        框->设置内容(色("#FFD700", "🐒 老马猴") + "\n\n" + 对话列表[static_cast<std::size_t>(当前对话索引)]);
        框->添加按钮("➡️ 继续", _守护([this] { _显示下一句(); }));
        ++当前对话索引;
        return;
    }
    对话是否完成 = true;
    auto 列表 = L任务.获取NPC可交互任务(L任务类::老马猴ID);
    // Quests on offer come first after a dialogue, even if others are ready to hand in, since the
    // dialogue led up to them. Only without any does the usual order of _显示任务 apply.
    if (列表["可接取"].empty())
        _显示任务(列表);
    else
        _显示列表("可接取", 列表["可接取"]);
}

void npc老马猴::_显示任务(const 字典& 列表) {
    for (auto* 类别 : {"可提交", "可接取", "进行中"}) {
        // Only the first category that has quests is shown; the rest appear on a later pass, once
        // it is empty.
        if (!列表[类别].empty()) return _显示列表(类别, 列表[类别]);
    }
    if (auto* 框 = _对话框()) 框->设置内容("年轻的猴子，花果山的未来就托付给你了！\n\n（暂无可用任务）");
}

void npc老马猴::_显示列表(const std::string& 类别, const 数组& 任务IDs) {
    auto* 框 = _对话框();
    if (!框) return;
    std::string 文本;
    if (类别 == "可提交") 文本 = 色("#FFD700", "📜 可提交的任务");
    if (类别 == "可接取") 文本 = 色("#88CCFF", "📋 可接取的任务");
    if (类别 == "进行中") 文本 = 色("#FFD700", "📜 进行中的任务");
    for (auto& v : 任务IDs) {
        const auto ID = 记录::转文本(v);
        const auto 信息 = L任务.获取任务信息(ID);
        const auto 名称 = 记录::取文本(信息, "名称");
        const auto 描述 = 色("#CCCCCC", 记录::取文本(信息, "描述"));
        const auto 进度 = 格式("进度: %d/%d", 记录::取整数(信息, "当前进度"), 记录::取整数(信息, "目标数量"));
        const auto 奖励 = 色("#FFAA00", "奖励: " + 任务文本::奖励文本(信息));
        文本 += "\n";
        if (类别 == "可提交") {
            文本 += "\n" + 色("#88FF88", "【" + 名称 + "】") + "\n" + 描述 + "\n" +
                    色("#FFFF88", 进度 + " ✅") + "\n" + 奖励;
            // The ID is captured by value, as the loop variable is gone by the time the button is
            // clicked.
            框->添加按钮("✅ 提交: " + 名称, _守护([this, ID] { _on_提交任务(ID); }));
        } else if (类别 == "可接取") {
            文本 += "\n" + 色("#FFFFFF", "【" + 名称 + "】") + "\n" + 描述 + "\n" +
                    色("#AAAAAA", 任务文本::目标文本(信息)) + "\n" + 奖励;
            框->添加按钮("📖 接取: " + 名称, _守护([this, ID] { _on_接取任务(ID); }));
        } else {
            文本 += "\n" + 色("#88CCFF", "🔄 【" + 名称 + "】") + "\n" + 描述 + "\n" + 色("#FFFF88", 进度);
        }
    }
    框->设置内容(文本);
}

void npc老马猴::_on_接取任务(const std::string& 任务ID) {
    // A refusal leaves the box and its buttons as they are.
    if (!L任务.接取任务(任务ID)) return;
    L提示::弹出("📖 已接取任务: " + 记录::取文本(L任务.任务定义[任务ID], "名称"), 3);
    if (auto* 追踪 = _任务窗口()) 追踪->刷新显示();
    // Entering the click handler again rebuilds the box, so the accepted quest's button does not
    // stay behind.
    _on_马猴按钮_pressed();
}

void npc老马猴::_on_提交任务(const std::string& 任务ID) {
    // The reward text is read before the hand-in: the definition may be reloaded by what it starts.
    const auto 奖励 = 任务文本::奖励文本(L任务.获取任务信息(任务ID));
    if (!L任务.提交任务(任务ID)) return;
    L提示::弹出("🎉 完成任务！获得 " + 奖励, 4);
    if (auto* 追踪 = _任务窗口()) 追踪->刷新显示();
    _on_马猴按钮_pressed();
}

void npc老马猴::_重置对话状态() {
    // Only the position is rewound; 对话列表 keeps the dialogue chosen last.
    当前对话索引 = 0;
    对话是否完成 = false;
}

void npc老马猴::_更新任务图标() {
    auto 列表 = L任务.获取NPC可交互任务(L任务类::老马猴ID);
    std::string 图标;
    // The same priority as in _显示任务: hand in, then accept, then under way. With none of them the
    // icon becomes "".
    if (!列表["可提交"].empty())
        图标 = 图标_可提交;
    else if (!列表["可接取"].empty())
        图标 = 图标_可接取;
    else if (!列表["进行中"].empty())
        图标 = 图标_进行中;
    // Progress from 3/10 to 4/10 leaves the icon the same, so no change is signalled.
    if (图标 == _图标) return;
    _图标 = 图标;
    任务状态图标变化();
}
