// A frame that reports the mouse entering and leaving it, for views whose nodes show tooltips.
#pragma once

#include <QFrame>

#include <functional>
#include <memory>

class 悬停框 : public QFrame {
  public:
    // The callbacks run only while the node behind them lives.
    悬停框(QWidget* 父控件, std::weak_ptr<bool> 存活, std::function<void()> 进入, std::function<void()> 离开)
        : QFrame(父控件), _存活(std::move(存活)), _进入(std::move(进入)), _离开(std::move(离开)) {}

  protected:
    void enterEvent(QEnterEvent* e) override {
        if (!_存活.expired()) _进入();
        QFrame::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        if (!_存活.expired()) _离开();
        QFrame::leaveEvent(e);
    }

  private:
    std::weak_ptr<bool> _存活;
    std::function<void()> _进入, _离开;
};
