// The settings window's volumes, display mode, quit and close.
#include "core/settings_window.h"

#include <cmath>

#include "core/audio.h"
#include "core/main_scene.h"
#include "core/settings.h"
#include "engine/format.h"

设置窗口::设置窗口() : 控件("设置窗口") {
    创建子节点<控件>("背景")->创建子节点<控件>("容器");
    设置尺寸({560, 660});
    设置位置({(游戏场景::宽度 - 560) / 2, (游戏场景::高度 - 660) / 2});
    隐藏();
}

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

void 设置窗口::_进入树() {
    bgm滑块值 = static_cast<int>(std::lround(L音频.获取bgm音量() * 100));
    sfx滑块值 = static_cast<int>(std::lround(L音频.获取sfx音量() * 100));
    auto 模式 = L配置.取整数("显示模式", 0);
    显示模式下标 = 模式 >= 0 && 模式 <= 2 ? static_cast<int>(模式) : -1;
    数值变化();
}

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

void 设置窗口::_on_显示模式按钮_item_selected(int 下标) {
    L配置.设值("显示模式", 下标);
    显示模式下标 = 下标;
    应用显示模式(下标);
}

void 设置窗口::应用显示模式(int 模式) {
    if (L配置.显示模式应用器) L配置.显示模式应用器(模式);
}

void 设置窗口::_on_退出按钮_pressed() {
    程序::退出();
}
