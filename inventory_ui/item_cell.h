// 物品格子: the square cell that shows one item in every grid and slot — icon, caption, count,
// enhancement label, quality border and shimmer — and turns clicks into its slot kind's context
// menu and the owner's signals. It never changes item data; its window assigns what it shows.
#pragma once

#include <string>
#include <vector>

#include "core/ui_resources.h"
#include "engine/node.h"
#include "engine/record.h"

class 物品格子 : public 控件 {
  public:
    static constexpr double 边长 = 60;
    static constexpr 颜色 空边框{0.502, 0.502, 0.502, 0.5};
    static constexpr 颜色 正常调制{1, 1, 1, 1};
    static constexpr 颜色 暗调制{0.5, 0.5, 0.5, 0.6};

    explicit 物品格子(std::string 槽位类型 = "背包");

    std::string 槽位类型;
    std::string 槽位名称;
    std::string 唯一ID;
    std::string 物品模板;
    字典 物品实例数据 = 空字典();
    bool 阻止拾取 = false;
    bool 鼠标在格子上 = false;
    颜色 调制 = 正常调制;  // the window dims an empty gem kind

    // The display record {"图标": picture path, "数量": count}. Assigning it redraws the cell in the
    // scene and refreshes the hover boxes under the pointer.
    const 字典& 物品数据() const { return _物品数据; }
    void 设置物品数据(字典 数据);
    // Clears the four item fields and redraws.
    void 清空();

    // What the view draws, filled by 更新显示.
    struct 显示状态 {
        std::string 图标;  // picture path; "" shows the caption instead
        std::string 标题;  // "" hides it
        std::string 数量文本;
        std::string 强化文本;
        颜色 边框 = 空边框;
        int 流光品质 = 0;  // 4, 5 or 6 shimmer; anything else does not
        bool 高亮 = false;
    };
    const 显示状态& 外观() const { return _显示; }

    void 更新显示();
    void 显示物品信息();
    void 隐藏物品信息();
    void 应用流光材质(int 品质);
    static void 初始化共享信息框();

    // The options of this cell's kind, in order; empty when it offers no menu.
    std::vector<字典> 菜单选项() const;
    // The twelve operations a menu may report.
    static bool 是格子操作(const std::string& 操作);

    void 处理左键点击();
    void 处理右键点击();
    void 弹出上下文菜单();
    void _on_mouse_entered();
    void _on_mouse_exited();

    // The record shown: the bag's, else the staged one, else what an equipment cell's slot holds.
    字典 查找记录() const;

    信号<物品格子*> 左键点击;
    信号<物品格子*> 右键点击;
    信号<物品格子*, std::string> 左键菜单操作;
    信号<> 显示变化;

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    int _查找品质() const;
    字典 _物品数据 = 空字典();
    显示状态 _显示;
    连接 _菜单连接;
};
