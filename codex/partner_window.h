// 仙缘窗口: the partner window of the main scene — the ordered list of partners, the selected
// partner (the target of gifts), its portrait and its detail text.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

class 仙缘窗口 : public 控件 {
  public:
    static constexpr const char* 路径 = "游戏场景/UI层/仙缘窗口";
    static constexpr double 宽度 = 720, 高度 = 520;
    static constexpr double 按钮最小宽度 = 120, 按钮最小高度 = 28;

    struct 列表项 {
        std::string 伙伴名;
        std::string 文本;   // the name, or "name Lv.n" for an unlocked partner
        bool 选中 = false;  // drawn tinted (1, 0.85, 0.4)
    };

    仙缘窗口();

    std::string 当前选中伙伴;

    void 刷新列表();
    void 选择伙伴(const std::string& 伙伴名);
    void 刷新详情();

    const std::vector<列表项>& 选择列表() const { return _列表; }
    // The portrait's path when its file exists, else "".
    const std::string& 展示图片() const { return _图片; }
    const std::string& 信息展示() const { return _信息; }

    // After the list or the detail changed: the view redraws.
    信号<> 显示变化;

    void _on_关闭按钮_pressed() { 隐藏(); }

  private:
    std::vector<列表项> _列表;
    std::string _图片;
    std::string _信息;
    连接组 _连接;
};
