// 图鉴窗口: the codex window — one category and one page of 21 reused cells, the category tabs, the
// page controls, and the total merit with the merit-milestone stages at its head.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

class 图鉴格子;

class 图鉴窗口 : public 控件 {
  public:
    static constexpr double 宽度 = 880, 高度 = 720;
    static constexpr int 列数 = 7;
    static constexpr double 网格左 = 25, 网格上 = 200, 格子间距 = 10;

    图鉴窗口();

    std::string 当前分类 = "装备";
    int 当前页码 = 1;
    int 每页数量 = 21;
    int 总页数 = 1;
    std::vector<图鉴格子*> 格子对象池;

    // The head and the page controls, as the view draws them; 显示变化 follows every redraw.
    std::string 功德文本, 阶段文本;
    std::string 页数文本;
    bool 翻页可见 = false, 上页可用 = false, 下页可用 = false;
    信号<> 显示变化;

    void 切换分类(const std::string& 新分类);
    void 刷新全部();
    void 刷新头部();
    void 刷新网格();
    void 刷新翻页();

    void _on_分类按钮_pressed(const std::string& 文本) { 切换分类(文本); }
    void _on_上页按钮_pressed();
    void _on_下页按钮_pressed();
    void _on_关闭按钮_pressed() { 隐藏(); }

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    控件* _网格;  // at the window's origin: the cells' places are the window's coordinates
    连接组 _连接;
};
