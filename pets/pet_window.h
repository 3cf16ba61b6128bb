// 灵宠窗口: the pet window — the sorted list, the selected pet's detail with its twelve skill cells,
// deploy and rest, release one pet or all of a grade, automatic release, transmutation, renaming,
// and the exploration panel. Its selection is the target of the pet items while it is shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"
#include "inventory_ui/bag_window_links.h"
#include "pets/pet_skill_cell.h"

class L弹窗;

class 灵宠窗口 : public 控件, public 灵宠道具目标 {
  public:
    static constexpr const char* 路径 = "游戏场景/UI层/灵宠窗口";
    static constexpr int 技能格子数量 = 12;
    static constexpr int 探索位置数量 = 6;
#ifdef QUORVEL_DEV_BUILD
    static constexpr bool 有升级按钮 = true;  // the GM's free level: development builds only
#else
    static constexpr bool 有升级按钮 = false;
#endif

    灵宠窗口();

    std::string 当前选中灵宠ID;

    // The list.
    struct 列表项 {
        std::string 灵宠ID, 文本, 颜色;
        bool 选中 = false;
    };
    std::vector<列表项> 列表;
    std::string 数量标签;

    // The detail.
    std::string 图标;  // picture path, "" for none
    std::string 信息文本;
    std::string 名称输入, 名称颜色 = "#FFFFFF";  // the name field; the view writes what is typed
    bool 名称可编辑 = false, 确认改名可用 = false;
    std::string 出战按钮文本 = "出战";
    bool 出战按钮可用 = false, 放生按钮可用 = false;
    std::string 自动放生按钮文本 = "自动放生";
    std::vector<灵宠技能格子*> 技能格子;

    // The two pop-up menus.
    struct 菜单项 {
        int id = 0;
        std::string 文本;
        bool 可用 = true, 分隔 = false;
    };
    std::vector<菜单项> 批量放生菜单, 自动放生菜单;

    // The exploration panel.
    struct 选项 {
        int id = 0;
        std::string 文本;
        std::string 灵宠ID;  // pet choosers
        bool 可用 = true;
    };
    struct 选择框 {
        std::vector<选项> 选项们;
        int 选中 = 0;  // index into 选项们
        bool 可用 = true;
    };
    bool 探索面板可见 = false;
    std::vector<选项> 地图选项;
    int 地图选中 = -1;  // index into 地图选项
    bool 地图选择可用 = true;
    std::array<选择框, 探索位置数量> 探索灵宠选择框列表;
    std::array<std::string, 探索位置数量> 探索选中灵宠ID列表;
    bool 正在刷新探索选项 = false;
    std::string 探索能力统计, 探索收获统计, 探索按钮文本 = "开始探索";

    信号<> 列表变化, 详情变化, 菜单变化, 探索面板变化;
    信号<> 探索文本变化;  // only the ability and harvest fields (each frame of a running exploration)

    void 刷新窗口();
    void 刷新灵宠列表();
    void 刷新当前灵宠详情();
    void 刷新技能格子(const 字典& 灵宠数据);
    void 清空技能格子();
    void 初始化技能格子();
    void 显示窗口();
    void 隐藏窗口() {
        隐藏();
    }
    void 选择灵宠(const std::string& 灵宠ID);

    void _on_出战按钮_pressed();
    void _on_放生按钮_pressed();
    void _on_化灵按钮_pressed();
    void _on_升级按钮_pressed();
    void _on_确认改名按钮_pressed();
    void _on_恢复改名按钮_pressed();
    void _on_批量放生按钮_pressed() {
        _刷新批量放生菜单();
    }
    void _on_自动放生按钮_pressed() {
        _刷新自动放生菜单();
    }
    void _on_关闭按钮_pressed() {
        隐藏();
    }
    void _on_培养按钮_pressed();
    void _on_批量放生菜单_pressed(int id);
    void _on_自动放生菜单_pressed(int id);
    void _刷新批量放生菜单();
    void _刷新自动放生菜单();

    // Exploration panel.
    void _初始化探索();
    void _刷新探索窗口();
    void _刷新探索地图选择();
    void _刷新探索灵宠选项();
    void _恢复探索灵宠选中状态();
    void _更新探索能力统计();
    void _显示探索中信息();
    void _更新探索收获统计();
    void _on_灵宠列表变化刷新探索();
    void _on_探索按钮_pressed();
    void _on_探索灵宠选择变化(int 选择索引, int 框索引);
    void _on_探索地图选择变化(int 索引);
    void _on_探索开关_pressed();
    void _on_关闭按钮2_pressed();
    int 选中地图ID() const;

    // What the bag window asks of the pet items' target.
    字典 选中灵宠() const override;
    std::int64_t 资质余量() const override;

    // The dialog of the last confirmation asked (nullptr before the first).
    L弹窗* 弹窗() const {
        return _弹窗;
    }

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    L弹窗& _确认(const std::string& 标题, const std::string& 描述);
    void _设置自动放生按钮文本();
    void _执行化灵(const std::string& 灵宠ID);
    L弹窗* _弹窗 = nullptr;
    连接组 _连接;
};

// The pet window of the main scene when it exists and is shown (the pet items need it), else nullptr.
灵宠窗口* 显示中的灵宠窗口();
