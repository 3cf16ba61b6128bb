// A full-screen backdrop: the art's picture when the file exists, else a painted stand-in.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>

class QPainter;

class 背景画布 : public QWidget {
  public:
    using 替代画法 = std::function<void(QPainter&, const QRect&)>;
    背景画布(QWidget* 父, const std::string& 图片路径, int 宽度, 替代画法 替代);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPixmap _图;
    替代画法 _替代;
};
