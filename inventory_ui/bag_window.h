// 背包窗口: the bag window — 120 bag cells, the warehouse panel with three pages, the gem view, the
// sort, every item action (use, wear, socket, gem removal, sell and break down, warehouse moves,
// the enhancement window's slots), the batch sell and the auto sell with its saved choice, and the
// battle's hold and single pass while loot goes in.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/encounter_hooks.h"
#include "engine/node.h"
#include "engine/record.h"

class 物品格子;
class 格子容器;
class L弹窗;

// The window's two panels: the bag panel 背景 (the drag handle) and the warehouse panel 仓库背景.
class 背包面板 : public 控件 {
  public:
    using 控件::控件;
};

class 背包窗口 : public 控件, public 自动回收控制 {
  public:
    // The warehouse panel stands left of the bag panel; the window spans both.
    static constexpr double 面板宽度 = 790, 高度 = 740, 宽度 = 2 * 面板宽度;
    static constexpr 二维 格子区位置{18, 100};
    static constexpr int 列数 = 12;
    static constexpr double 格子间距 = 3;
    static constexpr std::int64_t 批量上限 = 2000;
    static constexpr const char* 自动出售关 = "自动出售(关)";
    static constexpr const char* 设置键 = "自动出售设置";
    static const std::array<const char*, 7> 批量选项;
    static const std::array<const char*, 7> 自动选项;

    背包窗口();

    // ---- grids, pages, gem view, sort ----
    bool 宝石显示模式 = false;
    std::vector<物品格子*> 宝石格子列表;
    void 刷新显示();
    void 刷新仓库显示();
    void 刷新宝石显示();
    void 整理背包();
    void _on_宝石按钮_pressed();
    void _on_宝石仓库变化();
    void _on_仓库按钮_pressed();
    void _on_仓库页按钮_pressed(int 页码);
    void _on_整理按钮_pressed();
    void _on_关闭按钮_pressed();

    格子容器* 背包格子容器() const { return _背包格子; }
    格子容器* 仓库格子容器() const { return _仓库格子; }
    背包面板* 背景() const { return _背景; }
    背包面板* 仓库背景() const { return _仓库背景; }
    std::vector<物品格子*> 背包格子() const;  // the 120 bag cells
    std::vector<物品格子*> 仓库格子() const;
    std::string 宝石按钮文本() const { return 宝石显示模式 ? "背包" : "宝石"; }
    bool 选择器可见() const { return !宝石显示模式; }

    // ---- item actions ----
    bool 镶嵌模式 = false;
    字典 待镶嵌宝石 = 空字典();
    L弹窗* _当前弹窗 = nullptr;
    void _on_格子_右键点击(物品格子* 格子);
    void _on_格子_菜单操作(物品格子* 格子, const std::string& 操作);
    void _on_仓库格子_右键点击(物品格子* 格子);
    void _on_仓库格子_左键点击(物品格子* 格子);
    void 进入镶嵌模式(const 字典& 宝石数据);  // a gem key (text) or a gem record
    void 退出镶嵌模式();
    void 执行镶嵌(const std::string& 槽位);
    // The most of a stack of n that one use may take (0: cannot be used now).
    std::int64_t 最大可用数量(const std::string& 物品模板, std::int64_t n) const;
    // Attribute text of a socketed gem in the socket menus ("暴击率+4%", "攻击力+20").
    static std::string 宝石属性文本(const 字典& 孔);

    // ---- batch and auto sell ----
    std::string 自动回收设置 = "关闭";
    bool 正在执行自动回收 = false;
    bool 暂停自动回收 = false;
    int 批量选择下标 = 0;
    int 自动选择下标 = 0;
    void _on_批量回收按钮_item_selected(int 下标);
    void _on_自动回收按钮_item_selected(int 下标);
    void 执行批量回收(const std::string& 品质等级);
    void 检查自动回收();
    void 执行一次自动回收() override;
    void 设置暂停自动回收(bool 暂停) override { 暂停自动回收 = 暂停; }
    // One pass: the number of pieces removed, or -1 for a text that names no threshold. The auto
    // sell leaves the player's own gear alone (pieces worn or staged during this run).
    int _执行回收逻辑(const std::string& 品质等级, bool 跳过玩家装备 = false);
    static int 阈值(const std::string& 选项文本);  // -1 for none
    bool 是玩家装备(const std::string& 唯一ID) const { return _玩家装备ID.contains(唯一ID); }

    // Buttons, selectors and the highlight changed: the view redraws them.
    信号<> 界面变化;

  protected:
    void _进入树() override;

  private:
    物品格子* _新格子(const std::string& 类型, 节点& 容器);
    void _填充格子(物品格子& 格子, const 字典* 记录);
    void _移除宝石格子();
    void _读取自动回收设置();
    void _自动回收结果(int n);
    void _记录玩家装备();
    void _丢弃弹窗();
    L弹窗* _打开数量弹窗(const std::string& 标题, const std::string& 描述, int 最大, int 默认, int 单价,
                         const std::string& 模式, const std::string& 货币);
    // Actions.
    bool _放入强化窗口(const std::string& 唯一ID, const 字典& 记录);
    void _使用一个(const std::string& 唯一ID, const std::string& 模板);
    void _使用(const std::string& 唯一ID, const std::string& 模板);
    void _批量使用确认(const std::string& 唯一ID, const std::string& 模板, std::int64_t 数量);
    void _穿戴(const std::string& 唯一ID, const std::string& 模板);
    void _出售(const std::string& 唯一ID, const std::string& 模板);
    void _出售确认(const std::string& 唯一ID, std::int64_t 数量, bool 分解);
    void _拆卸宝石(const std::string& 唯一ID);
    void _镶嵌到孔位(const std::string& 槽位, const std::string& 宝石, int 孔位);

    背包面板* _背景 = nullptr;
    格子容器* _背包格子 = nullptr;
    格子容器* _仓库格子 = nullptr;
    背包面板* _仓库背景 = nullptr;
    bool _已启动 = false;
    std::weak_ptr<bool> _弹窗存活;
    std::unordered_set<std::string> _玩家装备ID;
    连接组 _连接;
    连接 _菜单连接;
};

// The material paid per piece broken down: c for quality 5 and 10 × c for quality 6, c being the
// stage row's 神话回收材料 (1 for a missing row or a stage of 0 or less).
std::int64_t 分解材料(std::int64_t 品质, std::int64_t 关卡ID);
