// The artifact window's list, detail and advance.
#include "pets/artifact_window.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/main_scene.h"
#include "core/toast.h"
#include "engine/format.h"
#include "pets/artifacts.h"

namespace {
// Registers the factory during static initialisation; the comma expression supplies the value for
// the bool.
[[maybe_unused]] const bool 已注册 =
    (主场景::注册节点("UI层", "法宝窗口", [] { return std::make_unique<法宝窗口>(); }), true);

// Lines of one bonus table, in the table's key order, under the names the window shows.
void 加成行(std::string& 文本, const 字典& 加成,
            std::initializer_list<std::pair<const char*, const char*>> 名称, const char* 模板, double 倍数) {
    // The loop follows the given name list, so that list sets the order of the lines, and a key
    // missing from the table prints nothing. With 倍数 100, a bonus of 0.15 prints as +15%.
    for (auto& [键, 显示名] : 名称) {
        const 字典* v = 记录::找(加成, 键);
        if (!v) continue;
        文本 += 格式(模板, 显示名, 记录::转浮点(*v) * 倍数) + "\n";
    }
}
}  // namespace

const std::array<const char*, 19> 法宝窗口::法宝显示顺序 = {
    "碧龙之鳞", "控潮印", "碧波龟屏", "沧澜珠",   "赤霞琼枝", "判官笔",     "幽魂灯",
    "招魂幡",   "镇魂钉", "轮回盘",   "灵猿战鼓", "混元伞",   "羊脂白玉瓶", "落宝金钱",
    "玄火塔",   "紫金铃", "紫金葫芦", "筋斗云",   "七宝妙树"};

法宝列表按钮::法宝列表按钮(std::string 名) : 控件("法宝按钮"), 法宝名(std::move(名)) {
    设置尺寸({最小宽度, 最小高度});
}

法宝窗口::法宝窗口() : 控件("法宝窗口") {
    设置尺寸({宽度, 高度});
    设置位置({(游戏场景::宽度 - 宽度) / 2, (游戏场景::高度 - 高度) / 2});
    隐藏();
    auto* 背景 = 创建子节点<控件>("背景");
    背景->设置尺寸({宽度, 高度});
    _容器 = 背景->创建子节点<控件>("滚动区域")->创建子节点<控件>("法宝容器");
    // Built before the window joins the scene, so the buttons enter it with the window.
    构建列表();
}

// Names in 法宝显示顺序 come first if they have a template. The remaining templates follow in dictionary
// order, and the search keeps a name from appearing twice. Every name returned therefore has a
// template.
std::vector<std::string> 法宝窗口::排序后名单() {
    std::vector<std::string> 名单;
    for (auto* 名 : 法宝显示顺序)
        if (L法宝.获取法宝资源(名)) 名单.emplace_back(名);
    for (auto& [名, t] : L法宝.法宝资源字典)
        if (std::find(名单.begin(), 名单.end(), 名) == 名单.end()) 名单.push_back(名);
    return 名单;
}

void 法宝窗口::_进入树() {
    // The constructor builds only the list, so the detail of the preselected artifact is filled in
    // here.
    更新详情();
    _连接 += L法宝.法宝变更.连接到([this] { 刷新(); });
    _连接 += 可见性变化.连接到([this](bool 可见) {
        if (可见) 刷新();
    });
}

void 法宝窗口::_离开树() {
    _连接.断开全部();
}

void 法宝窗口::刷新() {
    构建列表();
    if (!当前选中.empty()) 更新详情();
}

// Rebuilds every button, so pointers taken from 法宝按钮字典 or 容器 children are valid only until the
// next call.
void 法宝窗口::构建列表() {
    _按钮连接.断开全部();
    while (!_容器->子节点().empty()) _容器->移除子节点(_容器->子节点().back().get());
    法宝按钮字典.clear();
    const auto 名单 = 排序后名单();
    // Only an empty selection is replaced, so a rebuild keeps the player's choice.
    if (当前选中.empty() && !名单.empty()) 当前选中 = 名单.front();
    double y = 0;
    for (auto& 名 : 名单) {
        // Filled before it joins the list, so its view is drawn from the finished button.
        auto 新按钮 = std::make_unique<法宝列表按钮>(名);
        新按钮->设置位置({0, y});
        y += 法宝列表按钮::最小高度 + 4;
        // The result is dereferenced without a test because 排序后名单 returns only names that have a
        // template.
        新按钮->图标 = L法宝.获取法宝资源(名)->图标;
        新按钮->已解锁 = L法宝.是否已解锁(名);
        新按钮->文本 = 新按钮->已解锁 ? 格式("%s Lv.%d", 名, L法宝.获取法宝阶数(名)) : "???";
        新按钮->选中 = 名 == 当前选中;
        // 名 is captured by value because the loop variable refers into the local 名单, which is gone
        // by the time a button is pressed.
        _按钮连接 += 新按钮->按下.连接到([this, 名] { 选择(名); });
        // The container takes ownership, and the dictionary keeps a plain pointer to the same
        // button.
        法宝按钮字典[名] = static_cast<法宝列表按钮*>(_容器->添加子节点(std::move(新按钮)));
    }
}

void 法宝窗口::选择(const std::string& 法宝名) {
    // The selection is set before the rebuild because 构建列表 marks the button whose name equals
    // 当前选中.
    当前选中 = 法宝名;
    构建列表();
    更新详情();
}

void 法宝窗口::更新详情() {
    const Artifact* t = L法宝.获取法宝资源(当前选中);
    // Without a template the previous detail stays in place and 详情变化 is not emitted.
    if (!t) return;
    图片 = t->图标;
    std::string 文本 = 格式("[color=red][b]%s[/b][/color]\n", t->名字);
    if (L法宝.是否已解锁(当前选中)) {
        const int 阶 = L法宝.获取法宝阶数(当前选中);
        文本 += 格式("阶数: %d / %d\n\n[b]当前效果:[/b]\n", 阶, t->最大阶数);
        const char* 百分 = "%s: [color=green]+%.0f%%[/color]";
        加成行(文本, t->获取百分比属性加成(阶),
               {{"攻击力", "攻击力"}, {"防御力", "防御力"}, {"最大生命", "最大生命"}}, 百分, 100);
        加成行(文本, t->获取固定属性加成(阶),
               {{"暴击率", "暴击率"}, {"暴击伤害", "暴击伤害"}, {"攻击速度", "攻速"}}, 百分, 100);
        const auto 效率 = t->获取效率加成(阶);
        for (auto& [键, 显示名] :
             std::initializer_list<std::pair<const char*, const char*>>{{"掉落率", "掉落加成"},
                                                                        {"经验倍率", "修为加成"},
                                                                        {"技能经验倍率", "技能经验"},
                                                                        {"金币倍率", "金币加成"},
                                                                        {"强化加成", "强化加成"},
                                                                        {"悟性加成", "悟性加成"}}) {
            const 字典* v = 记录::找(效率, 键);
            if (!v) continue;
            // This bonus is a number of points, not a share, so it is neither multiplied by 100
            // nor shown with decimals. The cast truncates: 2.5 per stage at stage 3 is 7.5 and
            // prints as +7点.
            if (std::string(键) == "技能经验倍率")
                文本 += 格式("%s: [color=green]+%d点[/color]\n", 显示名,
                             static_cast<std::int64_t>(记录::转浮点(*v)));
            else
                文本 += 格式("%s: [color=green]+%.1f%%[/color]\n", 显示名, 记录::转浮点(*v) * 100);
        }
        文本 += 格式("\n描述: %s", t->描述);
        // At the highest stage the conditional below takes the other branch, so no material cost
        // is computed for a stage that cannot be advanced.
        进阶按钮可用 = 阶 < t->最大阶数;
        进阶按钮文本 =
            进阶按钮可用 ? 格式("进阶 (%d%s)", L法宝._计算进阶材料需求(当前选中, 阶), t->进阶材料) : "已满阶";
    } else {
        文本 += 格式("\n[color=gray]未解锁[/color]\n\n%s", t->描述);
        进阶按钮文本 = "未解锁";
        进阶按钮可用 = false;
    }
    属性文本 = std::move(文本);
    // Emitted after the picture, text and button fields are all set, so a listener reads one
    // consistent state.
    详情变化.发出();
}

void 法宝窗口::_on_法宝进阶_pressed() {
    if (当前选中.empty()) return;
    // The check runs first because its result carries the message that tells the player why the
    // advance is refused.
    if (auto 检查 = L法宝.检查进阶(当前选中); !检查)
        L提示::弹出("✗ " + 检查.消息, 2);
    else if (L法宝.进阶法宝(当前选中))
        L提示::弹出("✓ 法宝进阶成功！", 1);
    // Runs after a refusal as well, so the list and detail are brought up to date without relying
    // on 法宝变更.
    刷新();
}
