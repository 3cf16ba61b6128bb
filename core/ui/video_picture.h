// A widget that paints the frames of a video itself, filling its rectangle (cropping the overflow).
// Unlike QVideoWidget it is an ordinary painted widget, so the widgets above it stay visible.
#pragma once

#include <QImage>
#include <QWidget>

class QVideoSink;

class 视频画面 : public QWidget {
  public:
    explicit 视频画面(QWidget* 父);
    QVideoSink* 画面接收器() const { return _接收器; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QVideoSink* _接收器;
    QImage _帧;
};
