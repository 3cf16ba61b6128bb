// The service figures' clicks, the earth temple's fighting label, and the town's place in the
// main scene.
#include "town/npc_figures.h"

#include "character/attributes.h"
#include "core/main_scene.h"
#include "core/toast.h"
#include "engine/services.h"
#include "town/quest_giver.h"
#include "town/quest_giver_box.h"
#include "town/quest_tracker.h"

// Registers factories for the town's figures, the dialogue box and the quest tracker with the main
// scene when the service starts, and defines what the service figures do on a click. Most of them
// only hand a window name to 窗口NPC. The earth temple chooses its window by the fighting state and
// follows that state through a signal, while the furnace just pops up a notice.
L城镇人物类 L城镇人物;
QUORVEL_登记服务(L城镇人物, 720);

namespace {
std::string 人物图片(const std::string& 名) {
    return "resources/ui/npc/" + 名 + ".png";
}
}  // namespace

NPC土地庙::NPC土地庙() : NPC基类("NPC土地庙", "土地庙", 人物图片("土地庙"), {120, 420}) {}

void NPC土地庙::_进入树() {
    // Dropping old connections first keeps a repeated entry from running the handler twice per
    // change.
    _连接.断开全部();
    // The signal only reports later changes, so the label needs the current state once by hand.
    _更新战斗状态标签(L属性.战斗状态);
    _连接 += L属性.战斗状态变化.连接到([this](bool 战斗中) { _更新战斗状态标签(战斗中); });
}

void NPC土地庙::_更新战斗状态标签(bool 是否战斗中) {
    _文本 = 是否战斗中 ? "战斗中.." : "空闲中..";
    _颜色 = 是否战斗中 ? "#FF5500" : "#70DB93";
    // Sent after both fields are set, so a listener never reads the new text with the old colour.
    战斗状态标签变化();
}

void NPC土地庙::_on_土地按钮_pressed() {
    显示窗口(L属性.战斗状态 ? "战斗窗口" : "地图窗口");
}

npc乞灵阁::npc乞灵阁() : 窗口NPC("npc乞灵阁", "乞灵阁", 人物图片("乞灵阁"), {330, 230}, "乞灵窗口") {}
npc仙坊::npc仙坊() : 窗口NPC("npc仙坊", "仙坊", 人物图片("仙坊"), {560, 170}, "仙坊窗口") {}
npc成就::npc成就() : 窗口NPC("npc成就", "成就", 人物图片("成就"), {900, 170}, "成就窗口") {}
npc换装::npc换装() : 窗口NPC("npc换装", "换装", 人物图片("换装"), {1110, 250}, "换装窗口") {}
// The last argument has to match the window's registered node name, which need not resemble the
// figure's; with an unknown name the click only logs a warning.
npc铁匠铺::npc铁匠铺() : 窗口NPC("npc铁匠铺", "铁匠铺", 人物图片("铁匠铺"), {1340, 430}, "强化窗口") {}
npc炼丹炉::npc炼丹炉() : NPC基类("npc炼丹炉", "炼丹炉", 人物图片("炼丹炉"), {1120, 520}) {}

void npc炼丹炉::_on_炼丹按钮_pressed() {
    L提示::弹出("正在完善", 0);
}

void L城镇人物类::启动() {
    auto 人物 = [](const char* 名, auto 工厂) { 主场景::注册节点("NPC层", 名, 工厂); };
    人物("NPC土地庙", [] { return std::make_unique<NPC土地庙>(); });
    人物("npc乞灵阁", [] { return std::make_unique<npc乞灵阁>(); });
    人物("npc仙坊", [] { return std::make_unique<npc仙坊>(); });
    人物("npc成就", [] { return std::make_unique<npc成就>(); });
    人物("npc换装", [] { return std::make_unique<npc换装>(); });
    人物("npc铁匠铺", [] { return std::make_unique<npc铁匠铺>(); });
    人物("npc炼丹炉", [] { return std::make_unique<npc炼丹炉>(); });
    人物("NPC老马猴", [] { return std::make_unique<npc老马猴>(); });
    // npc老马猴 finds these two nodes by exactly these names.
    主场景::注册节点("对话层", "对话框", [] { return std::make_unique<对话框>(); });
    主场景::注册节点("UI层", "任务窗口", [] { return std::make_unique<任务窗口>(); });
}
