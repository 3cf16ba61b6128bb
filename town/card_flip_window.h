// 翻牌窗口: the card flip of the prayer hub. 48 face-down cards; the n-th card turned shows the n-th
// prize of the deal. A flip is checked, paid and granted at the click; the turn only shows it.
#pragma once

#include <string>
#include <vector>

#include "core/save_windows.h"
#include "core/ui_resources.h"
#include "engine/node.h"
#include "engine/record.h"
#include "town/card_flip_deal.h"

class 物品格子;
class 格子容器;

class 翻牌窗口 : public 控件, public 翻牌进度提供者 {
  public:
    static constexpr int 总格子数 = 翻牌规则::总格子数;
    static constexpr int 列数 = 8;
    static constexpr const char* 未知图标路径 = "resources/tb/法宝盒子.png";
    static constexpr const char* 宝箱券 = "宝箱券";
    static constexpr int 翻牌消耗 = 1;
    static constexpr double 翻牌动画秒数 = 0.3;  // the card narrows and widens again
    static constexpr 颜色 背面调制{0.7, 0.7, 0.8, 1.0};
    static constexpr 颜色 空奖调制{0.5, 0.5, 0.5, 0.8};
    static constexpr 颜色 已结束调制{0.6, 0.6, 0.6, 0.8};
    static constexpr double 宽度 = 600, 高度 = 640;

    翻牌窗口();

    // The running deal.
    std::vector<std::string>& _奖励分配() { return _局.奖励分配; }
    const 翻牌规则::牌局& 当前牌局() const { return _局; }
    bool _正在翻牌 = false;
    std::vector<物品格子*> _格子列表;
    物品格子* 大奖格子() const { return _大奖格子; }

    // What the view shows.
    std::string 宝箱券文本() const;
    bool 下轮按钮可用() const { return _局.已翻中大奖; }
    // The card whose turn is being shown (-1 for none) and how far it is, 0 to 1.
    int 翻牌中格子() const { return _正在翻牌 ? _翻牌格子 : -1; }
    double 翻牌进度() const { return 1 - _翻牌剩余 / 翻牌动画秒数; }
    信号<> 状态变化;

    字典 保存进度() override;
    void 加载进度(const 字典& data);

    void _on_格子点击(int 索引);
    void _on_一键开箱按钮_pressed();
    void _on_下轮按钮点击();
    void _on_关闭按钮_pressed();
    void _on_背包物品变化() { 状态变化(); }

  protected:
    void _进入树() override;
    void _离开树() override { _连接.断开全部(); }

  private:
    void _初始化格子();
    void _开始新一轮();
    // Whether the next flip can be paid and granted; the refusal text otherwise. Changes nothing.
    bool _检查翻牌(std::string& 消息) const;
    // Takes a ticket, turns the card, grants its prize. False when the ticket could not be taken.
    bool _翻开格子(int 索引, bool 立即记录);
    void _发放翻牌奖励(const std::string& 名, bool 是大奖);
    void _记录翻牌奖励(const std::string& 名, bool 是大奖);
    void _显示翻牌结果(int 索引, const std::string& 名);
    void _全部盖上();
    void _更新大奖展示();
    void _恢复格子显示();
    void _每帧(double 秒);
    int _首个未翻开() const;

    翻牌规则::牌局 _局;
    格子容器* _容器 = nullptr;
    物品格子* _大奖格子 = nullptr;
    int _翻牌格子 = -1;
    double _翻牌剩余 = 0;
    std::string _待记录奖品;
    bool _待记录大奖 = false;
    bool _待显示 = false;
    连接组 _连接;      // to the bag, while in the scene
    连接组 _格子连接;  // to the window's own cells, as long as they live
};
