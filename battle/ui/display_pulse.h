// 角色展示动画: a character picture that breathes — an endless, eased scale pulse around its centre
// (102 % to 98 % once a second with the defaults).
#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

namespace 展示动画 {
// The scale at a moment: from 1 up to 1 + 幅度 over the first half period, then between 1 − 幅度
// and 1 + 幅度 every half period, eased in and out along a sine.
double 缩放(double 秒, double 缩放幅度 = 0.02, double 缩放周期 = 1.0);
}  // namespace 展示动画

class 展示动画图片 : public QWidget {
  public:
    explicit 展示动画图片(QWidget* 父控件 = nullptr);

    double 缩放幅度 = 0.02;
    double 缩放周期 = 1.0;

    void 设置图片(const QPixmap& 图);
    const QPixmap& 图片() const { return _图; }
    double 当前缩放() const { return _缩放; }
    QVariantAnimation* 动画() const { return _动画; }

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;

  private:
    QPixmap _图;
    double _缩放 = 1.0;
    QVariantAnimation* _动画 = nullptr;
};
