// The pet window's releases and transmutation: one pet, all releasable pets of a grade, the
// automatic release setting, and a pet turned into one of its skill books. Each is checked whole
// (again at confirmation) before anything is spent or deleted.
#include <algorithm>
#include <cmath>

#include "character/backpack.h"
#include "core/confirm_dialog.h"
#include "core/seeded_random.h"
#include "core/toast.h"
#include "engine/format.h"
#include "engine/random.h"
#include "pets/pet_window.h"
#include "pets/pets.h"

namespace {
const char* const 品级表[] = {"凡", "灵", "妖", "仙", "圣"};

void 提示(const std::string& t, int 类型 = 2) {
    L提示::弹出(t, 类型);
}

// What a transmutation can do right now: "" when it may go ahead.
std::string 化灵拒绝(const 字典* 宠) {
    if (!宠) return "灵宠不存在";
    if (记录::取文本(*宠, "状态", "空闲") != "空闲") return "只有空闲状态的灵宠才能化灵";
    if (L背包.获取物品数量("化灵丹") < 1) return "化灵丹不足，需要1颗化灵丹";
    if (记录::取数组(*宠, "技能列表").empty()) return "灵宠没有技能，无法化灵";
    return "";
}

// The book a transmutation leaves: each skill in a shuffled order draws from the pet's seeded
// generator, the first below 0.3 is kept; "" for none.
std::string 化灵所得(const 字典& 宠) {
    std::vector<std::string> 技能;
    for (auto& s : 记录::取数组(宠, "技能列表")) 技能.push_back(记录::转文本(s));
    全局随机.打乱(技能);
    auto rng = 确定性随机数生成器::创建RNG(记录::取文本(宠, "唯一ID"), 记录::取整数(宠, "学习次数"));
    for (auto& s : 技能)
        if (rng.随机浮点() < 0.3) return s;
    return "";
}
}  // namespace

void 灵宠窗口::_on_放生按钮_pressed() {
    auto* 宠 = 当前选中灵宠ID.empty() ? nullptr : L灵宠.查找灵宠(当前选中灵宠ID);
    if (!宠) return;
    if (auto 检查 = L灵宠.检查放生({当前选中灵宠ID}); !检查.成功) return 提示(检查.消息);
    const std::string id = 当前选中灵宠ID;
    _确认("放生灵宠", 格式("确定要放生 [color=%s]%s[/color] 吗？\n\n放生后灵宠将永久消失，无法恢复。",
                           L灵宠类::获取品级颜色(记录::取文本(*宠, "品级")), 记录::取文本(*宠, "名称")))
        .弹出([this, id](const 字典& r) {
            if (!记录::取布尔(r, "确定")) return;
            // The pet may have changed while the dialog was open: status, exploration, name, bag.
            const auto 检查 = L灵宠.检查放生({id});
            if (!检查.成功) return 提示(检查.消息);
            L灵宠.执行放生(检查);
            当前选中灵宠ID.clear();
            刷新窗口();
            提示(格式("灵宠已放生，获得%d个妖魂玉", 检查.妖魂玉), 1);
        });
}

void 灵宠窗口::_on_化灵按钮_pressed() {
    if (当前选中灵宠ID.empty()) return 提示("请先选择一只灵宠");
    auto* 宠 = L灵宠.查找灵宠(当前选中灵宠ID);
    if (auto 拒绝 = 化灵拒绝(宠); !拒绝.empty()) return 提示(拒绝);
    const auto n = static_cast<int>(记录::取数组(*宠, "技能列表").size());
    const int 成功率 = static_cast<int>(std::lround(100 * (1 - std::pow(0.7, n))));
    const std::string id = 当前选中灵宠ID;
    _确认("化灵确认",
          格式("确定要将 [color=%s]%s[/color] 化灵吗？\n\n", L灵宠类::获取品级颜色(记录::取文本(*宠, "品级")),
               记录::取文本(*宠, "名称")) +
              "[color=red]⚠️ 注意：化灵后灵宠将永久消失！[/color]\n\n消耗：化灵丹 "
              "×1\n\n"
              "化灵成功率：每个技能30%几率获得技能书\n" +
              格式("技能越多，成功率越高（%d个技能，%d%%成功率）", n, 成功率))
        .弹出([this, id](const 字典& r) {
            if (记录::取布尔(r, "确定")) _执行化灵(id);
        });
}

void 灵宠窗口::_执行化灵(const std::string& id) {
    auto* 宠 = L灵宠.查找灵宠(id);
    if (!宠) return;
    if (auto 拒绝 = 化灵拒绝(宠); !拒绝.empty())
        return 提示(拒绝 == "化灵丹不足，需要1颗化灵丹" ? "化灵丹不足" : 拒绝);
    const std::string 技能 = 化灵所得(*宠);
    // The book must have room before the pill is spent or the pet deleted.
    if (!技能.empty())
        if (auto 放入 = L背包.检查可放入({{技能, 1}}); !放入)
            return 提示("背包已满，无法放入技能书，化灵未进行");
    if (!L背包.移除物品By模板("化灵丹", 1)) return 提示("化灵丹不足");
    L灵宠.删除灵宠(id);
    当前选中灵宠ID.clear();
    刷新窗口();
    if (技能.empty()) return 提示("化灵失败，灵宠化作一缕青烟消失在天地间", 3);
    if (L背包.添加物品(技能, 1))
        提示(格式("化灵成功，灵宠遗留下了一本技能书：%s", 技能), 3);
    else
        提示("化灵成功，灵宠遗留下了一本技能书，但背包已满，技能书丢失", 3);
}

void 灵宠窗口::_刷新批量放生菜单() {
    批量放生菜单.clear();
    for (int i = 0; i < 5; ++i) {
        const auto n = static_cast<long long>(L灵宠.可放生灵宠(品级表[i]).size());
        批量放生菜单.push_back({i, 格式("放生%s品质 (%d只)", 品级表[i], n), n > 0});
    }
    菜单变化.发出();
}

void 灵宠窗口::_on_批量放生菜单_pressed(int id) {
    if (id < 0 || id > 4) return;
    const std::string 品级 = 品级表[id];
    if (L灵宠.可放生灵宠(品级).empty()) return 提示(格式("没有可放生的%s品质灵宠", 品级));
    _确认("批量放生",
          格式("确定要放生所有[color=#4CAF50]%s[/color]品质的灵宠吗？\n\n", 品级) +
              "[color=red]⚠️ "
              "注意：出战中的灵宠不会被放生[/color]\n[color=red]放生后灵宠将永久消失，无法恢复[/color]")
        .弹出([this, 品级](const 字典& r) {
            if (!记录::取布尔(r, "确定")) return;
            const auto 检查 = L灵宠.检查放生(L灵宠.可放生灵宠(品级));
            if (!检查.成功) return 提示(检查.消息);
            L灵宠.执行放生(检查);
            if (!L灵宠.查找灵宠(当前选中灵宠ID)) 当前选中灵宠ID.clear();
            刷新窗口();
            _刷新批量放生菜单();
            提示(格式("已放生%d只%s品质灵宠，获得%d个妖魂玉", static_cast<long long>(检查.灵宠ID.size()),
                      品级, 检查.妖魂玉),
                 3);
        });
}

void 灵宠窗口::_刷新自动放生菜单() {
    自动放生菜单.clear();
    for (int i = 0; i < 5; ++i) {
        std::string t = 格式("自动放生%s及以下", 品级表[i]);
        if (L灵宠.自动放生品质 == 品级表[i]) t += " ✓";
        自动放生菜单.push_back({i, t});
    }
    自动放生菜单.push_back({-1, "", false, true});
    自动放生菜单.push_back({5, std::string("关闭自动放生") + (L灵宠.自动放生品质.empty() ? " ✓" : "")});
    菜单变化.发出();
}

void 灵宠窗口::_on_自动放生菜单_pressed(int id) {
    if (id == 5) {
        L灵宠.自动放生品质.clear();
        提示("已关闭自动放生", 1);
    } else if (id >= 0 && id < 5) {
        L灵宠.自动放生品质 = 品级表[id];
        提示(格式("已开启自动放生：%s及以下品质", 品级表[id]), 1);
    } else {
        return;
    }
    _设置自动放生按钮文本();
    _刷新自动放生菜单();
}

void 灵宠窗口::_设置自动放生按钮文本() {
    自动放生按钮文本 = L灵宠.自动放生品质.empty() ? "自动放生" : "自动放生:" + L灵宠.自动放生品质;
    详情变化.发出();
}
