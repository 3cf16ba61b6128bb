// L提示: short floating notices stacked in one column under the root of the scene tree (so they
// outlive a change of scene), each living 5 s, fading out in 0.8 s, the younger ones closing up.
// State, timing and motion are headless; the front end only draws them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui_resources.h"
#include "engine/node.h"
#include "engine/signal.h"

// The restacking node: created under the root on first use (again if it was freed), it sends every
// live toast towards its slot each frame.
class L提示队列 : public 节点 {
  public:
    L提示队列();
};

class L提示 : public 控件 {
  public:
    struct 样式 {
        颜色 背景, 边框, 文字;
    };

    L提示(std::string 提示文字, int 提示类型 = 0);

    // Shows a notice and returns it; nobody needs to keep it. nullptr without a scene root.
    static L提示* 弹出(const std::string& 提示文字, int 提示类型 = 0, 二维 目标位置 = {-1, -1});
    static L提示* 在控件上方(const 控件* 目标控件, const std::string& 提示文字, int 提示类型 = 0);
    static L提示* 屏幕中央(const std::string& 提示文字, int 提示类型 = 0);
    static int 获取活跃数量();
    // The style table; any value outside 0..3 looks like 0.
    static const 样式& 获取样式(int 提示类型);

    // Width of the panel for a text: the front end installs its font measure; the default is a
    // fixed-width estimate that keeps headless runs deterministic.
    static std::function<double(const std::string&)>& 宽度测量();
    static double 默认宽度(const std::string& 文字);
    static constexpr double 默认高度 = 36;  // one line of size 14 with margins of 8

    void 更新目标位置(double 新目标Y);

    const std::string& 文本() const { return _文本; }
    int 提示类型() const { return _类型; }
    const 样式& 外观() const { return 获取样式(_类型); }
    double 不透明度() const { return _不透明度; }
    bool 正在移动() const { return _移动.has_value(); }

    double 上升距离 = 20;
    double 存在时间 = 5;
    double 渐隐时间 = 0.8;
    double 目标Y坐标 = 100.0;

    信号<> 消失;
    信号<double> 不透明度变化;

    static constexpr double _基准目标Y = 100.0;
    static constexpr double _堆叠间距 = 30.0;

  protected:
    void _进入树() override;

  private:
    struct 移动 {
        bool 已取起点 = false;  // the start height is read at the move's first step
        double 起点 = 0, 终点 = 0, 已过 = 0, 时长 = 5;
    };
    void _开始移动(double 目标);
    void _每帧(double 秒);
    void _注册();

    std::string _文本;
    int _类型;
    double _不透明度 = 1.0;
    double _年龄 = 0;
    bool _已消失 = false;
    std::optional<移动> _移动;
};
