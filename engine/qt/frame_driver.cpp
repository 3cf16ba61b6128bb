// The frame driver's tick.
#include "engine/qt/frame_driver.h"

#include "engine/scene_tree.h"

帧驱动器::帧驱动器(QObject* 父对象) : QObject(父对象) {
    _定时器.setInterval(16);
    _定时器.setTimerType(Qt::PreciseTimer);
    connect(&_定时器, &QTimer::timeout, this, [this] { _一帧(); });
}

void 帧驱动器::开始() {
    if (_定时器.isActive()) return;
    _计时.start();
    _定时器.start();
}

void 帧驱动器::停止() {
    _定时器.stop();
}

void 帧驱动器::_一帧() {
    // nsecsElapsed keeps the fractions of a millisecond that a sum of whole ones would lose.
    double 秒 = static_cast<double>(_计时.nsecsElapsed()) / 1e9;
    _计时.restart();
    场景树.推进(秒);
}
