// The settings window's volumes, display mode, saving, quitting, folders and the save diagnosis.
#include "core/settings_window.h"

#include <cmath>

#include "core/audio.h"
#include "core/main_scene.h"
#include "core/message_log.h"
#include "core/save.h"
#include "core/settings.h"
#include "engine/format.h"
#include "engine/paths.h"

// The window starts hidden and stays that way until something shows it.
设置窗口::设置窗口() : 控件("设置窗口") {
    创建子节点<控件>("背景")->创建子节点<控件>("容器");
    设置尺寸({560, 660});
    // Centred horizontally, and 30 units above the vertical centre. In a 1600 by 900 scene this
    // would give (520, 90).
    设置位置({(游戏场景::宽度 - 560) / 2, (游戏场景::高度 - 660) / 2 - 30});
    隐藏();
}

// The position in this list is the number stored under 显示模式, so reordering the entries changes
// what saved settings mean.
const std::vector<std::string>& 设置窗口::显示模式选项() {
    static const std::vector<std::string> 选项 = {"窗口化 (1600×900)", "无边框全屏", "全屏"};
    return 选项;
}

std::string 设置窗口::音量标签文本(int 值) {
    return 格式("%d%%", 值);
}

std::string 设置窗口::存档说明文本() {
    return "\n"
           "[color=#80CBC4]💾 游戏每5分钟会自动保存存档[/color]\n"
           "[color=#80CBC4]💾 游戏会自动创建本地备份（每小时1次，最多保留10个）[/color]\n"
           "\n"
           "[color=#FFA726]⚠️ 如需手动恢复备份：[/color]\n"
           "[color=#78909C]1. 点击下方\"打开备份目录\"按钮[/color]\n"
           "[color=#78909C]2. 选择一个备份文件复制到存档目录[/color]\n"
           "[color=#78909C]3. 重命名为 save_data.json[/color]\n"
           "[color=#78909C]4. 重新启动游戏[/color]\n"
           "\n"
           "[color=#4FC3F7]💡 提示：备份存储在本地，不会被Steam云同步影响[/color]\n";
}

// Positions are refreshed on every entry to the scene, then listeners are told once.
void 设置窗口::_进入树() {
    // Rounding matters: 0.29 * 100 is slightly below 29 as a double, and a plain cast would show
    // 28.
    bgm滑块值 = static_cast<int>(std::lround(L音频.获取bgm音量() * 100));
    sfx滑块值 = static_cast<int>(std::lround(L音频.获取sfx音量() * 100));
    auto 模式 = L配置.取整数("显示模式", 0);
    // The range is checked on the 64-bit value before narrowing, so a huge stored number cannot
    // wrap into a valid index.
    显示模式下标 = 模式 >= 0 && 模式 <= 2 ? static_cast<int>(模式) : -1;
    数值变化();
}

// The slider's 0..100 becomes 0..1 for the audio service, so 25 sets 0.25. The signal comes last,
// so listeners read the new position.
void 设置窗口::_on_bgm音量滑块_value_changed(double 值) {
    L音频.设置bgm音量(值 / 100.0);
    bgm滑块值 = static_cast<int>(值);
    数值变化();
}

void 设置窗口::_on_sfx音量滑块_value_changed(double 值) {
    L音频.设置sfx音量(值 / 100.0);
    sfx滑块值 = static_cast<int>(值);
    数值变化();
}

// Stores the choice first, then applies it to the window; 数值变化 is not raised here.
void 设置窗口::_on_显示模式按钮_item_selected(int 下标) {
    L配置.设值("显示模式", 下标);
    显示模式下标 = 下标;
    应用显示模式(下标);
}

void 设置窗口::应用显示模式(int 模式) {
    // Calling an empty std::function throws, and headless runs install none.
    if (L配置.显示模式应用器) L配置.显示模式应用器(模式);
}

void 设置窗口::_on_退出按钮_pressed() {
    程序::退出();
}

void 设置窗口::_on_保存按钮_pressed() {
    L存档.保存游戏();
}

void 设置窗口::_on_打开存档目录_pressed() {
    _打开文件夹(路径::用户数据目录());
}

void 设置窗口::_on_打开备份目录_pressed() {
    std::error_code ec;
    auto 目录 = 路径::从UTF8(L存档.BACKUP_DIR);
    // With the error code overload, a failed lookup counts as a missing folder instead of
    // throwing.
    if (L存档.BACKUP_DIR.empty() || !std::filesystem::is_directory(目录, ec)) {
        L消息.添加系统("[color=#FF5252]备份目录不存在[/color]");
        return;
    }
    _打开文件夹(目录);
}

// Where no file browser answers, the player is told where the folder is, to go there by hand.
void 设置窗口::_打开文件夹(const std::filesystem::path& 目录) {
    // A missing opener and one that reports false both lead to the message.
    if (文件夹打开器 && 文件夹打开器(目录)) return;
    L消息.添加系统(格式("[color=#FFA726]⚠️ 无法打开文件夹，请手动前往：%s[/color]",
                        转义标记(路径::转UTF8(目录))));
}

void 设置窗口::_on_诊断存档_pressed() {
    L消息.添加系统(诊断报告文本(L存档.诊断存档()));
}

// Missing keys become fallback text, so a partial diagnosis still gives a full report. The detail
// line appears only when it has text.
std::string 设置窗口::诊断报告文本(const 字典& 诊断结果) {
    std::string s = "[color=#81D4FA]========== 存档诊断报告 ==========[/color]\n\n";
    s += 格式("[color=#A5D6A7]主存档状态：%s[/color]\n", 记录::取文本(诊断结果, "主存档状态", "未知"));
    if (auto 详细 = 记录::取文本(诊断结果, "详细信息"); !详细.empty()) s += "   " + 详细 + "\n";
    s += 格式("\n[color=#FFD54F]备份数量：%d[/color]\n", 记录::取整数(诊断结果, "备份数量"));
    // The list may be shorter than the count printed above it.
    for (auto& 备份 : 记录::取数组(诊断结果, "备份列表"))
        s += 格式("   [%s] %s (保存于: %s)\n", 记录::取文本(备份, "状态", "?"), 记录::取文本(备份, "文件名"),
                  记录::取文本(备份, "保存时间", "?"));
    s += 格式("\n[color=#CE93D8]建议操作：%s[/color]", 记录::取文本(诊断结果, "建议操作"));
    return s;
}
