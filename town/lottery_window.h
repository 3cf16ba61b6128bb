// 抽奖窗口: the lottery of the prayer hub. Tickets buy seeded picks on a ring of 20 prize cells; a
// pick is decided, paid and granted the moment it is drawn, and the spin only shows it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/ui_resources.h"
#include "engine/node.h"
#include "engine/record.h"

class 物品格子;
class 格子容器;

class 抽奖窗口 : public 控件 {
  public:
    static constexpr int 网格大小 = 6;
    static constexpr int 总格子数 = 36;
    static constexpr int 边框格子数 = 20;
    static constexpr std::array<int, 边框格子数> 顺时针索引{0,  1,  2,  3,  4,  5,  11, 17, 23, 29,
                                                            35, 34, 33, 32, 31, 30, 24, 18, 12, 6};
    static constexpr 颜色 高亮颜色{1.0, 0.85, 0.0, 0.8};
    static constexpr int 单抽消耗 = 1;
    static constexpr int 十连消耗 = 10;
    static constexpr double 十连总时长 = 3.0;
    static constexpr double 单抽清除延时 = 1.5;
    static constexpr double 十连清除延时 = 2.0;
    static constexpr const char* 抽奖券 = "抽奖券";
    static constexpr double 宽度 = 460, 高度 = 560;

    抽奖窗口();

    // The prize table: row i belongs to ring position i (at most 20 rows). Set before the window
    // enters the scene.
    std::vector<字典> 奖品配置;

    std::vector<物品格子*> _格子列表;  // the 36 cells in grid order
    std::map<int, int> _顺时针反向映射;
    bool _正在抽奖 = false;
    bool _正在十连 = false;
    int _当前顺时针位置 = 0;
    int _目标位置 = 0;
    int _总步数 = 0;
    int _当前步序 = 0;
    std::vector<double> _步数间隔列表;
    double _当前间隔 = 0;
    double _累计时间 = 0;
    std::vector<int> _十连结果列表;
    int _十连当前索引 = 0;
    double _十连累计时间 = 0;

    // What the view shows.
    bool 按钮可用() const { return !_正在抽奖 && !_正在十连; }
    std::string 抽奖券文本() const;
    bool 已高亮(int 环位置) const;
    // Border of a ring cell: the highlight colour and width 3 when lit, else its prize's colour and 2.
    颜色 格子边框颜色(int 环位置) const;
    int 格子边框宽度(int 环位置) const { return 已高亮(环位置) ? 3 : 2; }
    物品格子* 环格子(int 环位置) const;
    信号<> 状态变化;

    void _on_抽奖按钮点击();
    void _on_十连按钮点击();
    void _on_关闭按钮_pressed();
    void _on_背包物品变化() { 状态变化(); }

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    struct 抽奖检查 {
        bool 成功 = false;
        std::string 消息;
        std::vector<int> 行;  // the rows drawn on the next counter values
    };
    // Everything a draw of `张数` tickets needs, changing nothing.
    抽奖检查 _检查抽奖(int 张数) const;
    // Takes the tickets, uses the counter values and puts the prizes into the bag.
    bool _执行抽奖(const 抽奖检查& 检查, int 张数);
    void _构建轮盘();
    void _每帧(double 秒);
    void _前进一步();
    void _完成抽奖();
    void _完成十连();
    void _发放奖品(int 行);
    void _记录奖品(int 行);
    void _设置格子高亮(int 环位置, bool 高亮);
    void _清除高亮();
    颜色 _获取格子品质颜色(int 环位置) const;
    std::string _行物品(int 行) const;

    格子容器* _容器 = nullptr;
    std::array<bool, 边框格子数> _高亮{};
    double _清除倒计时 = -1;  // < 0: no reset pending
    连接组 _连接;             // to the bag, while in the scene
    连接组 _格子连接;         // to the window's own cells, as long as they live
};
