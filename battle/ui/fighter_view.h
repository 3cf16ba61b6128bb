// 角色场景视图: the widget of one combatant — its breathing picture, name, skill label, life, mana
// and action bars and the attack lunge; its status icons are the icon nodes' own views, and each hit
// shows a floating number above it. It only draws the node.
#pragma once

#include <QWidget>

#include "battle/combatant.h"

class QLabel;
class QTimer;
class QVariantAnimation;
class 展示动画图片;

// A flat bar with its text painted on it: cheaper to draw than a styled progress bar with a label.
class 战斗条 : public QWidget {
  public:
    static constexpr int 精度 = 1000;  // life and mana are 64-bit: the bar holds per mille
    战斗条(QWidget* 父控件, const char* 名称, QColor 颜色, int 字号);
    int value() const { return _值; }
    const QString& text() const { return _文本; }
    void 设置(int 值, const QString& 文本);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor _颜色;
    int _字号;
    int _值 = 0;
    QString _文本;
};

class 角色场景视图 : public QWidget {
  public:
    static constexpr int 宽度 = 200, 高度 = 112;
    static constexpr int 状态栏高度 = 44;  // the status icons' row at the top

    角色场景视图(角色场景& 节点, QWidget* 父控件);

    角色场景& 节点() const { return _节点; }
    展示动画图片* 形象() const { return _形象; }
    QLabel* 名称标签() const { return _名称; }
    QLabel* 技能名称() const { return _技能名称; }
    战斗条* 血条() const { return _血条; }  // its text: the life, or "已击败"
    战斗条* 蓝条() const { return _蓝条; }
    战斗条* 动作条() const { return _动作条; }
    QVariantAnimation* 攻击动画() const { return _攻击动画; }

    // Redraws from the node (also run on its signals); the action bar is polled while it fights.
    void 更新血条();
    void 更新蓝条();
    void 更新行动条();

  private:
    void _播放动画(bool 玩家攻击);
    void _显示飘字(const 飘字请求& 请求);

    角色场景& _节点;
    展示动画图片* _形象;
    QLabel *_名称, *_技能名称;
    战斗条 *_血条, *_蓝条, *_动作条;
    QTimer* _动作条计时;
    QVariantAnimation* _攻击动画;
};

// Registers the combatant's view (and the status icons' views it holds) with the view registry.
void 注册战斗者视图();
