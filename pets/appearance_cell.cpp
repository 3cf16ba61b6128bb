// The appearance cell's state, texts and tooltip.
#include "pets/appearance_cell.h"

#include <algorithm>

#include "engine/format.h"

namespace {
// Bonus keys that read as shares in the tooltip; the others are whole numbers.
bool 是百分比键(const std::string& 键) {
    // A new share bonus must be added here as well. Otherwise the tooltip prints its raw fraction,
    // such as 0.06, where 6.0% is meant.
    static const char* const 键表[] = {"暴击率", "暴击伤害", "修为加成", "法力恢复", "生命恢复", "掉率加成"};
    return std::any_of(std::begin(键表), std::end(键表), [&](const char* k) { return 键 == k; });
}
}  // namespace

换装格子::换装格子() : 控件("换装格子") {
    设置尺寸({宽度, 高度});
}

void 换装格子::设置数据(const std::string& 名称, const std::string& 纹理, const std::string& 路径) {
    形象名称 = 名称;
    原始纹理 = 纹理;
    形象路径 = 路径;
    显示变化.发出();
}

void 换装格子::更新形象状态(bool 解锁, int 星级, std::int64_t 熟练度) {
    是否解锁 = 解锁;
    // The clamp keeps 当前星级 - 1 a valid index into 形象升级经验 when the tooltip looks up the next
    // threshold.
    当前星级 = std::clamp(星级, 1, 最大星级);
    当前熟练度 = 熟练度;
    if (解锁) {
        背景色调 = 图片色调 = 无色调;
        按钮可用 = true;
        星级可见 = true;
    } else {
        背景色调 = {0.3, 0.3, 0.35};
        图片色调 = {0.15, 0.15, 0.2};
        按钮文本 = "未解锁";
        按钮可用 = false;
        星级可见 = false;
    }
    _重绘();
}

void 换装格子::_重绘() {
    if (是否解锁) {
        星级文本.clear();
        for (int i = 0; i < 最大星级; ++i)
            星级文本 += i < 当前星级 ? "[color=gold]★[/color]" : "[color=gray]☆[/color]";
    }
    // Reapplying the stored selection keeps the worn mark through a state refresh, and it emits
    // 显示变化. 设置选中 therefore has the last word on 背景色调 and 按钮文本.
    设置选中(是否选中);
}

void 换装格子::设置选中(bool 选中) {
    是否选中 = 选中;
    // Selection is tested before the lock, so a selected cell reads 使用中 in either state.
    if (选中) {
        背景色调 = {1.2, 1.0, 0.3};
        按钮文本 = "使用中";
    } else if (!是否解锁) {
        背景色调 = {0.5, 0.5, 0.5};
        按钮文本 = "未解锁";
    } else {
        背景色调 = 无色调;
        按钮文本 = "更换";
    }
    显示变化.发出();
}

void 换装格子::_on_更换按钮_pressed() {
    if (是否解锁 && !原始纹理.empty()) 换装选择.发出(形象路径, 原始纹理);
}

std::string 换装格子::提示内容() const {
    if (!是否解锁) return 格式("[color=#ff6666]%s[/color]\n[color=#888888]尚未解锁[/color]", 形象名称);
    const std::string 熟练度文本 =
        当前星级 >= 最大星级
            ? "已满级"
            : 格式("%d/%d", 当前熟练度, L换装类::形象升级经验[static_cast<std::size_t>(当前星级 - 1)]);
    std::string 加成行;
    const auto 加成 = L换装.获取形象属性加成(形象名称);
    // At star 3, 暴击率 arrives as 0.06 and prints as +6.0%, while 攻击力 arrives as the whole number 15
    // and prints as +15.
    for (auto& [键, 值] : 加成.items())
        加成行 += 是百分比键(键) ? 格式("\n%s +%.1f%%", 键, 记录::转浮点(值) * 100)
                                 : 格式("\n%s +%s", 键, 值.dump());
    return 格式("[color=#ffd700]%s[/color]\n[color=#aaa]熟练度:%s[/color]%s", 形象名称, 熟练度文本, 加成行);
}
