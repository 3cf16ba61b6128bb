// A frame that reports the mouse entering and leaving it, for views whose nodes show tooltips.
#pragma once

#include <QFrame>

#include <functional>
#include <memory>

#include "core/ui/hover_report.h"

class 悬停框 : public QFrame {
  public:
    // The callbacks run only while the node behind them lives.
    悬停框(QWidget* 父控件, std::weak_ptr<bool> 存活, std::function<void()> 进入, std::function<void()> 离开)
        : QFrame(父控件) {
        报告悬停(this, std::move(存活), std::move(进入), std::move(离开));
    }
    ~悬停框() override { 停止报告悬停(this); }
};
