// Painting the video's newest frame, scaled to cover the widget and centred.
#include "core/ui/video_picture.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

视频画面::视频画面(QWidget* 父) : QWidget(父), _接收器(new QVideoSink(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(_接收器, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& 帧) {
        _帧 = 帧.toImage();
        update();
    });
}

void 视频画面::paintEvent(QPaintEvent*) {
    if (_帧.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize 尺寸 = _帧.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    p.drawImage(QRect(QPoint((width() - 尺寸.width()) / 2, (height() - 尺寸.height()) / 2), 尺寸), _帧);
}
