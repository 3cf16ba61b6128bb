// 飘字视图: one damage number above a fighter — a row of digit pictures (resources/font/0.png..9.png,
// drawn digits where a picture is missing) that shakes on a crit, rises 50 px and fades out in one
// second, then deletes itself.
#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "battle/combatant.h"

class QVariantAnimation;

namespace 飘字 {
inline constexpr double 生存时间 = 1.0;
inline constexpr double 飘起距离 = -50;
inline constexpr double 数字间距 = 4;

double 缩放(int 伤害类型);  // 1.0 normal, 1.5 crit, 2.0 double crit
// The sideways shake at a moment of the number's life: 0 for a normal hit.
double 抖动偏移(int 伤害类型, double 秒);
// The ten digit pictures, loaded once; a missing one is drawn and reported once.
const std::array<QPixmap, 10>& 数字图片();
}  // namespace 飘字

class 飘字视图 : public QWidget {
  public:
    // 锚点 is the fighter's top-left corner in the parent's coordinates.
    飘字视图(const 飘字请求& 请求, QPointF 锚点, QWidget* 父控件);

    const std::string& 数字() const { return _数字; }
    double 数字缩放() const { return _缩放; }
    QPointF 起点() const { return _起点; }  // the row's left end, centred on the offset
    QPointF 当前位置() const;               // the start with the shake and the rise applied
    double 不透明度() const { return 1.0 - _进度; }
    void 设置进度(double 秒);  // tests and benchmarks step the animation by hand
    QVariantAnimation* 动画() const { return _动画; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    std::string _数字;
    int _类型 = 0;
    double _缩放 = 1.0;
    double _宽度 = 0, _高度 = 0;
    double _进度 = 0;
    QPointF _起点;
    std::array<const QPixmap*, 10> _图{};
    QVariantAnimation* _动画 = nullptr;
};
