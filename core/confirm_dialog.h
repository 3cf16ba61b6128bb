// L弹窗: the confirm dialog, one per use: title, rich-text description, OK and cancel and, on
// request, a quantity slider with a total in a currency. One decision per opening, answered with a
// result record {确定, 数量, 单价, 总价, 操作模式}; it never answers a quantity the caller did not allow.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/signal.h"

class L弹窗 : public 控件 {
  public:
    static constexpr 二维 固定尺寸{360, 280};

    L弹窗();
    // Creates a dialog under the given node (the calling window), or under the root.
    static L弹窗* 创建(节点* 父 = nullptr);

    void 设置内容(const std::string& 新标题, const std::string& 新描述);
    void 启用数量选择(int 最大值 = 99, int 默认值 = 1, int 价格 = 0, const std::string& 模式 = "购买",
                      const std::string& 货币 = "金币");
    void 弹出(std::function<void(const 字典&)> 回调函数 = nullptr);
    void 关闭();

    // Input, forwarded by the view (buttons, slider, Enter and Escape).
    void _on_确定按钮_pressed();
    void _on_取消按钮_pressed();
    void _on_数量滑动条_value_changed(double 值);

    // The size it shows at, centred: the shared 360 × 280 unless the caller sets another first.
    二维 对话框尺寸 = 固定尺寸;
    std::string 标题 = "确认操作";
    std::string 描述文本;
    bool 是否显示数量选择 = false;
    int 最大数量 = 99;
    int 当前数量 = 1;
    int 单价 = 0;
    std::string 操作模式 = "购买";
    std::string 货币类型 = "金币";
    bool _用户已选择 = false;

    // What the controls show, filled by 弹出 and by the slider.
    struct 控件状态 {
        std::string 标题标签, 描述标签;
        bool 数量选择容器可见 = false, 总价容器可见 = false;
        int 滑动条最小 = 1, 滑动条最大 = 1, 滑动条值 = 1;
        std::string 数量显示标签, 总价标签;
        std::string 确定按钮 = "确定", 取消按钮 = "取消";
        bool 确定可用 = true;
    };
    const 控件状态& 界面() const { return _界面; }

    信号<const 字典&> 确认;  // every decision, OK and cancel
    信号<const 字典&> 取消;  // cancel, just before 确认
    信号<> 界面变化;

  private:
    void _填充();
    void _刷新数量与总价();
    void _居中();
    void _决定(bool 确定);

    控件状态 _界面;
    int _允许最大 = 99;  // the caller's own maximum, before it was raised to at least 1
    std::function<void(const 字典&)> _回调;
};
