// The pet tools: every change goes through L灵宠, so its own limits and messages apply; the page
// keeps only the selected pet's id and reads everything else when it shows it.
#include "devtools/pet_tools_page.h"

#if QUORVEL_DEV_BUILD

#include "devtools/gm_question.h"
#include "engine/format.h"
#include "engine/log.h"
#include "pets/exploration.h"
#include "pets/pets.h"

namespace {
constexpr int 批量创建数量 = 5;
}

灵宠管理页::灵宠管理页() {
    设置名称("灵宠管理");
    for (auto& [类型名, 配置] : L灵宠.灵宠类型配置.items()) 类型选项.push_back(类型名);
    _刷新灵宠列表();
    // A pet released or gained elsewhere (the pet window, a drop) leaves or joins the list at once.
    _列表连接 = L灵宠.灵宠列表变化.连接到([this] { _刷新灵宠列表(); });
}

void 灵宠管理页::_刷新灵宠列表() {
    _灵宠_列表.clear();
    for (auto& p : L灵宠.获取所有灵宠()) {
        std::string 行 = 格式("%s [%s] Lv.%d", 记录::取文本(p, "名称", "未知"), 记录::取文本(p, "品级", "凡"),
                              记录::取整数(p, "等级", 1));
        if (记录::取文本(p, "状态") == "出战") 行 += " ⭐";
        _灵宠_列表.push_back({std::move(行), 记录::取文本(p, "唯一ID")});
    }
    列表变化.发出();
}

std::string 灵宠管理页::详情文本(const std::string& 唯一ID) {
    const 字典 宠 = L灵宠.获取灵宠(唯一ID);
    if (!宠.is_object() || 宠.empty()) return 未选中文本;
    const std::string 品级 = 记录::取文本(宠, "品级", "凡");
    const std::string 色 = L灵宠类::获取品级颜色(品级);
    const int 等级 = static_cast<int>(记录::取整数(宠, "等级", 1));
    std::string t = 格式("[b][color=%s]%s[/color][/b]\n\n", 色, 记录::取文本(宠, "名称", "未知"));
    t += 格式("唯一ID: %s\n", 记录::取文本(宠, "唯一ID"));
    t += 格式("品级: [color=%s]%s[/color]\n", 色, 品级);
    t += 格式("等级: %d\n", 等级);
    t += 格式("修为: %d/%d\n", 记录::取整数(宠, "修为", 0), L灵宠.获取灵宠升级所需修为(等级));
    t += 格式("学习次数: %d\n", 记录::取整数(宠, "学习次数", 0));
    t += 格式("状态: %s\n\n", 记录::取文本(宠, "状态", "空闲"));
    const 字典 资质 = 记录::取字典(宠, "资质");
    t += "[b]资质[/b]\n";
    t += 格式("攻击资质: %d\n", 记录::取整数(资质, "攻击资质", 1000));
    t += 格式("防御资质: %d\n", 记录::取整数(资质, "防御资质", 1000));
    t += 格式("生命资质: %d\n", 记录::取整数(资质, "生命资质", 1000));
    t += 格式("法力资质: %d\n\n", 记录::取整数(资质, "法力资质", 400));
    const 数组 技能 = 记录::取数组(宠, "技能列表");
    t += 格式("[b]技能列表[/b] (%d个)\n", 技能.size());
    // Innate or learnt by position alone: the first places are the innate ones.
    for (std::size_t i = 0; i < 技能.size(); ++i)
        t += 格式("  %d. %s [%s]\n", i + 1, 记录::转文本(技能[i]),
                  i < static_cast<std::size_t>(L灵宠类::天生技能数量上限) ? "天生" : "学习");
    return t;
}

void 灵宠管理页::_显示详情(const std::string& 唯一ID) {
    灵宠详情文本 = 详情文本(唯一ID);
    详情变化.发出();
}

void 灵宠管理页::_on_灵宠列表选中(int 索引) {
    if (索引 < 0 || 索引 >= static_cast<int>(_灵宠_列表.size())) return;
    _灵宠_当前选中ID = _灵宠_列表[static_cast<std::size_t>(索引)].唯一ID;
    _显示详情(_灵宠_当前选中ID);
}

bool 灵宠管理页::_创建一个() {
    if (_灵宠_类型选择 < 0 || _灵宠_类型选择 >= static_cast<int>(类型选项.size())) return false;
    // An empty answer is the pet service's refusal (the pet limit, an unknown type): it says why itself.
    const 字典 宠 = L灵宠.创建灵宠(类型选项[static_cast<std::size_t>(_灵宠_类型选择)]);
    if (!宠.is_object() || 宠.empty()) return false;
    日志::信息(格式("[GM] ✅ 创建灵宠: %s [%s]", 记录::取文本(宠, "名称"), 记录::取文本(宠, "品级")));
    return true;
}

void 灵宠管理页::_on_创建灵宠按钮_pressed() {
    if (_创建一个()) _刷新灵宠列表();
}

void 灵宠管理页::_on_创建5个灵宠按钮_pressed() {
    for (int i = 0; i < 批量创建数量; ++i) _创建一个();
    _刷新灵宠列表();
}

void 灵宠管理页::_on_灵宠升级按钮_pressed(int 升级数量) {
    if (_灵宠_当前选中ID.empty()) {
        日志::信息("[GM] ❌ 请先选中一个灵宠");
        return;
    }
    if (!L灵宠.升级灵宠(_灵宠_当前选中ID, 升级数量)) return;
    日志::信息(格式("[GM] ✅ 灵宠升级 +%d", 升级数量));
    _刷新灵宠列表();
    _显示详情(_灵宠_当前选中ID);
}

void 灵宠管理页::_确认后(const std::string& 问题, std::function<void()> 操作) {
    GM确认::询问(确认弹窗, *this, 问题, [操作 = std::move(操作)](bool 是) {
        if (是) 操作();
    });
}

// A deployed pet leaves the party inside 删除灵宠; an exploring one leaves the exploration here.
void 灵宠管理页::_删除(const std::string& 唯一ID) {
    if (!L灵宠.删除灵宠(唯一ID)) return;
    L灵宠探索.移出探索(唯一ID);
    日志::信息(格式("[GM] ✅ 删除灵宠: %s", 唯一ID));
}

void 灵宠管理页::_on_删除灵宠按钮_pressed() {
    if (_灵宠_当前选中ID.empty()) return;
    const std::string id = _灵宠_当前选中ID;
    const 字典 宠 = L灵宠.获取灵宠(id);
    _确认后(格式("确定删除灵宠 %s (%s) 吗？此操作不可恢复。", 记录::取文本(宠, "名称", "未知"), id),
            [this, id] {
                _删除(id);
                if (_灵宠_当前选中ID == id) {
                    _灵宠_当前选中ID.clear();
                    _显示详情("");
                }
                _刷新灵宠列表();
            });
}

void 灵宠管理页::_on_清空灵宠按钮_pressed() {
    _确认后(格式("确定删除全部 %d 只灵宠吗？此操作不可恢复。", L灵宠.获取所有灵宠().size()), [this] {
        // The ids first: every deletion changes the live list.
        std::vector<std::string> ids;
        for (auto& p : L灵宠.获取所有灵宠()) ids.push_back(记录::取文本(p, "唯一ID"));
        for (auto& id : ids) _删除(id);
        日志::信息("[GM] ✅ 清空所有灵宠");
        _灵宠_当前选中ID.clear();
        _显示详情("");
        _刷新灵宠列表();
    });
}

#endif
