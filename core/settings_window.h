// 设置窗口: the settings window of the main scene: the two volumes, the display mode, saving and
// quitting by hand, the save and backup information and the save diagnosis.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/record.h"

class 设置窗口 : public 控件 {
  public:
    设置窗口();

    static const std::vector<std::string>& 显示模式选项();
    // The save section's rich text, blank lines included.
    static std::string 存档说明文本();
    static std::string 音量标签文本(int 值);
    // The diagnosis report as one message-log line.
    static std::string 诊断报告文本(const 字典& 诊断结果);

    // Slider positions 0..100, read from the audio service when the window enters the scene.
    int bgm滑块值 = 70;
    int sfx滑块值 = 80;
    // The selected display option, or -1 when the stored mode names none.
    int 显示模式下标 = -1;
    信号<> 数值变化;

    // The front end opens folders in the system's file browser; false when it could not.
    std::function<bool(const std::filesystem::path&)> 文件夹打开器;

    void _on_bgm音量滑块_value_changed(double 值);
    void _on_sfx音量滑块_value_changed(double 值);
    void _on_显示模式按钮_item_selected(int 下标);
    void 应用显示模式(int 模式);
    void _on_保存按钮_pressed();
    void _on_退出按钮_pressed();
    void _on_打开存档目录_pressed();
    void _on_打开备份目录_pressed();
    void _on_诊断存档_pressed();
    void _on_关闭按钮_pressed() { 隐藏(); }

  protected:
    void _进入树() override;

  private:
    void _打开文件夹(const std::filesystem::path& 目录);
};
