// LTooltip: a floating rich-text panel beside the mouse (following it) or at a given point. Its text
// width adapts between 120 and 280 px, it never leaves the visible area, and only the latest show,
// update or hide request takes effect. Layout arithmetic is headless; the front end measures text.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/signal.h"

class 计时器;

class LTooltip : public 控件 {
  public:
    LTooltip();

    void 显示(const std::string& 内容, 二维 目标位置 = {-1, -1});
    void 隐藏();
    void 更新内容(const std::string& 内容);
    void 设置内容(const std::string& 内容);

    // The position that keeps a panel of this tooltip's size inside the visible area, for a point.
    二维 安全位置(二维 点) const;

    bool 跟随鼠标 = true;
    int 边距 = 10;
    二维 偏移{18, 18};
    int 最大宽度 = 280;
    int 最小宽度 = 120;
    int z层级 = 128;

    const std::string& 内容() const { return _内容; }
    bool 自动换行() const { return _自动换行; }
    double 文本宽度() const { return _文本宽度; }  // 0 while the width is not fixed
    bool 正在跟随() const;
    int 显示请求ID() const { return _显示请求ID; }

    信号<> 关闭;
    信号<> 内容变化;  // text, wrapping or text width changed: the view redraws

    // Size of a rich text: natural (unwrapped) when the width limit is 0, else wrapped at it. The
    // front end installs its font measure; the default estimate keeps headless runs deterministic.
    static std::function<二维(const std::string& 内容, double 宽度限制)>& 文本测量();
    static 二维 默认测量(const std::string& 内容, double 宽度限制);

  protected:
    void _进入树() override;
    void _离开树() override;

  private:
    void _替换文本(const std::string& 内容);
    void _定宽();
    void _收缩到内容();
    void _移到鼠标();
    void _停止跟随();
    // Runs f at the end of the next frame if no newer request came meanwhile.
    void _下一帧若未变(std::function<void()> f);

    std::string _内容;
    bool _自动换行 = false;
    double _文本宽度 = 0;
    int _显示请求ID = 0;
    计时器* _跟随计时器 = nullptr;
    连接 _跟随连接;
};
