// The pointer's enter and leave of a widget, reported to the node behind it. Qt tells a widget that
// the pointer left only once the pointer moves: a window hidden under the pointer, or a dialog
// opened over it, would leave its node believing the pointer still there, and its tooltip on
// screen. A reporting widget also reports its leave when it is hidden (alone or with its window)
// and when a dialog opens.
#pragma once

#include <functional>
#include <memory>

class QWidget;

// From now on the widget's enter and leave call the two functions, while the node behind them lives
// (its liveness token).
void 报告悬停(QWidget* 控件, std::weak_ptr<bool> 存活, std::function<void()> 进入,
              std::function<void()> 离开);

// A reporting widget calls this first thing in its destructor: a leave still owed is reported while
// the widget is whole, and none later (the base destructor sends one last leave of its own, when
// the widget's own members, which the node's answer may reach, are gone).
void 停止报告悬停(QWidget* 控件);

// Every reporting widget that has the pointer reports its leave: a dialog opened over them.
void 悬停全部离开();
