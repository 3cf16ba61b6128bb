// 强化窗口: the enhancement window — the strengthen page (piece, protection and luck charms, the
// preview and the attempt) and the inheritance page (donor, receiver, fee and transfer). Whatever
// sits in its five slots lives in the bag's staging list under the slot's tag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/record.h"
#include "inventory_ui/bag_window_links.h"

class 物品格子;

// One page of the window: its rich-text label and its action button, drawn by the view.
class 强化窗口页面 : public 控件 {
  public:
    强化窗口页面(std::string 名称, std::string 按钮文本);

    const std::string& 信息() const { return _信息; }
    bool 按钮可用() const { return _按钮可用; }
    const std::string 按钮文本;
    void 设置信息(std::string 文本, bool 按钮可用);

    std::function<void()> 按钮按下;  // the window's handler
    信号<> 内容变化;

  private:
    std::string _信息;
    bool _按钮可用 = false;
};

// The inheritance check: whether the transfer can go ahead, its fee, and the refusal text.
struct 承继检查结果 {
    bool 成功 = false;
    std::string 消息;
    std::int64_t 费用 = 0;
};

class 强化窗口 : public 控件, public 强化窗口放入 {
  public:
    static constexpr double 宽度 = 560, 高度 = 640;
    static constexpr int 满级 = 20;

    强化窗口();

    // ---- pages ----
    std::string 当前页面() const override { return _当前页面; }
    void _切换到强化页面();
    void _切换到承继页面();
    强化窗口页面* 强化页() const { return _强化页; }
    强化窗口页面* 承继页() const { return _承继页; }

    物品格子* 强化槽 = nullptr;
    物品格子* 保护符槽 = nullptr;
    物品格子* 幸运符槽 = nullptr;
    物品格子* 原装备槽 = nullptr;
    物品格子* 新装备槽 = nullptr;

    字典 当前装备 = 空字典();    // copy of the staged piece of the strengthen slot
    std::string 装备来源槽位;    // the equipment slot it came from; "" for the bag
    字典 原装备数据 = 空字典();  // copies of the staged inheritance pieces
    字典 新装备数据 = 空字典();
    bool _正在关闭取回 = false;  // set while the window hides itself after dealing with its slots

    // ---- strengthen page ----
    // The worn piece of that slot into the strengthen slot (the character window's "强化").
    void 从装备槽放入(const std::string& 槽位);
    // A bag piece into the strengthen slot; the piece already there goes back first.
    void _执行放入强化槽(const std::string& 唯一ID);
    // The strengthen piece back where it came from; false when it has to stay (full bag).
    bool _取回强化装备();
    // The menu's "装备": a worn piece goes back on and the character window is shown.
    void 装备放回装备槽();
    // A whole bag stack of charms into the slot of that tag ("保护符" or "幸运符").
    bool _放入特殊槽(const std::string& 唯一ID, const std::string& 类型);
    void _取出特殊槽(const std::string& 类型);
    void _on_强化按钮_pressed();
    void _刷新强化信息();
    // The enhancement cap of a template: 20, the player's level for the two special pieces.
    static int 强化上限(const std::string& 模板);

    // ---- inheritance page ----
    static std::int64_t 承继金币消耗(std::int64_t 关卡ID);
    承继检查结果 检查承继() const;
    void _on_承继按钮_pressed();
    void _取出承继槽(const std::string& 类型);
    void _刷新承继信息();

    // ---- showing, hiding, closing ----
    void _从暂存恢复();
    void _on_关闭按钮_pressed();
    void _on_窗口可见性变化(bool 可见);
    int 关闭所需空位() const;

    // ---- what the bag window asks ----
    bool 有强化槽() const override { return 强化槽 != nullptr; }
    void 放入强化槽(const std::string& 唯一ID) override { _执行放入强化槽(唯一ID); }
    std::string 强化槽物品ID() const override;
    bool 放入符槽(const std::string& 唯一ID, const std::string& 类型) override {
        return _放入特殊槽(唯一ID, 类型);
    }
    bool 承继槽为空(const std::string& 类型) const override;
    bool 放入承继槽(const std::string& 唯一ID, const std::string& 类型) override;

  protected:
    void _进入树() override;

  private:
    物品格子* _槽(const std::string& 类型) const;
    字典& _承继数据(const std::string& 类型);
    void _显示暂存(物品格子& 格子, const 字典& 记录, bool 带实例);
    void _忘记强化装备();
    void _归还全部();
    void _刷新全部();
    void _刷新符槽();

    std::string _当前页面 = "强化";
    控件* _背景 = nullptr;
    强化窗口页面* _强化页 = nullptr;
    强化窗口页面* _承继页 = nullptr;
    bool _已启动 = false;
    连接组 _连接;
};
