// Playing into a video sink and painting the newest frame, scaled to cover the widget and centred.
#include "core/ui/video_picture.h"

#include <QMediaPlayer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

视频画面::视频画面(QWidget* 父)
    : QWidget(父), _接收器(new QVideoSink(this)), _播放器(new QMediaPlayer(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    _播放器->setVideoOutput(_接收器);
    connect(_接收器, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& 帧) {
        _帧 = 帧.toImage();
        update();
    });
}

// The player goes first: it must not deliver a frame into a sink already gone.
视频画面::~视频画面() {
    delete _播放器;
}

void 视频画面::paintEvent(QPaintEvent*) {
    if (_帧.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize 尺寸 = _帧.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    p.drawImage(QRect(QPoint((width() - 尺寸.width()) / 2, (height() - 尺寸.height()) / 2), 尺寸), _帧);
}
