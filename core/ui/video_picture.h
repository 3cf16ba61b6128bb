// A widget that plays a video and paints its frames itself, filling its rectangle (cropping the
// overflow). Unlike QVideoWidget it is an ordinary painted widget, so the widgets above it stay
// visible.
#pragma once

#include <QImage>
#include <QWidget>

class QMediaPlayer;
class QVideoSink;

class 视频画面 : public QWidget {
  public:
    explicit 视频画面(QWidget* 父);
    ~视频画面() override;
    QMediaPlayer* 播放器() const { return _播放器; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QVideoSink* _接收器;
    QMediaPlayer* _播放器;
    QImage _帧;
};
