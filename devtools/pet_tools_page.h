// 灵宠管理页: the GM panel's pet tools: creates pets of any type, raises a pet's level, shows a pet's
// record and deletes one pet or all of them (each after asking), all through the pet service's own
// operations on its live state; its list follows the pet service's. Development build only.
#pragma once

#if QUORVEL_DEV_BUILD

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"

class L弹窗;

class 灵宠管理页 : public 控件 {
  public:
    static constexpr const char* 未选中文本 = "未选中灵宠";

    struct 列表行 {
        std::string 文本;
        std::string 唯一ID;
    };

    灵宠管理页();

    void _刷新灵宠列表();
    void _on_灵宠列表选中(int 索引);
    void _on_创建灵宠按钮_pressed();
    void _on_创建5个灵宠按钮_pressed();
    void _on_灵宠升级按钮_pressed(int 升级数量);
    void _on_删除灵宠按钮_pressed();  // asks first; deletes on OK
    void _on_清空灵宠按钮_pressed();  // asks first; deletes every pet on OK

    // The rich-text details of a pet (markup of the game's rich text), 未选中文本 when none.
    static std::string 详情文本(const std::string& 唯一ID);

    std::vector<列表行> _灵宠_列表;
    std::vector<std::string> 类型选项;  // the pet types, in the service's order
    int _灵宠_类型选择 = 0;
    std::string _灵宠_当前选中ID;
    std::string 灵宠详情文本 = 未选中文本;
    L弹窗* 确认弹窗 = nullptr;

    信号<> 列表变化;
    信号<> 详情变化;

  private:
    bool _创建一个();
    void _显示详情(const std::string& 唯一ID);
    void _删除(const std::string& 唯一ID);
    void _确认后(const std::string& 问题, std::function<void()> 操作);

    连接 _列表连接;  // the pet service's list changes
};

#endif
