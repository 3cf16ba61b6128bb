// Drives the scene tree from Qt: one timer, each tick one frame of the real time since the last.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// No Q_OBJECT: moc does not read non-ASCII class names; the timer is connected to a lambda.
class 帧驱动器 : public QObject {
  public:
    explicit 帧驱动器(QObject* 父对象 = nullptr);
    void 开始();
    void 停止();
    bool 运行中() const { return _定时器.isActive(); }

  private:
    void _一帧();

    QTimer _定时器;
    QElapsedTimer _计时;
};
